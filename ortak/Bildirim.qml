pragma ComponentBehavior: Bound
import QtQuick
import Tovarin

// The floating notice: the newest replaces the one shown, for 1800 ms.
// The text arrives masked already.
Rectangle {
    id: kok
    width: 420
    height: yazi.implicitHeight + 24
    radius: 20
    color: Tema.bildirimKutusu
    visible: false

    function goster(metin) {
        yazi.text = metin
        visible = true
        sayac.restart()
    }

    Text {
        id: yazi
        anchors.centerIn: parent
        width: parent.width - 32
        horizontalAlignment: Text.AlignHCenter
        wrapMode: Text.Wrap
        textFormat: Text.PlainText
        color: "white"
        font.family: Tema.yazitipi
        font.pixelSize: 15
    }
    Timer {
        id: sayac
        interval: 1800
        onTriggered: kok.visible = false
    }
}
