pragma ComponentBehavior: Bound
import QtQuick
import Tovarin
import Tovarin.Denetciler as Denetci

DiyalogCercevesi {
    id: kok
    readonly property Denetci.GuncellemeDiyalogu d: denetci as Denetci.GuncellemeDiyalogu
    genislik: 560

    Column {
        x: 20
        y: 20
        width: kok.genislik - 40
        spacing: 16
        GuncellePaneli {
            width: parent.width
            denetci: kok.d.panel
            olcek: 1
        }
        KirmiziDugme {
            anchors.right: parent.right
            etiket: Arayuz.dil("Kapat")
            boyut: 15
            ilkOdak: true
            onTiklandi: { kok.d.bitir(true) }
        }
    }
}
