import QtQuick
import QtQuick.Controls.Basic
import Tovarin

// The window: the screen stack, the dialogs above it and the notice above
// everything. It follows Gezgin; it decides nothing.
Window {
    id: pencere
    visible: false
    color: "black"
    title: "Tovarin TV"

    function gorunumu(ekran) {
        return Qt.resolvedUrl("ekranlar/" + ekran.gorunum + ".qml")
    }

    StackView {
        id: yigin
        anchors.fill: parent
        focus: !diyaloglar.count

        pushEnter: Transition { NumberAnimation { property: "opacity"; from: 0; to: 1; duration: 300 } }
        pushExit: Transition {}
        popEnter: Transition {}
        popExit: Transition { NumberAnimation { property: "opacity"; from: 1; to: 0; duration: 150 } }
        replaceEnter: Transition { NumberAnimation { property: "opacity"; from: 0; to: 1; duration: 300 } }
        replaceExit: Transition {}
    }

    Connections {
        target: Gezgin
        function onItildi(ekran) { yigin.push(pencere.gorunumu(ekran), { denetci: ekran }) }
        function onCikarildi(ekran) { yigin.pop() }
        function onDegistirildi(ekran) { yigin.replace(pencere.gorunumu(ekran), { denetci: ekran }) }
        function onYenidenKuruldu() {
            yigin.clear(StackView.Immediate)
            for (let i = 0; i < Gezgin.derinlik; ++i)
                yigin.push(pencere.gorunumu(Gezgin.ekranAt(i)), { denetci: Gezgin.ekranAt(i) }, StackView.Immediate)
        }
    }

    // Modal dialogs, newest on top; each takes the keyboard while shown.
    Repeater {
        id: diyaloglar
        model: Gezgin.diyaloglar
        delegate: Loader {
            required property var modelData
            anchors.fill: parent
            focus: index === diyaloglar.count - 1
            Component.onCompleted: setSource(Qt.resolvedUrl("ortak/" + modelData.gorunum + ".qml"), { denetci: modelData })
            onLoaded: item.forceActiveFocus()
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
        target: yigin.currentItem ? yigin.currentItem.denetci : null
        ignoreUnknownSignals: true
        function onBildirimGoster(metin) { bildirim.goster(metin) }
    }
}
