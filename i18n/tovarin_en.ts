<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="en" sourcelanguage="tr">
<context>
    <name>Tovarin</name>
    <message>
        <source>   ✓ izlendi</source>
        <translation>   ✓ watched</translation>
    </message>
    <message>
        <source>&quot;{0}&quot; bulunamadı</source>
        <translation>&quot;{0}&quot; not found</translation>
    </message>
    <message>
        <source>10 sn geri (←)</source>
        <translation>Back 10 s (←)</translation>
    </message>
    <message>
        <source>10 sn ileri (→)</source>
        <translation>Forward 10 s (→)</translation>
    </message>
    <message>
        <source>ALTYAZI</source>
        <translation>SUBTITLES</translation>
    </message>
    <message>
        <source>Abonelik pasif. Yöneticinize başvurun.</source>
        <translation>Subscription inactive. Contact your administrator.</translation>
    </message>
    <message>
        <source>Afiş ve logolar yanlış / eski görünüyorsa temizleyin.</source>
        <translation>Clear it if posters and logos look wrong / out of date.</translation>
    </message>
    <message>
        <source>Almanca</source>
        <translation>German</translation>
    </message>
    <message>
        <source>Ana Menü</source>
        <translation>Main Menu</translation>
    </message>
    <message>
        <source>Ara</source>
        <translation>Search</translation>
    </message>
    <message>
        <source>Aralık</source>
        <translation>December</translation>
    </message>
    <message>
        <source>Arapça</source>
        <translation>Arabic</translation>
    </message>
    <message>
        <source>Ayarlar</source>
        <translation>Settings</translation>
    </message>
    <message>
        <source>Ayarlar şifresi</source>
        <translation>Settings password</translation>
    </message>
    <message>
        <source>Ayarlar şifresi kaldırıldı</source>
        <translation>Settings password removed</translation>
    </message>
    <message>
        <source>Ayarlar şifresi kaydedildi</source>
        <translation>Settings password saved</translation>
    </message>
    <message>
        <source>Ayarlar şifresi: {0}</source>
        <translation>Settings password: {0}</translation>
    </message>
    <message>
        <source>Ağustos</source>
        <translation>August</translation>
    </message>
    <message>
        <source>Bağlantı koptu, yeniden bağlanıyor…</source>
        <translation>Connection lost, reconnecting…</translation>
    </message>
    <message>
        <source>Bağlantı yavaşsa ve görüntü takılıyorsa yükseltin (daha çok bellek kullanır).</source>
        <translation>Raise it if the connection is slow and the picture stutters (uses more memory).</translation>
    </message>
    <message>
        <source>Bağlantı yenileniyor…</source>
        <translation>Refreshing connection…</translation>
    </message>
    <message>
        <source>Bağlanılıyor…</source>
        <translation>Connecting…</translation>
    </message>
    <message>
        <source>Bağlanıyor…</source>
        <translation>Connecting…</translation>
    </message>
    <message>
        <source>Baştan izle</source>
        <translation>Watch from the start</translation>
    </message>
    <message>
        <source>Beklenmeyen yanıt: {0}</source>
        <translation>Unexpected response: {0}</translation>
    </message>
    <message>
        <source>Bir istasyon seçin</source>
        <translation>Choose a station</translation>
    </message>
    <message>
        <source>Bitiş Tarihi:</source>
        <translation>Expiry Date:</translation>
    </message>
    <message>
        <source>Bitiş: </source>
        <translation>Expires: </translation>
    </message>
    <message>
        <source>Bitiş: {0}/{1}/{2}
{3}</source>
        <translation>Expires: {0}/{1}/{2}
{3}</translation>
    </message>
    <message>
        <source>Bitti</source>
        <translation>Finished</translation>
    </message>
    <message>
        <source>Bu adla kanal bulunamadı</source>
        <translation>No channel found with this name</translation>
    </message>
    <message>
        <source>Bu dizide bölüm yok</source>
        <translation>This series has no episodes</translation>
    </message>
    <message>
        <source>Bu hesapta radyo istasyonu yok</source>
        <translation>This account has no radio stations</translation>
    </message>
    <message>
        <source>Bu kanal için yayın akışı bilgisi yok.</source>
        <translation>No TV guide information for this channel.</translation>
    </message>
    <message>
        <source>Bu kanalda tek ses dili var</source>
        <translation>This channel has only one audio language</translation>
    </message>
    <message>
        <source>Bu kategoride istasyon yok</source>
        <translation>No stations in this category</translation>
    </message>
    <message>
        <source>Bu kategoride içerik yok</source>
        <translation>No content in this category</translation>
    </message>
    <message>
        <source>Bu kategoride kanal yok</source>
        <translation>No channels in this category</translation>
    </message>
    <message>
        <source>Bugün</source>
        <translation>Today</translation>
    </message>
    <message>
        <source>Bulgarca</source>
        <translation>Bulgarian</translation>
    </message>
    <message>
        <source>Bölümler yüklenemedi</source>
        <translation>Could not load the episodes</translation>
    </message>
    <message>
        <source>Canlı yayın biçimi</source>
        <translation>Live stream format</translation>
    </message>
    <message>
        <source>Cihaz kayıtlı ama yayın kaynağı atanmamış.</source>
        <translation>The device is registered but no stream source has been assigned.</translation>
    </message>
    <message>
        <source>Cihaz kayıtlı değil ya da KEY eşleşmiyor. MAC + KEY&apos;i panele girin.</source>
        <translation>The device is not registered or the KEY does not match. Enter the MAC + KEY in the panel.</translation>
    </message>
    <message>
        <source>Cuma</source>
        <translation>Friday</translation>
    </message>
    <message>
        <source>Cumartesi</source>
        <translation>Saturday</translation>
    </message>
    <message>
        <source>Deneme:</source>
        <translation>Trial:</translation>
    </message>
    <message>
        <source>Denetlenemedi: güncelleme sunucusuna ulaşılamadı.</source>
        <translation>Check failed: could not reach the update server.</translation>
    </message>
    <message>
        <source>Denetleniyor…</source>
        <translation>Checking…</translation>
    </message>
    <message>
        <source>Devam</source>
        <translation>Resumed</translation>
    </message>
    <message>
        <source>Değişiklikler bir sonraki açılan kanal / filmde geçerli olur.</source>
        <translation>Changes take effect on the next channel / movie you open.</translation>
    </message>
    <message>
        <source>Dil</source>
        <translation>Audio</translation>
    </message>
    <message>
        <source>Dizi ara  (Ctrl+F)</source>
        <translation>Search series  (Ctrl+F)</translation>
    </message>
    <message>
        <source>Dizi bulunamadı</source>
        <translation>No series found</translation>
    </message>
    <message>
        <source>Diziler</source>
        <translation>Series</translation>
    </message>
    <message>
        <source>Doldur (kırp)</source>
        <translation>Fill (crop)</translation>
    </message>
    <message>
        <source>Donanım hızlandırma</source>
        <translation>Hardware acceleration</translation>
    </message>
    <message>
        <source>Duraklat (Space)</source>
        <translation>Pause (Space)</translation>
    </message>
    <message>
        <source>Duraklatıldı</source>
        <translation>Paused</translation>
    </message>
    <message>
        <source>Düzen sıfırlandı</source>
        <translation>Layout reset</translation>
    </message>
    <message>
        <source>Düzeni sıfırla</source>
        <translation>Reset layout</translation>
    </message>
    <message>
        <source>Düşük</source>
        <translation>Low</translation>
    </message>
    <message>
        <source>Ebeveyn kilidi</source>
        <translation>Parental lock</translation>
    </message>
    <message>
        <source>Ekim</source>
        <translation>October</translation>
    </message>
    <message>
        <source>Ekran kartıyla çözme. Siyah ekran, yeşil görüntü ya da takılma olursa kapatın.</source>
        <translation>Decoding on the graphics card. Turn it off if you get a black screen, a green picture or stuttering.</translation>
    </message>
    <message>
        <source>Ekrana yay</source>
        <translation>Stretch to screen</translation>
    </message>
    <message>
        <source>En az 4 hane</source>
        <translation>At least 4 digits</translation>
    </message>
    <message>
        <source>Enter ya da tıklayarak çalın</source>
        <translation>Press Enter or click to play</translation>
    </message>
    <message>
        <source>Evet</source>
        <translation>Yes</translation>
    </message>
    <message>
        <source>Eylül</source>
        <translation>September</translation>
    </message>
    <message>
        <source>Favori</source>
        <translation>Favourite</translation>
    </message>
    <message>
        <source>Favori kanal yok. Kanala sağ tıklayıp &quot;Favorilere ekle&quot; deyin.</source>
        <translation>No favourite channels. Right-click a channel and choose &quot;Add to favourites&quot;.</translation>
    </message>
    <message>
        <source>Favori liste</source>
        <translation>Favourites list</translation>
    </message>
    <message>
        <source>Favoriler</source>
        <translation>Favourites</translation>
    </message>
    <message>
        <source>Favoriler gizlenemez</source>
        <translation>Favourites cannot be hidden</translation>
    </message>
    <message>
        <source>Favorilerden çıkarıldı</source>
        <translation>Removed from favourites</translation>
    </message>
    <message>
        <source>Favorilere eklendi</source>
        <translation>Added to favourites</translation>
    </message>
    <message>
        <source>Film ara  (Ctrl+F)</source>
        <translation>Search movies  (Ctrl+F)</translation>
    </message>
    <message>
        <source>Film bulunamadı</source>
        <translation>No movie found</translation>
    </message>
    <message>
        <source>Filmler</source>
        <translation>Movies</translation>
    </message>
    <message>
        <source>Fransızca</source>
        <translation>French</translation>
    </message>
    <message>
        <source>Genel</source>
        <translation>General</translation>
    </message>
    <message>
        <source>Geri</source>
        <translation>Back</translation>
    </message>
    <message>
        <source>Geri (Esc)</source>
        <translation>Back (Esc)</translation>
    </message>
    <message>
        <source>Geri getirildi</source>
        <translation>Restored</translation>
    </message>
    <message>
        <source>Gizlendi (Ayarlar → Kategoriler)</source>
        <translation>Hidden (Settings → Categories)</translation>
    </message>
    <message>
        <source>GÜNCELLE</source>
        <translation>UPDATE</translation>
    </message>
    <message>
        <source>Görüntü oranı</source>
        <translation>Aspect ratio</translation>
    </message>
    <message>
        <source>Görüntü: {0}</source>
        <translation>Picture: {0}</translation>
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
        <translation>Could not reach the update server ({0})</translation>
    </message>
    <message>
        <source>Güncellemeleri denetle</source>
        <translation>Check for updates</translation>
    </message>
    <message>
        <source>HIZ</source>
        <translation>SPEED</translation>
    </message>
    <message>
        <source>Hayır</source>
        <translation>No</translation>
    </message>
    <message>
        <source>Haziran</source>
        <translation>June</translation>
    </message>
    <message>
        <source>Henüz kanal izlenmedi</source>
        <translation>No channels watched yet</translation>
    </message>
    <message>
        <source>Hesap</source>
        <translation>Account</translation>
    </message>
    <message>
        <source>Hesap İsmi:</source>
        <translation>Account Name:</translation>
    </message>
    <message>
        <source>Hız: {0}</source>
        <translation>Speed: {0}</translation>
    </message>
    <message>
        <source>Kanal adı ara…</source>
        <translation>Search channel name…</translation>
    </message>
    <message>
        <source>Kanal ara…</source>
        <translation>Search channels…</translation>
    </message>
    <message>
        <source>Kanal sırası, silinen kanallar ve favoriler sıfırlansın mı?</source>
        <translation>Reset the channel order, deleted channels and favourites?</translation>
    </message>
    <message>
        <source>Kanal: {0}</source>
        <translation>Channel: {0}</translation>
    </message>
    <message>
        <source>Kanallar</source>
        <translation>Channels</translation>
    </message>
    <message>
        <source>Kanallar donuyor ya da açılmıyorsa diğer biçimi deneyin.</source>
        <translation>If channels freeze or do not open, try the other format.</translation>
    </message>
    <message>
        <source>Kapalıyken adında XXX / 18+ / Adult / Yetişkin geçen kategoriler Kanallar, Film, Dizi ve Radyo&apos;da gizlenir.</source>
        <translation>When off, categories whose name contains XXX / 18+ / Adult / Yetişkin are hidden in Channels, Movies, Series and Radio.</translation>
    </message>
    <message>
        <source>Kapat</source>
        <translation>Close</translation>
    </message>
    <message>
        <source>Kapat (Esc)</source>
        <translation>Close (Esc)</translation>
    </message>
    <message>
        <source>Kasım</source>
        <translation>November</translation>
    </message>
    <message>
        <source>Kategori ve kanal sırası, gizlenen / silinen kanallar ve favoriler ilk haline döner.</source>
        <translation>Category and channel order, hidden / deleted channels and favourites go back to how they were at first.</translation>
    </message>
    <message>
        <source>Kategori: [{0}/{1}]</source>
        <translation>Category: [{0}/{1}]</translation>
    </message>
    <message>
        <source>Kategoriler</source>
        <translation>Categories</translation>
    </message>
    <message>
        <source>Kategoriye tıklayınca gösterilir / gizlenir. ▲ ▼ ile ya da sürükleyerek sırasını değiştirin.</source>
        <translation>Click a category to show / hide it. Change the order with ▲ ▼ or by dragging.</translation>
    </message>
    <message>
        <source>Kategoriyi gizle</source>
        <translation>Hide category</translation>
    </message>
    <message>
        <source>Kurulu sürüm: {0}</source>
        <translation>Installed version: {0}</translation>
    </message>
    <message>
        <source>Liste</source>
        <translation>List</translation>
    </message>
    <message>
        <source>Liste (Enter)</source>
        <translation>List (Enter)</translation>
    </message>
    <message>
        <source>Liste düzeni</source>
        <translation>List layout</translation>
    </message>
    <message>
        <source>Liste yüklenemedi</source>
        <translation>Could not load the list</translation>
    </message>
    <message>
        <source>Lütfen bekleyin, içerik yükleniyor…</source>
        <translation>Please wait, loading content…</translation>
    </message>
    <message>
        <source>MAC Adresi:</source>
        <translation>MAC Address:</translation>
    </message>
    <message>
        <source>MPEG-TS (önerilen)</source>
        <translation>MPEG-TS (recommended)</translation>
    </message>
    <message>
        <source>Mart</source>
        <translation>March</translation>
    </message>
    <message>
        <source>Mayıs</source>
        <translation>May</translation>
    </message>
    <message>
        <source>Mesaj</source>
        <translation>Message</translation>
    </message>
    <message>
        <source>Mevcut şifre</source>
        <translation>Current password</translation>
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
        <translation>I READ IT</translation>
    </message>
    <message>
        <source>Ocak</source>
        <translation>January</translation>
    </message>
    <message>
        <source>Oynat (Space)</source>
        <translation>Play (Space)</translation>
    </message>
    <message>
        <source>Oynat / Duraklat (Space)</source>
        <translation>Play / Pause (Space)</translation>
    </message>
    <message>
        <source>Oynatma hızı (, ve . tuşları, 0 = normal)</source>
        <translation>Playback speed (, and . keys, 0 = normal)</translation>
    </message>
    <message>
        <source>Oynatıcı</source>
        <translation>Player</translation>
    </message>
    <message>
        <source>Oyuncular</source>
        <translation>Cast</translation>
    </message>
    <message>
        <source>Pazar</source>
        <translation>Sunday</translation>
    </message>
    <message>
        <source>Pazartesi</source>
        <translation>Monday</translation>
    </message>
    <message>
        <source>Perşembe</source>
        <translation>Thursday</translation>
    </message>
    <message>
        <source>Program bilgisi yok</source>
        <translation>No programme information</translation>
    </message>
    <message>
        <source>Radyo</source>
        <translation>Radio</translation>
    </message>
    <message>
        <source>Resim önbelleği</source>
        <translation>Image cache</translation>
    </message>
    <message>
        <source>Rusça</source>
        <translation>Russian</translation>
    </message>
    <message>
        <source>SES</source>
        <translation>AUDIO</translation>
    </message>
    <message>
        <source>Salı</source>
        <translation>Tuesday</translation>
    </message>
    <message>
        <source>Ses açık</source>
        <translation>Sound on</translation>
    </message>
    <message>
        <source>Ses kapalı</source>
        <translation>Sound off</translation>
    </message>
    <message>
        <source>Ses ve altyazı</source>
        <translation>Audio and subtitles</translation>
    </message>
    <message>
        <source>Ses: {0}</source>
        <translation>Audio: {0}</translation>
    </message>
    <message>
        <source>Sessiz (M)</source>
        <translation>Mute (M)</translation>
    </message>
    <message>
        <source>Silinen kanalları geri getir ({0})</source>
        <translation>Restore deleted channels ({0})</translation>
    </message>
    <message>
        <source>Son izlenenlerden çıkarıldı</source>
        <translation>Removed from recently watched</translation>
    </message>
    <message>
        <source>Son İzlenen Kanallar</source>
        <translation>Recently Watched Channels</translation>
    </message>
    <message>
        <source>Son İzlenenler</source>
        <translation>Recently Watched</translation>
    </message>
    <message>
        <source>Sonra </source>
        <translation>Next </translation>
    </message>
    <message>
        <source>Sonraki (PgDn)</source>
        <translation>Next (PgDn)</translation>
    </message>
    <message>
        <source>Sonraki bölüm</source>
        <translation>Next episode</translation>
    </message>
    <message>
        <source>Sonraki bölüm (N)</source>
        <translation>Next episode (N)</translation>
    </message>
    <message>
        <source>Sonraki kanal (PgDn)</source>
        <translation>Next channel (PgDn)</translation>
    </message>
    <message>
        <source>Sunucuya bağlanılamadı. İnternet bağlantınızı kontrol edin.</source>
        <translation>Could not connect to the server. Check your internet connection.</translation>
    </message>
    <message>
        <source>Sıfırla</source>
        <translation>Reset</translation>
    </message>
    <message>
        <source>Sıfırlandı</source>
        <translation>Reset complete</translation>
    </message>
    <message>
        <source>Sıra sıfırlandı</source>
        <translation>Order reset</translation>
    </message>
    <message>
        <source>Sığdır (oranı koru)</source>
        <translation>Fit (keep aspect ratio)</translation>
    </message>
    <message>
        <source>Tam ekran (F)</source>
        <translation>Full screen (F)</translation>
    </message>
    <message>
        <source>Tam ekrandan çık (F)</source>
        <translation>Exit full screen (F)</translation>
    </message>
    <message>
        <source>Tamam</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Tampon</source>
        <translation>Buffer</translation>
    </message>
    <message>
        <source>Tek ses</source>
        <translation>Single audio track</translation>
    </message>
    <message>
        <source>Tekrar dene</source>
        <translation>Try again</translation>
    </message>
    <message>
        <source>Temizle</source>
        <translation>Clear</translation>
    </message>
    <message>
        <source>Temmuz</source>
        <translation>July</translation>
    </message>
    <message>
        <source>Tüm kategorileri düzenle…</source>
        <translation>Edit all categories…</translation>
    </message>
    <message>
        <source>Tümü</source>
        <translation>All</translation>
    </message>
    <message>
        <source>Türkçe</source>
        <translation>Turkish</translation>
    </message>
    <message>
        <source>Uygulama Bilgisi</source>
        <translation>App Information</translation>
    </message>
    <message>
        <source>Uygulama güncel ({0}).</source>
        <translation>The app is up to date ({0}).</translation>
    </message>
    <message>
        <source>Uygulamadan çıkılsın mı?</source>
        <translation>Quit the app?</translation>
    </message>
    <message>
        <source>Vazgeç</source>
        <translation>Cancel</translation>
    </message>
    <message>
        <source>Versiyon:</source>
        <translation>Version:</translation>
    </message>
    <message>
        <source>Video açılamadı</source>
        <translation>Could not open the video</translation>
    </message>
    <message>
        <source>YENİLE</source>
        <translation>REFRESH</translation>
    </message>
    <message>
        <source>Yarın</source>
        <translation>Tomorrow</translation>
    </message>
    <message>
        <source>Yayın akışı</source>
        <translation>TV guide</translation>
    </message>
    <message>
        <source>Yayın akışı (G)</source>
        <translation>TV guide (G)</translation>
    </message>
    <message>
        <source>Yayın sunucusundan liste alınamadı ({0}).
