pragma ComponentBehavior: Bound
import QtQuick
import Tovarin
import Tovarin.Denetciler as Denetci

// An operator message: shown as plain text, never as markup. Only its button
// confirms it, so a click beside the box does not close it (an unconfirmed
// message would come back at every poll). The text box is at most 560 × 360
// at a window 1280 wide, scaled with the window, and scrolls; however long
// the text, the button stays in the window.
DiyalogCercevesi {
    id: kok
    readonly property Denetci.MesajDiyalogu d: denetci as Denetci.MesajDiyalogu
    readonly property real s: Math.max(0.8, Math.min(1.6, width / 1280))
    readonly property real bosluk: 20 * s
    disaridanKapanir: false
    genislik: Math.min(560 * s, width - 4 * bosluk) + 2 * bosluk
    kutuYuksekligi: sutun.height + 2 * bosluk

    // From a distance: the arrows and page keys scroll the text.
    Keys.onUpPressed: kaydirici.kaydir(-40 * s)
    Keys.onDownPressed: kaydirici.kaydir(40 * s)
    Keys.onPressed: (olay) => {
        if (olay.key === Qt.Key_PageUp)
            kaydirici.kaydir(-kaydirici.height * 0.9)
        else if (olay.key === Qt.Key_PageDown)
            kaydirici.kaydir(kaydirici.height * 0.9)
        olay.accepted = true
    }

    Column {
        id: sutun
        x: kok.bosluk
        y: kok.bosluk
        width: kok.genislik - 2 * kok.bosluk
        spacing: 16 * kok.s

        Row {
            id: ust
            width: parent.width
            spacing: 12 * kok.s
            Ikon {
                id: zarf
                ad: kok.d.simge
                renk: Tema.vurgu
                width: 28 * kok.s
                height: 28 * kok.s
                anchors.verticalCenter: parent.verticalCenter
            }
            Text {
                width: parent.width - zarf.width - parent.spacing
                anchors.verticalCenter: parent.verticalCenter
                text: kok.d.baslik
                textFormat: Text.PlainText
                wrapMode: Text.Wrap
                maximumLineCount: 3
                elide: Text.ElideRight
                color: Tema.vurgu
                font.family: Tema.yazitipi
                font.bold: true
                font.pixelSize: 20 * kok.s
            }
        }

        Item {
            width: parent.width
            height: kaydirici.height
            Flickable {
                id: kaydirici
                // What the window leaves after the title, the button and the margins.
                readonly property real enCok: Math.max(60 * kok.s,
                    kok.height - 4 * kok.bosluk - ust.height - dugme.height - 2 * sutun.spacing)
                width: parent.width - 14 * kok.s // room for the scroll mark
                height: Math.min(metin.implicitHeight, 360 * kok.s, enCok)
                contentWidth: width
                contentHeight: metin.implicitHeight
                clip: true
                boundsBehavior: Flickable.StopAtBounds
                readonly property bool kaydirilir: metin.implicitHeight > Math.min(360 * kok.s, enCok)
                interactive: kaydirilir
                function kaydir(fark) {
                    contentY = Math.max(0, Math.min(contentHeight - height, contentY + fark))
                }

                TextEdit {
                    id: metin
                    width: kaydirici.width
                    text: kok.d.metin
                    textFormat: TextEdit.PlainText
                    wrapMode: TextEdit.Wrap
                    readOnly: true
                    selectByMouse: true
                    activeFocusOnPress: false // the button keeps the keyboard
                    color: "white"
                    selectionColor: Tema.vurgu
                    font.family: Tema.yazitipi
                    font.pixelSize: 16 * kok.s
                }
            }
            // Where the visible part lies in the whole text.
            Rectangle {
                visible: kaydirici.kaydirilir
                anchors.right: parent.right
                width: 6 * kok.s
                radius: width / 2
                color: Qt.rgba(1, 1, 1, 0.35)
                y: kaydirici.visibleArea.yPosition * kaydirici.height
                height: kaydirici.visibleArea.heightRatio * kaydirici.height
            }
        }

        KirmiziDugme {
            id: dugme
            anchors.right: parent.right
            etiket: kok.d.dugme
            boyut: 16 * kok.s
            ilkOdak: true
            onTiklandi: { kok.d.bitir(true) }
        }
    }
}
