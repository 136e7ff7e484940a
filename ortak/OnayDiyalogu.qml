pragma ComponentBehavior: Bound
import QtQuick
import Tovarin

DiyalogCercevesi {
    id: kok
    genislik: 420

    Column {
        x: 20
        y: 20
        width: kok.genislik - 40
        spacing: 20
        Text {
            width: parent.width
            text: kok.denetci.metin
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
                etiket: kok.denetci.hayir
                onTiklandi: { kok.denetci.bitir(false) }
                KeyNavigation.right: evet
            }
            KirmiziDugme {
                id: evet
                etiket: kok.denetci.evet
                ilkOdak: true
                onTiklandi: { kok.denetci.bitir(true) }
            }
        }
    }
}
