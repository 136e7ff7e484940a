pragma ComponentBehavior: Bound
import QtQuick
import QtQuick.Controls.Basic
import QtQuick.Layouts
import Tovarin
import Tovarin.Denetciler as Denetci

// The settings window: the tab column on the left, the tab on the right.
EkranGorunumu {
    id: kok
    readonly property Denetci.AyarlarEkran d: denetci as Denetci.AyarlarEkran
    readonly property real s: Tema.olcek(width, 0.7, 1.6)
    anaOdak: sekmeler

    component Baslik: Text {
        textFormat: Text.PlainText
        color: Tema.vurgu
        font.family: Tema.yazitipi
        font.bold: true
        font.pixelSize: 26 * kok.s
    }
    component AltBaslik: Text {
        textFormat: Text.PlainText
        color: "white"
        font.family: Tema.yazitipi
        font.bold: true
        font.pixelSize: 17 * kok.s
        topPadding: 10 * kok.s
    }
    component Aciklama: Text {
        Layout.fillWidth: true
        textFormat: Text.PlainText
        wrapMode: Text.Wrap
        color: Tema.gri
        font.family: Tema.yazitipi
        font.pixelSize: 13 * kok.s
    }
    // A wrapping row of choice chips; the one equal to `secili` is marked.
    component Secenekler: Flow {
        id: cipler
        property var secenekler: []
        property var secili
        signal secildi(var deger)
        Layout.fillWidth: true
        spacing: 8 * kok.s
        Repeater {
            model: cipler.secenekler
            delegate: Rectangle {
                id: cip
                required property var modelData
                readonly property bool secilen: modelData.deger === cipler.secili
                readonly property bool vurgulu: cipFare.containsMouse || activeFocus
                width: cipYazi.implicitWidth + 28 * kok.s
                height: 36 * kok.s
                radius: height / 2
                color: secilen ? Tema.vurgu : "#1E1E1E"
                border.width: vurgulu ? 2 : 1
                border.color: vurgulu ? "white" : Qt.rgba(1, 1, 1, 0.2)
                scale: vurgulu ? 1.05 : 1
                activeFocusOnTab: true
                Behavior on scale { NumberAnimation { duration: Tema.vurguSuresi } }
                Keys.onReturnPressed: cipler.secildi(modelData.deger)
                Keys.onSpacePressed: cipler.secildi(modelData.deger)
                Text {
                    id: cipYazi
                    anchors.centerIn: parent
                    text: cip.modelData.etiket
                    textFormat: Text.PlainText
                    color: cip.secilen ? "black" : "white"
                    font.family: Tema.yazitipi
                    font.pixelSize: 14 * kok.s
                }
                MouseArea {
                    id: cipFare
                    anchors.fill: parent
                    hoverEnabled: true
                    cursorShape: Qt.PointingHandCursor
                    onClicked: { cipler.secildi(cip.modelData.deger); kok.odakla() }
                }
            }
        }
    }
    component Anahtar: RowLayout {
        id: anahtar
        property string baslik
        property string altBaslik
        property bool acik
        signal degistirildi(bool acik)
        Layout.fillWidth: true
        spacing: 16 * kok.s
        ColumnLayout {
            Layout.fillWidth: true
            spacing: 2
            Text {
                text: anahtar.baslik
                textFormat: Text.PlainText
                color: "white"
                font.family: Tema.yazitipi
                font.bold: true
                font.pixelSize: 16 * kok.s
            }
            Aciklama { text: anahtar.altBaslik }
        }
        Switch {
            id: dugme
            checked: anahtar.acik
            onToggled: {
                anahtar.degistirildi(checked)
                // A toggle by hand cuts the binding: bind again, so that the
                // switch shows the setting itself, also when the change was
                // refused (a wrong or cancelled password) or is still asked.
                dugme.checked = Qt.binding(() => anahtar.acik)
                kok.odakla()
            }
            indicator: Rectangle {
                implicitWidth: 52 * kok.s
                implicitHeight: 28 * kok.s
                x: dugme.leftPadding
                y: (dugme.height - height) / 2
                radius: height / 2
                color: dugme.checked ? Tema.vurgu : "#3A3A3A"
                border.width: dugme.visualFocus || dugme.hovered ? 2 : 0
                border.color: "white"
                Rectangle {
                    x: dugme.checked ? parent.width - width - 3 : 3
                    anchors.verticalCenter: parent.verticalCenter
                    width: parent.height - 6
                    height: width
                    radius: width / 2
                    color: "white"
                    Behavior on x { NumberAnimation { duration: Tema.vurguSuresi } }
                }
            }
        }
    }

    ArkaPlan {
        anchors.fill: parent

        Rectangle {
            id: solSutun
            width: parent.width * 0.19
            height: parent.height
            color: Qt.rgba(0, 0, 0, 0.72)

            ListView {
                id: sekmeler
                anchors.fill: parent
                anchors.topMargin: 40 * kok.s
                anchors.bottomMargin: 80 * kok.s
                focus: true
                model: kok.d.sekmeAdlari
                currentIndex: kok.d.sekme
                keyNavigationWraps: true
                onCurrentIndexChanged: kok.d.sekme = currentIndex
                delegate: Rectangle {
                    id: sekmeSatiri
                    required property int index
                    required property string modelData
                    readonly property bool secili: ListView.isCurrentItem
                    width: ListView.view.width
                    height: 48 * kok.s
                    color: secili ? Tema.vurgu : (sekmeFare.containsMouse ? Qt.rgba(1, 1, 1, 0.08) : "transparent")
                    Row {
                        anchors.verticalCenter: parent.verticalCenter
                        x: 18 * kok.s
                        spacing: 12 * kok.s
                        Text {
                            width: 20 * kok.s
                            text: ["☺", "☰", "▶", "✱", "⚙", "⟳"][sekmeSatiri.index]
                            color: sekmeSatiri.secili ? "black" : "white"
                            font.family: "DejaVu Sans"
                            font.pixelSize: 18 * kok.s
                        }
                        Text {
                            text: sekmeSatiri.modelData
                            textFormat: Text.PlainText
                            color: sekmeSatiri.secili ? "black" : "white"
                            font.family: Tema.yazitipi
                            font.bold: sekmeSatiri.secili
                            font.pixelSize: 16 * kok.s
                        }
                    }
                    MouseArea {
                        id: sekmeFare
                        anchors.fill: parent
                        hoverEnabled: true
                        cursorShape: Qt.PointingHandCursor
                        onClicked: { kok.d.sekme = sekmeSatiri.index; kok.odakla() }
                    }
                }
            }
            GeriDugme {
                anchors.bottom: parent.bottom
                anchors.horizontalCenter: parent.horizontalCenter
                anchors.bottomMargin: 24 * kok.s
                olcek: kok.s
                etiket: Arayuz.dil("Geri (Esc)")
                onTiklandi: { kok.d.kapat() }
            }
        }

        Rectangle {
            anchors.left: solSutun.right
            anchors.right: parent.right
            anchors.top: parent.top
            anchors.bottom: parent.bottom
            color: Qt.rgba(0.07, 0.07, 0.07, 0.92)

            StackLayout {
                anchors.fill: parent
                anchors.margins: 32 * kok.s
                currentIndex: kok.d.sekme

                // Account
                Flickable {
                    contentHeight: hesapSutun.implicitHeight
                    clip: true
                    ColumnLayout {
                        id: hesapSutun
                        width: parent.width
                        spacing: 10 * kok.s
                        Repeater {
                            model: [
                                { baslik: Arayuz.dil("Üyelik Bilgisi"), satirlar: kok.d.hesap.uyelik },
                                { baslik: Arayuz.dil("Uygulama Bilgisi"), satirlar: kok.d.hesap.uygulama }
                            ]
                            delegate: ColumnLayout {
                                id: bilgiBolumu
                                required property var modelData
                                Layout.bottomMargin: 20 * kok.s
                                spacing: 8 * kok.s
                                Baslik { text: bilgiBolumu.modelData.baslik }
                                Repeater {
                                    model: bilgiBolumu.modelData.satirlar
                                    delegate: RowLayout {
                                        id: bilgiSatiri
                                        required property var modelData
                                        spacing: 12 * kok.s
                                        Text {
                                            Layout.preferredWidth: 170 * kok.s
                                            text: bilgiSatiri.modelData.etiket
                                            textFormat: Text.PlainText
                                            color: Tema.gri
                                            font.family: Tema.yazitipi
                                            font.pixelSize: 16 * kok.s
                                        }
                                        TextEdit {
                                            text: bilgiSatiri.modelData.deger
                                            textFormat: TextEdit.PlainText
                                            readOnly: true
                                            selectByMouse: true
                                            color: "white"
                                            font.family: Tema.yazitipi
                                            font.bold: true
                                            font.pixelSize: 16 * kok.s
                                        }
                                    }
                                }
                            }
                        }
                    }
                }

                // Categories
                ColumnLayout {
                    spacing: 10 * kok.s
                    Baslik { text: Arayuz.dil("Kategoriler") }
                    Aciklama { text: Arayuz.dil("Kategoriye tıklayınca gösterilir / gizlenir. ▲ ▼ ile ya da sürükleyerek sırasını değiştirin.") }
                    ListView {
                        id: katListe
                        Layout.fillWidth: true
                        Layout.fillHeight: true
                        clip: true
                        spacing: 2
                        model: kok.d.kategoriler.satirlar
                        delegate: Rectangle {
                            id: katSatir
                            required property int index
                            required property var modelData
                            width: katListe.width
                            height: 40 * kok.s
                            color: katFare.containsMouse ? Qt.rgba(1, 1, 1, 0.08) : "transparent"
                            radius: 4
                            Drag.active: tutamac.drag.active
                            Drag.hotSpot.y: height / 2
                            RowLayout {
                                anchors.fill: parent
                                anchors.leftMargin: 8 * kok.s
                                spacing: 10 * kok.s
                                Text {
                                    text: "☰"
                                    color: Tema.gri
                                    font.family: "DejaVu Sans"
                                    font.pixelSize: 18 * kok.s
                                    MouseArea {
                                        id: tutamac
                                        anchors.fill: parent
                                        cursorShape: Qt.ClosedHandCursor
                                        drag.target: katSatir
                                        drag.axis: Drag.YAxis
                                        onReleased: {
                                            const bosluk = Math.max(0, Math.min(katListe.count,
                                                Math.round((katSatir.y + katSatir.height / 2) / (katSatir.height + katListe.spacing))))
                                            kok.d.kategoriler.birak(katSatir.index, bosluk)
                                        }
                                    }
                                }
                                Text {
                                    Layout.fillWidth: true
                                    text: katSatir.modelData.etiket
                                    textFormat: Text.PlainText
                                    elide: Text.ElideRight
                                    color: katSatir.modelData.gizli ? Tema.gri : "white"
                                    font.family: Tema.yazitipi
                                    font.pixelSize: 16 * kok.s
                                    MouseArea {
                                        id: katFare
                                        anchors.fill: parent
                                        hoverEnabled: true
                                        cursorShape: Qt.PointingHandCursor
                                        onClicked: { kok.d.kategoriler.tikla(katSatir.index); kok.odakla() }
                                    }
                                }
                                Repeater {
                                    model: [ { y: "▲", ilk: true }, { y: "▼", ilk: false } ]
                                    delegate: Text {
                                        required property var modelData
                                        readonly property bool etkin: modelData.ilk ? !katSatir.modelData.ilk : !katSatir.modelData.son
                                        text: modelData.y
                                        color: "white"
                                        opacity: etkin ? 1 : 0.25
                                        font.pixelSize: 18 * kok.s
                                        rightPadding: 10 * kok.s
                                        MouseArea {
                                            anchors.fill: parent
                                            enabled: parent.etkin
                                            cursorShape: Qt.PointingHandCursor
                                            onClicked: {
                                                if (parent.modelData.ilk)
                                                    kok.d.kategoriler.yukari(katSatir.index)
                                                else
                                                    kok.d.kategoriler.asagi(katSatir.index)
                                                kok.odakla()
                                            }
                                        }
                                    }
                                }
                            }
                        }
                    }
                    KirmiziDugme {
                        etiket: Arayuz.dil("Sıfırla")
                        boyut: 15 * kok.s
                        onTiklandi: { kok.d.kategoriler.sifirla(); kok.odakla() }
                    }
                }

                // Player
                Flickable {
                    contentHeight: oynaticiSutun.implicitHeight
                    clip: true
                    ColumnLayout {
                        id: oynaticiSutun
                        width: parent.width
                        spacing: 8 * kok.s
                        readonly property var o: kok.d.oynatici
                        Baslik { text: Arayuz.dil("Oynatıcı") }
                        Aciklama { text: Arayuz.dil("Değişiklikler bir sonraki açılan kanal / filmde geçerli olur.") }
                        AltBaslik { text: Arayuz.dil("Canlı yayın biçimi") }
                        Secenekler { secenekler: oynaticiSutun.o.bicimler; secili: oynaticiSutun.o.bicim; onSecildi: (d) => oynaticiSutun.o.bicimSec(d) }
                        Aciklama { text: Arayuz.dil("Kanallar donuyor ya da açılmıyorsa diğer biçimi deneyin.") }
                        AltBaslik { text: Arayuz.dil("Görüntü oranı") }
                        Secenekler { secenekler: oynaticiSutun.o.oranlar; secili: oynaticiSutun.o.oran; onSecildi: (d) => oynaticiSutun.o.oranSec(d) }
                        Aciklama { text: Arayuz.dil("İzlerken O tuşuyla da değiştirilir.") }
                        AltBaslik { text: Arayuz.dil("Tampon") }
                        Secenekler { secenekler: oynaticiSutun.o.tamponlar; secili: oynaticiSutun.o.tampon; onSecildi: (d) => oynaticiSutun.o.tamponSec(d) }
                        Aciklama { text: Arayuz.dil("Bağlantı yavaşsa ve görüntü takılıyorsa yükseltin (daha çok bellek kullanır).") }
                        Anahtar {
                            baslik: Arayuz.dil("Donanım hızlandırma")
                            altBaslik: Arayuz.dil("Ekran kartıyla çözme. Siyah ekran, yeşil görüntü ya da takılma olursa kapatın.")
                            acik: oynaticiSutun.o.donanim
                            onDegistirildi: (a) => oynaticiSutun.o.donanimSec(a)
                        }
                    }
                }

                // Parental lock
                ColumnLayout {
                    id: ebeveynSutun
                    spacing: 10 * kok.s
                    readonly property var e: kok.d.ebeveyn
                    Baslik { text: Arayuz.dil("Ebeveyn kilidi") }
                    Text {
                        text: ebeveynSutun.e.sifreDurumu
                        textFormat: Text.PlainText
                        color: "white"
                        font.family: Tema.yazitipi
                        font.pixelSize: 17 * kok.s
                    }
                    Aciklama { text: Arayuz.dil("Şifre varsa Ayarlar açılırken ve yetişkin içerik açılırken sorulur.") }
                    Row {
                        spacing: 12 * kok.s
                        KirmiziDugme {
                            etiket: ebeveynSutun.e.sifreVar ? Arayuz.dil("Şifreyi değiştir") : Arayuz.dil("Şifre belirle")
                            boyut: 15 * kok.s
                            onTiklandi: { ebeveynSutun.e.sifreBelirle() }
                        }
                        KirmiziDugme {
                            visible: ebeveynSutun.e.sifreVar
                            etiket: Arayuz.dil("Şifreyi kaldır")
                            boyut: 15 * kok.s
                            onTiklandi: { ebeveynSutun.e.sifreKaldir() }
                        }
                    }
                    Anahtar {
                        Layout.topMargin: 16 * kok.s
                        baslik: Arayuz.dil("Yetişkin içeriği göster")
                        altBaslik: Arayuz.dil("Kapalıyken adında XXX / 18+ / Adult / Yetişkin geçen kategoriler Kanallar, Film, Dizi ve Radyo'da gizlenir.")
                        acik: ebeveynSutun.e.yetiskin
                        onDegistirildi: (a) => ebeveynSutun.e.yetiskinSec(a)
                    }
                    Item { Layout.fillHeight: true }
                }

                // General
                ColumnLayout {
                    id: genelSutun
                    spacing: 8 * kok.s
                    readonly property var g: kok.d.genel
                    Baslik { text: Arayuz.dil("Genel") }
                    AltBaslik { text: genelSutun.g.dilBasligi }
                    Secenekler { secenekler: genelSutun.g.diller; secili: genelSutun.g.arayuzDili; onSecildi: (d) => genelSutun.g.dilSec(d) }
                    AltBaslik { text: Arayuz.dil("Resim önbelleği") }
                    Aciklama { text: Arayuz.dil("Afiş ve logolar yanlış / eski görünüyorsa temizleyin.") }
                    KirmiziDugme {
                        etiket: Arayuz.dil("Önbelleği temizle")
                        boyut: 15 * kok.s
                        onTiklandi: { genelSutun.g.onbellegiTemizle() }
                    }
                    AltBaslik { text: Arayuz.dil("Liste düzeni") }
                    Aciklama { text: Arayuz.dil("Kategori ve kanal sırası, gizlenen / silinen kanallar ve favoriler ilk haline döner.") }
                    KirmiziDugme {
                        etiket: Arayuz.dil("Düzeni sıfırla")
                        boyut: 15 * kok.s
                        onTiklandi: { genelSutun.g.duzeniSifirla() }
                    }
                    Item { Layout.fillHeight: true }
                }

                // Update
                GuncellePaneli {
                    // Made when the tab is first shown: making it starts a check.
                    denetci: kok.d.sekme === 5 ? kok.d.guncelle : null
                    olcek: kok.s
                }
            }
        }
    }
}
