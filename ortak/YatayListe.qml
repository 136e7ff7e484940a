pragma ComponentBehavior: Bound
import QtQuick

// A strip that scrolls sideways; a plain wheel turn scrolls it sideways too,
// instead of the page.
ListView {
    id: kok
    orientation: ListView.Horizontal
    clip: true
    boundsBehavior: Flickable.StopAtBounds

    WheelHandler {
        acceptedDevices: PointerDevice.Mouse | PointerDevice.TouchPad
        onWheel: (olay) => {
            if (olay.angleDelta.x !== 0) {
                olay.accepted = false // a sideways gesture keeps its ordinary effect
                return
            }
            const enCok = Math.max(kok.originX, kok.originX + kok.contentWidth - kok.width)
            kok.contentX = Math.max(kok.originX, Math.min(enCok, kok.contentX - olay.angleDelta.y))
        }
    }
}
