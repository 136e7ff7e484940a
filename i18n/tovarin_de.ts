<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="de" sourcelanguage="tr">
<context>
    <name>Tovarin</name>
    <message>
        <source>   ✓ izlendi</source>
        <translation>   ✓ gesehen</translation>
    </message>
    <message>
        <source>&quot;{0}&quot; bulunamadı</source>
        <translation>„{0}“ nicht gefunden</translation>
    </message>
    <message>
        <source>10 sn geri (←)</source>
        <translation>10 s zurück (←)</translation>
    </message>
    <message>
        <source>10 sn ileri (→)</source>
        <translation>10 s vor (→)</translation>
    </message>
    <message>
        <source>ALTYAZI</source>
        <translation>UNTERTITEL</translation>
    </message>
    <message>
        <source>Abonelik pasif. Yöneticinize başvurun.</source>
        <translation>Abonnement inaktiv. Wenden Sie sich an Ihren Administrator.</translation>
    </message>
    <message>
        <source>Afiş ve logolar yanlış / eski görünüyorsa temizleyin.</source>
        <translation>Leeren Sie ihn, wenn Poster und Logos falsch / veraltet aussehen.</translation>
    </message>
    <message>
        <source>Almanca</source>
        <translation>Deutsch</translation>
    </message>
    <message>
        <source>Ana Menü</source>
        <translation>Hauptmenü</translation>
    </message>
    <message>
        <source>Ara</source>
        <translation>Suchen</translation>
    </message>
    <message>
        <source>Aralık</source>
        <translation>Dezember</translation>
    </message>
    <message>
        <source>Arapça</source>
        <translation>Arabisch</translation>
    </message>
    <message>
        <source>Ayarlar</source>
        <translation>Einstellungen</translation>
    </message>
    <message>
        <source>Ayarlar şifresi</source>
        <translation>Einstellungspasswort</translation>
    </message>
    <message>
        <source>Ayarlar şifresi kaldırıldı</source>
        <translation>Einstellungspasswort entfernt</translation>
    </message>
    <message>
        <source>Ayarlar şifresi kaydedildi</source>
        <translation>Einstellungspasswort gespeichert</translation>
    </message>
    <message>
        <source>Ayarlar şifresi: {0}</source>
        <translation>Einstellungspasswort: {0}</translation>
    </message>
    <message>
        <source>Ağustos</source>
        <translation>August</translation>
    </message>
    <message>
        <source>Bağlantı koptu, yeniden bağlanıyor…</source>
        <translation>Verbindung unterbrochen, neuer Verbindungsversuch…</translation>
    </message>
    <message>
        <source>Bağlantı yavaşsa ve görüntü takılıyorsa yükseltin (daha çok bellek kullanır).</source>
        <translation>Erhöhen Sie ihn, wenn die Verbindung langsam ist und das Bild ruckelt (braucht mehr Speicher).</translation>
    </message>
    <message>
        <source>Bağlantı yenileniyor…</source>
        <translation>Verbindung wird erneuert…</translation>
    </message>
    <message>
        <source>Bağlanılıyor…</source>
        <translation>Verbindung wird hergestellt…</translation>
    </message>
    <message>
        <source>Bağlanıyor…</source>
        <translation>Verbindung wird hergestellt…</translation>
    </message>
    <message>
        <source>Baştan izle</source>
        <translation>Von Anfang an ansehen</translation>
    </message>
    <message>
        <source>Beklenmeyen yanıt: {0}</source>
        <translation>Unerwartete Antwort: {0}</translation>
    </message>
    <message>
        <source>Bir istasyon seçin</source>
        <translation>Wählen Sie einen Sender</translation>
    </message>
    <message>
        <source>Bitiş Tarihi:</source>
        <translation>Ablaufdatum:</translation>
    </message>
    <message>
        <source>Bitiş: </source>
        <translation>Läuft ab: </translation>
    </message>
    <message>
        <source>Bitiş: {0}/{1}/{2}
{3}</source>
        <translation>Läuft ab: {0}/{1}/{2}
{3}</translation>
    </message>
    <message>
        <source>Bitti</source>
        <translation>Beendet</translation>
    </message>
    <message>
        <source>Bu adla kanal bulunamadı</source>
        <translation>Kein Sender mit diesem Namen gefunden</translation>
    </message>
    <message>
        <source>Bu dizide bölüm yok</source>
        <translation>Diese Serie hat keine Folgen</translation>
    </message>
    <message>
        <source>Bu hesapta radyo istasyonu yok</source>
        <translation>Dieses Konto hat keine Radiosender</translation>
    </message>
    <message>
        <source>Bu kanal için yayın akışı bilgisi yok.</source>
        <translation>Keine Programminformationen für diesen Sender.</translation>
    </message>
    <message>
        <source>Bu kanalda tek ses dili var</source>
        <translation>Dieser Sender hat nur eine Audiosprache</translation>
    </message>
    <message>
        <source>Bu kategoride istasyon yok</source>
        <translation>Keine Sender in dieser Kategorie</translation>
    </message>
    <message>
        <source>Bu kategoride içerik yok</source>
        <translation>Keine Inhalte in dieser Kategorie</translation>
    </message>
    <message>
        <source>Bu kategoride kanal yok</source>
        <translation>Keine Sender in dieser Kategorie</translation>
    </message>
    <message>
        <source>Bugün</source>
        <translation>Heute</translation>
    </message>
    <message>
        <source>Bulgarca</source>
        <translation>Bulgarisch</translation>
    </message>
    <message>
        <source>Bölümler yüklenemedi</source>
        <translation>Folgen konnten nicht geladen werden</translation>
    </message>
    <message>
        <source>Canlı yayın biçimi</source>
        <translation>Live-Stream-Format</translation>
    </message>
    <message>
        <source>Cihaz kayıtlı ama yayın kaynağı atanmamış.</source>
        <translation>Das Gerät ist registriert, aber ihm ist keine Streamquelle zugewiesen.</translation>
    </message>
    <message>
        <source>Cihaz kayıtlı değil ya da KEY eşleşmiyor. MAC + KEY&apos;i panele girin.</source>
        <translation>Das Gerät ist nicht registriert oder der KEY stimmt nicht. Geben Sie MAC + KEY im Panel ein.</translation>
    </message>
    <message>
        <source>Cuma</source>
        <translation>Freitag</translation>
    </message>
    <message>
        <source>Cumartesi</source>
        <translation>Samstag</translation>
    </message>
    <message>
        <source>Deneme:</source>
        <translation>Testzugang:</translation>
    </message>
    <message>
        <source>Denetlenemedi: güncelleme sunucusuna ulaşılamadı.</source>
        <translation>Prüfung fehlgeschlagen: Update-Server nicht erreichbar.</translation>
    </message>
    <message>
        <source>Denetleniyor…</source>
        <translation>Wird geprüft…</translation>
    </message>
    <message>
        <source>Devam</source>
        <translation>Fortgesetzt</translation>
    </message>
    <message>
        <source>Değişiklikler bir sonraki açılan kanal / filmde geçerli olur.</source>
        <translation>Änderungen gelten ab dem nächsten geöffneten Sender / Film.</translation>
    </message>
    <message>
        <source>Dil</source>
        <translation>Audio</translation>
    </message>
    <message>
        <source>Dizi ara  (Ctrl+F)</source>
        <translation>Serie suchen  (Strg+F)</translation>
    </message>
    <message>
        <source>Dizi bulunamadı</source>
        <translation>Keine Serie gefunden</translation>
    </message>
    <message>
        <source>Diziler</source>
        <translation>Serien</translation>
    </message>
    <message>
        <source>Doldur (kırp)</source>
        <translation>Füllen (beschneiden)</translation>
    </message>
    <message>
        <source>Donanım hızlandırma</source>
        <translation>Hardwarebeschleunigung</translation>
    </message>
    <message>
        <source>Duraklat (Space)</source>
        <translation>Pause (Leertaste)</translation>
    </message>
    <message>
        <source>Duraklatıldı</source>
        <translation>Pausiert</translation>
    </message>
    <message>
        <source>Düzen sıfırlandı</source>
        <translation>Anordnung zurückgesetzt</translation>
    </message>
    <message>
        <source>Düzeni sıfırla</source>
        <translation>Anordnung zurücksetzen</translation>
    </message>
    <message>
        <source>Düşük</source>
        <translation>Niedrig</translation>
    </message>
    <message>
        <source>Ebeveyn kilidi</source>
        <translation>Kindersicherung</translation>
    </message>
    <message>
        <source>Ekim</source>
        <translation>Oktober</translation>
    </message>
    <message>
        <source>Ekran kartıyla çözme. Siyah ekran, yeşil görüntü ya da takılma olursa kapatın.</source>
        <translation>Dekodierung über die Grafikkarte. Bei schwarzem Bildschirm, grünem Bild oder Ruckeln ausschalten.</translation>
    </message>
    <message>
        <source>Ekrana yay</source>
        <translation>Auf Bildschirm strecken</translation>
    </message>
    <message>
        <source>En az 4 hane</source>
        <translation>Mindestens 4 Ziffern</translation>
    </message>
    <message>
        <source>Enter ya da tıklayarak çalın</source>
        <translation>Mit Enter oder Klick abspielen</translation>
    </message>
    <message>
        <source>Evet</source>
        <translation>Ja</translation>
    </message>
    <message>
        <source>Eylül</source>
        <translation>September</translation>
    </message>
    <message>
        <source>Favori</source>
        <translation>Favorit</translation>
    </message>
    <message>
        <source>Favori kanal yok. Kanala sağ tıklayıp &quot;Favorilere ekle&quot; deyin.</source>
        <translation>Keine Lieblingssender. Klicken Sie mit der rechten Maustaste auf einen Sender und wählen Sie „Zu den Favoriten hinzufügen“.</translation>
    </message>
    <message>
        <source>Favori liste</source>
        <translation>Favoritenliste</translation>
    </message>
    <message>
        <source>Favoriler</source>
        <translation>Favoriten</translation>
    </message>
    <message>
        <source>Favoriler gizlenemez</source>
        <translation>Favoriten können nicht ausgeblendet werden</translation>
    </message>
    <message>
        <source>Favorilerden çıkarıldı</source>
        <translation>Aus den Favoriten entfernt</translation>
    </message>
    <message>
        <source>Favorilere eklendi</source>
        <translation>Zu den Favoriten hinzugefügt</translation>
    </message>
    <message>
        <source>Film ara  (Ctrl+F)</source>
        <translation>Film suchen  (Strg+F)</translation>
    </message>
    <message>
        <source>Film bulunamadı</source>
        <translation>Kein Film gefunden</translation>
    </message>
    <message>
        <source>Filmler</source>
        <translation>Filme</translation>
    </message>
    <message>
        <source>Fransızca</source>
        <translation>Französisch</translation>
    </message>
    <message>
        <source>Genel</source>
        <translation>Allgemein</translation>
    </message>
    <message>
        <source>Geri</source>
        <translation>Zurück</translation>
    </message>
    <message>
        <source>Geri (Esc)</source>
        <translation>Zurück (Esc)</translation>
    </message>
    <message>
        <source>Geri getirildi</source>
        <translation>Wiederhergestellt</translation>
    </message>
    <message>
        <source>Gizlendi (Ayarlar → Kategoriler)</source>
        <translation>Ausgeblendet (Einstellungen → Kategorien)</translation>
    </message>
    <message>
        <source>GÜNCELLE</source>
        <translation>UPDATE</translation>
    </message>
    <message>
        <source>Görüntü oranı</source>
        <translation>Seitenverhältnis</translation>
    </message>
    <message>
        <source>Görüntü: {0}</source>
        <translation>Bild: {0}</translation>
    </message>
    <message>
        <source>Güncelle</source>
        <translation>Update</translation>
    </message>
    <message>
        <source>Güncelleme</source>
        <translation>Update</translation>
    </message>
    <message>
        <source>Güncelleme sunucusuna ulaşılamadı ({0})</source>
        <translation>Update-Server nicht erreichbar ({0})</translation>
    </message>
    <message>
        <source>Güncellemeleri denetle</source>
        <translation>Nach Updates suchen</translation>
    </message>
    <message>
        <source>HIZ</source>
        <translation>GESCHWINDIGKEIT</translation>
    </message>
    <message>
        <source>Hayır</source>
        <translation>Nein</translation>
    </message>
    <message>
        <source>Haziran</source>
        <translation>Juni</translation>
    </message>
    <message>
        <source>Henüz kanal izlenmedi</source>
        <translation>Noch keine Sender angesehen</translation>
    </message>
    <message>
        <source>Hesap</source>
        <translation>Konto</translation>
    </message>
    <message>
        <source>Hesap İsmi:</source>
        <translation>Kontoname:</translation>
    </message>
    <message>
        <source>Hız: {0}</source>
        <translation>Geschwindigkeit: {0}</translation>
    </message>
    <message>
        <source>Kanal adı ara…</source>
        <translation>Sendernamen suchen…</translation>
    </message>
    <message>
        <source>Kanal ara…</source>
        <translation>Sender suchen…</translation>
    </message>
    <message>
        <source>Kanal sırası, silinen kanallar ve favoriler sıfırlansın mı?</source>
        <translation>Senderreihenfolge, gelöschte Sender und Favoriten zurücksetzen?</translation>
    </message>
    <message>
        <source>Kanal: {0}</source>
        <translation>Sender: {0}</translation>
    </message>
    <message>
        <source>Kanallar</source>
        <translation>Sender</translation>
    </message>
    <message>
        <source>Kanallar donuyor ya da açılmıyorsa diğer biçimi deneyin.</source>
        <translation>Wenn Sender einfrieren oder nicht starten, versuchen Sie das andere Format.</translation>
    </message>
    <message>
        <source>Kapalıyken adında XXX / 18+ / Adult / Yetişkin geçen kategoriler Kanallar, Film, Dizi ve Radyo&apos;da gizlenir.</source>
        <translation>Wenn aus, werden Kategorien, deren Name XXX / 18+ / Adult / Yetişkin enthält, in Sender, Filme, Serien und Radio ausgeblendet.</translation>
    </message>
    <message>
        <source>Kapat</source>
        <translation>Schließen</translation>
    </message>
    <message>
        <source>Kapat (Esc)</source>
        <translation>Schließen (Esc)</translation>
    </message>
    <message>
        <source>Kasım</source>
        <translation>November</translation>
    </message>
    <message>
        <source>Kategori ve kanal sırası, gizlenen / silinen kanallar ve favoriler ilk haline döner.</source>
        <translation>Kategorie- und Senderreihenfolge, ausgeblendete / gelöschte Sender und Favoriten werden auf den Ausgangszustand zurückgesetzt.</translation>
    </message>
    <message>
        <source>Kategori: [{0}/{1}]</source>
        <translation>Kategorie: [{0}/{1}]</translation>
    </message>
    <message>
        <source>Kategoriler</source>
        <translation>Kategorien</translation>
    </message>
    <message>
        <source>Kategoriye tıklayınca gösterilir / gizlenir. ▲ ▼ ile ya da sürükleyerek sırasını değiştirin.</source>
        <translation>Klicken Sie auf eine Kategorie, um sie ein- / auszublenden. Reihenfolge mit ▲ ▼ oder per Ziehen ändern.</translation>
    </message>
    <message>
        <source>Kategoriyi gizle</source>
        <translation>Kategorie ausblenden</translation>
    </message>
    <message>
        <source>Kurulu sürüm: {0}</source>
        <translation>Installierte Version: {0}</translation>
    </message>
    <message>
        <source>Liste</source>
        <translation>Liste</translation>
    </message>
    <message>
        <source>Liste (Enter)</source>
        <translation>Liste (Enter)</translation>
    </message>
    <message>
        <source>Liste düzeni</source>
        <translation>Listenanordnung</translation>
    </message>
    <message>
        <source>Liste yüklenemedi</source>
        <translation>Liste konnte nicht geladen werden</translation>
    </message>
    <message>
        <source>Lütfen bekleyin, içerik yükleniyor…</source>
        <translation>Bitte warten, Inhalte werden geladen…</translation>
    </message>
    <message>
        <source>MAC Adresi:</source>
        <translation>MAC-Adresse:</translation>
    </message>
    <message>
        <source>MPEG-TS (önerilen)</source>
        <translation>MPEG-TS (empfohlen)</translation>
    </message>
    <message>
        <source>Mart</source>
        <translation>März</translation>
    </message>
    <message>
        <source>Mayıs</source>
        <translation>Mai</translation>
    </message>
    <message>
        <source>Mesaj</source>
        <translation>Nachricht</translation>
    </message>
    <message>
        <source>Mevcut şifre</source>
        <translation>Aktuelles Passwort</translation>
    </message>
    <message>
        <source>Nisan</source>
        <translation>April</translation>
    </message>
    <message>
        <source>Normal</source>
        <translation>Normal</translation>
    </message>
    <message>
        <source>OKUDUM</source>
        <translation>GELESEN</translation>
    </message>
    <message>
        <source>Ocak</source>
        <translation>Januar</translation>
    </message>
    <message>
        <source>Oynat (Space)</source>
        <translation>Wiedergabe (Leertaste)</translation>
    </message>
    <message>
        <source>Oynat / Duraklat (Space)</source>
        <translation>Wiedergabe / Pause (Leertaste)</translation>
    </message>
    <message>
        <source>Oynatma hızı (, ve . tuşları, 0 = normal)</source>
        <translation>Wiedergabegeschwindigkeit (Tasten , und ., 0 = normal)</translation>
    </message>
    <message>
        <source>Oynatıcı</source>
        <translation>Player</translation>
    </message>
    <message>
        <source>Oyuncular</source>
        <translation>Besetzung</translation>
    </message>
    <message>
        <source>Pazar</source>
        <translation>Sonntag</translation>
    </message>
    <message>
        <source>Pazartesi</source>
        <translation>Montag</translation>
    </message>
    <message>
        <source>Perşembe</source>
        <translation>Donnerstag</translation>
    </message>
    <message>
        <source>Program bilgisi yok</source>
        <translation>Keine Sendungsinformationen</translation>
    </message>
    <message>
        <source>Radyo</source>
        <translation>Radio</translation>
    </message>
    <message>
        <source>Resim önbelleği</source>
        <translation>Bild-Cache</translation>
    </message>
    <message>
        <source>Rusça</source>
        <translation>Russisch</translation>
    </message>
    <message>
        <source>SES</source>
        <translation>AUDIO</translation>
    </message>
    <message>
        <source>Salı</source>
        <translation>Dienstag</translation>
    </message>
    <message>
        <source>Ses açık</source>
        <translation>Ton an</translation>
    </message>
    <message>
        <source>Ses kapalı</source>
        <translation>Ton aus</translation>
    </message>
    <message>
        <source>Ses ve altyazı</source>
        <translation>Audio und Untertitel</translation>
    </message>
    <message>
        <source>Ses: {0}</source>
        <translation>Audio: {0}</translation>
    </message>
    <message>
        <source>Sessiz (M)</source>
        <translation>Stumm (M)</translation>
    </message>
    <message>
        <source>Silinen kanalları geri getir ({0})</source>
        <translation>Gelöschte Sender wiederherstellen ({0})</translation>
    </message>
    <message>
        <source>Son izlenenlerden çıkarıldı</source>
        <translation>Aus „Zuletzt gesehen“ entfernt</translation>
    </message>
    <message>
        <source>Son İzlenen Kanallar</source>
        <translation>Zuletzt gesehene Sender</translation>
    </message>
    <message>
        <source>Son İzlenenler</source>
        <translation>Zuletzt gesehen</translation>
    </message>
    <message>
        <source>Sonra </source>
        <translation>Danach </translation>
    </message>
    <message>
        <source>Sonraki (PgDn)</source>
        <translation>Nächster (Bild↓)</translation>
    </message>
    <message>
        <source>Sonraki bölüm</source>
        <translation>Nächste Folge</translation>
    </message>
    <message>
        <source>Sonraki bölüm (N)</source>
        <translation>Nächste Folge (N)</translation>
    </message>
    <message>
        <source>Sonraki kanal (PgDn)</source>
        <translation>Nächster Sender (Bild↓)</translation>
    </message>
    <message>
        <source>Sunucuya bağlanılamadı. İnternet bağlantınızı kontrol edin.</source>
        <translation>Keine Verbindung zum Server. Prüfen Sie Ihre Internetverbindung.</translation>
    </message>
    <message>
        <source>Sıfırla</source>
        <translation>Zurücksetzen</translation>
    </message>
    <message>
        <source>Sıfırlandı</source>
        <translation>Zurückgesetzt</translation>
    </message>
    <message>
        <source>Sıra sıfırlandı</source>
        <translation>Reihenfolge zurückgesetzt</translation>
    </message>
    <message>
        <source>Sığdır (oranı koru)</source>
        <translation>Einpassen (Seitenverhältnis beibehalten)</translation>
    </message>
    <message>
        <source>Tam ekran (F)</source>
        <translation>Vollbild (F)</translation>
    </message>
    <message>
        <source>Tam ekrandan çık (F)</source>
        <translation>Vollbild beenden (F)</translation>
    </message>
    <message>
        <source>Tamam</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Tampon</source>
        <translation>Puffer</translation>
    </message>
    <message>
        <source>Tek ses</source>
        <translation>Einzige Tonspur</translation>
    </message>
    <message>
        <source>Tekrar dene</source>
        <translation>Erneut versuchen</translation>
    </message>
    <message>
        <source>Temizle</source>
        <translation>Löschen</translation>
    </message>
    <message>
        <source>Temmuz</source>
        <translation>Juli</translation>
    </message>
    <message>
        <source>Tüm kategorileri düzenle…</source>
        <translation>Alle Kategorien bearbeiten…</translation>
    </message>
    <message>
        <source>Tümü</source>
        <translation>Alle</translation>
    </message>
    <message>
        <source>Türkçe</source>
        <translation>Türkisch</translation>
    </message>
    <message>
        <source>Uygulama Bilgisi</source>
        <translation>App-Informationen</translation>
    </message>
    <message>
        <source>Uygulama güncel ({0}).</source>
        <translation>Die App ist aktuell ({0}).</translation>
    </message>
    <message>
        <source>Uygulamadan çıkılsın mı?</source>
        <translation>App beenden?</translation>
    </message>
    <message>
        <source>Vazgeç</source>
        <translation>Abbrechen</translation>
    </message>
    <message>
        <source>Versiyon:</source>
        <translation>Version:</translation>
    </message>
    <message>
        <source>Video açılamadı</source>
        <translation>Video konnte nicht geöffnet werden</translation>
    </message>
    <message>
        <source>YENİLE</source>
        <translation>AKTUALISIEREN</translation>
    </message>
    <message>
        <source>Yarın</source>
        <translation>Morgen</translation>
    </message>
    <message>
        <source>Yayın akışı</source>
        <translation>Programmführer</translation>
    </message>
    <message>
        <source>Yayın akışı (G)</source>
        <translation>Programmführer (G)</translation>
    </message>
    <message>
        <source>Yayın sunucusundan liste alınamadı ({0}).
