pragma ComponentBehavior: Bound
import QtQuick
import QtQuick.Controls.Basic
import Tovarin

// The back button: a click emits `tiklandi`.
// Not keyboard-focusable: the screens that show it close on Escape.
Rectangle {
    id: kok
    signal tiklandi()
    property real olcek: 1
    property string etiket: Arayuz.dil("Geri")
    readonly property bool vurgu: fare.containsMouse
    signal geriIstendi

    implicitWidth: satir.implicitWidth + 28 * olcek
    implicitHeight: 44 * olcek
    radius: 22 * olcek
    color: vurgu ? Tema.vurgu : Qt.rgba(0, 0, 0, 0.7)
    border.width: 1.5
    border.color: vurgu ? "white" : Qt.rgba(1, 1, 1, 0.33)
    Behavior on color { ColorAnimation { duration: Tema.vurguSuresi } }

    Row {
        id: satir
        anchors.centerIn: parent
        spacing: 6 * kok.olcek
        Text {
            text: "←"
            color: "white"
            font.pixelSize: 22 * kok.olcek
            font.family: Tema.yazitipi
            anchors.verticalCenter: parent.verticalCenter
        }
        Text {
            text: kok.etiket
            textFormat: Text.PlainText
            color: "white"
            font.bold: true
            font.pixelSize: 15 * kok.olcek
            font.family: Tema.yazitipi
            anchors.verticalCenter: parent.verticalCenter
        }
    }
    MouseArea {
        id: fare
        anchors.fill: parent
        hoverEnabled: true
        cursorShape: Qt.PointingHandCursor
        onClicked: kok.tiklandi()
        ToolTip.visible: containsMouse
        ToolTip.delay: Tema.ipucuGecikmesi
        ToolTip.text: Arayuz.dil("Geri (Esc)")
    }
}
