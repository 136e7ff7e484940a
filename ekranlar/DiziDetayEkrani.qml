pragma ComponentBehavior: Bound
import QtQuick
import QtQuick.Controls.Basic
import Tovarin
import Tovarin.Denetciler as Denetci

// The details of one series: the shared layout with the season tabs and the
// episode list below it. The controller (DiziDetay) owns the keys.
DetayIskeleti {
    id: kok
    readonly property Denetci.DiziDetay dizi: denetci as Denetci.DiziDetay
    altVar: dizi.sezonlar.length > 0
    alt: Item {
        id: bolme
        anchors.fill: parent
        readonly property real s: kok.s
        readonly property bool sezondaOdak: kok.activeFocus && kok.d.odak === 1
        readonly property bool bolumdeOdak: kok.activeFocus && kok.d.odak === 2

        Connections {
            target: kok.d
            // The focused row moves to the middle of the list.
            function onOdakDegisti() {
                if (bolme.bolumdeOdak) {
                    bolumListesi.positionViewAtIndex(kok.dizi.bolumOdak, ListView.Contain)
                    const oge = bolumListesi.itemAtIndex(kok.dizi.bolumOdak)
                    if (oge) {
                        const sinir = Math.max(0, bolumListesi.contentHeight - bolumListesi.height)
                        kaydirma.to = bolumListesi.originY
                            + Math.max(0, Math.min(sinir, oge.y + oge.height / 2 - bolumListesi.height / 2))
                        kaydirma.restart()
                    }
                }
                if (bolme.sezondaOdak)
                    sekmeler.positionViewAtIndex(kok.dizi.sezonOdak, ListView.Contain)
            }
        }
        NumberAnimation {
            id: kaydirma
            target: bolumListesi
            property: "contentY"
            duration: 120
            easing.type: Easing.OutCubic
        }

        ListView {
            id: sekmeler
            width: parent.width
            height: 38 * bolme.s
            orientation: ListView.Horizontal
            spacing: 8 * bolme.s
            clip: true
            boundsBehavior: Flickable.StopAtBounds
            model: kok.dizi.sezonlar
            delegate: Rectangle {
                id: sekme
                required property int index
                required property var modelData
                readonly property bool secili: modelData.no === kok.d.sezon
                readonly property bool vurgu: (bolme.sezondaOdak && kok.dizi.sezonOdak === index) || sekmeFare.containsMouse
                width: sekmeYazi.implicitWidth + 32 * bolme.s
                height: sekmeler.height
                radius: 19 * bolme.s
                color: Qt.rgba(1, 1, 1, 0.1)
                gradient: secili ? seciliRenk : null
                border.width: vurgu ? 2 : 0
                border.color: "white"
                Gradient {
                    id: seciliRenk
                    orientation: Gradient.Horizontal
                    GradientStop { position: 0; color: Tema.vurgu }
                    GradientStop { position: 1; color: Tema.vurguKoyu }
                }
                Text {
                    id: sekmeYazi
                    anchors.centerIn: parent
                    text: sekme.modelData.etiket
                    textFormat: Text.PlainText
                    color: "white"
                    font.family: Tema.yazitipi
                    font.bold: true
                    font.pixelSize: 14.5 * bolme.s
                }
                MouseArea {
                    id: sekmeFare
                    anchors.fill: parent
                    hoverEnabled: true
                    cursorShape: Qt.PointingHandCursor
                    onClicked: { kok.dizi.sezonSec(sekme.index); kok.odakla() }
                }
            }
        }

        Rectangle {
            anchors.top: sekmeler.bottom
            anchors.topMargin: 10 * bolme.s
            anchors.bottom: parent.bottom
            width: parent.width
            radius: 6
            color: Qt.rgba(0, 0, 0, 0.45)

            ListView {
                id: bolumListesi
                anchors.fill: parent
                anchors.margins: 6 * bolme.s
                clip: true
                spacing: 4 * bolme.s
                boundsBehavior: Flickable.StopAtBounds
                model: kok.dizi.bolumler
                ScrollBar.vertical: ScrollBar { policy: ScrollBar.AlwaysOn }
                delegate: Rectangle {
                    id: satir
                    required property int index
                    required property var modelData
                    readonly property bool vurgu: (bolme.bolumdeOdak && kok.dizi.bolumOdak === index) || satirFare.containsMouse
                    width: bolumListesi.width - 12 * bolme.s
                    height: Math.max(kucukResim.height, yazilar.implicitHeight) + 12 * bolme.s
                    radius: 5
                    color: "transparent"
                    gradient: vurgu ? vurguRenk : null
                    Gradient {
                        id: vurguRenk
                        orientation: Gradient.Horizontal
                        GradientStop { position: 0; color: Tema.vurgu }
                        GradientStop { position: 1; color: Tema.vurguKoyu }
                    }

                    Rectangle {
                        id: kucukResim
                        x: 6 * bolme.s
                        anchors.verticalCenter: parent.verticalCenter
                        width: 128 * bolme.s
                        height: 72 * bolme.s
                        radius: 4
                        clip: true
                        color: "#1B2230"
                        Image {
                            anchors.fill: parent
                            readonly property string adres: satir.modelData.resim
                            visible: status === Image.Ready
                            source: adres.startsWith("http") ? Arayuz.resim(adres, Arayuz.nesil) : ""
                            sourceSize.width: 260
                            fillMode: Image.PreserveAspectCrop
                            asynchronous: true
                        }
                        Rectangle {
                            anchors.centerIn: parent
                            width: 34 * bolme.s
                            height: width
                            radius: width / 2
                            color: Qt.rgba(0, 0, 0, 0.45)
                            border.width: 2
                            border.color: satir.vurgu ? "white" : Tema.vurgu
                            Text {
                                anchors.centerIn: parent
                                anchors.horizontalCenterOffset: 2 * bolme.s
                                text: "▶"
                                color: satir.vurgu ? "white" : Tema.vurgu
                                font.family: "DejaVu Sans"
                                font.pixelSize: 15 * bolme.s
                            }
                        }
                        Rectangle {
                            visible: satir.modelData.ilerleme > 0
                            anchors.bottom: parent.bottom
                            width: parent.width
                            height: 3 * bolme.s
                            color: Qt.rgba(1, 1, 1, 0.3)
                            Rectangle {
                                width: parent.width * Math.min(1, satir.modelData.ilerleme)
                                height: parent.height
                                color: Tema.vurgu
                            }
                        }
                    }

                    Column {
                        id: yazilar
                        anchors.left: kucukResim.right
                        anchors.leftMargin: 14 * bolme.s
                        anchors.right: parent.right
                        anchors.rightMargin: 6 * bolme.s
                        anchors.verticalCenter: parent.verticalCenter
                        spacing: 3 * bolme.s
                        Row {
                            width: parent.width
                            Text {
                                id: bolumBasligi
                                width: Math.min(implicitWidth, parent.width - sure.width - izlendi.width)
                                text: satir.modelData.baslik
                                textFormat: Text.PlainText
                                elide: Text.ElideRight
                                maximumLineCount: 1
                                color: "white"
                                font.family: Tema.yazitipi
                                font.bold: true
                                font.pixelSize: 15.5 * bolme.s
                            }
                            Text {
                                id: sure
                                anchors.baseline: bolumBasligi.baseline
                                visible: satir.modelData.sure !== ""
                                width: satir.modelData.sure !== "" ? implicitWidth : 0
                                text: "   " + satir.modelData.sure
                                textFormat: Text.PlainText
                                color: "#CCCCCC"
                                font.family: Tema.yazitipi
                                font.pixelSize: 13 * bolme.s
                            }
                            Text {
                                id: izlendi
                                anchors.baseline: bolumBasligi.baseline
                                visible: satir.modelData.ilerleme >= 1
                                width: satir.modelData.ilerleme >= 1 ? implicitWidth : 0
                                text: Arayuz.dil("   ✓ izlendi")
                                textFormat: Text.PlainText
                                color: "#8BE0A8"
                                font.family: Tema.yazitipi
                                font.pixelSize: 13 * bolme.s
                            }
                        }
                        Text {
                            visible: text !== ""
                            width: parent.width
                            text: satir.modelData.konu
                            textFormat: Text.PlainText
                            color: Tema.gri
                            wrapMode: Text.Wrap
                            maximumLineCount: 2
                            elide: Text.ElideRight
                            font.family: Tema.yazitipi
                            font.pixelSize: 13 * bolme.s
                        }
                    }
                    MouseArea {
                        id: satirFare
                        anchors.fill: parent
                        hoverEnabled: true
                        cursorShape: Qt.PointingHandCursor
                        onClicked: { kok.dizi.bolumTikla(satir.index); kok.odakla() }
                    }
                }
            }
        }
    }
}
