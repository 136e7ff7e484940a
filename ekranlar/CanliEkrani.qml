pragma ComponentBehavior: Bound
import QtQuick
import QtQuick.Controls.Basic
import Tovarin
import Tovarin.Denetciler as Denetci
import Tovarin.Oynatici

// The live TV screen: the video over the whole window and the overlays above
// it. Every decision is the controller's (CanliEkran); this file lays out,
// binds, and reports the pointer and the scroll positions.
EkranGorunumu {
    id: kok
    readonly property real s: Tema.olcek(width, 0.7, 1.6)
    readonly property Denetci.CanliEkran d: denetci as Denetci.CanliEkran

    // The search field over the channel list, while the whole list is shown.
    component AramaKutusu: Rectangle {
        property alias alan: alan
        radius: 8 * kok.s
        color: Qt.rgba(1, 1, 1, 0.1)
        border.width: alan.activeFocus ? 2 : 0
        border.color: "white"
        Text {
            id: aramaSimgesi
            x: 8 * kok.s
            anchors.verticalCenter: parent.verticalCenter
            text: "⌕"
            color: Tema.gri
            font.family: "DejaVu Sans"
            font.pixelSize: 18 * kok.s
        }
        TextField {
            id: alan
            anchors.left: aramaSimgesi.right
            anchors.right: temizle.visible ? temizle.left : aramaSayaci.left
            anchors.verticalCenter: parent.verticalCenter
            text: kok.d.liste.aramaMetni
            placeholderText: Arayuz.dil("Kanal adı ara…")
            placeholderTextColor: Tema.gri
            color: "white"
            font.family: Tema.yazitipi
            font.pixelSize: 14 * kok.s
            background: null
            onTextEdited: kok.d.sorguDegis(text)
            onActiveFocusChanged: kok.d.aramaOdakta = activeFocus
            Keys.onPressed: (olay) => {
                olay.accepted = kok.d.tus(olay.key, olay.modifiers, olay.isAutoRepeat, olay.text)
            }
            TapHandler { onTapped: kok.d.listeUyandir() }
        }
        Text {
            id: temizle
            anchors.right: aramaSayaci.left
            anchors.rightMargin: 6 * kok.s
            anchors.verticalCenter: parent.verticalCenter
            visible: kok.d.liste.sorgu !== ""
            text: "✕"
            color: temizleFare.containsMouse ? "white" : Tema.gri
            font.family: "DejaVu Sans"
            font.pixelSize: 14 * kok.s
            MouseArea {
                id: temizleFare
                anchors.fill: parent
                anchors.margins: -6 * kok.s
                hoverEnabled: true
                cursorShape: Qt.PointingHandCursor
                onClicked: { kok.d.sorguDegis(""); kok.odakla() }
            }
        }
        Yazi {
            id: aramaSayaci
            anchors.right: parent.right
            anchors.rightMargin: 8 * kok.s
            anchors.verticalCenter: parent.verticalCenter
            text: kok.d.liste.sayac
            color: Tema.gri
            font.pixelSize: 12 * kok.s
        }
    }
    readonly property color amber: "#FFB300"
    // The accent green at a given strength, for the selected rows.
    function yesil(a) { return Qt.rgba(0x22 / 255, 0xA0 / 255, 0x5A / 255, a) }

    onWidthChanged: d.genislikBildir(width)
    Component.onCompleted: d.genislikBildir(width)

    Connections {
        target: kok.d
        function onOdakIstendi() { kok.odakla() }
        function onAramaOdakIstendi() {
            const alan = kanalSutunu.aramaAlani
            if (alan) {
                alan.forceActiveFocus()
                alan.selectAll()
            }
        }
        function onKaydirIstendi(sutun, hedef, yumusak) {
            const liste = [katListesi, kanalListesi, akisPaneli.liste][sutun]
            if (!liste)
                return
            const sinir = Math.max(0, liste.contentHeight - liste.height)
            const y = liste.originY + Math.max(0, Math.min(hedef, sinir))
            if (yumusak) {
                akisKaydirma.to = y
                akisKaydirma.restart()
            } else {
                liste.contentY = y
            }
        }
        function onAkisSatirinaKaydir(satir) {
            if (akisPaneli.liste)
                akisPaneli.liste.positionViewAtIndex(satir, ListView.Beginning)
        }
    }
    NumberAnimation {
        id: akisKaydirma
        target: akisPaneli.liste
        property: "contentY"
        duration: 120
        easing.type: Easing.OutCubic
    }

    component Yazi: Text {
        textFormat: Text.PlainText
        color: "white"
        font.family: Tema.yazitipi
        font.pixelSize: 14 * kok.s
        elide: Text.ElideRight
        maximumLineCount: 1
    }
    // An icon button of the overlays; gives the keys back to the screen.
    component Simge: Rectangle {
        id: simge
        property string isaret
        property string ikon
        property string ipucu
        signal tiklandi
        width: 40 * kok.s
        height: 40 * kok.s
        radius: width / 2
        color: simgeFare.containsMouse ? Tema.vurgu : "transparent"
        border.width: simgeFare.containsMouse ? 2 : 0
        border.color: "white"
        scale: simgeFare.containsMouse ? 1.05 : 1
        Behavior on scale { NumberAnimation { duration: Tema.vurguSuresi } }
        Text {
            visible: simge.ikon === ""
            anchors.centerIn: parent
            text: simge.isaret
            color: "white"
            font.family: "DejaVu Sans"
            font.pixelSize: 20 * kok.s
        }
        Ikon {
            visible: simge.ikon !== ""
            anchors.centerIn: parent
            width: 22 * kok.s
            height: 22 * kok.s
            ad: simge.ikon
        }
        MouseArea {
            id: simgeFare
            anchors.fill: parent
            hoverEnabled: true
            cursorShape: Qt.PointingHandCursor
            onClicked: { simge.tiklandi(); kok.odakla() }
            ToolTip.visible: containsMouse && simge.ipucu !== ""
            ToolTip.delay: Tema.ipucuGecikmesi
            ToolTip.text: simge.ipucu
        }
    }
    // The progress of the programme on now.
    component Ilerleme: Rectangle {
        property real oran: 0
        height: 3 * kok.s
        radius: height / 2
        color: Qt.rgba(1, 1, 1, 0.2)
        Rectangle {
            width: parent.width * Math.max(0, Math.min(1, parent.oran))
            height: parent.height
            radius: parent.radius
            color: Tema.vurgu
        }
    }
    // Channel, now and next: in the list view beside the panel, in the
    // full-screen view along the bottom.
    component BilgiKutusu: Rectangle {
        id: bilgi
        readonly property var program: kok.d.rehber.simdiSonra
        height: icerik.implicitHeight + 20 * kok.s
        radius: 12 * kok.s
        color: Qt.rgba(0, 0, 0, 0.72)
        border.color: Qt.rgba(1, 1, 1, 0.1)
        Row {
            id: icerik
            x: 12 * kok.s
            anchors.verticalCenter: parent.verticalCenter
            width: parent.width - 24 * kok.s
            spacing: 12 * kok.s
            KanalLogo {
                anchors.verticalCenter: parent.verticalCenter
                url: kok.d.oynayanLogo
                boyut: 40 * kok.s
            }
            Column {
                width: icerik.width - 52 * kok.s
                spacing: 4 * kok.s
                Row {
                    width: parent.width
                    spacing: 8 * kok.s
                    Yazi {
                        id: kanalAdi
                        width: Math.min(implicitWidth, parent.width - isaretler.width - 8 * kok.s)
                        text: kok.d.oynayanAd
                        font.bold: true
                        font.pixelSize: 17 * kok.s
                    }
                    Row {
                        id: isaretler
                        spacing: 8 * kok.s
                        anchors.verticalCenter: kanalAdi.verticalCenter
                        Ikon {
                            visible: kok.d.oynatma.duraklatildi
                            width: 16 * kok.s
                            height: 16 * kok.s
                            ad: "duraklat"
                        }
                        Ikon {
                            visible: kok.d.oynatma.ses <= 0
                            width: 16 * kok.s
                            height: 16 * kok.s
                            ad: "sessiz"
                        }
                        Rectangle {
                            visible: kok.d.oynatma.goruntuBilgisi !== ""
                            width: cip.implicitWidth + 12 * kok.s
                            height: cip.implicitHeight + 4 * kok.s
                            radius: height / 2
                            color: Qt.rgba(1, 1, 1, 0.12)
                            Yazi {
                                id: cip
                                anchors.centerIn: parent
                                text: kok.d.oynatma.goruntuBilgisi
                                font.pixelSize: 11 * kok.s
                                color: "#E0E0E0"
                            }
                        }
                    }
                }
                Item {
                    width: parent.width
                    height: programYok.implicitHeight
                    Yazi {
                        id: programYok
                        visible: !bilgi.program.var
                        text: Arayuz.dil("Program bilgisi yok")
                        color: Tema.gri
                    }
                    Row {
                        visible: bilgi.program.var
                        width: parent.width
                        clip: true
                        Yazi { text: Arayuz.dil("Şimdi "); color: kok.amber; font.bold: true }
                        Yazi {
                            id: simdiYazi
                            text: (bilgi.program.simdiSaat || "") + " " + (bilgi.program.simdiBaslik || "")
                            width: Math.min(implicitWidth, parent.width * (bilgi.program.sonraVar ? 0.45 : 0.85))
                        }
                        Yazi { visible: bilgi.program.sonraVar; text: "   ·   "; color: Tema.gri }
                        Yazi {
                            visible: bilgi.program.sonraVar
                            text: Arayuz.dil("Sonra ")
                            color: kok.amber
                            font.bold: true
                        }
                        Yazi {
                            visible: bilgi.program.sonraVar
                            text: (bilgi.program.sonraSaat || "") + " " + (bilgi.program.sonraBaslik || "")
                            width: Math.max(0, Math.min(implicitWidth, parent.width - x))
                        }
                    }
                }
                Ilerleme {
                    visible: bilgi.program.var
                    width: parent.width
                    oran: bilgi.program.ilerleme || 0
                }
            }
        }
    }

    // --- 1. The video, and the mouse on it -----------------------------------------
    VideoYuzeyi {
        id: video
        anchors.fill: parent
        oynatici: kok.d.oynatici
    }
    MouseArea {
        anchors.fill: parent
        acceptedButtons: Qt.LeftButton
        onClicked: kok.d.videoTikla()
        onDoubleClicked: kok.d.videoCiftTikla()
        onPressed: kok.d.fareEtkinligi(false)
        onWheel: (olay) => { kok.d.fareEtkinligi(false); olay.accepted = false }
    }
    // Movement anywhere over the screen, also over the panels.
    HoverHandler {
        id: uzerinde
        onHoveredChanged: kok.d.fareIcinde = hovered
        onPointChanged: if (hovered) kok.d.fareEtkinligi(true)
    }

    // --- 2. The clock ------------------------------------------------------------------
    Text {
        anchors.top: parent.top
        anchors.right: parent.right
        anchors.margins: 18 * kok.s
        visible: !kok.d.tamEkranda || kok.d.bilgiGorunur
        text: kok.d.saat
        color: "white"
        font.family: Tema.yazitipi
        font.bold: true
        font.pixelSize: 24 * kok.s
        style: Text.Raised
        styleColor: Qt.rgba(0, 0, 0, 0.8)
    }

    // --- 3. The list overlay --------------------------------------------------------------
    Item {
        id: listeKatmani
        anchors.fill: parent
        visible: !kok.d.tamEkranda && opacity > 0
        opacity: kok.d.listeGizli ? 0 : 1
        enabled: !kok.d.listeGizli
        Behavior on opacity { NumberAnimation { duration: 300 } }

        Rectangle {
            id: panel
            width: parent.width * 0.46
            height: parent.height
            gradient: Gradient {
                orientation: Gradient.Horizontal
                GradientStop { position: 0; color: Qt.rgba(0, 0, 0, 0.92) }
                GradientStop { position: 0.8; color: Qt.rgba(0, 0, 0, 0.84) }
                GradientStop { position: 1; color: Qt.rgba(0, 0, 0, 0) }
            }
            // The panel takes its own clicks; the video below does not see them.
            MouseArea { anchors.fill: parent; onWheel: (olay) => { olay.accepted = false } }

            GeriDugme {
                id: anaMenu
                x: 16 * kok.s
                y: 14 * kok.s
                olcek: kok.s
                etiket: Arayuz.dil("Ana Menü")
                onTiklandi: { kok.d.ayrilmaIstegi(); kok.odakla() }
            }

            Row {
                anchors.top: parent.top
                anchors.topMargin: 64 * kok.s
                anchors.bottom: parent.bottom
                x: 8 * kok.s
                width: parent.width * 0.92
                spacing: 4 * kok.s

                // Categories.
                Column {
                    id: katSutunu
                    width: (parent.width - parent.spacing) * 34 / 100
                    height: parent.height
                    Yazi {
                        width: parent.width
                        height: 41 * kok.s
                        verticalAlignment: Text.AlignVCenter
                        leftPadding: 6 * kok.s
                        text: kok.d.liste.katBasligi
                        color: Tema.gri
                        font.bold: true
                        font.pixelSize: 13 * kok.s
                    }
                    ListView {
                        id: katListesi
                        width: parent.width
                        height: parent.height - 41 * kok.s
                        clip: true
                        model: kok.d.liste.kategoriModeli
                        boundsBehavior: Flickable.StopAtBounds
                        reuseItems: true
                        function bildir() { kok.d.sutunBildir(0, contentY - originY, height, contentHeight) }
                        onContentYChanged: bildir()
                        onHeightChanged: bildir()
                        onContentHeightChanged: bildir()
                        onMovementStarted: kok.d.fareEtkinligi(false)
                        delegate: Rectangle {
                            id: katSatiri
                            required property int index
                            required property string ad
                            readonly property bool secili: index === kok.d.liste.katIndeks
                            width: katListesi.width
                            height: 46
                            color: secili ? kok.yesil(kok.d.liste.katOdakta ? 0.75 : 0.35)
                                          : katFare.containsMouse ? Qt.rgba(1, 1, 1, 0.08) : "transparent"
                            Yazi {
                                anchors.verticalCenter: parent.verticalCenter
                                x: 10 * kok.s
                                width: parent.width - 16 * kok.s
                                text: katSatiri.ad
                                font.bold: katSatiri.secili
                            }
                            Rectangle { width: parent.width; height: 1; anchors.bottom: parent.bottom; color: Qt.rgba(1, 1, 1, 0.06) }
                            MouseArea {
                                id: katFare
                                anchors.fill: parent
                                hoverEnabled: true
                                cursorShape: Qt.PointingHandCursor
                                acceptedButtons: Qt.LeftButton | Qt.RightButton
                                onClicked: (olay) => {
                                    if (olay.button === Qt.RightButton) {
                                        const p = mapToItem(null, olay.x, olay.y)
                                        kok.d.katSagTikla(katSatiri.index, p.x, p.y)
                                    } else {
                                        kok.d.katTikla(katSatiri.index)
                                        kok.odakla()
                                    }
                                }
                            }
                        }
                    }
                }

                // Channels.
                Column {
                    id: kanalSutunu
                    property TextField aramaAlani: aramaKutusu.visible ? aramaKutusu.alan : null
                    width: (parent.width - parent.spacing) * 66 / 100
                    height: parent.height

                    Item {
                        width: parent.width
                        height: 41 * kok.s
                        AramaKutusu {
                            id: aramaKutusu
                            anchors.fill: parent
                            anchors.bottomMargin: 4 * kok.s
                            visible: kok.d.liste.tumde
                        }
                        Yazi {
                            visible: !kok.d.liste.tumde
                            anchors.right: parent.right
                            anchors.rightMargin: 8 * kok.s
                            anchors.verticalCenter: parent.verticalCenter
                            text: kok.d.liste.sayac
                            color: Tema.gri
                            font.bold: true
                            font.pixelSize: 13 * kok.s
                        }
                    }

                    Item {
                        width: parent.width
                        height: parent.height - 41 * kok.s

                        Yazi {
                            visible: kanalListesi.count === 0
                            x: 10 * kok.s
                            y: 12 * kok.s
                            width: parent.width - 20 * kok.s
                            wrapMode: Text.Wrap
                            maximumLineCount: 3
                            text: kok.d.liste.bosMetin
                            color: Tema.gri
                        }

                        ListView {
                            id: kanalListesi
                            anchors.fill: parent
                            clip: true
                            model: kok.d.liste.kanalModeli
                            boundsBehavior: Flickable.StopAtBounds
                            reuseItems: true
                            function bildir() { kok.d.sutunBildir(1, contentY - originY, height, contentHeight) }
                            onContentYChanged: bildir()
                            onHeightChanged: bildir()
                            onContentHeightChanged: bildir()
                            onMovementStarted: kok.d.fareEtkinligi(false)
                            delegate: Rectangle {
                                id: kanalSatiri
                                required property int index
                                required property string ad
                                required property string sid
                                required property string logo
                                required property bool fav
                                readonly property bool secili: index === kok.d.liste.kanalIndeks
                                readonly property bool oynuyor: sid === kok.d.oynayanSid
                                width: kanalListesi.width
                                height: 46
                                color: secili ? kok.yesil(kok.d.tasimaModu ? 0.9 : kok.d.liste.katOdakta ? 0.25 : 0.55)
                                              : kanalFare.containsMouse ? Qt.rgba(1, 1, 1, 0.08) : "transparent"
                                border.width: secili && kok.d.tasimaModu ? 2 : 0
                                border.color: "white"
                                Row {
                                    anchors.verticalCenter: parent.verticalCenter
                                    x: 4 * kok.s
                                    spacing: 8 * kok.s
                                    Yazi {
                                        anchors.verticalCenter: parent.verticalCenter
                                        width: 38 * kok.s
                                        horizontalAlignment: Text.AlignRight
                                        text: kanalSatiri.index + 1
                                        color: kanalSatiri.oynuyor ? kok.amber : Tema.gri
                                        font.pixelSize: 13 * kok.s
                                    }
                                    KanalLogo {
                                        anchors.verticalCenter: parent.verticalCenter
                                        url: kanalSatiri.logo
                                        boyut: 34
                                    }
                                    Yazi {
                                        id: kanalAdi
                                        anchors.verticalCenter: parent.verticalCenter
                                        width: Math.min(implicitWidth, kanalSatiri.width - 110 * kok.s - 34)
                                        text: kanalSatiri.ad
                                    }
                                    Text {
                                        anchors.verticalCenter: parent.verticalCenter
                                        visible: kanalSatiri.fav
                                        text: " ★"
                                        color: Tema.yildiz
                                        font.family: "DejaVu Sans"
                                        font.pixelSize: 14 * kok.s
                                    }
                                    Rectangle {
                                        anchors.verticalCenter: parent.verticalCenter
                                        visible: kanalSatiri.oynuyor
                                        width: 8 * kok.s
                                        height: width
                                        radius: width / 2
                                        color: "#4CAF50"
                                    }
                                }
                                Rectangle { width: parent.width; height: 1; anchors.bottom: parent.bottom; color: Qt.rgba(1, 1, 1, 0.06) }
                                MouseArea {
                                    id: kanalFare
                                    anchors.fill: parent
                                    hoverEnabled: true
                                    cursorShape: Qt.PointingHandCursor
                                    acceptedButtons: Qt.LeftButton | Qt.RightButton
                                    drag.target: kok.d.tasimaModu || kok.d.liste.tumde ? null : suruklenen
                                    drag.axis: Drag.YAxis
                                    drag.onActiveChanged: {
                                        if (drag.active) {
                                            suruklenen.ad = kanalSatiri.ad
                                            suruklenen.kaynak = kanalSatiri.index
                                            suruklenen.x = 0
                                            suruklenen.y = kanalSatiri.y - kanalListesi.contentY
                                        }
                                    }
                                    onReleased: {
                                        if (suruklenen.kaynak < 0)
                                            return
                                        // The row under the dragged one's middle; dropping
                                        // below the source means "after that row".
                                        const hedef = Math.max(0, Math.min(kanalListesi.count - 1,
                                            kanalListesi.indexAt(10, suruklenen.y + 23 + kanalListesi.contentY) >= 0
                                                ? kanalListesi.indexAt(10, suruklenen.y + 23 + kanalListesi.contentY)
                                                : (suruklenen.y < 0 ? 0 : kanalListesi.count - 1)))
                                        const kaynak = suruklenen.kaynak
                                        suruklenen.kaynak = -1
                                        kok.d.surukleBirak(kaynak, hedef > kaynak ? hedef + 1 : hedef)
                                        kok.odakla()
                                    }
                                    onClicked: (olay) => {
                                        if (olay.button === Qt.RightButton) {
                                            const p = mapToItem(null, olay.x, olay.y)
                                            kok.d.kanalSagTikla(kanalSatiri.index, p.x, p.y)
                                        } else {
                                            kok.d.kanalTikla(kanalSatiri.index)
                                            kok.odakla()
                                        }
                                    }
                                    onDoubleClicked: (olay) => {
                                        if (olay.button === Qt.LeftButton) {
                                            kok.d.kanalCiftTikla(kanalSatiri.index)
                                            kok.odakla()
                                        }
                                    }
                                }
                            }
                        }
                        // The row being dragged.
                        Rectangle {
                            id: suruklenen
                            property string ad
                            property int kaynak: -1
                            visible: kaynak >= 0
                            width: kanalListesi.width
                            height: 46
                            opacity: 0.85
                            color: kok.yesil(0.8)
                            radius: 4
                            Yazi {
                                anchors.verticalCenter: parent.verticalCenter
                                x: 50 * kok.s + 34
                                width: parent.width - x - 8
                                text: suruklenen.ad
                            }
                        }
                    }
                }
            }
        }

        BilgiKutusu {
            visible: kok.d.oynayanSid !== ""
            x: parent.width * 0.47
            width: parent.width * 0.51
            anchors.bottom: parent.bottom
            anchors.bottomMargin: 54 * kok.s
        }

        // The key legend.
        Row {
            anchors.right: parent.right
            anchors.bottom: parent.bottom
            anchors.margins: 12 * kok.s
            spacing: 14 * kok.s
            Repeater {
                model: [
                    { renk: "white", kenar: true, etiket: Arayuz.dil("Favori liste"), tus: "F1" },
                    { renk: "#2196F3", kenar: false, etiket: Arayuz.dil("Yayın akışı"), tus: "F2" },
                    { renk: "#4CAF50", kenar: false, etiket: Arayuz.dil("Favori"), tus: "F3" },
                    { renk: "#4CAF50", kenar: false, etiket: Arayuz.dil("Dil"), tus: "F4" },
                    { renk: "#FF9800", kenar: false, etiket: Arayuz.dil("Ara"), tus: "Ctrl+F" }
                ]
                delegate: Item {
                    id: giris
                    required property int index
                    required property var modelData
                    width: girisSatiri.width
                    height: girisSatiri.height
                    opacity: lejantFare.containsMouse ? 1 : 0.9
                    Row {
                    id: girisSatiri
                    spacing: 5 * kok.s
                    Rectangle {
                        anchors.verticalCenter: parent.verticalCenter
                        width: 12 * kok.s
                        height: width
                        radius: 2
                        color: giris.modelData.renk
                        border.width: giris.modelData.kenar ? 1 : 0
                        border.color: "black"
                    }
                    Yazi {
                        anchors.verticalCenter: parent.verticalCenter
                        text: giris.modelData.etiket
                        font.bold: true
                        font.pixelSize: 12 * kok.s
                    }
                    Rectangle {
                        anchors.verticalCenter: parent.verticalCenter
                        width: tusYazi.implicitWidth + 10 * kok.s
                        height: tusYazi.implicitHeight + 4 * kok.s
                        radius: 4
                        color: "transparent"
                        border.color: lejantFare.containsMouse ? "white" : Qt.rgba(1, 1, 1, 0.4)
                        Yazi {
                            id: tusYazi
                            anchors.centerIn: parent
                            text: giris.modelData.tus
                            color: "#E0E0E0"
                            font.pixelSize: 11 * kok.s
                        }
                    }
                    }
                    MouseArea {
                        id: lejantFare
                        anchors.fill: parent
                        hoverEnabled: true
                        cursorShape: Qt.PointingHandCursor
                        onClicked: { kok.d.lejant(giris.index); if (giris.index !== 4) kok.odakla() }
                    }
                }
            }
        }
    }

    // --- 4. The info box of the full-screen view ---------------------------------------------
    BilgiKutusu {
        visible: kok.d.tamEkranda && kok.d.oynayanSid !== "" && opacity > 0
        opacity: kok.d.bilgiGorunur ? 1 : 0
        Behavior on opacity { NumberAnimation { duration: 250 } }
        x: parent.width * 0.02
        width: parent.width * 0.96
        anchors.bottom: parent.bottom
        anchors.bottomMargin: 60 * kok.s
    }

    // --- 5. The control bar ------------------------------------------------------------------------
    Rectangle {
        visible: kok.d.tamEkranda && kok.d.bilgiGorunur && kok.d.fareIcinde
        anchors.bottom: parent.bottom
        width: parent.width
        height: 52 * kok.s
        gradient: Gradient {
            GradientStop { position: 0; color: "transparent" }
            GradientStop { position: 1; color: Qt.rgba(0, 0, 0, 0.85) }
        }
        MouseArea { anchors.fill: parent }
        Row {
            anchors.verticalCenter: parent.verticalCenter
            x: 12 * kok.s
            spacing: 6 * kok.s
            Simge { ikon: "liste"; ipucu: Arayuz.dil("Liste (Enter)"); onTiklandi: kok.d.listeyeDon() }
            Simge { ikon: "onceki"; ipucu: Arayuz.dil("Önceki kanal (PgUp)"); onTiklandi: kok.d.kanalDegis(-1) }
            Simge {
                ikon: kok.d.oynatma.duraklatildi ? "oynat" : "duraklat"
                ipucu: Arayuz.dil("Duraklat (Space)")
                onTiklandi: kok.d.oynatma.duraklat(false)
            }
            Simge { ikon: "sonraki"; ipucu: Arayuz.dil("Sonraki kanal (PgDn)"); onTiklandi: kok.d.kanalDegis(1) }
            Simge { ikon: "degistir"; ipucu: Arayuz.dil("Önceki izlenen kanal (→ / R)"); onTiklandi: kok.d.geriCagir() }
            Simge { ikon: "rehber"; ipucu: Arayuz.dil("Yayın akışı (G)"); onTiklandi: kok.d.rehber.acKapa() }
            Simge {
                ikon: kok.d.oynatma.ses > 0 ? "ses" : "sessiz"
                ipucu: Arayuz.dil("Sessiz (M)")
                onTiklandi: kok.d.oynatma.sessiz()
            }
            Slider {
                id: sesCubugu
                anchors.verticalCenter: parent.verticalCenter
                width: 120
                from: 0
                to: 100
                value: kok.d.oynatma.ses
                focusPolicy: Qt.NoFocus
                onMoved: kok.d.oynatma.sesAyarla(value)
                onPressedChanged: if (!pressed) kok.odakla()
            }
        }
        Simge {
            anchors.right: parent.right
            anchors.rightMargin: 12 * kok.s
            anchors.verticalCenter: parent.verticalCenter
            ikon: "kucult"
            ipucu: Arayuz.dil("Tam ekrandan çık (F)")
            onTiklandi: kok.d.tamEkranDegis()
        }
    }

    // --- 6. The guide panel ------------------------------------------------------------------------------
    Rectangle {
        id: akisPaneli
        property ListView liste: kok.d.rehber.acik ? rehberListesi : null
        visible: kok.d.rehber.acik
        anchors.right: parent.right
        width: Math.max(360, Math.min(620, parent.width * 0.4))
        height: parent.height
        color: "#0D1B2A"
        opacity: 0.97
        MouseArea { anchors.fill: parent; onWheel: (olay) => { olay.accepted = false } }

        Column {
            id: akisBasi
            x: 16 * kok.s
            y: 16 * kok.s
            width: parent.width - 32 * kok.s
            spacing: 10 * kok.s
            Item {
                width: parent.width
                height: akisBaslik.height
                Column {
                    id: akisBaslik
                    width: parent.width - kapat.width - 8
                    Yazi { width: parent.width; text: kok.d.oynayanAd; font.bold: true; font.pixelSize: 18 * kok.s }
                    Yazi { text: Arayuz.dil("Yayın akışı"); color: Tema.gri; font.pixelSize: 13 * kok.s }
                }
                Simge {
                    id: kapat
                    anchors.right: parent.right
                    isaret: "✕"
                    ipucu: Arayuz.dil("Kapat (Esc)")
                    onTiklandi: kok.d.rehber.kapat()
                }
            }
            Flickable {
                visible: kok.d.rehber.gunAdlari.length > 0
                width: parent.width
                height: 34 * kok.s
                contentWidth: gunler.width
                clip: true
                flickableDirection: Flickable.HorizontalFlick
                boundsBehavior: Flickable.StopAtBounds
                Row {
                    id: gunler
                    spacing: 8 * kok.s
                    Repeater {
                        model: kok.d.rehber.gunAdlari
                        delegate: Rectangle {
                            required property int index
                            required property string modelData
                            readonly property bool secili: index === kok.d.rehber.gun
                            width: gunYazi.implicitWidth + 24 * kok.s
                            height: 32 * kok.s
                            radius: height / 2
                            color: secili ? Tema.vurgu : "transparent"
                            border.width: gunFare.containsMouse ? 2 : 1
                            border.color: secili ? Tema.vurgu : gunFare.containsMouse ? "white" : "#5E548E"
                            Yazi {
                                id: gunYazi
                                anchors.centerIn: parent
                                text: parent.modelData
                                font.pixelSize: 13 * kok.s
                                font.bold: parent.secili
                            }
                            MouseArea {
                                id: gunFare
                                anchors.fill: parent
                                hoverEnabled: true
                                cursorShape: Qt.PointingHandCursor
                                onClicked: { kok.d.rehber.gunSec(parent.index); kok.odakla() }
                            }
                        }
                    }
                }
            }
        }

        BusyIndicator {
            anchors.centerIn: parent
            running: kok.d.rehber.acik && kok.d.rehber.yukleniyor
            visible: running
        }
        Yazi {
            visible: !kok.d.rehber.yukleniyor && kok.d.rehber.satirlar.length === 0
            anchors.centerIn: parent
            width: parent.width - 40 * kok.s
            horizontalAlignment: Text.AlignHCenter
            wrapMode: Text.Wrap
            maximumLineCount: 3
            text: Arayuz.dil("Bu kanal için yayın akışı bilgisi yok.")
            color: Tema.gri
        }
        ListView {
            id: rehberListesi
            anchors.top: akisBasi.bottom
            anchors.topMargin: 10 * kok.s
            anchors.bottom: akisAlt.top
            anchors.bottomMargin: 8 * kok.s
            x: 12 * kok.s
            width: parent.width - 24 * kok.s
            clip: true
            visible: kok.d.rehber.acik && !kok.d.rehber.yukleniyor
            // Built only while the panel is open; each opening starts at the top.
            model: kok.d.rehber.acik ? kok.d.rehber.satirlar : []
            spacing: 4 * kok.s
            boundsBehavior: Flickable.StopAtBounds
            function bildir() { kok.d.sutunBildir(2, contentY - originY, height, contentHeight) }
            onContentYChanged: bildir()
            onHeightChanged: bildir()
            onContentHeightChanged: bildir()
            delegate: Rectangle {
                id: programSatiri
                required property var modelData
                width: ListView.view.width
                height: Math.max(54, programSutunu.implicitHeight + 12 * kok.s)
                radius: 8 * kok.s
                color: modelData.simdi ? Qt.rgba(0.13, 0.63, 0.35, 0.18) : "transparent"
                border.width: modelData.simdi ? 1.5 : 0
                border.color: Tema.vurgu
                opacity: modelData.gecmis ? 0.5 : 1
                Row {
                    x: 8 * kok.s
                    y: 6 * kok.s
                    spacing: 10 * kok.s
                    Yazi {
                        width: 104 * kok.s
                        text: programSatiri.modelData.saat
                        color: programSatiri.modelData.simdi ? kok.amber : Tema.gri
                        font.bold: programSatiri.modelData.simdi
                        font.pixelSize: 13 * kok.s
                        font.family: "DejaVu Sans Mono"
                    }
                    Column {
                        id: programSutunu
                        width: programSatiri.width - 130 * kok.s
                        spacing: 3 * kok.s
                        Yazi { width: parent.width; text: programSatiri.modelData.baslik; font.bold: true }
                        Yazi {
                            visible: programSatiri.modelData.aciklama !== ""
                            width: parent.width
                            text: programSatiri.modelData.aciklama
                            wrapMode: Text.Wrap
                            maximumLineCount: 3
                            color: "#BDBDBD"
                            font.pixelSize: 12 * kok.s
                        }
                        Ilerleme {
                            visible: programSatiri.modelData.ilerleme >= 0
                            width: parent.width
                            oran: programSatiri.modelData.ilerleme
                        }
                    }
                }
            }
        }
        Yazi {
            id: akisAlt
            anchors.bottom: parent.bottom
            anchors.bottomMargin: 12 * kok.s
            anchors.horizontalCenter: parent.horizontalCenter
            text: Arayuz.dil("← → gün   ↑ ↓ kaydır   Esc kapat")
            color: Tema.gri
            font.pixelSize: 12 * kok.s
        }
    }

    // --- 7. The move strip ---------------------------------------------------------------------------------
    Rectangle {
        visible: kok.d.tasimaModu
        anchors.horizontalCenter: parent.horizontalCenter
        anchors.bottom: parent.bottom
        anchors.bottomMargin: 40 * kok.s
        width: seritIcerik.width + 24 * kok.s
        height: seritIcerik.height + 14 * kok.s
        radius: 12 * kok.s
        color: Qt.rgba(0.05, 0.05, 0.05, 0.92)
        border.width: 2
        border.color: Tema.vurgu
        MouseArea { anchors.fill: parent }
        Row {
            id: seritIcerik
            anchors.centerIn: parent
            spacing: 8 * kok.s
            Yazi {
                anchors.verticalCenter: parent.verticalCenter
                text: kok.d.liste.tasimaMetni
                font.pixelSize: 15 * kok.s
                elide: Text.ElideNone
            }
            Simge { isaret: "▲"; onTiklandi: kok.d.tasi(-1) }
            Simge { isaret: "▼"; onTiklandi: kok.d.tasi(1) }
            Simge { isaret: "✓"; onTiklandi: kok.d.tasiBitir() }
        }
    }

    // --- 8. Back to the list, in the full-screen view --------------------------------------------------------
    GeriDugme {
        visible: kok.d.tamEkranda && kok.d.bilgiGorunur && kok.d.fareIcinde
        x: 16 * kok.s
        y: 14 * kok.s
        olcek: kok.s
        etiket: Arayuz.dil("Liste")
        onTiklandi: { kok.d.listeyeDon(); kok.odakla() }
    }
}
