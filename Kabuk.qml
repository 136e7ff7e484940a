pragma ComponentBehavior: Bound
import QtQuick
import Tovarin
import Tovarin.Denetciler as Denetci

// The window's content: the screen stack, the dialogs above it and the
// notice above everything. It follows Gezgin; it decides nothing.
FocusScope {
    anchors.fill: parent
    focus: true

    EkranYigini {
        id: yigin
        anchors.fill: parent
        focus: !diyaloglar.count
    }

    // Modal dialogs, newest on top; each takes the keyboard while shown.
    Repeater {
        id: diyaloglar
        model: Denetci.Gezgin.diyaloglar
        delegate: Loader {
            id: diyalogYeri
            required property int index
            required property Denetci.Diyalog modelData
            anchors.fill: parent
            focus: index === diyaloglar.count - 1
            Component.onCompleted: setSource(Qt.resolvedUrl("ortak/" + modelData.gorunum + ".qml"), { denetci: modelData })
            onLoaded: (diyalogYeri.item as Item).forceActiveFocus()
        }
    }

    Bildirim {
        id: bildirim
        anchors.horizontalCenter: parent.horizontalCenter
        anchors.bottom: parent.bottom
        anchors.bottomMargin: parent.height * 0.12
        z: 100
    }
    Connections {
        target: yigin.ustteki ? (yigin.ustteki as EkranGorunumu).denetci : null
        ignoreUnknownSignals: true
        function onBildirimGoster(metin) { bildirim.goster(metin) }
    }
}
