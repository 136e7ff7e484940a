pragma ComponentBehavior: Bound
import QtQuick
import QtQuick.Controls.Basic
import Tovarin
import Tovarin.Denetciler as Denetci

// The password prompt: digits only (the controller filters), shown as dots.
DiyalogCercevesi {
    id: kok
    readonly property Denetci.SifreDiyalogu d: denetci as Denetci.SifreDiyalogu
    genislik: 300

    component SifreAlani: TextField {
        id: alan
        property int no
        width: parent.width
        echoMode: TextInput.Password
        passwordCharacter: "•"
        inputMethodHints: Qt.ImhDigitsOnly
        color: "white"
        font.family: Tema.yazitipi
        font.pixelSize: 18
        background: Rectangle {
            color: "#1E1E1E"
            radius: 6
            border.color: alan.activeFocus ? Tema.vurgu : Qt.rgba(1, 1, 1, 0.2)
        }
        onTextEdited: kok.d.yaz(no, text)
        onAccepted: kok.d.tamam()
    }

    Column {
        x: 20
        y: 20
        width: kok.genislik - 40
        spacing: 12
        Text {
            width: parent.width
            text: kok.d.baslik
            textFormat: Text.PlainText
            wrapMode: Text.Wrap
            color: "white"
            font.family: Tema.yazitipi
            font.bold: true
            font.pixelSize: 18
        }
        SifreAlani {
            id: birinci
            no: 0
            focus: true
            placeholderText: Arayuz.dil("Şifre")
            text: kok.d.alan1
            KeyNavigation.down: kok.d.tekrar ? ikinci : tamam
        }
        SifreAlani {
            id: ikinci
            no: 1
            visible: kok.d.tekrar
            placeholderText: Arayuz.dil("Şifre (tekrar)")
            text: kok.d.alan2
            KeyNavigation.down: tamam
        }
        Text {
            visible: text !== ""
            text: kok.d.hata
            textFormat: Text.PlainText
            color: Tema.hata
            font.family: Tema.yazitipi
            font.pixelSize: 14
        }
        Row {
            anchors.right: parent.right
            spacing: 12
            KirmiziDugme {
                etiket: Arayuz.dil("Vazgeç")
                boyut: 15
                onTiklandi: { kok.d.vazgec() }
            }
            KirmiziDugme {
                id: tamam
                etiket: Arayuz.dil("Tamam")
                boyut: 15
                onTiklandi: { kok.d.tamam() }
            }
        }
    }
}
