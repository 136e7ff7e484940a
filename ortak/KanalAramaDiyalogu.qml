pragma ComponentBehavior: Bound
import QtQuick
import QtQuick.Controls.Basic
import Tovarin
import Tovarin.Denetciler as Denetci

// Finding a channel by name: the field, and below it the matches; a click
// on a row or Enter in the field chooses.
DiyalogCercevesi {
    id: kok
    readonly property Denetci.KanalAramaDiyalogu d: denetci as Denetci.KanalAramaDiyalogu
    genislik: 520
    kutuYuksekligi: 480

    Rectangle {
        id: alanKutusu
        x: 16
        y: 16
        width: kok.genislik - 32
        height: 44
        radius: 8
        color: "#262626"
        border.width: alan.activeFocus ? 2 : 0
        border.color: "white"
        Text {
            id: simge
            x: 10
            anchors.verticalCenter: parent.verticalCenter
            text: "⌕"
            color: Tema.gri
            font.family: "DejaVu Sans"
            font.pixelSize: 20
        }
        TextField {
            id: alan
            anchors.left: simge.right
            anchors.right: parent.right
            anchors.verticalCenter: parent.verticalCenter
            focus: true
            placeholderText: Arayuz.dil("Kanal ara…")
            placeholderTextColor: Tema.gri
            color: "white"
            font.family: Tema.yazitipi
            font.pixelSize: 16
            background: null
            onTextChanged: kok.d.metin = text
            Keys.onReturnPressed: kok.d.ilkiniSec()
            Keys.onEnterPressed: kok.d.ilkiniSec()
            Component.onCompleted: forceActiveFocus()
        }
    }
    ListView {
        x: 16
        anchors.top: alanKutusu.bottom
        anchors.topMargin: 10
        width: kok.genislik - 32
        height: 480 - 16 - 44 - 10 - 16
        clip: true
        model: kok.d.eslesmeler
        boundsBehavior: Flickable.StopAtBounds
        delegate: Rectangle {
            id: satir
            required property int index
            required property var modelData
            width: ListView.view.width
            height: 42
            radius: 6
            color: fare.containsMouse ? Qt.rgba(1, 1, 1, 0.1) : "transparent"
            Row {
                anchors.verticalCenter: parent.verticalCenter
                x: 8
                spacing: 10
                KanalLogo {
                    anchors.verticalCenter: parent.verticalCenter
                    url: satir.modelData.logo
                    boyut: 30
                }
                Text {
                    anchors.verticalCenter: parent.verticalCenter
                    width: satir.width - 60
                    text: satir.modelData.ad
                    textFormat: Text.PlainText
                    elide: Text.ElideRight
                    color: "white"
                    font.family: Tema.yazitipi
                    font.pixelSize: 15
                }
            }
            MouseArea {
                id: fare
                anchors.fill: parent
                hoverEnabled: true
                cursorShape: Qt.PointingHandCursor
                onClicked: kok.d.sec(satir.index)
            }
        }
    }
}
