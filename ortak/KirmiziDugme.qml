pragma ComponentBehavior: Bound
import QtQuick
import Tovarin

// The action button: Enter, Space or a click emits `tiklandi`.
FocusScope {
    id: kok
    property string etiket
    signal tiklandi()
    property bool ilkOdak: false
    property real boyut: 16
    // Set by a screen whose controller moves the keyboard between buttons.
    property bool odakta: false
    readonly property bool vurgu: activeFocus || odakta || fare.containsMouse

    implicitWidth: yazi.implicitWidth + 2.2 * boyut
    implicitHeight: yazi.implicitHeight + 0.8 * boyut
    activeFocusOnTab: true
    focus: ilkOdak
    scale: vurgu ? 1.05 : 1.0
    Behavior on scale { NumberAnimation { duration: Tema.vurguSuresi } }

    Keys.onPressed: (olay) => {
        if (olay.key === Qt.Key_Return || olay.key === Qt.Key_Enter || olay.key === Qt.Key_Space) {
            olay.accepted = true
            kok.tiklandi()
        }
    }

    Rectangle {
        anchors.fill: parent
        radius: 6
        border.width: 2
        border.color: kok.vurgu ? "white" : "transparent"
        gradient: Gradient {
            GradientStop { position: 0; color: Tema.vurgu }
            GradientStop { position: 1; color: Tema.vurguKoyu }
        }
    }
    Text {
        id: yazi
        anchors.centerIn: parent
        text: kok.etiket
        textFormat: Text.PlainText
        color: "white"
        font.family: Tema.yazitipi
        font.bold: true
        font.pixelSize: kok.boyut
    }
    MouseArea {
        id: fare
        anchors.fill: parent
        hoverEnabled: true
        cursorShape: Qt.PointingHandCursor
        onClicked: kok.tiklandi()
    }
}
