pragma ComponentBehavior: Bound
import QtQuick

// The window. Its content (Kabuk) is made before it, while the graphics
// driver the window needs may still be loading, and put into it afterwards.
Window {
    visible: false
    color: "black"
    title: "Tovarin TV"
}
