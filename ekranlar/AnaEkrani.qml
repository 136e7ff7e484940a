pragma ComponentBehavior: Bound
import QtQuick
import Tovarin
import Tovarin.Denetciler as Denetci

// The home screen: the menu column on the left, the strips on the right.
EkranGorunumu {
    id: kok
    readonly property Denetci.AnaEkran d: denetci as Denetci.AnaEkran
    readonly property real s: Tema.olcek(width, 0.6, 2.0)

    ArkaPlan {
        anchors.fill: parent

        Rectangle {
            id: menuSutunu
            width: parent.width * 0.125
            height: parent.height
            gradient: Gradient {
                orientation: Gradient.Horizontal
                GradientStop { position: 0; color: Qt.rgba(0, 0, 0, 0.92) }
                GradientStop { position: 1; color: Qt.rgba(0.04, 0.05, 0.07, 0.8) }
            }

            Column {
                anchors.fill: parent
                anchors.topMargin: kok.height * 0.07
                spacing: 14 * kok.s
                Image {
                    anchors.horizontalCenter: parent.horizontalCenter
                    width: parent.width * 0.8
                    height: width * (sourceSize.width > 0 ? sourceSize.height / sourceSize.width : 0.3)
                    source: "qrc:/Tovarin/assets/img/logo.png"
                    fillMode: Image.PreserveAspectFit
                }
                Repeater {
                    model: kok.d.menu
                    delegate: Rectangle {
                        id: menuSatiri
                        required property int index
                        required property string modelData
                        readonly property bool secili: kok.d.secili === index
                        width: menuSutunu.width - 8 * kok.s
                        height: 40 * kok.s
                        radius: 8 * kok.s
                        gradient: Gradient {
                            orientation: Gradient.Horizontal
                            GradientStop { position: 0; color: menuSatiri.secili ? Tema.vurgu : "transparent" }
                            GradientStop { position: 1; color: menuSatiri.secili ? Tema.vurguKoyu : "transparent" }
                        }
                        Row {
                            anchors.verticalCenter: parent.verticalCenter
                            x: 10 * kok.s
                            spacing: 8 * kok.s
                            Text {
                                text: ["▣", "▶", "❒", "♫", "⚙", "⏏"][menuSatiri.index]
                                color: "white"
                                font.family: "DejaVu Sans"
                                font.pixelSize: 20 * kok.s
                            }
                            Text {
                                anchors.verticalCenter: parent.verticalCenter
                                text: menuSatiri.modelData
                                textFormat: Text.PlainText
                                color: "white"
                                font.family: Tema.yazitipi
                                font.bold: menuSatiri.secili
                                font.pixelSize: 16 * kok.s
                            }
                        }
                        MouseArea {
                            anchors.fill: parent
                            hoverEnabled: true
                            cursorShape: Qt.PointingHandCursor
                            onEntered: kok.d.secili = menuSatiri.index
                            onClicked: { kok.d.calistir(menuSatiri.index); kok.odakla() }
                        }
                    }
                }
            }
            Text {
                anchors.bottom: parent.bottom
                anchors.bottomMargin: kok.height * 0.06
                anchors.horizontalCenter: parent.horizontalCenter
                width: parent.width - 8 * kok.s
                horizontalAlignment: Text.AlignHCenter
                wrapMode: Text.Wrap
                text: kok.d.bitis
                textFormat: Text.PlainText
                color: "#BDBDBD"
                font.family: Tema.yazitipi
                font.pixelSize: 11 * kok.s
            }
        }

        // The strips are built over the next frames: the menu shows and takes
        // keys at once, and no single frame carries the whole page.
        Loader {
            anchors.left: menuSutunu.right
            anchors.right: parent.right
            anchors.top: parent.top
            anchors.bottom: parent.bottom
            anchors.margins: 24 * kok.s
            asynchronous: true
            Component.onCompleted: setSource(Qt.resolvedUrl("AnaSeritler.qml"), { ekran: kok })
        }
    }
}
