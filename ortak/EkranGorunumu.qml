pragma ComponentBehavior: Bound
import QtQuick
import Tovarin.Denetciler as Denetci

// The frame of every screen view: hands keys to the controller and takes
// the keyboard focus back whenever the screen becomes current (the screen
// stack calls odakla when the screen above it closes).
FocusScope {
    id: kok
    required property Denetci.Ekran denetci
    // The screen's main focus; after a mouse action the focus returns here.
    property Item anaOdak: kok

    function odakla() { anaOdak.forceActiveFocus() }

    focus: true
    Component.onCompleted: odakla()

    Keys.onPressed: (olay) => {
        olay.accepted = kok.denetci.tus(olay.key, olay.modifiers, olay.isAutoRepeat, olay.text)
    }
}
