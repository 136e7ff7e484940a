pragma ComponentBehavior: Bound
import QtQuick
import Tovarin
import Tovarin.Denetciler as Denetci

// A context menu at a point of the window: a grey header row, then the
// entries with their key hints. Escape or a click outside dismisses it.
FocusScope {
    id: kok
    required property Denetci.MenuDiyalogu denetci
    readonly property real genislik: 300

    anchors.fill: parent
    focus: true
    Keys.onPressed: (olay) => { olay.accepted = kok.denetci.tus(olay.key) }

    MouseArea {
        anchors.fill: parent
        acceptedButtons: Qt.AllButtons
        onClicked: kok.denetci.vazgec()
        onWheel: (t) => { t.accepted = true }
    }
    Rectangle {
        id: kutu
        // Kept inside the window, as near the point as it fits.
        x: Math.max(4, Math.min(kok.denetci.konum.x, kok.width - width - 4))
        y: Math.max(4, Math.min(kok.denetci.konum.y, kok.height - height - 4))
        width: kok.genislik
        height: sutun.height + 8
        radius: 8
        color: Tema.menu
        border.color: Qt.rgba(1, 1, 1, 0.12)
        MouseArea { anchors.fill: parent }

        Column {
            id: sutun
            x: 4
            y: 4
            width: parent.width - 8
            Text {
                width: parent.width
                height: 30
                leftPadding: 12
                verticalAlignment: Text.AlignVCenter
                text: kok.denetci.baslik
                textFormat: Text.PlainText
                elide: Text.ElideRight
                color: Tema.gri
                font.family: Tema.yazitipi
                font.pixelSize: 12
            }
            Repeater {
                model: kok.denetci.ogeler
                delegate: Rectangle {
                    id: oge
                    required property int index
                    required property var modelData
                    readonly property bool secili: index === kok.denetci.secili
                    width: sutun.width
                    height: 38
                    radius: 6
                    color: secili ? Tema.vurgu : "transparent"
                    Text {
                        anchors.verticalCenter: parent.verticalCenter
                        x: 12
                        width: parent.width - ipucu.width - 30
                        text: oge.modelData.etiket
                        textFormat: Text.PlainText
                        elide: Text.ElideRight
                        color: "white"
                        font.family: Tema.yazitipi
                        font.pixelSize: Tema.menuYazi
                    }
                    Text {
                        id: ipucu
                        anchors.verticalCenter: parent.verticalCenter
                        anchors.right: parent.right
                        anchors.rightMargin: 12
                        text: oge.modelData.ipucu
                        textFormat: Text.PlainText
                        color: oge.secili ? "#E0E0E0" : Tema.gri
                        font.family: Tema.yazitipi
                        font.pixelSize: 11
                    }
                    MouseArea {
                        anchors.fill: parent
                        hoverEnabled: true
                        cursorShape: Qt.PointingHandCursor
                        onEntered: kok.denetci.vurgula(oge.index)
                        onClicked: kok.denetci.sec(oge.index)
                    }
                }
            }
        }
    }
}
