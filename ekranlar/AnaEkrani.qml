import QtQuick
import QtQuick.Controls.Basic
import Tovarin

// The home screen: the menu column on the left, the strips on the right.
EkranGorunumu {
    id: kok
    readonly property real s: Tema.olcek(width, 0.6, 2.0)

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
            onClicked: { vurgulu.tiklandi(); kok.odakla() }
        }
    }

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
                    model: kok.denetci.menu
                    delegate: Rectangle {
                        required property int index
                        required property string modelData
                        readonly property bool secili: kok.denetci.secili === index
                        width: menuSutunu.width - 8 * kok.s
                        height: 40 * kok.s
                        radius: 8 * kok.s
                        gradient: Gradient {
                            orientation: Gradient.Horizontal
                            GradientStop { position: 0; color: secili ? Tema.vurgu : "transparent" }
                            GradientStop { position: 1; color: secili ? Tema.vurguKoyu : "transparent" }
                        }
                        Row {
                            anchors.verticalCenter: parent.verticalCenter
                            x: 10 * kok.s
                            spacing: 8 * kok.s
                            Text {
                                text: ["▣", "▶", "❒", "♫", "⚙", "⏏"][index]
                                color: "white"
                                font.family: "DejaVu Sans"
                                font.pixelSize: 20 * kok.s
                            }
                            Text {
                                anchors.verticalCenter: parent.verticalCenter
                                text: modelData
                                textFormat: Text.PlainText
                                color: "white"
                                font.family: Tema.yazitipi
                                font.bold: parent.parent.secili
                                font.pixelSize: 16 * kok.s
                            }
                        }
                        MouseArea {
                            anchors.fill: parent
                            hoverEnabled: true
                            cursorShape: Qt.PointingHandCursor
                            onEntered: kok.denetci.secili = index
                            onClicked: { kok.denetci.calistir(index); kok.odakla() }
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
                text: kok.denetci.bitis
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
            sourceComponent: Component {
                Flickable {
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
                                required property var modelData
                                width: 80 * kok.s
                                height: 54 * kok.s + 22 * kok.s
                                onTiklandi: kok.denetci.kanalAc(modelData.sid)
                                Column {
                                    anchors.fill: parent
                                    anchors.margins: 3
                                    spacing: 2
                                    KanalLogo {
                                        anchors.horizontalCenter: parent.horizontalCenter
                                        url: modelData.logo
                                        boyut: 54 * kok.s
                                    }
                                    Text {
                                        width: parent.width
                                        horizontalAlignment: Text.AlignHCenter
                                        text: modelData.ad
                                        textFormat: Text.PlainText
                                        elide: Text.ElideRight
                                        color: "white"
                                        font.family: Tema.yazitipi
                                        font.pixelSize: 11 * kok.s
                                    }
                                }
                            }
                        }

                        Repeater {
                            model: [
                                { baslik: Arayuz.dil("Yeni Eklenen Filmler"), afisler: kok.denetci.filmler, dizi: false },
                                { baslik: Arayuz.dil("Yeni Eklenen Diziler"), afisler: kok.denetci.diziler, dizi: true }
                            ]
                            delegate: Column {
                                required property var modelData
                                width: sayfa.width
                                spacing: 12 * kok.s
                                Baslik { text: modelData.baslik }
                                BosMetin {
                                    visible: modelData.afisler.length === 0
                                    text: Arayuz.dil("İçerik yok")
                                }
                                YatayListe {
                                    id: serit
                                    readonly property bool dizi: modelData.dizi
                                    visible: modelData.afisler.length > 0
                                    width: parent.width
                                    height: 178 * kok.s + 12 * kok.s
                                    spacing: 14 * kok.s
                                    model: modelData.afisler
                                    delegate: Vurgulu {
                                        required property var modelData
                                        required property int index
                                        y: 6 * kok.s
                                        width: 123 * kok.s
                                        height: 178 * kok.s
                                        onTiklandi: kok.denetci.afisAc(serit.dizi, index)
                                        AfisKarti {
                                            anchors.fill: parent
                                            anchors.margins: 2
                                            afis: modelData
                                            olcek: kok.s
                                            activeFocusOnTab: false
                                            enabled: false // the surrounding tile takes the pointer
                                        }
                                    }
                                }
                            }
                        }
                    }
                }
            }
        }
    }
}
