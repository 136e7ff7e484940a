pragma ComponentBehavior: Bound
import QtQuick
import QtQuick.Controls.Basic
import Tovarin
import Tovarin.Denetciler as Denetci
import Tovarin.Oynatici

// The film and episode player: the picture over the whole window, the
// spinner or the message box over it, and the two bars that slide away
// while the video plays. Every decision is the controller's (OynaticiEkran);
// this file lays out, binds and reports the pointer.
EkranGorunumu {
    id: kok
    readonly property real s: Tema.olcek(width, 0.7, 1.6)
    readonly property Denetci.OynaticiEkran d: denetci as Denetci.OynaticiEkran

    Connections {
        target: kok.d
        function onOdakIstendi() { kok.odakla() }
    }

    // The centre of a control in window coordinates, where its menu opens.
    function merkez(oge) {
        const p = oge.mapToItem(null, oge.width / 2, oge.height / 2)
        return p ? p : Qt.point(900, 600)
    }

    component Yazi: Text {
        textFormat: Text.PlainText
        color: "white"
        font.family: Tema.yazitipi
        elide: Text.ElideRight
        maximumLineCount: 1
    }

    // An icon button of the bottom bar: white, tinted on hover, dimmed
    // without an action; the keys go back to the player after a press.
    component Dugme: Item {
        id: dugme
        property string ikon
        property string ipucu
        property real boyut: 28 * kok.s
        property bool etkin: true
        property bool menuAcar: false // a menu takes the keys itself, and gives them back
        signal tiklandi
        width: boyut + 12 * kok.s
        height: boyut + 12 * kok.s
        opacity: etkin ? 1 : 0.35
        scale: dugmeFare.containsMouse && etkin ? 1.05 : 1
        Behavior on scale { NumberAnimation { duration: Tema.vurguSuresi } }
        Rectangle {
            anchors.fill: parent
            radius: width / 2
            color: Qt.rgba(1, 1, 1, 0.15)
            border.width: 2
            border.color: "white"
            visible: dugmeFare.containsMouse && dugme.etkin
        }
        Ikon {
            anchors.centerIn: parent
            width: dugme.boyut
            height: dugme.boyut
            ad: dugme.ikon
        }
        MouseArea {
            id: dugmeFare
            anchors.fill: parent
            hoverEnabled: true
            cursorShape: dugme.etkin ? Qt.PointingHandCursor : Qt.ArrowCursor
            onClicked: {
                if (!dugme.menuAcar)
                    kok.odakla()
                if (dugme.etkin)
                    dugme.tiklandi()
            }
            ToolTip.visible: containsMouse && dugme.ipucu !== ""
            ToolTip.delay: Tema.ipucuGecikmesi
            ToolTip.text: dugme.ipucu
        }
    }

    // A slider of the bottom bar: a thin track, the played part filled.
    component Cubuk: Slider {
        id: cubuk
        property real kalinlik: 4 * kok.s
        property real yaricap: 7 * kok.s
        property color dolgu: Tema.vurgu
        focusPolicy: Qt.NoFocus
        padding: 0
        implicitHeight: 2 * yaricap + 4
        background: Rectangle {
            x: cubuk.leftPadding
            y: cubuk.topPadding + cubuk.availableHeight / 2 - height / 2
            width: cubuk.availableWidth
            height: cubuk.kalinlik
            radius: height / 2
            color: Qt.rgba(1, 1, 1, 0.33)
            Rectangle {
                width: cubuk.visualPosition * parent.width
                height: parent.height
                radius: parent.radius
                color: cubuk.dolgu
            }
        }
        handle: Rectangle {
            x: cubuk.leftPadding + cubuk.visualPosition * (cubuk.availableWidth - width)
            y: cubuk.topPadding + cubuk.availableHeight / 2 - height / 2
            width: 2 * cubuk.yaricap
            height: width
            radius: width / 2
            color: "white"
            visible: cubuk.enabled
        }
    }

    // --- The picture and the pointer over it ---------------------------------------------------
    VideoYuzeyi {
        id: video
        anchors.fill: parent
        oynatici: kok.d.oynatici
    }
    MouseArea {
        id: videoFare
        anchors.fill: parent
        hoverEnabled: true
        cursorShape: kok.d.cubuk ? Qt.ArrowCursor : Qt.BlankCursor
        onClicked: kok.d.videoTikla()
        onDoubleClicked: kok.d.videoCiftTikla()
    }

    // The pointer anywhere over the player, also over the bars' buttons.
    HoverHandler {
        onPointChanged: if (hovered) kok.d.fareHareketi(point.scenePosition.x, point.scenePosition.y)
    }

    // --- Opening, buffering, failure, end ----------------------------------------------------------
    BusyIndicator {
        anchors.centerIn: parent
        width: 54
        height: 54
        running: kok.d.donuyor
        visible: running
    }
    Rectangle {
        id: mesaj
        objectName: "mesaj"
        visible: kok.d.hata !== "" || kok.d.bitti
        anchors.centerIn: parent
        width: mesajSutunu.width + 56 * kok.s
        height: mesajSutunu.height + 40 * kok.s
        radius: 12
        color: Qt.rgba(0, 0, 0, 0.8)
        Column {
            id: mesajSutunu
            anchors.centerIn: parent
            spacing: 14 * kok.s
            Yazi {
                anchors.horizontalCenter: parent.horizontalCenter
                text: kok.d.hata !== "" ? kok.d.hata : Arayuz.dil("Bitti")
                font.bold: true
                font.pixelSize: 18 * kok.s
            }
            KirmiziDugme {
                anchors.horizontalCenter: parent.horizontalCenter
                boyut: 15 * kok.s
                etiket: kok.d.mesajDugmesi
                onTiklandi: { kok.d.mesajDugmesiTikla() }
            }
        }
    }

    // --- The top bar ----------------------------------------------------------------------------
    Rectangle {
        id: ustCubuk
        objectName: "ustCubuk"
        width: parent.width
        height: ustSatir.height + (12 + 34) * kok.s
        y: kok.d.cubuk ? 0 : -110 * kok.s
        Behavior on y { NumberAnimation { duration: 200 } }
        gradient: Gradient {
            GradientStop { position: 0; color: Qt.rgba(0, 0, 0, 0.8) }
            GradientStop { position: 1; color: "transparent" }
        }
        Row {
            id: ustSatir
            x: 14
            y: 12 * kok.s
            width: parent.width - 14 - 20
            spacing: 18 * kok.s
            GeriDugme {
                id: geri
                olcek: kok.s
                onTiklandi: { kok.d.geri() }
            }
            Column {
                anchors.verticalCenter: geri.verticalCenter
                width: ustSatir.width - geri.width - ustSatir.spacing
                Yazi {
                    width: parent.width
                    text: kok.d.baslik
                    font.bold: true
                    font.pixelSize: 19 * kok.s
                    style: Text.Raised
                    styleColor: Qt.rgba(0, 0, 0, 0.6)
                }
                Yazi {
                    width: parent.width
                    visible: text !== ""
                    text: kok.d.altBaslik
                    color: "#CCCCCC"
                    font.pixelSize: 13.5 * kok.s
                }
            }
        }
    }

    // --- The bottom bar -------------------------------------------------------------------------
    Rectangle {
        id: altCubuk
        objectName: "altCubuk"
        width: parent.width
        height: altSutun.height + (40 + 10) * kok.s
        y: parent.height - height + (kok.d.cubuk ? 0 : 140 * kok.s)
        Behavior on y { NumberAnimation { duration: 200 } }
        gradient: Gradient {
            GradientStop { position: 0; color: "transparent" }
            GradientStop { position: 1; color: Qt.rgba(0, 0, 0, 0.87) }
        }
        // Keeps the pointer's clicks from reaching the picture under the bar.
        MouseArea {
            anchors.fill: parent
            hoverEnabled: true
        }
        Column {
            id: altSutun
            x: 20
            y: 40 * kok.s
            width: parent.width - 40
            spacing: 6 * kok.s

            // Row 1: elapsed time, the seek slider, the length.
            Row {
                width: parent.width
                Yazi {
                    width: 70 * kok.s
                    anchors.verticalCenter: parent.verticalCenter
                    text: kok.d.gecen
                    font.bold: true
                    font.pixelSize: 13.5 * kok.s
                }
                Cubuk {
                    id: sarmaCubugu
                    objectName: "sarmaCubugu"
                    anchors.verticalCenter: parent.verticalCenter
                    width: parent.width - 140 * kok.s
                    enabled: kok.d.sureMs > 0
                    from: 0
                    to: kok.d.sureMs > 0 ? kok.d.sureMs : 1
                    value: kok.d.degerMs
                    onPressedChanged: {
                        if (pressed) {
                            kok.d.sarmaBasladi(value)
                        } else {
                            kok.d.sarmaBitti(value)
                        }
                    }
                    onMoved: kok.d.sarmaDegisti(value)
                }
                Yazi {
                    width: 70 * kok.s
                    anchors.verticalCenter: parent.verticalCenter
                    horizontalAlignment: Text.AlignRight
                    text: kok.d.toplam
                    color: Tema.gri
                    font.pixelSize: 13.5 * kok.s
                }
            }

            // Row 2: the buttons.
            Item {
                width: parent.width
                height: oynatDugmesi.height
                Row {
                    anchors.verticalCenter: parent.verticalCenter
                    spacing: 4 * kok.s
                    Dugme {
                        anchors.verticalCenter: parent.verticalCenter
                        ikon: "geri10"
                        ipucu: Arayuz.dil("10 sn geri (←)")
                        onTiklandi: kok.d.sar(-10)
                    }
                    Dugme {
                        id: oynatDugmesi
                        anchors.verticalCenter: parent.verticalCenter
                        boyut: 42 * kok.s
                        ikon: kok.d.caliyor ? "duraklat" : "oynat"
                        ipucu: kok.d.caliyor ? Arayuz.dil("Duraklat (Space)") : Arayuz.dil("Oynat (Space)")
                        onTiklandi: kok.d.oynatDuraklat()
                    }
                    Dugme {
                        anchors.verticalCenter: parent.verticalCenter
                        ikon: "ileri10"
                        ipucu: Arayuz.dil("10 sn ileri (→)")
                        onTiklandi: kok.d.sar(10)
                    }
                    Dugme {
                        anchors.verticalCenter: parent.verticalCenter
                        visible: kok.d.parcaSayisi >= 2
                        etkin: kok.d.sonrakiVar
                        ikon: "sonraki"
                        ipucu: Arayuz.dil("Sonraki bölüm (N)")
                        onTiklandi: kok.d.sonrakiDugmesi()
                    }
                    Item { width: 10 * kok.s; height: 1 }
                    Dugme {
                        anchors.verticalCenter: parent.verticalCenter
                        boyut: 24 * kok.s
                        ikon: kok.d.ses > 0 ? "ses" : "sessiz"
                        ipucu: Arayuz.dil("Sessiz (M)")
                        onTiklandi: kok.d.sessiz()
                    }
                    Cubuk {
                        anchors.verticalCenter: parent.verticalCenter
                        width: 110 * kok.s
                        kalinlik: 3
                        dolgu: "white"
                        from: 0
                        to: 100
                        value: kok.d.ses
                        onMoved: kok.d.sesAyarla(value)
                        onPressedChanged: if (!pressed) kok.odakla()
                    }
                }
                Row {
                    anchors.right: parent.right
                    anchors.verticalCenter: parent.verticalCenter
                    spacing: 4 * kok.s
                    Rectangle {
                        id: hizDugmesi
                        objectName: "hizDugmesi"
                        anchors.verticalCenter: parent.verticalCenter
                        width: Math.max(52 * kok.s, hizYazi.implicitWidth + 20 * kok.s)
                        height: 34 * kok.s
                        radius: 6 * kok.s
                        color: kok.d.hizNormal ? "transparent" : Tema.vurgu
                        border.width: hizFare.containsMouse ? 2 : 0
                        border.color: "white"
                        scale: hizFare.containsMouse ? 1.05 : 1
                        Behavior on scale { NumberAnimation { duration: Tema.vurguSuresi } }
                        Yazi {
                            id: hizYazi
                            anchors.centerIn: parent
                            text: kok.d.hizAdi
                            color: kok.d.hizNormal ? "white" : "#101010"
                            font.bold: true
                            font.pixelSize: 15 * kok.s
                        }
                        MouseArea {
                            id: hizFare
                            anchors.fill: parent
                            hoverEnabled: true
                            cursorShape: Qt.PointingHandCursor
                            onClicked: {
                                const p = kok.merkez(hizDugmesi)
                                kok.d.hizMenusu(p.x, p.y)
                            }
                            ToolTip.visible: containsMouse
                            ToolTip.delay: Tema.ipucuGecikmesi
                            ToolTip.text: Arayuz.dil("Oynatma hızı (, ve . tuşları, 0 = normal)")
                        }
                    }
                    Dugme {
                        id: izDugmesi
                        objectName: "izDugmesi"
                        anchors.verticalCenter: parent.verticalCenter
                        ikon: "altyazi"
                        menuAcar: true
                        ipucu: Arayuz.dil("Ses ve altyazı")
                        onTiklandi: {
                            const p = kok.merkez(izDugmesi)
                            kok.d.izMenusu(p.x, p.y)
                        }
                    }
                    Dugme {
                        anchors.verticalCenter: parent.verticalCenter
                        ikon: "tamEkran"
                        ipucu: Arayuz.dil("Tam ekran (F)")
                        onTiklandi: kok.d.tamEkran()
                    }
                }
            }
        }
    }
}
