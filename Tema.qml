pragma ComponentBehavior: Bound
pragma Singleton
import QtQuick

// The look of every screen: a dark TV interface with one green accent that
// marks the focused or hovered control.
QtObject {
    readonly property string yazitipi: "Zelvor"
    readonly property color arkaPlan: "black"
    readonly property color vurgu: "#22A05A"
    readonly property color vurguKoyu: "#1A7C46"
    readonly property color vurguUzeri: "black"
    readonly property color hata: "#CF6679"
    readonly property color yuzey: "#121212"
    readonly property color yuzeyUzeri: "white"
    readonly property color menu: "#2B2B2B"
    readonly property int menuYazi: 15
    readonly property int ipucuGecikmesi: 600
    readonly property color bildirimKutusu: Qt.rgba(0x28 / 255, 0x28 / 255, 0x28 / 255, 0.95)
    readonly property color gri: "#9E9E9E"
    readonly property color yildiz: "#FFC107"
    readonly property int vurguSuresi: 120

    // Scale factor of a full-window screen: width / 1280 within its limits.
    function olcek(genislik, enAz, enCok) {
        return Math.max(enAz, Math.min(enCok, genislik / 1280))
    }
}
