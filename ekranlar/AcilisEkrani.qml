pragma ComponentBehavior: Bound
import QtQuick
import QtQuick.Controls.Basic
import Tovarin
import Tovarin.Denetciler as Denetci

// The splash screen: logo, YENİLE / GÜNCELLE, the device's MAC and KEY and
// the status line.
EkranGorunumu {
    id: kok
    readonly property Denetci.AcilisEkran d: denetci as Denetci.AcilisEkran
    readonly property real s: Tema.olcek(width, 0.6, 2.0)
    anaOdak: yenile

    ArkaPlan {
        anchors.fill: parent

        Image {
            width: 360 * kok.s
            height: width * (implicitWidth > 0 ? implicitHeight / implicitWidth : 0.3)
            anchors.horizontalCenter: parent.horizontalCenter
            y: parent.height * 0.27 - height / 2
            source: "image://yerel/logo.png"
            // Decoded at its width with the window full screen, the widest it
            // gets here: a sixth of the memory of the whole picture on a
            // window-sized screen, and never decoded again on a resize.
            sourceSize.width: Math.round(360 * Tema.olcek(Screen.width, 0.6, 2.0))
            fillMode: Image.PreserveAspectFit
            smooth: true
        }

        Rectangle {
            anchors.horizontalCenter: parent.horizontalCenter
            y: parent.height * 0.67 - height / 2
            width: panel.implicitWidth + 48 * kok.s
            height: panel.implicitHeight + 36 * kok.s
            radius: 14 * kok.s
            color: Qt.rgba(0, 0, 0, 0.55)

            Column {
                id: panel
                anchors.centerIn: parent
                spacing: 18 * kok.s
                Row {
                    anchors.horizontalCenter: parent.horizontalCenter
                    spacing: 20 * kok.s
                    KirmiziDugme {
                        id: yenile
                        etiket: Arayuz.dil("YENİLE")
                        boyut: 20 * kok.s
                        focus: true
                        onTiklandi: { kok.d.yenile() }
                        KeyNavigation.right: guncelle
                    }
                    KirmiziDugme {
                        id: guncelle
                        etiket: Arayuz.dil("GÜNCELLE")
                        boyut: 20 * kok.s
                        onTiklandi: { kok.d.guncelle() }
                        KeyNavigation.left: yenile
                    }
                }
                TextEdit {
                    anchors.horizontalCenter: parent.horizontalCenter
                    text: kok.d.kimlikMetni
                    textFormat: TextEdit.PlainText
                    readOnly: true
                    selectByMouse: true
                    horizontalAlignment: TextEdit.AlignHCenter
                    color: "white"
                    font.family: Tema.yazitipi
                    font.bold: true
                    font.pixelSize: 11 * kok.s
                }
            }
        }

        // While an attempt runs: moves on its own until the amount of work
        // is known, then shows the share of the catalogue already loaded.
        ProgressBar {
            visible: kok.d.mesgul
            anchors.horizontalCenter: parent.horizontalCenter
            y: parent.height * 0.84 - height / 2
            width: 420 * kok.s
            indeterminate: kok.d.ilerleme < 0
            value: Math.max(0, kok.d.ilerleme)
        }

        Rectangle {
            anchors.left: parent.left
            anchors.right: parent.right
            y: parent.height * 0.91 - height / 2
            height: durum.implicitHeight + 16 * kok.s
            color: Qt.rgba(0, 0, 0, 0.6)
            Text {
                id: durum
                anchors.centerIn: parent
                width: parent.width - 40 * kok.s
                horizontalAlignment: Text.AlignHCenter
                wrapMode: Text.Wrap
                text: kok.d.durumMetni
                textFormat: Text.PlainText
                color: "white"
                font.family: Tema.yazitipi
                font.bold: true
                font.pixelSize: 19 * kok.s
            }
        }
    }
}
