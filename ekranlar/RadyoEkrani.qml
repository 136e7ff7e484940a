pragma ComponentBehavior: Bound
import QtQuick
import QtQuick.Controls.Basic
import Tovarin
import Tovarin.Denetciler as Denetci

// The radio screen: categories, the stations of the selected one and the
// now-playing box. Every decision is the controller's (RadyoEkran); this
// file lays out, binds, and reports the columns' scroll positions.
EkranGorunumu {
    id: kok
    readonly property Denetci.RadyoEkran d: denetci as Denetci.RadyoEkran
    readonly property real s: Tema.olcek(width, 0.7, 1.6)
    readonly property int satir: 50 // every row, in logical pixels: the controller scrolls by it
    function yesil(a) { return Qt.rgba(0x22 / 255, 0xA0 / 255, 0x5A / 255, a) }

    Connections {
        target: kok.d
        function onOdakIstendi() { kok.odakla() }
        function onKaydirIstendi(sutun, hedef) {
            const liste = sutun === 0 ? katListesi : istasyonListesi
            const sinir = Math.max(0, liste.contentHeight - liste.height)
            liste.contentY = liste.originY + Math.max(0, Math.min(hedef, sinir))
        }
    }

    component Yazi: Text {
        textFormat: Text.PlainText
        color: "white"
        font.family: Tema.yazitipi
        font.pixelSize: 15
        elide: Text.ElideRight
        maximumLineCount: 1
    }
    // A column: a frame that shows whether the arrow keys move in it.
    component Sutun: Rectangle {
        property bool etkin: false
        radius: 10
        color: Qt.rgba(0, 0, 0, 0.55)
        border.width: etkin ? 2 : 1
        border.color: etkin ? Tema.vurgu : Qt.rgba(1, 1, 1, 0.12)
    }
    // A transport or speaker button: white border and 105 % under the pointer,
    // the keys back to the screen after a click.
    component Dugme: Rectangle {
        id: dugme
        property string ikon
        property string ipucu
        property real boyut: 48 * kok.s
        property bool ana: false
        signal tiklandi
        width: boyut
        height: boyut
        radius: boyut / 2
        color: ana ? Tema.vurgu : (dugmeFare.containsMouse ? Qt.rgba(1, 1, 1, 0.18) : Qt.rgba(1, 1, 1, 0.08))
        border.width: dugmeFare.containsMouse ? 2 : 0
        border.color: "white"
        scale: dugmeFare.containsMouse ? 1.05 : 1
        Behavior on scale { NumberAnimation { duration: Tema.vurguSuresi } }
        Ikon {
            anchors.centerIn: parent
            width: dugme.boyut * 0.45
            height: width
            ad: dugme.ikon
        }
        MouseArea {
            id: dugmeFare
            anchors.fill: parent
            hoverEnabled: true
            cursorShape: Qt.PointingHandCursor
            onClicked: { dugme.tiklandi(); kok.odakla() }
            ToolTip.visible: containsMouse && dugme.ipucu !== ""
            ToolTip.delay: Tema.ipucuGecikmesi
            ToolTip.text: dugme.ipucu
        }
    }
    // Three bars that move while the station plays.
    component Ekolayzer: Row {
        id: eko
        property bool calisiyor: true
        property real yukseklik: 18
        property color renk: Tema.vurgu
        spacing: 2
        Repeater {
            model: 3
            Rectangle {
                id: cubuk
                required property int index
                width: 3
                height: eko.yukseklik * 0.5
                y: eko.height - height
                color: eko.renk
                SequentialAnimation on height {
                    running: eko.calisiyor && eko.visible
                    loops: Animation.Infinite
                    NumberAnimation { to: eko.yukseklik; duration: 260 + cubuk.index * 90 }
                    NumberAnimation { to: eko.yukseklik * 0.25; duration: 300 + cubuk.index * 70 }
                }
            }
        }
    }

    ArkaPlan {
        anchors.fill: parent

        // --- Header ------------------------------------------------------------------------------
        Item {
            id: baslik
            width: parent.width
            height: 76 * kok.s
            GeriDugme {
                id: geri
                x: 20 * kok.s
                anchors.verticalCenter: parent.verticalCenter
                olcek: kok.s
                onTiklandi: kok.d.kapat()
            }
            Row {
                anchors.left: geri.right
                anchors.leftMargin: 18 * kok.s
                anchors.verticalCenter: parent.verticalCenter
                spacing: 10 * kok.s
                Text {
                    anchors.verticalCenter: parent.verticalCenter
                    text: "♫"
                    color: Tema.vurgu
                    font.family: "DejaVu Sans"
                    font.pixelSize: 28 * kok.s
                }
                Yazi {
                    anchors.verticalCenter: parent.verticalCenter
                    text: Arayuz.dil("Radyo")
                    font.bold: true
                    font.pixelSize: 26 * kok.s
                }
            }
            Yazi {
                anchors.right: parent.right
                anchors.rightMargin: 24 * kok.s
                anchors.verticalCenter: parent.verticalCenter
                text: Arayuz.dil("{0} istasyon", [kok.d.istasyonSayisi])
                color: Tema.gri
                font.pixelSize: 16 * kok.s
            }
        }

        Yazi {
            visible: kok.d.istasyonSayisi === 0
            anchors.centerIn: parent
            text: Arayuz.dil("Bu hesapta radyo istasyonu yok")
            color: Tema.gri
            font.pixelSize: 20 * kok.s
        }

        Item {
            id: govde
            visible: kok.d.istasyonSayisi > 0
            anchors.top: baslik.bottom
            anchors.bottom: parent.bottom
            anchors.left: parent.left
            anchors.right: parent.right
            anchors.margins: 20 * kok.s
            anchors.topMargin: 4 * kok.s
            readonly property real aralik: 14 * kok.s
            readonly property real net: width - 2 * aralik

            // --- Categories ------------------------------------------------------------------------
            Sutun {
                id: katSutunu
                width: govde.net / 5
                height: parent.height
                etkin: kok.d.katOdakta
                ListView {
                    id: katListesi
                    anchors.fill: parent
                    anchors.margins: 6
                    clip: true
                    model: kok.d.katAdlari
                    boundsBehavior: Flickable.StopAtBounds
                    function bildir() { kok.d.sutunBildir(0, contentY - originY, height) }
                    onContentYChanged: bildir()
                    onHeightChanged: bildir()
                    Component.onCompleted: bildir()
                    delegate: Rectangle {
                        required property int index
                        required property string modelData
                        readonly property bool secili: index === kok.d.katIndeks
                        width: katListesi.width
                        height: kok.satir
                        radius: 6
                        color: secili ? kok.yesil(kok.d.katOdakta ? 0.75 : 0.28)
                                      : (katFare.containsMouse ? Qt.rgba(1, 1, 1, 0.08) : "transparent")
                        Yazi {
                            anchors.verticalCenter: parent.verticalCenter
                            x: 12
                            width: parent.width - 24
                            text: parent.modelData
                            font.bold: parent.secili
                        }
                        MouseArea {
                            id: katFare
                            anchors.fill: parent
                            hoverEnabled: true
                            cursorShape: Qt.PointingHandCursor
                            onClicked: kok.d.katTikla(parent.index)
                        }
                    }
                }
            }

            // --- Stations ----------------------------------------------------------------------------
            Sutun {
                id: istasyonSutunu
                anchors.left: katSutunu.right
                anchors.leftMargin: govde.aralik
                width: govde.net * 0.3
                height: parent.height
                etkin: !kok.d.katOdakta
                ListView {
                    id: istasyonListesi
                    anchors.fill: parent
                    anchors.margins: 6
                    clip: true
                    model: kok.d.istasyonModeli
                    boundsBehavior: Flickable.StopAtBounds
                    reuseItems: true
                    function bildir() { kok.d.sutunBildir(1, contentY - originY, height) }
                    onContentYChanged: bildir()
                    onHeightChanged: bildir()
                    Component.onCompleted: bildir()
                    delegate: Rectangle {
                        id: istasyonSatiri
                        required property int index
                        required property string ad
                        required property string sid
                        required property string logo
                        readonly property bool secili: index === kok.d.istasyonIndeks
                        readonly property bool calan: sid === kok.d.calanSid
                        width: istasyonListesi.width
                        height: kok.satir
                        radius: 6
                        color: secili ? kok.yesil(kok.d.katOdakta ? 0.28 : 0.75)
                                      : (istasyonFare.containsMouse ? Qt.rgba(1, 1, 1, 0.08) : "transparent")
                        KanalLogo {
                            id: satirLogosu
                            x: 6
                            anchors.verticalCenter: parent.verticalCenter
                            boyut: 38
                            url: istasyonSatiri.logo
                        }
                        Yazi {
                            anchors.left: satirLogosu.right
                            anchors.leftMargin: 10
                            anchors.right: durumIsareti.left
                            anchors.rightMargin: 8
                            anchors.verticalCenter: parent.verticalCenter
                            text: istasyonSatiri.ad
                            font.bold: istasyonSatiri.calan
                        }
                        Item {
                            id: durumIsareti
                            anchors.right: parent.right
                            anchors.rightMargin: 10
                            anchors.verticalCenter: parent.verticalCenter
                            width: 18
                            height: 18
                            visible: istasyonSatiri.calan
                            Ekolayzer {
                                anchors.bottom: parent.bottom
                                visible: kok.d.caliyor
                                calisiyor: kok.d.caliyor
                                renk: istasyonSatiri.secili ? "white" : Tema.vurgu
                            }
                            Ikon {
                                anchors.fill: parent
                                visible: !kok.d.caliyor
                                ad: "duraklat"
                            }
                        }
                        MouseArea {
                            id: istasyonFare
                            anchors.fill: parent
                            hoverEnabled: true
                            cursorShape: Qt.PointingHandCursor
                            onClicked: kok.d.istasyonTikla(istasyonSatiri.index)
                        }
                    }
                }
                Yazi {
                    visible: istasyonListesi.count === 0
                    anchors.centerIn: parent
                    width: parent.width - 24
                    horizontalAlignment: Text.AlignHCenter
                    wrapMode: Text.Wrap
                    maximumLineCount: 2
                    text: Arayuz.dil("Bu kategoride istasyon yok")
                    color: Tema.gri
                }
            }

            // --- Now playing -------------------------------------------------------------------------
            Sutun {
                anchors.left: istasyonSutunu.right
                anchors.leftMargin: govde.aralik
                anchors.right: parent.right
                height: parent.height
                Column {
                    anchors.centerIn: parent
                    width: parent.width - 40 * kok.s
                    spacing: 16 * kok.s
                    KanalLogo {
                        anchors.horizontalCenter: parent.horizontalCenter
                        boyut: Math.min(200 * kok.s, parent.width * 0.6)
                        radius: 12
                        url: kok.d.calanLogo
                    }
                    Yazi {
                        width: parent.width
                        horizontalAlignment: Text.AlignHCenter
                        text: kok.d.calanSid !== "" ? kok.d.calanAd : Arayuz.dil("Bir istasyon seçin")
                        font.bold: true
                        font.pixelSize: 24 * kok.s
                    }
                    Item {
                        width: parent.width
                        height: 26 * kok.s
                        BusyIndicator {
                            anchors.centerIn: parent
                            width: 26 * kok.s
                            height: width
                            running: kok.d.tamponda
                            visible: running
                        }
                        Yazi {
                            anchors.centerIn: parent
                            width: parent.width
                            horizontalAlignment: Text.AlignHCenter
                            visible: !kok.d.tamponda
                            text: kok.d.durumSatiri
                            color: kok.d.caliyor ? Tema.vurgu : Tema.gri
                            font.pixelSize: 16 * kok.s
                        }
                    }
                    Row {
                        anchors.horizontalCenter: parent.horizontalCenter
                        spacing: 22 * kok.s
                        Dugme {
                            anchors.verticalCenter: parent.verticalCenter
                            ikon: "onceki"
                            ipucu: Arayuz.dil("Önceki (PgUp)")
                            onTiklandi: kok.d.komsu(-1)
                        }
                        Dugme {
                            anchors.verticalCenter: parent.verticalCenter
                            ana: true
                            boyut: 68 * kok.s
                            ikon: kok.d.caliyor ? "duraklat" : "oynat"
                            ipucu: Arayuz.dil("Oynat / Duraklat (Space)")
                            onTiklandi: kok.d.duraklat()
                        }
                        Dugme {
                            anchors.verticalCenter: parent.verticalCenter
                            ikon: "sonraki"
                            ipucu: Arayuz.dil("Sonraki (PgDn)")
                            onTiklandi: kok.d.komsu(1)
                        }
                    }
                    Row {
                        anchors.horizontalCenter: parent.horizontalCenter
                        spacing: 12 * kok.s
                        Dugme {
                            anchors.verticalCenter: parent.verticalCenter
                            boyut: 40 * kok.s
                            ikon: kok.d.sessiz || kok.d.ses <= 0 ? "sessiz" : "ses"
                            ipucu: Arayuz.dil("Sessiz (M)")
                            onTiklandi: kok.d.sessizDegistir()
                        }
                        Slider {
                            id: sesCubugu
                            anchors.verticalCenter: parent.verticalCenter
                            width: Math.min(260 * kok.s, govde.width * 0.2)
                            from: 0
                            to: 100
                            stepSize: 1
                            value: kok.d.ses
                            focusPolicy: Qt.NoFocus
                            onMoved: kok.d.sesSurukle(value)
                            onPressedChanged: if (!pressed) { kok.d.sesSurukleBitti(); kok.odakla() }
                        }
                        Yazi {
                            anchors.verticalCenter: parent.verticalCenter
                            width: 36 * kok.s
                            text: Math.round(kok.d.ses)
                            font.pixelSize: 16 * kok.s
                        }
                    }
                }
            }
        }
    }
}
