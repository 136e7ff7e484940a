pragma ComponentBehavior: Bound
import QtQuick
import Tovarin

// A channel's logo on a dark tile; the product logo when there is none or it
// fails to load.
Rectangle {
    id: kok
    property string url
    property real boyut: 48
    readonly property bool uzak: url.startsWith("http")

    width: boyut
    height: boyut
    color: "#111111"
    radius: 3

    Image {
        id: resim
        anchors.fill: parent
        visible: kok.uzak && status === Image.Ready
        source: kok.uzak ? Arayuz.resim(kok.url, Arayuz.nesil) : ""
        sourceSize.width: Math.ceil(kok.boyut)
        sourceSize.height: Math.ceil(kok.boyut)
        fillMode: Image.PreserveAspectFit
        asynchronous: true
    }
    Image {
        anchors.fill: parent
        anchors.margins: 0.08 * kok.boyut
        visible: !resim.visible
        source: "qrc:/Tovarin/assets/img/logo.png"
        fillMode: Image.PreserveAspectFit
    }
}
