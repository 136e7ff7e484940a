import QtQuick

// Black, then the background picture covering the whole area, then the content.
Rectangle {
    color: "black"
    default property alias icerik: katman.data

    Image {
        anchors.fill: parent
        source: "qrc:/Tovarin/assets/img/bg.jpg"
        fillMode: Image.PreserveAspectCrop
        asynchronous: true
    }
    Item {
        id: katman
        anchors.fill: parent
    }
}