15 sn sonra yeniden denenecek. Hemen denemek için YENİLE.</source>
        <translation>Could not get the list from the streaming server ({0}).
Retrying in 15 s. Press REFRESH to retry now.</translation>
    </message>
    <message>
        <source>Yeni Eklenen Diziler</source>
        <translation>Newly Added Series</translation>
    </message>
    <message>
        <source>Yeni Eklenen Filmler</source>
        <translation>Newly Added Movies</translation>
    </message>
    <message>
        <source>Yeni sürüm var: {0}</source>
        <translation>New version available: {0}</translation>
    </message>
    <message>
        <source>Yeni sıra kaydedildi</source>
        <translation>New order saved</translation>
    </message>
    <message>
        <source>Yeni şifre (en az 4 hane)</source>
        <translation>New password (at least 4 digits)</translation>
    </message>
    <message>
        <source>Yenileniyor…</source>
        <translation>Refreshing…</translation>
    </message>
    <message>
        <source>Yetişkin içeriği göster</source>
        <translation>Show adult content</translation>
    </message>
    <message>
        <source>Yönetmen</source>
        <translation>Director</translation>
    </message>
    <message>
        <source>Yüksek</source>
        <translation>High</translation>
    </message>
    <message>
        <source>süresi doldu</source>
        <translation>expired</translation>
    </message>
    <message>
        <source>var</source>
        <translation>set</translation>
    </message>
    <message>
        <source>yayın hesabı devre dışı</source>
        <translation>the stream account is disabled</translation>
    </message>
    <message>
        <source>yayın hesabı engellenmiş</source>
        <translation>the stream account is banned</translation>
    </message>
    <message>
        <source>yayın hesabı kullanılamıyor, durumu: {0}</source>
        <translation>the stream account cannot be used, its status: {0}</translation>
    </message>
    <message>
        <source>yayın hesabı reddedildi: kullanıcı adı ya da şifre geçersiz</source>
        <translation>stream account refused: invalid user name or password</translation>
    </message>
    <message>
        <source>yayın hesabının süresi dolmuş</source>
        <translation>the stream account has expired</translation>
    </message>
    <message>
        <source>yayın sunucusu liste yerine başka bir yanıt verdi</source>
        <translation>the streaming server sent something other than a list</translation>
    </message>
    <message>
        <source>yayın sunucusu liste yerine hata verdi: {0}</source>
        <translation>the streaming server sent an error instead of a list: {0}</translation>
    </message>
    <message>
        <source>yok</source>
        <translation>none</translation>
    </message>
    <message>
        <source>{0} dk</source>
        <translation>{0} min</translation>
    </message>
    <message>
        <source>{0} gün kaldı</source>
        <translation>{0} days left</translation>
    </message>
    <message>
        <source>{0} istasyon</source>
        <translation>{0} stations</translation>
    </message>
    <message>
        <source>{0} sa {1} dk</source>
        <translation>{0} h {1} min</translation>
    </message>
    <message>
        <source>{0} silindi (kategori menüsünden geri getirilebilir)</source>
        <translation>{0} deleted (can be restored from the category menu)</translation>
    </message>
    <message>
        <source>{0}. Bölüm</source>
        <translation>Episode {0}</translation>
    </message>
    <message>
        <source>{0}. Sezon</source>
        <translation>Season {0}</translation>
    </message>
    <message>
        <source>{0}. Sezon · {1}. Bölüm{2}</source>
        <translation>Season {0} · Episode {1}{2}</translation>
    </message>
    <message>
        <source>{0}Kapalı</source>
        <translation>{0}Off</translation>
    </message>
    <message>
        <source>{0}Otomatik</source>
        <translation>{0}Automatic</translation>
    </message>
    <message>
        <source>Çalıyor</source>
        <translation>Playing</translation>
    </message>
    <message>
        <source>Çarşamba</source>
        <translation>Wednesday</translation>
    </message>
    <message>
        <source>Çok yüksek</source>
        <translation>Very high</translation>
    </message>
    <message>
        <source>Çıkış</source>
        <translation>Exit</translation>
    </message>
    <message>
        <source>Önbellek temizlendi</source>
        <translation>Cache cleared</translation>
    </message>
    <message>
        <source>Önbelleği temizle</source>
        <translation>Clear cache</translation>
    </message>
    <message>
        <source>Önce bir kanal açın</source>
        <translation>Open a channel first</translation>
    </message>
    <message>
        <source>Önceki (PgUp)</source>
        <translation>Previous (PgUp)</translation>
    </message>
    <message>
        <source>Önceki izlenen kanal (→ / R)</source>
        <translation>Previously watched channel (→ / R)</translation>
    </message>
    <message>
        <source>Önceki kanal (PgUp)</source>
        <translation>Previous channel (PgUp)</translation>
    </message>
    <message>
        <source>Önceki kanal listede yok</source>
        <translation>The previous channel is not in the list</translation>
    </message>
    <message>
        <source>Önceki kanal yok</source>
        <translation>No previous channel</translation>
    </message>
    <message>
        <source>Üyelik Bilgisi</source>
        <translation>Subscription Information</translation>
    </message>
    <message>
        <source>İndir ve kur {0}{1}</source>
        <translation>Download and install {0}{1}</translation>
    </message>
    <message>
        <source>İndirildi. Açılan pencerede uygulamayı Programlar&apos;a sürükleyin.</source>
        <translation>Downloaded. In the window that opens, drag the app to Applications.</translation>
    </message>
    <message>
        <source>İndirilen dosya bozuk (SHA-256 tutmadı)</source>
        <translation>The downloaded file is corrupt (SHA-256 mismatch)</translation>
    </message>
    <message>
        <source>İndiriliyor… %{0}</source>
        <translation>Downloading… {0}%</translation>
    </message>
    <message>
        <source>İndiriliyor… {0} MB</source>
        <translation>Downloading… {0} MB</translation>
    </message>
    <message>
        <source>İngilizce</source>
        <translation>English</translation>
    </message>
    <message>
        <source>İspanyolca</source>
        <translation>Spanish</translation>
    </message>
    <message>
        <source>İtalyanca</source>
        <translation>Italian</translation>
    </message>
    <message>
        <source>İz {0}</source>
        <translation>Track {0}</translation>
    </message>
    <message>
        <source>İzlemeye Devam Et</source>
        <translation>Continue Watching</translation>
    </message>
    <message>
        <source>İzlerken O tuşuyla da değiştirilir.</source>
        <translation>Can also be changed with the O key while watching.</translation>
    </message>
    <message>
        <source>İçerik yok</source>
        <translation>No content</translation>
    </message>
    <message>
        <source>Şifre</source>
        <translation>Password</translation>
    </message>
    <message>
        <source>Şifre (tekrar)</source>
        <translation>Password (again)</translation>
    </message>
    <message>
        <source>Şifre belirle</source>
        <translation>Set password</translation>
    </message>
    <message>
        <source>Şifre varsa Ayarlar açılırken ve yetişkin içerik açılırken sorulur.</source>
        <translation>If set, the password is asked for when opening Settings and adult content.</translation>
    </message>
    <message>
        <source>Şifre yanlış</source>
        <translation>Wrong password</translation>
    </message>
    <message>
        <source>Şifreler aynı değil</source>
        <translation>The passwords do not match</translation>
    </message>
    <message>
        <source>Şifreyi değiştir</source>
        <translation>Change password</translation>
    </message>
    <message>
        <source>Şifreyi kaldır</source>
        <translation>Remove password</translation>
    </message>
    <message>
        <source>Şimdi </source>
        <translation>Now </translation>
    </message>
    <message>
        <source>Şubat</source>
        <translation>February</translation>
    </message>
    <message>
        <source>← → gün   ↑ ↓ kaydır   Esc kapat</source>
        <translation>← → day   ↑ ↓ scroll   Esc close</translation>
    </message>
    <message>
        <source>↕  Yukarı / aşağı taşı</source>
        <translation>↕  Move up / down</translation>
    </message>
    <message>
        <source>↕ {0}   {1} / {2}      ↑ ↓ taşı · Enter bitir</source>
        <translation>↕ {0}   {1} / {2}      ↑ ↓ move · Enter done</translation>
    </message>
    <message>
        <source>↺  Baştan izle</source>
        <translation>↺  Watch from the start</translation>
    </message>
    <message>
        <source>▶  Devam et  {0}</source>
        <translation>▶  Resume  {0}</translation>
    </message>
    <message>
        <source>▶  Devam et: S{0} B{1}{2}</source>
        <translation>▶  Resume: S{0} E{1}{2}</translation>
    </message>
    <message>
        <source>▶  Oynat</source>
        <translation>▶  Play</translation>
    </message>
    <message>
        <source>▶  Sıradaki: S{0} B{1}</source>
        <translation>▶  Next: S{0} E{1}</translation>
    </message>
    <message>
        <source>▶  İzle</source>
        <translation>▶  Watch</translation>
    </message>
    <message>
        <source>▶  İzle: S{0} B{1}</source>
        <translation>▶  Watch: S{0} E{1}</translation>
    </message>
    <message>
        <source>★  Favorilerden çıkar</source>
        <translation>★  Remove from favourites</translation>
    </message>
    <message>
        <source>☆  Favorilere ekle</source>
        <translation>☆  Add to favourites</translation>
    </message>
    <message>
        <source>✕  Favorilerden çıkar</source>
        <translation>✕  Remove from favourites</translation>
    </message>
    <message>
        <source>✕  Kanalı sil</source>
        <translation>✕  Delete channel</translation>
    </message>
    <message>
        <source>✕  Son izlenenlerden çıkar</source>
        <translation>✕  Remove from recently watched</translation>
    </message>
    <message>
        <source>⟲  Bu kategorinin sırasını sıfırla</source>
        <translation>⟲  Reset this category&apos;s order</translation>
    </message>
    <message>
        <source>Güncelleme doğrulanamıyor (SHA-256 verilmedi)</source>
        <translation>The update cannot be verified (no SHA-256 given)</translation>
    </message>
    <message>
        <source>Ayar dosyası bozuk</source>
        <translation>Settings file damaged</translation>
    </message>
    <message>
        <source>Ayarlar kaydedilemiyor</source>
        <translation>Settings cannot be saved</translation>
    </message>
    <message>
        <source>Ayar dosyası açılamadı</source>
        <translation>Settings file could not be opened</translation>
    </message>
    <message>
        <source>Ayarların saklandığı dosya bozuk, ama kenara alınamadı:
{0}
Dosyaya dokunulmadı. Program varsayılan ayarlarla başladı; bu oturumdaki değişiklikler saklanmayacak.</source>
        <translation>The file that holds your settings is damaged, but it could not be moved aside:
{0}
The file was left untouched. The program started with default settings; changes made in this session will not be kept.</translation>
    </message>
    <message>
        <source>Ayarların saklandığı dosya bozuk bulundu. Silinmedi, şu adla kenara alındı:
{0}
Program varsayılan ayarlarla başladı; bu oturumdaki değişiklikler saklanmayacak.</source>
        <translation>The file that holds your settings was found damaged. It was not deleted but kept aside under this name:
{0}
The program started with default settings; changes made in this session will not be kept.</translation>
    </message>
    <message>
        <source>Ayarların saklandığı dosya bozuk bulundu. Silinmedi, şu adla kenara alındı:
{0}
Program varsayılan ayarlarla başladı.</source>
        <translation>The file that holds your settings was found damaged. It was not deleted but kept aside under this name:
{0}
The program started with default settings.</translation>
    </message>
    <message>
        <source>Disk dolu; ayarların saklandığı dosyaya yazılamıyor:
{0}
Bu oturumdaki değişiklikler saklanmayacak.</source>
        <translation>The disk is full; the file that holds your settings cannot be written:
{0}
Changes made in this session will not be kept.</translation>
    </message>
    <message>
        <source>Ayarların saklandığı dosyaya yazılamıyor (salt okunur):
{0}
Ayarlarınız okundu; bu oturumdaki değişiklikler saklanmayacak.</source>
        <translation>The file that holds your settings cannot be written (read-only):
{0}
Your settings were read; changes made in this session will not be kept.</translation>
    </message>
    <message>
        <source>Disk dolu; ayarlar kaydedilemedi:
{0}
Değişiklikleriniz bu oturumda geçerli; yer açıldığında bir sonraki değişiklikle kaydedilecek.</source>
        <translation>The disk is full; your settings could not be saved:
{0}
Your changes apply for this session; once there is space they will be saved with the next change.</translation>
    </message>
    <message>
        <source>Ayarlar kaydedilemedi:
{0}
Değişiklikleriniz bu oturumda geçerli; bir sonraki değişiklikle yeniden kaydedilmeye çalışılacak.</source>
        <translation>Your settings could not be saved:
{0}
Your changes apply for this session; saving will be tried again with the next change.</translation>
    </message>
    <message>
        <source>Ayarların saklandığı dosya açılamadı:
{0}
Program varsayılan ayarlarla başladı; bu oturumdaki değişiklikler saklanmayacak.</source>
        <translation>The file that holds your settings could not be opened:
{0}
The program started with default settings; changes made in this session will not be kept.</translation>
    </message>
</context>
</TS>
