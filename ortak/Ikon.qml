pragma ComponentBehavior: Bound
import QtQuick

// The player's icons, drawn rather than taken from a font, so they look the
// same on every machine: "liste", "onceki", "oynat", "duraklat", "sonraki",
// "degistir", "rehber", "ses", "sessiz", "kucult", "tamEkran", "geri10",
// "ileri10", "altyazi", "posta" (the envelope of an operator message) and
// "uyari" (a warning triangle: something the program could not do).
Canvas {
    id: kok
    property string ad
    property color renk: "white"
    implicitWidth: 20
    implicitHeight: 20
    onAdChanged: requestPaint()
    onRenkChanged: requestPaint()

    onPaint: {
        const c = getContext("2d")
        const w = width, h = height
        c.reset()
        c.fillStyle = renk
        c.strokeStyle = renk
        c.lineWidth = Math.max(1.5, w / 10)
        c.lineCap = "round"
        c.lineJoin = "round"
        const ucgen = (x0, x1) => {      // a triangle pointing from x0 towards x1
            c.beginPath()
            c.moveTo(x0 * w, 0.18 * h)
            c.lineTo(x1 * w, 0.5 * h)
            c.lineTo(x0 * w, 0.82 * h)
            c.closePath()
            c.fill()
        }
        const cubuk = (x, g) => c.fillRect(x * w, 0.18 * h, g * w, 0.64 * h)
        const hoparlor = () => {
            c.beginPath()
            c.moveTo(0.08 * w, 0.36 * h)
            c.lineTo(0.26 * w, 0.36 * h)
            c.lineTo(0.48 * w, 0.16 * h)
            c.lineTo(0.48 * w, 0.84 * h)
            c.lineTo(0.26 * w, 0.64 * h)
            c.lineTo(0.08 * w, 0.64 * h)
            c.closePath()
            c.fill()
        }
        const cizgi = (x0, y0, x1, y1) => {
            c.beginPath()
            c.moveTo(x0 * w, y0 * h)
            c.lineTo(x1 * w, y1 * h)
            c.stroke()
        }
        switch (ad) {
        case "liste":
            for (const y of [0.25, 0.5, 0.75])
                cizgi(0.15, y, 0.85, y)
            break
        case "oynat":
            ucgen(0.25, 0.82)
            break
        case "duraklat":
            cubuk(0.24, 0.17)
            cubuk(0.59, 0.17)
            break
        case "onceki":
            cubuk(0.16, 0.12)
            ucgen(0.84, 0.3)
            break
        case "sonraki":
            ucgen(0.16, 0.7)
            cubuk(0.72, 0.12)
            break
        case "degistir":
            cizgi(0.15, 0.35, 0.85, 0.35)
            cizgi(0.65, 0.18, 0.85, 0.35)
            cizgi(0.85, 0.65, 0.15, 0.65)
            cizgi(0.35, 0.82, 0.15, 0.65)
            break
        case "rehber":
            c.strokeRect(0.14 * w, 0.14 * h, 0.72 * w, 0.72 * h)
            cizgi(0.3, 0.38, 0.7, 0.38)
            cizgi(0.3, 0.62, 0.7, 0.62)
            break
        case "ses":
            hoparlor()
            c.beginPath()
            c.arc(0.5 * w, 0.5 * h, 0.2 * w, -Math.PI / 4, Math.PI / 4)
            c.stroke()
            c.beginPath()
            c.arc(0.5 * w, 0.5 * h, 0.36 * w, -Math.PI / 4, Math.PI / 4)
            c.stroke()
            break
        case "sessiz":
            hoparlor()
            cizgi(0.62, 0.36, 0.9, 0.64)
            cizgi(0.9, 0.36, 0.62, 0.64)
            break
        case "posta":
            c.strokeRect(0.1 * w, 0.22 * h, 0.8 * w, 0.56 * h)
            cizgi(0.1, 0.22, 0.5, 0.55)
            cizgi(0.9, 0.22, 0.5, 0.55)
            break
        case "uyari":
            c.beginPath()
            c.moveTo(0.5 * w, 0.1 * h)
            c.lineTo(0.92 * w, 0.88 * h)
            c.lineTo(0.08 * w, 0.88 * h)
            c.closePath()
            c.stroke()
            cizgi(0.5, 0.38, 0.5, 0.6)
            cizgi(0.5, 0.74, 0.5, 0.75)
            break
        case "tamEkran":
            for (const [x, y, dx, dy] of [[0.15, 0.15, 1, 1], [0.85, 0.15, -1, 1], [0.15, 0.85, 1, -1], [0.85, 0.85, -1, -1]]) {
                cizgi(x, y, x + dx * 0.25, y)
                cizgi(x, y, x, y + dy * 0.25)
            }
            break
        case "geri10":
        case "ileri10": {
            // A circular arrow around the number of seconds.
            const ileri = ad === "ileri10"
            c.beginPath()
            c.arc(0.5 * w, 0.52 * h, 0.38 * w, ileri ? -Math.PI * 0.4 : Math.PI * 1.4,
                  ileri ? Math.PI * 1.25 : -Math.PI * 0.25, ileri)
            c.stroke()
            const ux = ileri ? 0.62 : 0.38, uy = 0.14
            c.beginPath()
            c.moveTo(ux * w, (uy - 0.1) * h)
            c.lineTo((ileri ? ux + 0.13 : ux - 0.13) * w, uy * h)
            c.lineTo(ux * w, (uy + 0.12) * h)
            c.closePath()
            c.fill()
            c.font = "bold " + Math.round(0.34 * h) + "px sans-serif"
            c.textAlign = "center"
            c.textBaseline = "middle"
            c.fillText("10", 0.5 * w, 0.55 * h)
            break
        }
        case "altyazi":
            c.strokeRect(0.1 * w, 0.2 * h, 0.8 * w, 0.6 * h)
            cizgi(0.25, 0.58, 0.45, 0.58)
            cizgi(0.55, 0.58, 0.75, 0.58)
            cizgi(0.25, 0.42, 0.6, 0.42)
            break
        case "kucult":
            for (const [x, y, dx, dy] of [[0.4, 0.4, -1, -1], [0.6, 0.4, 1, -1], [0.4, 0.6, -1, 1], [0.6, 0.6, 1, 1]]) {
                cizgi(x, y, x + dx * 0.25, y + dy * 0.25)
                cizgi(x, y, x + dx * 0.14, y)
                cizgi(x, y, x, y + dy * 0.14)
            }
            break
        }
    }
}
