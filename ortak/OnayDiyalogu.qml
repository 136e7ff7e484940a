pragma ComponentBehavior: Bound
import QtQuick
import Tovarin
import Tovarin.Denetciler as Denetci

DiyalogCercevesi {
    id: kok
    readonly property Denetci.OnayDiyalogu d: denetci as Denetci.OnayDiyalogu
    genislik: 420

    Column {
        x: 20
        y: 20
        width: kok.genislik - 40
        spacing: 20
        Text {
            width: parent.width
            text: kok.d.metin
            textFormat: Text.PlainText
            wrapMode: Text.Wrap
            color: "white"
            font.family: Tema.yazitipi
            font.pixelSize: 18
        }
        Row {
            anchors.right: parent.right
            spacing: 12
            KirmiziDugme {
                etiket: kok.d.hayir
                onTiklandi: { kok.d.bitir(false) }
                KeyNavigation.right: evet
            }
            KirmiziDugme {
                id: evet
                etiket: kok.d.evet
                ilkOdak: true
                onTiklandi: { kok.d.bitir(true) }
            }
        }
    }
}
