pragma ComponentBehavior: Bound
import QtQuick
import Tovarin
import Tovarin.Denetciler as Denetci

// A popup menu of the film player, opening upwards from the button that
// opened it: headers in green, choices, plain lines and dividers. Escape or
// a click outside dismisses it.
FocusScope {
    id: kok
    required property Denetci.OynaticiMenusu denetci
    readonly property real genislik: 280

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
        objectName: "menuKutusu"
        // Centred over the point and above it, kept inside the window.
        x: Math.max(4, Math.min(kok.denetci.nokta.x - width / 2, kok.width - width - 4))
        y: Math.max(4, Math.min(kok.denetci.nokta.y - height - 28, kok.height - height - 4))
        width: kok.genislik
        height: sutun.height + 12
        radius: 10
        color: Qt.rgba(0x10 / 255, 0x1C / 255, 0x33 / 255, 0.97)
        border.color: Qt.rgba(1, 1, 1, 0.12)
        MouseArea { anchors.fill: parent }

        Column {
            id: sutun
            x: 6
            y: 6
            width: parent.width - 12
            Repeater {
                model: kok.denetci.satirlar
                delegate: Item {
                    id: satir
                    required property int index
                    required property var modelData
                    readonly property bool secim: modelData.tur === "secim"
                    readonly property bool secili: index === kok.denetci.secili
                    width: sutun.width
                    height: modelData.yukseklik
                    Rectangle {
                        anchors.fill: parent
                        radius: 6
                        visible: satir.secim && satir.secili
                        color: Tema.vurgu
                    }
                    Rectangle {
                        visible: satir.modelData.tur === "ayirici"
                        anchors.verticalCenter: parent.verticalCenter
                        x: 8
                        width: parent.width - 16
                        height: 1
                        color: Qt.rgba(1, 1, 1, 0.18)
                    }
                    Text {
                        visible: satir.modelData.tur !== "ayirici"
                        anchors.verticalCenter: parent.verticalCenter
                        x: 12
                        width: parent.width - 24
                        text: satir.modelData.etiket
                        textFormat: Text.PlainText
                        elide: Text.ElideRight
                        color: satir.modelData.tur === "baslik" ? Tema.vurgu
                             : satir.modelData.tur === "bilgi" ? Tema.gri : "white"
                        font.family: Tema.yazitipi
                        font.bold: satir.modelData.tur === "baslik"
                        font.pixelSize: satir.modelData.tur === "baslik" ? 12 : Tema.menuYazi
                    }
                    MouseArea {
                        anchors.fill: parent
                        enabled: satir.secim
                        hoverEnabled: true
                        cursorShape: Qt.PointingHandCursor
                        onEntered: kok.denetci.vurgula(satir.index)
                        onClicked: kok.denetci.sec(satir.index)
                    }
                }
            }
        }
    }
}
