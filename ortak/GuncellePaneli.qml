pragma ComponentBehavior: Bound
import QtQuick
import QtQuick.Controls.Basic
import Tovarin
import Tovarin.Denetciler as Denetci

// The update panel: installed version, the check's result, and the download.
Column {
    id: kok
    property Denetci.GuncellePaneli denetci: null
    property real olcek: 1
    spacing: 14 * olcek

    Text {
        text: Arayuz.dil("Güncelleme")
        textFormat: Text.PlainText
        color: Tema.vurgu
        font.family: Tema.yazitipi
        font.bold: true
        font.pixelSize: 26 * kok.olcek
    }
    Text {
        text: kok.denetci ? kok.denetci.kuruluSurum : ""
        textFormat: Text.PlainText
        color: "white"
        font.family: Tema.yazitipi
        font.pixelSize: 16 * kok.olcek
    }
    Row {
        visible: kok.denetci && kok.denetci.denetleniyor
        spacing: 10 * kok.olcek
        BusyIndicator { width: 24 * kok.olcek; height: width; running: parent.visible }
        Text {
            anchors.verticalCenter: parent.verticalCenter
            text: Arayuz.dil("Denetleniyor…")
            textFormat: Text.PlainText
            color: "white"
            font.family: Tema.yazitipi
            font.pixelSize: 16 * kok.olcek
        }
    }
    Text {
        width: kok.width
        visible: kok.denetci && !kok.denetci.denetleniyor && kok.denetci.mesaj !== ""
        text: kok.denetci ? kok.denetci.mesaj : ""
        textFormat: Text.PlainText
        wrapMode: Text.Wrap
        color: kok.denetci && kok.denetci.yeniVar ? "#8BE0A8" : "white"
        font.family: Tema.yazitipi
        font.bold: true
        font.pixelSize: 16 * kok.olcek
    }
    Row {
        visible: kok.denetci && !kok.denetci.indiriliyor
        spacing: 12 * kok.olcek
        KirmiziDugme {
            visible: kok.denetci && kok.denetci.yeniVar
            etiket: kok.denetci ? kok.denetci.indirEtiketi : ""
            boyut: 15 * kok.olcek
            onTiklandi: { kok.denetci.indirKur() }
        }
        KirmiziDugme {
            etiket: Arayuz.dil("Güncellemeleri denetle")
            boyut: 15 * kok.olcek
            onTiklandi: { kok.denetci.denetle() }
        }
    }
    Column {
        visible: kok.denetci && kok.denetci.indiriliyor
        width: Math.min(kok.width, 420 * kok.olcek)
        spacing: 6 * kok.olcek
        ProgressBar {
            width: parent.width
            // Without a known size the bar moves on its own.
            indeterminate: kok.denetci ? kok.denetci.ilerleme < 0 : false
            value: kok.denetci ? Math.max(0, kok.denetci.ilerleme) : 0
        }
        Text {
            text: kok.denetci ? kok.denetci.ilerlemeMetni : ""
            textFormat: Text.PlainText
            color: "white"
            font.family: Tema.yazitipi
            font.pixelSize: 14 * kok.olcek
        }
    }
}