15 sn sonra yeniden denenecek. Hemen denemek için YENİLE.</source>
        <translation>Liste vom Streaming-Server nicht abrufbar ({0}).
Neuer Versuch in 15 s. AKTUALISIEREN drücken, um es sofort zu versuchen.</translation>
    </message>
    <message>
        <source>Yeni Eklenen Diziler</source>
        <translation>Neu hinzugefügte Serien</translation>
    </message>
    <message>
        <source>Yeni Eklenen Filmler</source>
        <translation>Neu hinzugefügte Filme</translation>
    </message>
    <message>
        <source>Yeni sürüm var: {0}</source>
        <translation>Neue Version verfügbar: {0}</translation>
    </message>
    <message>
        <source>Yeni sıra kaydedildi</source>
        <translation>Neue Reihenfolge gespeichert</translation>
    </message>
    <message>
        <source>Yeni şifre (en az 4 hane)</source>
        <translation>Neues Passwort (mindestens 4 Ziffern)</translation>
    </message>
    <message>
        <source>Yenileniyor…</source>
        <translation>Wird aktualisiert…</translation>
    </message>
    <message>
        <source>Yetişkin içeriği göster</source>
        <translation>Inhalte für Erwachsene anzeigen</translation>
    </message>
    <message>
        <source>Yönetmen</source>
        <translation>Regie</translation>
    </message>
    <message>
        <source>Yüksek</source>
        <translation>Hoch</translation>
    </message>
    <message>
        <source>süresi doldu</source>
        <translation>abgelaufen</translation>
    </message>
    <message>
        <source>var</source>
        <translation>gesetzt</translation>
    </message>
    <message>
        <source>yayın hesabı devre dışı</source>
        <translation>das Stream-Konto ist deaktiviert</translation>
    </message>
    <message>
        <source>yayın hesabı engellenmiş</source>
        <translation>das Stream-Konto ist gesperrt</translation>
    </message>
    <message>
        <source>yayın hesabı kullanılamıyor, durumu: {0}</source>
        <translation>das Stream-Konto ist nicht nutzbar, Status: {0}</translation>
    </message>
    <message>
        <source>yayın hesabı reddedildi: kullanıcı adı ya da şifre geçersiz</source>
        <translation>Stream-Konto abgelehnt: Benutzername oder Passwort ungültig</translation>
    </message>
    <message>
        <source>yayın hesabının süresi dolmuş</source>
        <translation>das Stream-Konto ist abgelaufen</translation>
    </message>
    <message>
        <source>yayın sunucusu liste yerine başka bir yanıt verdi</source>
        <translation>der Streaming-Server hat statt einer Liste etwas anderes gesendet</translation>
    </message>
    <message>
        <source>yayın sunucusu liste yerine hata verdi: {0}</source>
        <translation>der Streaming-Server hat statt einer Liste einen Fehler gesendet: {0}</translation>
    </message>
    <message>
        <source>yok</source>
        <translation>keins</translation>
    </message>
    <message>
        <source>{0} dk</source>
        <translation>{0} Min.</translation>
    </message>
    <message>
        <source>{0} gün kaldı</source>
        <translation>noch {0} Tage</translation>
    </message>
    <message>
        <source>{0} istasyon</source>
        <translation>{0} Sender</translation>
    </message>
    <message>
        <source>{0} sa {1} dk</source>
        <translation>{0} Std. {1} Min.</translation>
    </message>
    <message>
        <source>{0} silindi (kategori menüsünden geri getirilebilir)</source>
        <translation>{0} gelöscht (über das Kategoriemenü wiederherstellbar)</translation>
    </message>
    <message>
        <source>{0}. Bölüm</source>
        <translation>Folge {0}</translation>
    </message>
    <message>
        <source>{0}. Sezon</source>
        <translation>Staffel {0}</translation>
    </message>
    <message>
        <source>{0}. Sezon · {1}. Bölüm{2}</source>
        <translation>Staffel {0} · Folge {1}{2}</translation>
    </message>
    <message>
        <source>{0}Kapalı</source>
        <translation>{0}Aus</translation>
    </message>
    <message>
        <source>{0}Otomatik</source>
        <translation>{0}Automatisch</translation>
    </message>
    <message>
        <source>Çalıyor</source>
        <translation>Läuft</translation>
    </message>
    <message>
        <source>Çarşamba</source>
        <translation>Mittwoch</translation>
    </message>
    <message>
        <source>Çok yüksek</source>
        <translation>Sehr hoch</translation>
    </message>
    <message>
        <source>Çıkış</source>
        <translation>Beenden</translation>
    </message>
    <message>
        <source>Önbellek temizlendi</source>
        <translation>Cache geleert</translation>
    </message>
    <message>
        <source>Önbelleği temizle</source>
        <translation>Cache leeren</translation>
    </message>
    <message>
        <source>Önce bir kanal açın</source>
        <translation>Öffnen Sie zuerst einen Sender</translation>
    </message>
    <message>
        <source>Önceki (PgUp)</source>
        <translation>Vorheriger (Bild↑)</translation>
    </message>
    <message>
        <source>Önceki izlenen kanal (→ / R)</source>
        <translation>Zuvor gesehener Sender (→ / R)</translation>
    </message>
    <message>
        <source>Önceki kanal (PgUp)</source>
        <translation>Vorheriger Sender (Bild↑)</translation>
    </message>
    <message>
        <source>Önceki kanal listede yok</source>
        <translation>Der vorherige Sender ist nicht in der Liste</translation>
    </message>
    <message>
        <source>Önceki kanal yok</source>
        <translation>Kein vorheriger Sender</translation>
    </message>
    <message>
        <source>Üyelik Bilgisi</source>
        <translation>Abonnement-Informationen</translation>
    </message>
    <message>
        <source>İndir ve kur {0}{1}</source>
        <translation>Herunterladen und installieren {0}{1}</translation>
    </message>
    <message>
        <source>İndirildi. Açılan pencerede uygulamayı Programlar&apos;a sürükleyin.</source>
        <translation>Heruntergeladen. Ziehen Sie die App im sich öffnenden Fenster auf „Programme“.</translation>
    </message>
    <message>
        <source>İndirilen dosya bozuk (SHA-256 tutmadı)</source>
        <translation>Die heruntergeladene Datei ist beschädigt (SHA-256 stimmt nicht)</translation>
    </message>
    <message>
        <source>İndiriliyor… %{0}</source>
        <translation>Wird heruntergeladen… {0} %</translation>
    </message>
    <message>
        <source>İndiriliyor… {0} MB</source>
        <translation>Wird heruntergeladen… {0} MB</translation>
    </message>
    <message>
        <source>İngilizce</source>
        <translation>Englisch</translation>
    </message>
    <message>
        <source>İspanyolca</source>
        <translation>Spanisch</translation>
    </message>
    <message>
        <source>İtalyanca</source>
        <translation>Italienisch</translation>
    </message>
    <message>
        <source>İz {0}</source>
        <translation>Spur {0}</translation>
    </message>
    <message>
        <source>İzlemeye Devam Et</source>
        <translation>Weiterschauen</translation>
    </message>
    <message>
        <source>İzlerken O tuşuyla da değiştirilir.</source>
        <translation>Lässt sich beim Ansehen auch mit der Taste O ändern.</translation>
    </message>
    <message>
        <source>İçerik yok</source>
        <translation>Keine Inhalte</translation>
    </message>
    <message>
        <source>Şifre</source>
        <translation>Passwort</translation>
    </message>
    <message>
        <source>Şifre (tekrar)</source>
        <translation>Passwort (wiederholen)</translation>
    </message>
    <message>
        <source>Şifre belirle</source>
        <translation>Passwort festlegen</translation>
    </message>
    <message>
        <source>Şifre varsa Ayarlar açılırken ve yetişkin içerik açılırken sorulur.</source>
        <translation>Falls gesetzt, wird das Passwort beim Öffnen der Einstellungen und von Inhalten für Erwachsene abgefragt.</translation>
    </message>
    <message>
        <source>Şifre yanlış</source>
        <translation>Falsches Passwort</translation>
    </message>
    <message>
        <source>Şifreler aynı değil</source>
        <translation>Die Passwörter stimmen nicht überein</translation>
    </message>
    <message>
        <source>Şifreyi değiştir</source>
        <translation>Passwort ändern</translation>
    </message>
    <message>
        <source>Şifreyi kaldır</source>
        <translation>Passwort entfernen</translation>
    </message>
    <message>
        <source>Şimdi </source>
        <translation>Jetzt </translation>
    </message>
    <message>
        <source>Şubat</source>
        <translation>Februar</translation>
    </message>
    <message>
        <source>← → gün   ↑ ↓ kaydır   Esc kapat</source>
        <translation>← → Tag   ↑ ↓ blättern   Esc schließen</translation>
    </message>
    <message>
        <source>↕  Yukarı / aşağı taşı</source>
        <translation>↕  Nach oben / unten verschieben</translation>
    </message>
    <message>
        <source>↕ {0}   {1} / {2}      ↑ ↓ taşı · Enter bitir</source>
        <translation>↕ {0}   {1} / {2}      ↑ ↓ verschieben · Enter fertig</translation>
    </message>
    <message>
        <source>↺  Baştan izle</source>
        <translation>↺  Von Anfang an ansehen</translation>
    </message>
    <message>
        <source>▶  Devam et  {0}</source>
        <translation>▶  Fortsetzen  {0}</translation>
    </message>
    <message>
        <source>▶  Devam et: S{0} B{1}{2}</source>
        <translation>▶  Fortsetzen: S{0} F{1}{2}</translation>
    </message>
    <message>
        <source>▶  Oynat</source>
        <translation>▶  Abspielen</translation>
    </message>
    <message>
        <source>▶  Sıradaki: S{0} B{1}</source>
        <translation>▶  Nächste: S{0} F{1}</translation>
    </message>
    <message>
        <source>▶  İzle</source>
        <translation>▶  Ansehen</translation>
    </message>
    <message>
        <source>▶  İzle: S{0} B{1}</source>
        <translation>▶  Ansehen: S{0} F{1}</translation>
    </message>
    <message>
        <source>★  Favorilerden çıkar</source>
        <translation>★  Aus den Favoriten entfernen</translation>
    </message>
    <message>
        <source>☆  Favorilere ekle</source>
        <translation>☆  Zu den Favoriten hinzufügen</translation>
    </message>
    <message>
        <source>✕  Favorilerden çıkar</source>
        <translation>✕  Aus den Favoriten entfernen</translation>
    </message>
    <message>
        <source>✕  Kanalı sil</source>
        <translation>✕  Sender löschen</translation>
    </message>
    <message>
        <source>✕  Son izlenenlerden çıkar</source>
        <translation>✕  Aus „Zuletzt gesehen“ entfernen</translation>
    </message>
    <message>
        <source>⟲  Bu kategorinin sırasını sıfırla</source>
        <translation>⟲  Reihenfolge dieser Kategorie zurücksetzen</translation>
    </message>
    <message>
        <source>Güncelleme doğrulanamıyor (SHA-256 verilmedi)</source>
        <translation>Das Update kann nicht geprüft werden (kein SHA-256 angegeben)</translation>
    </message>
    <message>
        <source>Ayar dosyası bozuk</source>
        <translation>Einstellungsdatei beschädigt</translation>
    </message>
    <message>
        <source>Ayarlar kaydedilemiyor</source>
        <translation>Einstellungen können nicht gespeichert werden</translation>
    </message>
    <message>
        <source>Ayar dosyası açılamadı</source>
        <translation>Einstellungsdatei konnte nicht geöffnet werden</translation>
    </message>
    <message>
        <source>Ayarların saklandığı dosya bozuk, ama kenara alınamadı:
{0}
Dosyaya dokunulmadı. Program varsayılan ayarlarla başladı; bu oturumdaki değişiklikler saklanmayacak.</source>
        <translation>Die Datei mit Ihren Einstellungen ist beschädigt, konnte aber nicht beiseitegelegt werden:
{0}
Die Datei wurde nicht verändert. Das Programm wurde mit den Standardeinstellungen gestartet; Änderungen in dieser Sitzung werden nicht gespeichert.</translation>
    </message>
    <message>
        <source>Ayarların saklandığı dosya bozuk bulundu. Silinmedi, şu adla kenara alındı:
{0}
Program varsayılan ayarlarla başladı; bu oturumdaki değişiklikler saklanmayacak.</source>
        <translation>Die Datei mit Ihren Einstellungen war beschädigt. Sie wurde nicht gelöscht, sondern unter diesem Namen beiseitegelegt:
{0}
Das Programm wurde mit den Standardeinstellungen gestartet; Änderungen in dieser Sitzung werden nicht gespeichert.</translation>
    </message>
    <message>
        <source>Ayarların saklandığı dosya bozuk bulundu. Silinmedi, şu adla kenara alındı:
{0}
Program varsayılan ayarlarla başladı.</source>
        <translation>Die Datei mit Ihren Einstellungen war beschädigt. Sie wurde nicht gelöscht, sondern unter diesem Namen beiseitegelegt:
{0}
Das Programm wurde mit den Standardeinstellungen gestartet.</translation>
    </message>
    <message>
        <source>Disk dolu; ayarların saklandığı dosyaya yazılamıyor:
{0}
Bu oturumdaki değişiklikler saklanmayacak.</source>
        <translation>Der Datenträger ist voll; die Datei mit Ihren Einstellungen kann nicht geschrieben werden:
{0}
Änderungen in dieser Sitzung werden nicht gespeichert.</translation>
    </message>
    <message>
        <source>Ayarların saklandığı dosyaya yazılamıyor (salt okunur):
{0}
Ayarlarınız okundu; bu oturumdaki değişiklikler saklanmayacak.</source>
        <translation>Die Datei mit Ihren Einstellungen kann nicht geschrieben werden (schreibgeschützt):
{0}
Ihre Einstellungen wurden gelesen; Änderungen in dieser Sitzung werden nicht gespeichert.</translation>
    </message>
    <message>
        <source>Disk dolu; ayarlar kaydedilemedi:
{0}
Değişiklikleriniz bu oturumda geçerli; yer açıldığında bir sonraki değişiklikle kaydedilecek.</source>
        <translation>Der Datenträger ist voll; Ihre Einstellungen konnten nicht gespeichert werden:
{0}
Ihre Änderungen gelten in dieser Sitzung; sobald wieder Platz ist, werden sie mit der nächsten Änderung gespeichert.</translation>
    </message>
    <message>
        <source>Ayarlar kaydedilemedi:
{0}
Değişiklikleriniz bu oturumda geçerli; bir sonraki değişiklikle yeniden kaydedilmeye çalışılacak.</source>
        <translation>Ihre Einstellungen konnten nicht gespeichert werden:
{0}
Ihre Änderungen gelten in dieser Sitzung; bei der nächsten Änderung wird erneut versucht, sie zu speichern.</translation>
    </message>
    <message>
        <source>Ayarların saklandığı dosya açılamadı:
{0}
Program varsayılan ayarlarla başladı; bu oturumdaki değişiklikler saklanmayacak.</source>
        <translation>Die Datei mit Ihren Einstellungen konnte nicht geöffnet werden:
{0}
Das Programm wurde mit den Standardeinstellungen gestartet; Änderungen in dieser Sitzung werden nicht gespeichert.</translation>
    </message>
</context>
</TS>
