pragma ComponentBehavior: Bound
import QtQuick
import Tovarin

DiyalogCercevesi {
    id: kok
    genislik: 560

    Column {
        x: 20
        y: 20
        width: kok.genislik - 40
        spacing: 16
        GuncellePaneli {
            width: parent.width
            denetci: kok.denetci.panel
            olcek: 1
        }
        KirmiziDugme {
            anchors.right: parent.right
            etiket: Arayuz.dil("Kapat")
            boyut: 15
            ilkOdak: true
            onTiklandi: { kok.denetci.bitir(true) }
        }
    }
}
