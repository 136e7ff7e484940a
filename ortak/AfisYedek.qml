pragma ComponentBehavior: Bound
import QtQuick
import Tovarin

// The fallback poster: a green rounded square with a play symbol above the
// product logo, sized from the width it is given.
Item {
    id: kok
    property real olcek: 1
    readonly property real g: width

    Column {
        anchors.centerIn: parent
        spacing: 0
        Rectangle {
            anchors.horizontalCenter: parent.horizontalCenter
            width: 0.36 * kok.g
            height: width
            radius: 9 * kok.olcek
            color: Tema.vurgu
            Text {
                anchors.centerIn: parent
                text: "▶"
                color: "white"
                font.pixelSize: 0.3 * kok.g
            }
        }
        Item { width: 1; height: 0.12 * kok.g }
        Image {
            anchors.horizontalCenter: parent.horizontalCenter
            width: 0.8 * kok.g
            height: width * (sourceSize.height > 0 ? sourceSize.height / sourceSize.width : 0.3)
            source: "qrc:/Tovarin/assets/img/logo.png"
            fillMode: Image.PreserveAspectFit
        }
        Item { width: 1; height: 0.2 * kok.g }
    }
}
