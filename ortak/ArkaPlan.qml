pragma ComponentBehavior: Bound
import QtQuick

// Black, then the background picture covering the whole area, then the content.
Rectangle {
    color: "black"
    default property alias icerik: katman.data

    // Decoded once at the size of the screen, so that resizing the window
    // never decodes it again; the program starts decoding it for the primary
    // screen early, and a screen's first frame already has it.
    Image {
        anchors.fill: parent
        source: "image://yerel/bg.jpg"
        sourceSize.width: Screen.width
        sourceSize.height: Screen.height
        fillMode: Image.PreserveAspectCrop
    }
    Item {
        id: katman
        anchors.fill: parent
    }
}
