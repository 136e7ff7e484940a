pragma ComponentBehavior: Bound
import QtQuick
import QtQuick.Controls.Basic
import Tovarin
import Tovarin.Denetciler as Denetci

// The film and series browser: header with the search field, the category
// column and the poster grid. The controller (IcerikEkran) decides where the
// keyboard is and what the lists hold; this file lays out and binds.
EkranGorunumu {
    id: kok
    readonly property Denetci.IcerikEkran d: denetci as Denetci.IcerikEkran
    readonly property real s: d.olcek
    // Where the keyboard is (IcerikEkran::Odak).
    readonly property int aramada: 0
    readonly property int kategoride: 1
    readonly property int izgarada: 2

    // The window's width, the grid's width inside its insets and the rows it
    // shows, for the column maths and the page keys.
    function boyutBildir() {
        const ic = izgaraAlani.width - (16 + 18) * s
        const satir = Math.max(1, Math.floor((izgaraAlani.height - (14 + 20) * s) / (d.hucreYukseklik + 16 * s)))
        d.boyutBildir(width, ic, satir)
    }
    // A width and a height change together are reported once.
    onWidthChanged: boyutZamani.restart()
    onHeightChanged: boyutZamani.restart()
    Timer { id: boyutZamani; interval: 0; onTriggered: kok.boyutBildir() }
    Component.onCompleted: boyutBildir()

    Connections {
        target: kok.d
        function onOdakIstendi() { kok.odakla() }
        function onAramaOdakIstendi() {
            alan.forceActiveFocus()
            alan.cursorPosition = alan.text.length
        }
        function onBasaDonIstendi() {
            izgara.positionViewAtBeginning()
        }
        function onOdakDegisti() {
            if (kok.d.odak === kok.izgarada)
                izgara.positionViewAtIndex(kok.d.kartOdak, GridView.Contain)
            if (kok.d.odak === kok.kategoride)
                katListesi.positionViewAtIndex(kok.d.katOdak, ListView.Contain)
        }
    }

    component Yazi: Text {
        textFormat: Text.PlainText
        color: "white"
        font.family: Tema.yazitipi
        font.pixelSize: 14 * kok.s
        elide: Text.ElideRight
        maximumLineCount: 1
    }

    // The header's mark: a film reel for series, a movie camera for films.
    component Simge: Canvas {
        property bool makara
        onMakaraChanged: requestPaint()
        onPaint: {
            const c = getContext("2d")
            const w = width, h = height
            c.reset()
            c.fillStyle = Tema.vurgu
            c.strokeStyle = Tema.vurgu
            c.lineWidth = Math.max(1.5, w / 12)
            if (makara) {
                c.beginPath()
                c.arc(w / 2, h / 2, w * 0.44, 0, 2 * Math.PI)
                c.stroke()
                for (let i = 0; i < 5; ++i) {
                    const a = i * 2 * Math.PI / 5 - Math.PI / 2
                    c.beginPath()
                    c.arc(w / 2 + Math.cos(a) * w * 0.24, h / 2 + Math.sin(a) * h * 0.24, w * 0.09, 0, 2 * Math.PI)
                    c.fill()
                }
            } else {
                c.fillRect(0.04 * w, 0.36 * h, 0.6 * w, 0.46 * h)
                c.beginPath()
                c.moveTo(0.66 * w, 0.59 * h)
                c.lineTo(0.96 * w, 0.4 * h)
                c.lineTo(0.96 * w, 0.78 * h)
                c.closePath()
                c.fill()
                c.beginPath()
                c.arc(0.2 * w, 0.2 * h, 0.13 * w, 0, 2 * Math.PI)
                c.arc(0.48 * w, 0.2 * h, 0.13 * w, 0, 2 * Math.PI)
                c.fill()
            }
        }
    }

    ArkaPlan {
        anchors.fill: parent

        // --- Header ---------------------------------------------------------------
        Rectangle {
            id: ust
            width: parent.width
            height: 64 * kok.s
            color: Qt.rgba(0, 0, 0, 0.55)

            Row {
                anchors.left: parent.left
                anchors.leftMargin: 16 * kok.s
                anchors.verticalCenter: parent.verticalCenter
                spacing: 14 * kok.s
                GeriDugme {
                    olcek: kok.s
                    onTiklandi: { kok.d.geri() }
                }
                Simge {
                    anchors.verticalCenter: parent.verticalCenter
                    width: 26 * kok.s
                    height: 26 * kok.s
                    makara: kok.d.dizi
                }
                Yazi {
                    anchors.verticalCenter: parent.verticalCenter
                    text: kok.d.baslik
                    font.bold: true
                    font.pixelSize: 22 * kok.s
                }
                Yazi {
                    anchors.verticalCenter: parent.verticalCenter
                    visible: text !== ""
                    text: kok.d.sayac
                    color: Tema.gri
                    font.pixelSize: 15 * kok.s
                }
            }

            Rectangle {
                id: aramaKutusu
                anchors.right: parent.right
                anchors.rightMargin: 18 * kok.s
                anchors.verticalCenter: parent.verticalCenter
                width: 340 * kok.s
                height: 40 * kok.s
                radius: 8 * kok.s
                color: Qt.rgba(1, 1, 1, 0.1)
                border.width: alan.activeFocus ? 2 : 0
                border.color: "white"
                Text {
                    id: buyutec
                    x: 10 * kok.s
                    anchors.verticalCenter: parent.verticalCenter
                    text: "⌕"
                    color: Tema.gri
                    font.family: "DejaVu Sans"
                    font.pixelSize: 18 * kok.s
                }
                TextField {
                    id: alan
                    anchors.left: buyutec.right
                    anchors.right: temizle.visible ? temizle.left : parent.right
                    anchors.rightMargin: 6 * kok.s
                    anchors.verticalCenter: parent.verticalCenter
                    text: kok.d.aramaMetni
                    placeholderText: kok.d.aramaIpucu
                    placeholderTextColor: Tema.gri
                    color: "white"
                    font.family: Tema.yazitipi
                    font.pixelSize: 14 * kok.s
                    background: null
                    onTextEdited: kok.d.aramaDegis(text)
                    onActiveFocusChanged: if (activeFocus) kok.d.aramaOdaklandi()
                    Keys.onPressed: (olay) => {
                        olay.accepted = kok.d.tus(olay.key, olay.modifiers, olay.isAutoRepeat, olay.text)
                    }
                }
                Text {
                    id: temizle
                    anchors.right: parent.right
                    anchors.rightMargin: 10 * kok.s
                    anchors.verticalCenter: parent.verticalCenter
                    visible: kok.d.aramaMetni !== ""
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
                        onClicked: { kok.d.aramaDegis(""); alan.forceActiveFocus() }
                        ToolTip.visible: containsMouse
                        ToolTip.delay: Tema.ipucuGecikmesi
                        ToolTip.text: Arayuz.dil("Temizle")
                    }
                }
            }
        }

        // --- Body -----------------------------------------------------------------
        Item {
            id: govde
            anchors.top: ust.bottom
            anchors.left: parent.left
            anchors.right: parent.right
            anchors.bottom: parent.bottom

            BusyIndicator {
                anchors.centerIn: parent
                running: kok.d.yukleniyor
                visible: running
            }

            Column {
                anchors.centerIn: parent
                visible: !kok.d.yukleniyor && kok.d.hata !== ""
                spacing: 16 * kok.s
                Yazi {
                    anchors.horizontalCenter: parent.horizontalCenter
                    text: kok.d.hata
                    color: Tema.gri
                    font.pixelSize: 18 * kok.s
                }
                KirmiziDugme {
                    anchors.horizontalCenter: parent.horizontalCenter
                    visible: kok.d.tekrarDenenir
                    etiket: Arayuz.dil("Tekrar dene")
                    boyut: 15 * kok.s
                    onTiklandi: { kok.d.tekrarDene() }
                }
            }

            // The category column.
            ListView {
                id: katListesi
                visible: !kok.d.yukleniyor && kok.d.hata === ""
                x: 8 * kok.s
                y: 12 * kok.s
                width: kok.width * 0.2 - 8 * kok.s
                height: parent.height - 24 * kok.s
                clip: true
                spacing: 4 * kok.s
                model: kok.d.kategoriModeli
                boundsBehavior: Flickable.StopAtBounds
                delegate: Rectangle {
                    id: satir
                    required property int index
                    required property string anahtar
                    required property string ad
                    required property int sayi
                    required property bool devam
                    readonly property bool secili: kok.d.arama === "" && anahtar === kok.d.secili
                    readonly property bool odakta: kok.activeFocus && kok.d.odak === kok.kategoride
                                                   && kok.d.katOdak === index
                    width: katListesi.width
                    height: 42 * kok.s
                    radius: 8 * kok.s
                    color: secili ? "transparent"
                                  : (odakta || satirFare.containsMouse) ? Qt.rgba(1, 1, 1, 0.12) : "transparent"
                    gradient: secili ? seciliRenk : null
                    border.width: odakta ? 2 : 0
                    border.color: "white"
                    Gradient {
                        id: seciliRenk
                        orientation: Gradient.Horizontal
                        GradientStop { position: 0; color: Tema.vurgu }
                        GradientStop { position: 1; color: Tema.vurguKoyu }
                    }
                    Row {
                        anchors.left: parent.left
                        anchors.leftMargin: 10 * kok.s
                        anchors.right: sayiYazi.left
                        anchors.rightMargin: 8 * kok.s
                        anchors.verticalCenter: parent.verticalCenter
                        spacing: 6 * kok.s
                        Text {
                            visible: satir.devam
                            text: "↺"
                            color: "white"
                            font.family: "DejaVu Sans"
                            font.pixelSize: 16 * kok.s
                        }
                        Yazi {
                            width: parent.width - (satir.devam ? 22 * kok.s : 0)
                            text: satir.ad
                            font.bold: satir.secili
                        }
                    }
                    Yazi {
                        id: sayiYazi
                        anchors.right: parent.right
                        anchors.rightMargin: 10 * kok.s
                        anchors.verticalCenter: parent.verticalCenter
                        text: satir.sayi
                        color: satir.secili ? "white" : Tema.gri
                        font.pixelSize: 12 * kok.s
                    }
                    MouseArea {
                        id: satirFare
                        anchors.fill: parent
                        hoverEnabled: true
                        cursorShape: Qt.PointingHandCursor
                        onClicked: kok.d.kategoriTikla(satir.index)
                    }
                }
            }

            // The grid: made once the lists are there.
            Item {
                id: izgaraAlani
                visible: !kok.d.yukleniyor && kok.d.hata === ""
                x: kok.width * 0.2
                width: parent.width - x
                height: parent.height
                // Clipped here, not by the grid: the focused card grows into the insets.
                clip: true
                onWidthChanged: boyutZamani.restart()
                onHeightChanged: boyutZamani.restart()

                Yazi {
                    anchors.centerIn: parent
                    visible: kok.d.bosMetin !== ""
                    text: kok.d.bosMetin
                    color: Tema.gri
                    font.pixelSize: 16 * kok.s
                }

                GridView {
                    id: izgara
                    visible: !kok.d.yukleniyor && kok.d.hata === "" && kok.d.bosMetin === ""
                    x: 16 * kok.s
                    width: izgaraAlani.width - (16 + 18) * kok.s + 14 * kok.s + 0.5
                    height: parent.height
                    topMargin: 14 * kok.s
                    bottomMargin: 20 * kok.s
                    cellWidth: kok.d.hucreGenislik + 14 * kok.s
                    cellHeight: kok.d.hucreYukseklik + 16 * kok.s
                    model: kok.d.icerikModeli
                    boundsBehavior: Flickable.StopAtBounds
                    cacheBuffer: cellHeight * 2
                    reuseItems: true
                    ScrollBar.vertical: ScrollBar {
                        policy: ScrollBar.AlwaysOn
                        parent: izgaraAlani
                        anchors.top: parent.top
                        anchors.right: parent.right
                        anchors.bottom: parent.bottom
                    }
                    delegate: Item {
                        id: hucre
                        required property int index
                        required property var afis
                        required property real ilerleme
                        required property string rozet
                        width: izgara.cellWidth
                        height: izgara.cellHeight
                        AfisKarti {
                            width: kok.d.hucreGenislik
                            height: kok.d.hucreYukseklik
                            afis: hucre.afis
                            olcek: kok.s
                            ilerleme: hucre.ilerleme
                            rozet: hucre.rozet
                            resimGenisligi: Math.ceil(width)
                            activeFocusOnTab: false
                            odakta: kok.activeFocus && kok.d.odak === kok.izgarada
                                    && kok.d.kartOdak === hucre.index
                            onTiklandi: { kok.d.kartTikla(hucre.index) }
                        }
                    }
                }
            }
        }
    }
}
