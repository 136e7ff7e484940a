pragma ComponentBehavior: Bound
import QtQuick
import Tovarin

// A poster card: picture (or the fallback), title band, rating and text
// badges, progress bar. Enter, Space or a click emits `tiklandi`.
FocusScope {
    id: kok
    property var afis: ({})
    signal tiklandi()
    property real olcek: 1
    property real ilerleme: 0
    property string rozet
    // Set by a screen whose controller moves the keyboard between cards.
    property bool odakta: false
    // The width the picture is decoded at: the card's, in pixels.
    property int resimGenisligi: 300
    readonly property bool vurgu: activeFocus || odakta || fare.containsMouse
    readonly property string resimAdresi: afis.resim || ""
    readonly property bool uzak: resimAdresi.startsWith("http")

    activeFocusOnTab: true
    scale: vurgu ? 1.05 : 1.0
    z: vurgu ? 1 : 0
    Behavior on scale { NumberAnimation { duration: 140 } }

    Keys.onPressed: (olay) => {
        if (olay.key === Qt.Key_Return || olay.key === Qt.Key_Enter || olay.key === Qt.Key_Space) {
            olay.accepted = true
            kok.tiklandi()
        }
    }

    Rectangle {
        id: kart
        anchors.fill: parent
        radius: 5
        clip: true
        gradient: Gradient {
            GradientStop { position: 0; color: "#141A26" }
            GradientStop { position: 1; color: "#0B0F17" }
        }

        Image {
            id: resim
            anchors.fill: parent
            visible: kok.uzak && status === Image.Ready
            source: kok.uzak ? Arayuz.resim(kok.resimAdresi, Arayuz.nesil) : ""
            sourceSize.width: kok.resimGenisligi
            fillMode: Image.PreserveAspectCrop
            asynchronous: true
        }
        AfisYedek {
            anchors.fill: parent
            visible: !resim.visible
            olcek: kok.olcek
        }

        Rectangle {
            id: bant
            anchors.left: parent.left
            anchors.right: parent.right
            anchors.bottom: parent.bottom
            height: baslik.implicitHeight + (kok.ilerleme > 0 ? 9 : 6) * kok.olcek + 14 * kok.olcek
            gradient: Gradient {
                GradientStop { position: 0; color: "transparent" }
                GradientStop { position: 1; color: Qt.rgba(0, 0, 0, 0.92) }
            }
            Text {
                id: baslik
                anchors.left: parent.left
                anchors.right: parent.right
                anchors.bottom: parent.bottom
                anchors.margins: 4 * kok.olcek
                anchors.bottomMargin: (kok.ilerleme > 0 ? 9 : 6) * kok.olcek
                text: kok.afis.ad || ""
                textFormat: Text.PlainText
                color: "white"
                font.family: Tema.yazitipi
                font.bold: true
                font.pixelSize: 13 * kok.olcek
                horizontalAlignment: Text.AlignHCenter
                wrapMode: Text.Wrap
                maximumLineCount: 2
                elide: Text.ElideRight
            }
        }

        Rectangle {
            visible: (kok.afis.puan || "") !== ""
            anchors.top: parent.top
            anchors.right: parent.right
            anchors.margins: 5 * kok.olcek
            radius: 4 * kok.olcek
            color: Qt.rgba(0, 0, 0, 0.85)
            width: puanSatiri.implicitWidth + 8 * kok.olcek
            height: puanSatiri.implicitHeight + 4 * kok.olcek
            Row {
                id: puanSatiri
                anchors.centerIn: parent
                Text {
                    text: "★ "
                    color: Tema.yildiz
                    font.family: Tema.yazitipi
                    font.bold: true
                    font.pixelSize: 10 * kok.olcek
                }
                Text {
                    text: kok.afis.puan || ""
                    textFormat: Text.PlainText
                    color: "white"
                    font.family: Tema.yazitipi
                    font.bold: true
                    font.pixelSize: 10 * kok.olcek
                }
            }
        }

        Rectangle {
            visible: kok.rozet !== ""
            anchors.top: parent.top
            anchors.left: parent.left
            anchors.margins: 5 * kok.olcek
            radius: 4 * kok.olcek
            color: Tema.vurgu
            width: rozetYazi.implicitWidth + 8 * kok.olcek
            height: rozetYazi.implicitHeight + 4 * kok.olcek
            Text {
                id: rozetYazi
                anchors.centerIn: parent
                text: kok.rozet
                textFormat: Text.PlainText
                color: "white"
                font.family: Tema.yazitipi
                font.bold: true
                font.pixelSize: 10 * kok.olcek
            }
        }

        Rectangle {
            visible: kok.ilerleme > 0
            anchors.left: parent.left
            anchors.right: parent.right
            anchors.bottom: parent.bottom
            height: 4 * kok.olcek
            color: Qt.rgba(1, 1, 1, 0.33)
            Rectangle {
                width: parent.width * Math.min(1, kok.ilerleme)
                height: parent.height
                color: Tema.vurgu
            }
        }
    }
    Rectangle {
        anchors.fill: parent
        radius: 5
        color: "transparent"
        border.width: 2
        border.color: kok.vurgu ? "white" : Qt.rgba(1, 1, 1, 0.13)
    }
    MouseArea {
        id: fare
        anchors.fill: parent
        hoverEnabled: true
        cursorShape: Qt.PointingHandCursor
        onClicked: kok.tiklandi()
    }
}
