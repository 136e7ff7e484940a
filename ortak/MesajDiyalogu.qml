import QtQuick
import Tovarin

// An operator message: shown as plain text, never as markup.
DiyalogCercevesi {
    id: kok
    genislik: 520

    Column {
        x: 20
        y: 20
        width: kok.genislik - 40
        spacing: 16
        Text {
            width: parent.width
            text: kok.denetci.baslik
            textFormat: Text.PlainText
            wrapMode: Text.Wrap
            color: Tema.vurgu
            font.family: Tema.yazitipi
            font.bold: true
            font.pixelSize: 20
        }
        TextEdit {
            width: parent.width
            text: kok.denetci.metin
            textFormat: TextEdit.PlainText
            wrapMode: TextEdit.Wrap
            readOnly: true
            selectByMouse: true
            color: "white"
            font.family: Tema.yazitipi
            font.pixelSize: 16
        }
        KirmiziDugme {
            anchors.right: parent.right
            etiket: kok.denetci.dugme
            ilkOdak: true
            eylem: function () { kok.denetci.bitir(true) }
        }
    }
}
