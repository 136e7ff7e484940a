pragma ComponentBehavior: Bound
import QtQuick
import QtQuick.Controls.Basic
import Tovarin
import Tovarin.Denetciler as Denetci

// The details layout that the movie and series details share: backdrop,
// poster, the information column with the buttons, and an optional lower
// pane (the seasons and episodes). The controller (Detay) owns the keys and
// says which button has the keyboard.
EkranGorunumu {
    id: kok
    readonly property Denetci.Detay d: denetci as Denetci.Detay
    readonly property real s: Tema.olcek(width, 0.7, 1.6)
    // The lower pane, or none.
    // The part under the details (a series' seasons and episodes), if any.
    property bool altVar: false
    property alias alt: altYer.data

    component Yazi: Text {
        textFormat: Text.PlainText
        color: "white"
        font.family: Tema.yazitipi
        font.pixelSize: 15 * kok.s
        elide: Text.ElideRight
    }

    // The secondary button: a faint box that brightens under the keyboard
    // or the pointer.
    component IkinciDugme: Rectangle {
        id: ikinci
        property string etiket
        property bool odakta: false
        signal tiklandi
        readonly property bool vurgu: odakta || ikinciFare.containsMouse
        implicitWidth: ikinciYazi.implicitWidth + 36
        implicitHeight: ikinciYazi.implicitHeight + 14
        radius: 6
        color: Qt.rgba(1, 1, 1, vurgu ? 0.22 : 0.1)
        border.width: vurgu ? 2 : 0
        border.color: "white"
        Behavior on color { ColorAnimation { duration: Tema.vurguSuresi } }
        Text {
            id: ikinciYazi
            anchors.centerIn: parent
            text: ikinci.etiket
            textFormat: Text.PlainText
            color: "white"
            font.family: Tema.yazitipi
            font.bold: true
            font.pixelSize: 17
        }
        MouseArea {
            id: ikinciFare
            anchors.fill: parent
            hoverEnabled: true
            cursorShape: Qt.PointingHandCursor
            onClicked: ikinci.tiklandi()
        }
    }

    // "Label: value", the label in bold green; nothing when the value is empty.
    component Etiket: Row {
        property string ad
        property string deger
        visible: deger !== ""
        width: parent.width
        spacing: 0
        Yazi {
            id: etiketAdi
            text: parent.ad + ": "
            color: Tema.vurgu
            font.bold: true
        }
        Yazi {
            width: parent.width - etiketAdi.width
            text: parent.deger
            color: "#DDDDDD"
            wrapMode: Text.Wrap
            maximumLineCount: 2
        }
    }

    ArkaPlan {
        anchors.fill: parent

        Image {
            anchors.fill: parent
            readonly property string adres: kok.d.arkaPlan
            visible: status === Image.Ready
            source: adres.startsWith("http") ? Arayuz.resim(adres, Arayuz.nesil) : ""
            sourceSize.width: Math.ceil(kok.width)
            fillMode: Image.PreserveAspectCrop
            asynchronous: true
            opacity: 0.35
        }
        Rectangle {
            anchors.fill: parent
            gradient: Gradient {
                orientation: Gradient.Horizontal
                GradientStop { position: 0; color: Qt.rgba(0, 0, 0, 0xF2 / 255) }
                GradientStop { position: 0.55; color: Qt.rgba(0, 0, 0, 0xB3 / 255) }
                GradientStop { position: 1; color: Qt.rgba(0, 0, 0, 0x66 / 255) }
            }
        }

        Item {
            id: icerik
            anchors.fill: parent
            anchors.leftMargin: kok.width * 0.05
            anchors.rightMargin: kok.width * 0.05
            anchors.topMargin: 70 * kok.s
            anchors.bottomMargin: 20 * kok.s

            Row {
                id: ustSatir
                width: parent.width
                spacing: 30 * kok.s

                Item {
                    id: afisKutusu
                    width: kok.altVar ? kok.height * 0.36 * 2 / 3 : kok.width * 0.19
                    height: width * 1.5
                    AfisKarti {
                        anchors.fill: parent
                        afis: kok.d.afis
                        olcek: kok.s
                        resimGenisligi: Math.ceil(width)
                        activeFocusOnTab: false
                        enabled: false // a picture here, not a control
                    }
                }

                Column {
                    id: bilgiler
                    width: parent.width - afisKutusu.width - parent.spacing
                    Yazi {
                        width: parent.width
                        text: kok.d.baslik
                        font.bold: true
                        font.pixelSize: 30 * kok.s
                        lineHeight: 1.15
                        wrapMode: Text.Wrap
                        maximumLineCount: 2
                    }
                    Item { width: 1; height: 8 * kok.s }
                    Row {
                        width: parent.width
                        spacing: 0
                        Row {
                            id: puanSatiri
                            visible: kok.d.puan !== ""
                            spacing: 4 * kok.s
                            rightPadding: 14 * kok.s
                            Text {
                                text: "★"
                                color: Tema.yildiz
                                font.family: "DejaVu Sans"
                                font.pixelSize: 16 * kok.s
                            }
                            Yazi {
                                text: kok.d.puan
                                font.bold: true
                            }
                        }
                        Yazi {
                            width: parent.width - (puanSatiri.visible ? puanSatiri.width : 0)
                            text: kok.d.meta
                            color: Tema.gri
                            maximumLineCount: 1
                        }
                    }
                    Item { width: 1; height: 18 * kok.s }

                    BusyIndicator {
                        visible: kok.d.yukleniyor
                        running: visible
                        width: 36 * kok.s
                        height: 36 * kok.s
                    }
                    Flow {
                        visible: !kok.d.yukleniyor && kok.d.hata === ""
                        width: parent.width
                        spacing: 12 * kok.s
                        Repeater {
                            model: kok.d.dugmeler
                            // The first button in the accent colour, the others faint.
                            delegate: Item {
                                id: dugmeYeri
                                required property int index
                                required property var modelData
                                readonly property bool birincil: modelData.birincil
                                readonly property bool odakta: kok.d.odak === 0 && kok.d.dugmeOdak === index
                                                               && kok.activeFocus
                                implicitWidth: birincil ? birincilDugme.implicitWidth : ikincilDugme.implicitWidth
                                implicitHeight: birincil ? birincilDugme.implicitHeight : ikincilDugme.implicitHeight
                                width: implicitWidth
                                height: implicitHeight
                                KirmiziDugme {
                                    id: birincilDugme
                                    visible: dugmeYeri.birincil
                                    etiket: dugmeYeri.modelData.etiket
                                    boyut: 17
                                    odakta: dugmeYeri.odakta
                                    activeFocusOnTab: false
                                    onTiklandi: { kok.d.dugmeTikla(dugmeYeri.index); kok.odakla() }
                                }
                                IkinciDugme {
                                    id: ikincilDugme
                                    visible: !dugmeYeri.birincil
                                    etiket: dugmeYeri.modelData.etiket
                                    odakta: dugmeYeri.odakta
                                    onTiklandi: { kok.d.dugmeTikla(dugmeYeri.index); kok.odakla() }
                                }
                            }
                        }
                    }
                    Row {
                        visible: !kok.d.yukleniyor && kok.d.hata !== ""
                        spacing: 14 * kok.s
                        Yazi {
                            anchors.verticalCenter: parent.verticalCenter
                            text: kok.d.hata
                            color: "#FF8A80"
                        }
                        KirmiziDugme {
                            visible: kok.d.tekrarDenenir
                            etiket: Arayuz.dil("Tekrar dene")
                            boyut: 14 * kok.s
                            odakta: kok.activeFocus && kok.d.odak === 0
                            activeFocusOnTab: false
                            onTiklandi: { kok.d.tekrarDene(); kok.odakla() }
                        }
                    }
                    Item { width: 1; height: 18 * kok.s }
                    Yazi {
                        visible: text !== ""
                        width: Math.min(parent.width, 760 * kok.s)
                        text: kok.d.konu
                        color: "#E0E0E0"
                        lineHeight: 1.45
                        wrapMode: Text.Wrap
                        maximumLineCount: kok.altVar ? 8 : 16
                    }
                    Item { width: 1; height: 6 * kok.s; visible: kok.d.yonetmen !== "" }
                    Etiket { ad: Arayuz.dil("Yönetmen"); deger: kok.d.yonetmen }
                    Item { width: 1; height: 6 * kok.s; visible: kok.d.oyuncular !== "" }
                    Etiket { ad: Arayuz.dil("Oyuncular"); deger: kok.d.oyuncular }
                }
            }

            Item {
                id: altYer
                anchors.top: ustSatir.bottom
                anchors.topMargin: 18 * kok.s
                anchors.left: parent.left
                anchors.right: parent.right
                anchors.bottom: parent.bottom
                visible: kok.altVar
            }
        }

        GeriDugme {
            x: 18 * kok.s
            y: 16 * kok.s
            olcek: kok.s
            onTiklandi: Denetci.Gezgin.geri()
        }
    }
}
