pragma ComponentBehavior: Bound
import QtQuick
import Tovarin
import Tovarin.Denetciler as Denetci

// The home screen's strips: the recently watched channels and the newest
// movies and series. Built apart from the menu column, over the next frames
// (the home screen loads this asynchronously).
Flickable {
    id: kok
    required property AnaEkrani ekran
    readonly property real s: ekran.s
    readonly property Denetci.AnaEkran denetci: ekran.d

    component Baslik: Text {
        textFormat: Text.PlainText
        color: "white"
        font.family: Tema.yazitipi
        font.bold: true
        font.pixelSize: 17 * kok.s
    }
    component BosMetin: Text {
        textFormat: Text.PlainText
        color: Tema.gri
        font.family: Tema.yazitipi
        font.pixelSize: 14 * kok.s
    }
    // A tile that lights up under the pointer only; the keyboard stays on the menu.
    component Vurgulu: Rectangle {
        id: vurgulu
        property bool ustunde: fare.containsMouse
        signal tiklandi
        color: "transparent"
        radius: 6
        border.width: ustunde ? 2 : 0
        border.color: "white"
        scale: ustunde ? 1.05 : 1
        z: ustunde ? 1 : 0
        Behavior on scale { NumberAnimation { duration: 150 } }
        MouseArea {
            id: fare
            anchors.fill: parent
            hoverEnabled: true
            cursorShape: Qt.PointingHandCursor
            onClicked: { vurgulu.tiklandi(); kok.ekran.odakla() }
        }
    }

    // A heading and its poster strip.
    component AfisBolumu: Column {
        id: bolum
        required property string baslik
        required property var afisler
        required property bool geliyor // the list is still on its way
        required property bool dizi
        width: kok.width
        spacing: 12 * kok.s
        Baslik { text: bolum.baslik }
        BosMetin {
            visible: !bolum.geliyor && bolum.afisler.length === 0
            text: Arayuz.dil("İçerik yok")
        }
        YatayListe {
            // While the list is on its way the strip keeps its place, empty,
            // so that nothing below it moves when the tiles come in.
            visible: bolum.geliyor || bolum.afisler.length > 0
            width: parent.width
            height: 178 * kok.s + 12 * kok.s
            spacing: 14 * kok.s
            model: bolum.afisler
            delegate: Vurgulu {
                id: afisYeri
                required property var modelData
                required property int index
                y: 6 * kok.s
                width: 123 * kok.s
                height: 178 * kok.s
                onTiklandi: kok.denetci.afisAc(bolum.dizi, afisYeri.index)
                AfisKarti {
                    anchors.fill: parent
                    anchors.margins: 2
                    afis: afisYeri.modelData
                    olcek: kok.s
                    activeFocusOnTab: false
                    enabled: false // the surrounding tile takes the pointer
                }
            }
        }
    }

    contentHeight: sayfa.implicitHeight
    clip: true

    Column {
        id: sayfa
        width: parent.width
        spacing: 12 * kok.s

        Baslik { text: Arayuz.dil("Son İzlenen Kanallar") }
        BosMetin {
            visible: kok.denetci.sonKanallar.length === 0
            text: Arayuz.dil("Henüz kanal izlenmedi")
        }
        YatayListe {
            visible: kok.denetci.sonKanallar.length > 0
            width: parent.width
            height: 54 * kok.s + 24 * kok.s
            spacing: 12 * kok.s
            model: kok.denetci.sonKanallar
            delegate: Vurgulu {
                id: kanalYeri
                required property var modelData
                width: 80 * kok.s
                height: 54 * kok.s + 22 * kok.s
                onTiklandi: kok.denetci.kanalAc(kanalYeri.modelData.sid)
                Column {
                    anchors.fill: parent
                    anchors.margins: 3
                    spacing: 2
                    KanalLogo {
                        anchors.horizontalCenter: parent.horizontalCenter
                        url: kanalYeri.modelData.logo
                        boyut: 54 * kok.s
                    }
                    Text {
                        width: parent.width
                        horizontalAlignment: Text.AlignHCenter
                        text: kanalYeri.modelData.ad
                        textFormat: Text.PlainText
                        elide: Text.ElideRight
                        color: "white"
                        font.family: Tema.yazitipi
                        font.pixelSize: 11 * kok.s
                    }
                }
            }
        }

        AfisBolumu {
            baslik: Arayuz.dil("Yeni Eklenen Filmler")
            afisler: kok.denetci.filmler
            geliyor: kok.denetci.filmlerGeliyor
            dizi: false
        }
        AfisBolumu {
            baslik: Arayuz.dil("Yeni Eklenen Diziler")
            afisler: kok.denetci.diziler
            geliyor: kok.denetci.dizilerGeliyor
            dizi: true
        }
    }
}
