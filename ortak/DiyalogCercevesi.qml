pragma ComponentBehavior: Bound
import QtQuick
import Tovarin
import Tovarin.Denetciler as Denetci

// A modal dialog: dims the screen, catches every click and key, and cancels
// on Escape or (unless `disaridanKapanir` is off) a click outside its box.
FocusScope {
    id: kok
    required property Denetci.Diyalog denetci
    property real genislik: 300
    property bool disaridanKapanir: true
    default property alias icerik: kutu.data
    property alias kutuYuksekligi: kutu.height

    anchors.fill: parent
    focus: true
    Keys.onEscapePressed: kok.denetci.vazgec()
    Keys.onPressed: (olay) => { olay.accepted = true } // nothing reaches the screen below

    MouseArea {
        anchors.fill: parent
        acceptedButtons: Qt.AllButtons
        onClicked: if (kok.disaridanKapanir) kok.denetci.vazgec()
        onWheel: (t) => { t.accepted = true }
    }
    Rectangle {
        anchors.fill: parent
        color: Qt.rgba(0, 0, 0, 0.6)
    }
    // Clicks inside the box do not cancel. Beside the box rather than in it:
    // the box is as tall as its children.
    MouseArea { anchors.fill: kutu }
    Rectangle {
        id: kutu
        anchors.centerIn: parent
        width: kok.genislik
        height: childrenRect.height + 40
        radius: 12
        color: Tema.yuzey
        border.color: Qt.rgba(1, 1, 1, 0.12)
    }
}
