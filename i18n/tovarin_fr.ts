<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="fr" sourcelanguage="tr">
<context>
    <name>Tovarin</name>
    <message>
        <source>   ✓ izlendi</source>
        <translation>   ✓ vu</translation>
    </message>
    <message>
        <source>&quot;{0}&quot; bulunamadı</source>
        <translation>« {0} » introuvable</translation>
    </message>
    <message>
        <source>10 sn geri (←)</source>
        <translation>Reculer de 10 s (←)</translation>
    </message>
    <message>
        <source>10 sn ileri (→)</source>
        <translation>Avancer de 10 s (→)</translation>
    </message>
    <message>
        <source>ALTYAZI</source>
        <translation>SOUS-TITRES</translation>
    </message>
    <message>
        <source>Abonelik pasif. Yöneticinize başvurun.</source>
        <translation>Abonnement inactif. Contactez votre administrateur.</translation>
    </message>
    <message>
        <source>Afiş ve logolar yanlış / eski görünüyorsa temizleyin.</source>
        <translation>Videz-le si les affiches et les logos paraissent erronés / obsolètes.</translation>
    </message>
    <message>
        <source>Almanca</source>
        <translation>Allemand</translation>
    </message>
    <message>
        <source>Ana Menü</source>
        <translation>Menu principal</translation>
    </message>
    <message>
        <source>Ara</source>
        <translation>Rechercher</translation>
    </message>
    <message>
        <source>Aralık</source>
        <translation>décembre</translation>
    </message>
    <message>
        <source>Arapça</source>
        <translation>Arabe</translation>
    </message>
    <message>
        <source>Ayarlar</source>
        <translation>Paramètres</translation>
    </message>
    <message>
        <source>Ayarlar şifresi</source>
        <translation>Mot de passe des paramètres</translation>
    </message>
    <message>
        <source>Ayarlar şifresi kaldırıldı</source>
        <translation>Mot de passe des paramètres supprimé</translation>
    </message>
    <message>
        <source>Ayarlar şifresi kaydedildi</source>
        <translation>Mot de passe des paramètres enregistré</translation>
    </message>
    <message>
        <source>Ayarlar şifresi: {0}</source>
        <translation>Mot de passe des paramètres : {0}</translation>
    </message>
    <message>
        <source>Ağustos</source>
        <translation>août</translation>
    </message>
    <message>
        <source>Bağlantı koptu, yeniden bağlanıyor…</source>
        <translation>Connexion perdue, reconnexion…</translation>
    </message>
    <message>
        <source>Bağlantı yavaşsa ve görüntü takılıyorsa yükseltin (daha çok bellek kullanır).</source>
        <translation>Augmentez-la si la connexion est lente et que l&apos;image saccade (utilise plus de mémoire).</translation>
    </message>
    <message>
        <source>Bağlantı yenileniyor…</source>
        <translation>Actualisation de la connexion…</translation>
    </message>
    <message>
        <source>Bağlanılıyor…</source>
        <translation>Connexion…</translation>
    </message>
    <message>
        <source>Bağlanıyor…</source>
        <translation>Connexion…</translation>
    </message>
    <message>
        <source>Baştan izle</source>
        <translation>Regarder depuis le début</translation>
    </message>
    <message>
        <source>Beklenmeyen yanıt: {0}</source>
        <translation>Réponse inattendue : {0}</translation>
    </message>
    <message>
        <source>Bir istasyon seçin</source>
        <translation>Choisissez une station</translation>
    </message>
    <message>
        <source>Bitiş Tarihi:</source>
        <translation>Date d&apos;expiration :</translation>
    </message>
    <message>
        <source>Bitiş: </source>
        <translation>Expire le : </translation>
    </message>
    <message>
        <source>Bitiş: {0}/{1}/{2}
{3}</source>
        <translation>Expire le : {0}/{1}/{2}
{3}</translation>
    </message>
    <message>
        <source>Bitti</source>
        <translation>Terminé</translation>
    </message>
    <message>
        <source>Bu adla kanal bulunamadı</source>
        <translation>Aucune chaîne trouvée avec ce nom</translation>
    </message>
    <message>
        <source>Bu dizide bölüm yok</source>
        <translation>Cette série n&apos;a aucun épisode</translation>
    </message>
    <message>
        <source>Bu hesapta radyo istasyonu yok</source>
        <translation>Ce compte n&apos;a aucune station de radio</translation>
    </message>
    <message>
        <source>Bu kanal için yayın akışı bilgisi yok.</source>
        <translation>Aucun guide des programmes pour cette chaîne.</translation>
    </message>
    <message>
        <source>Bu kanalda tek ses dili var</source>
        <translation>Cette chaîne n&apos;a qu&apos;une seule langue audio</translation>
    </message>
    <message>
        <source>Bu kategoride istasyon yok</source>
        <translation>Aucune station dans cette catégorie</translation>
    </message>
    <message>
        <source>Bu kategoride içerik yok</source>
        <translation>Aucun contenu dans cette catégorie</translation>
    </message>
    <message>
        <source>Bu kategoride kanal yok</source>
        <translation>Aucune chaîne dans cette catégorie</translation>
    </message>
    <message>
        <source>Bugün</source>
        <translation>Aujourd&apos;hui</translation>
    </message>
    <message>
        <source>Bulgarca</source>
        <translation>Bulgare</translation>
    </message>
    <message>
        <source>Bölümler yüklenemedi</source>
        <translation>Impossible de charger les épisodes</translation>
    </message>
    <message>
        <source>Canlı yayın biçimi</source>
        <translation>Format des chaînes en direct</translation>
    </message>
    <message>
        <source>Cihaz kayıtlı ama yayın kaynağı atanmamış.</source>
        <translation>L&apos;appareil est enregistré mais aucune source de diffusion ne lui est attribuée.</translation>
    </message>
    <message>
        <source>Cihaz kayıtlı değil ya da KEY eşleşmiyor. MAC + KEY&apos;i panele girin.</source>
        <translation>L&apos;appareil n&apos;est pas enregistré ou la KEY ne correspond pas. Saisissez MAC + KEY dans le panneau.</translation>
    </message>
    <message>
        <source>Cuma</source>
        <translation>Vendredi</translation>
    </message>
    <message>
        <source>Cumartesi</source>
        <translation>Samedi</translation>
    </message>
    <message>
        <source>Deneme:</source>
        <translation>Essai :</translation>
    </message>
    <message>
        <source>Denetlenemedi: güncelleme sunucusuna ulaşılamadı.</source>
        <translation>Échec de la vérification : impossible de joindre le serveur de mise à jour.</translation>
    </message>
    <message>
        <source>Denetleniyor…</source>
        <translation>Vérification…</translation>
    </message>
    <message>
        <source>Devam</source>
        <translation>Reprise</translation>
    </message>
    <message>
        <source>Değişiklikler bir sonraki açılan kanal / filmde geçerli olur.</source>
        <translation>Les modifications s&apos;appliquent à la prochaine chaîne / au prochain film ouvert.</translation>
    </message>
    <message>
        <source>Dil</source>
        <translation>Audio</translation>
    </message>
    <message>
        <source>Dizi ara  (Ctrl+F)</source>
        <translation>Rechercher une série  (Ctrl+F)</translation>
    </message>
    <message>
        <source>Dizi bulunamadı</source>
        <translation>Aucune série trouvée</translation>
    </message>
    <message>
        <source>Diziler</source>
        <translation>Séries</translation>
    </message>
    <message>
        <source>Doldur (kırp)</source>
        <translation>Remplir (rogner)</translation>
    </message>
    <message>
        <source>Donanım hızlandırma</source>
        <translation>Accélération matérielle</translation>
    </message>
    <message>
        <source>Duraklat (Space)</source>
        <translation>Pause (Espace)</translation>
    </message>
    <message>
        <source>Duraklatıldı</source>
        <translation>En pause</translation>
    </message>
    <message>
        <source>Düzen sıfırlandı</source>
        <translation>Organisation réinitialisée</translation>
    </message>
    <message>
        <source>Düzeni sıfırla</source>
        <translation>Réinitialiser l&apos;organisation</translation>
    </message>
    <message>
        <source>Düşük</source>
        <translation>Faible</translation>
    </message>
    <message>
        <source>Ebeveyn kilidi</source>
        <translation>Contrôle parental</translation>
    </message>
    <message>
        <source>Ekim</source>
        <translation>octobre</translation>
    </message>
    <message>
        <source>Ekran kartıyla çözme. Siyah ekran, yeşil görüntü ya da takılma olursa kapatın.</source>
        <translation>Décodage par la carte graphique. Désactivez-la en cas d&apos;écran noir, d&apos;image verte ou de saccades.</translation>
    </message>
    <message>
        <source>Ekrana yay</source>
        <translation>Étirer à l&apos;écran</translation>
    </message>
    <message>
        <source>En az 4 hane</source>
        <translation>Au moins 4 chiffres</translation>
    </message>
    <message>
        <source>Enter ya da tıklayarak çalın</source>
        <translation>Appuyez sur Entrée ou cliquez pour écouter</translation>
    </message>
    <message>
        <source>Evet</source>
        <translation>Oui</translation>
    </message>
    <message>
        <source>Eylül</source>
        <translation>septembre</translation>
    </message>
    <message>
        <source>Favori</source>
        <translation>Favori</translation>
    </message>
    <message>
        <source>Favori kanal yok. Kanala sağ tıklayıp &quot;Favorilere ekle&quot; deyin.</source>
        <translation>Aucune chaîne favorite. Faites un clic droit sur une chaîne et choisissez « Ajouter aux favoris ».</translation>
    </message>
    <message>
        <source>Favori liste</source>
        <translation>Liste des favoris</translation>
    </message>
    <message>
        <source>Favoriler</source>
        <translation>Favoris</translation>
    </message>
    <message>
        <source>Favoriler gizlenemez</source>
        <translation>Les favoris ne peuvent pas être masqués</translation>
    </message>
    <message>
        <source>Favorilerden çıkarıldı</source>
        <translation>Retiré des favoris</translation>
    </message>
    <message>
        <source>Favorilere eklendi</source>
        <translation>Ajouté aux favoris</translation>
    </message>
    <message>
        <source>Film ara  (Ctrl+F)</source>
        <translation>Rechercher un film  (Ctrl+F)</translation>
    </message>
    <message>
        <source>Film bulunamadı</source>
        <translation>Aucun film trouvé</translation>
    </message>
    <message>
        <source>Filmler</source>
        <translation>Films</translation>
    </message>
    <message>
        <source>Fransızca</source>
        <translation>Français</translation>
    </message>
    <message>
        <source>Genel</source>
        <translation>Général</translation>
    </message>
    <message>
        <source>Geri</source>
        <translation>Retour</translation>
    </message>
    <message>
        <source>Geri (Esc)</source>
        <translation>Retour (Échap)</translation>
    </message>
    <message>
        <source>Geri getirildi</source>
        <translation>Chaînes restaurées</translation>
    </message>
    <message>
        <source>Gizlendi (Ayarlar → Kategoriler)</source>
        <translation>Masquée (Paramètres → Catégories)</translation>
    </message>
    <message>
        <source>GÜNCELLE</source>
        <translation>MISE À JOUR</translation>
    </message>
    <message>
        <source>Görüntü oranı</source>
        <translation>Format d&apos;image</translation>
    </message>
    <message>
        <source>Görüntü: {0}</source>
        <translation>Image : {0}</translation>
    </message>
    <message>
        <source>Güncelle</source>
        <translation>Mise à jour</translation>
    </message>
    <message>
        <source>Güncelleme</source>
        <translation>Mise à jour</translation>
    </message>
    <message>
        <source>Güncelleme sunucusuna ulaşılamadı ({0})</source>
        <translation>Impossible de joindre le serveur de mise à jour ({0})</translation>
    </message>
    <message>
        <source>Güncellemeleri denetle</source>
        <translation>Rechercher des mises à jour</translation>
    </message>
    <message>
        <source>HIZ</source>
        <translation>VITESSE</translation>
    </message>
    <message>
        <source>Hayır</source>
        <translation>Non</translation>
    </message>
    <message>
        <source>Haziran</source>
        <translation>juin</translation>
    </message>
    <message>
        <source>Henüz kanal izlenmedi</source>
        <translation>Aucune chaîne regardée pour l&apos;instant</translation>
    </message>
    <message>
        <source>Hesap</source>
        <translation>Compte</translation>
    </message>
    <message>
        <source>Hesap İsmi:</source>
        <translation>Nom du compte :</translation>
    </message>
    <message>
        <source>Hız: {0}</source>
        <translation>Vitesse : {0}</translation>
    </message>
    <message>
        <source>Kanal adı ara…</source>
        <translation>Rechercher un nom de chaîne…</translation>
    </message>
    <message>
        <source>Kanal ara…</source>
        <translation>Rechercher une chaîne…</translation>
    </message>
    <message>
        <source>Kanal sırası, silinen kanallar ve favoriler sıfırlansın mı?</source>
        <translation>Réinitialiser l&apos;ordre des chaînes, les chaînes supprimées et les favoris ?</translation>
    </message>
    <message>
        <source>Kanal: {0}</source>
        <translation>Chaîne : {0}</translation>
    </message>
    <message>
        <source>Kanallar</source>
        <translation>Chaînes</translation>
    </message>
    <message>
        <source>Kanallar donuyor ya da açılmıyorsa diğer biçimi deneyin.</source>
        <translation>Si les chaînes se figent ou ne s&apos;ouvrent pas, essayez l&apos;autre format.</translation>
    </message>
    <message>
        <source>Kapalıyken adında XXX / 18+ / Adult / Yetişkin geçen kategoriler Kanallar, Film, Dizi ve Radyo&apos;da gizlenir.</source>
        <translation>Si désactivé, les catégories dont le nom contient XXX / 18+ / Adult / Yetişkin sont masquées dans Chaînes, Films, Séries et Radio.</translation>
    </message>
    <message>
        <source>Kapat</source>
        <translation>Fermer</translation>
    </message>
    <message>
        <source>Kapat (Esc)</source>
        <translation>Fermer (Échap)</translation>
    </message>
    <message>
        <source>Kasım</source>
        <translation>novembre</translation>
    </message>
    <message>
        <source>Kategori ve kanal sırası, gizlenen / silinen kanallar ve favoriler ilk haline döner.</source>
        <translation>L&apos;ordre des catégories et des chaînes, les chaînes masquées / supprimées et les favoris reviennent à leur état d&apos;origine.</translation>
    </message>
    <message>
        <source>Kategori: [{0}/{1}]</source>
        <translation>Catégorie : [{0}/{1}]</translation>
    </message>
    <message>
        <source>Kategoriler</source>
        <translation>Catégories</translation>
    </message>
    <message>
        <source>Kategoriye tıklayınca gösterilir / gizlenir. ▲ ▼ ile ya da sürükleyerek sırasını değiştirin.</source>
        <translation>Cliquez sur une catégorie pour l&apos;afficher / la masquer. Changez l&apos;ordre avec ▲ ▼ ou par glisser-déposer.</translation>
    </message>
    <message>
        <source>Kategoriyi gizle</source>
        <translation>Masquer la catégorie</translation>
    </message>
    <message>
        <source>Kurulu sürüm: {0}</source>
        <translation>Version installée : {0}</translation>
    </message>
    <message>
        <source>Liste</source>
        <translation>Liste</translation>
    </message>
    <message>
        <source>Liste (Enter)</source>
        <translation>Liste (Entrée)</translation>
    </message>
    <message>
        <source>Liste düzeni</source>
        <translation>Organisation des listes</translation>
    </message>
    <message>
        <source>Liste yüklenemedi</source>
        <translation>Impossible de charger la liste</translation>
    </message>
    <message>
        <source>Lütfen bekleyin, içerik yükleniyor…</source>
        <translation>Veuillez patienter, chargement du contenu…</translation>
    </message>
    <message>
        <source>MAC Adresi:</source>
        <translation>Adresse MAC :</translation>
    </message>
    <message>
        <source>MPEG-TS (önerilen)</source>
        <translation>MPEG-TS (recommandé)</translation>
    </message>
    <message>
        <source>Mart</source>
        <translation>mars</translation>
    </message>
    <message>
        <source>Mayıs</source>
        <translation>mai</translation>
    </message>
    <message>
        <source>Mesaj</source>
        <translation>Message</translation>
    </message>
    <message>
        <source>Mevcut şifre</source>
        <translation>Mot de passe actuel</translation>
    </message>
    <message>
        <source>Nisan</source>
        <translation>avril</translation>
    </message>
    <message>
        <source>Normal</source>
        <translation>Normal</translation>
    </message>
    <message>
        <source>OKUDUM</source>
        <translation>J&apos;AI LU</translation>
    </message>
    <message>
        <source>Ocak</source>
        <translation>janvier</translation>
    </message>
    <message>
        <source>Oynat (Space)</source>
        <translation>Lecture (Espace)</translation>
    </message>
    <message>
        <source>Oynat / Duraklat (Space)</source>
        <translation>Lecture / Pause (Espace)</translation>
    </message>
    <message>
        <source>Oynatma hızı (, ve . tuşları, 0 = normal)</source>
        <translation>Vitesse de lecture (touches , et ., 0 = normale)</translation>
    </message>
    <message>
        <source>Oynatıcı</source>
        <translation>Lecteur</translation>
    </message>
    <message>
        <source>Oyuncular</source>
        <translation>Distribution</translation>
    </message>
    <message>
        <source>Pazar</source>
        <translation>Dimanche</translation>
    </message>
    <message>
        <source>Pazartesi</source>
        <translation>Lundi</translation>
    </message>
    <message>
        <source>Perşembe</source>
        <translation>Jeudi</translation>
    </message>
    <message>
        <source>Program bilgisi yok</source>
        <translation>Aucune information sur le programme</translation>
    </message>
    <message>
        <source>Radyo</source>
        <translation>Radio</translation>
    </message>
    <message>
        <source>Resim önbelleği</source>
        <translation>Cache des images</translation>
    </message>
    <message>
        <source>Rusça</source>
        <translation>Russe</translation>
    </message>
    <message>
        <source>SES</source>
        <translation>AUDIO</translation>
    </message>
    <message>
        <source>Salı</source>
        <translation>Mardi</translation>
    </message>
    <message>
        <source>Ses açık</source>
        <translation>Son activé</translation>
    </message>
    <message>
        <source>Ses kapalı</source>
        <translation>Son coupé</translation>
    </message>
    <message>
        <source>Ses ve altyazı</source>
        <translation>Audio et sous-titres</translation>
    </message>
    <message>
        <source>Ses: {0}</source>
        <translation>Audio : {0}</translation>
    </message>
    <message>
        <source>Sessiz (M)</source>
        <translation>Muet (M)</translation>
    </message>
    <message>
        <source>Silinen kanalları geri getir ({0})</source>
        <translation>Restaurer les chaînes supprimées ({0})</translation>
    </message>
    <message>
        <source>Son izlenenlerden çıkarıldı</source>
        <translation>Retirée des chaînes regardées récemment</translation>
    </message>
    <message>
        <source>Son İzlenen Kanallar</source>
        <translation>Chaînes regardées récemment</translation>
    </message>
    <message>
        <source>Son İzlenenler</source>
        <translation>Regardées récemment</translation>
    </message>
    <message>
        <source>Sonra </source>
        <translation>À suivre </translation>
    </message>
    <message>
        <source>Sonraki (PgDn)</source>
        <translation>Suivante (PgDn)</translation>
    </message>
    <message>
        <source>Sonraki bölüm</source>
        <translation>Épisode suivant</translation>
    </message>
    <message>
        <source>Sonraki bölüm (N)</source>
        <translation>Épisode suivant (N)</translation>
    </message>
    <message>
        <source>Sonraki kanal (PgDn)</source>
        <translation>Chaîne suivante (PgDn)</translation>
    </message>
    <message>
        <source>Sunucuya bağlanılamadı. İnternet bağlantınızı kontrol edin.</source>
        <translation>Impossible de se connecter au serveur. Vérifiez votre connexion Internet.</translation>
    </message>
    <message>
        <source>Sıfırla</source>
        <translation>Réinitialiser</translation>
    </message>
    <message>
        <source>Sıfırlandı</source>
        <translation>Réinitialisé</translation>
    </message>
    <message>
        <source>Sıra sıfırlandı</source>
        <translation>Ordre réinitialisé</translation>
    </message>
    <message>
        <source>Sığdır (oranı koru)</source>
        <translation>Ajuster (conserver le format)</translation>
    </message>
    <message>
        <source>Tam ekran (F)</source>
        <translation>Plein écran (F)</translation>
    </message>
    <message>
        <source>Tam ekrandan çık (F)</source>
        <translation>Quitter le plein écran (F)</translation>
    </message>
    <message>
        <source>Tamam</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Tampon</source>
        <translation>Mémoire tampon</translation>
    </message>
    <message>
        <source>Tek ses</source>
        <translation>Piste audio unique</translation>
    </message>
    <message>
        <source>Tekrar dene</source>
        <translation>Réessayer</translation>
    </message>
    <message>
        <source>Temizle</source>
        <translation>Effacer</translation>
    </message>
    <message>
        <source>Temmuz</source>
        <translation>juillet</translation>
    </message>
    <message>
        <source>Tüm kategorileri düzenle…</source>
        <translation>Modifier toutes les catégories…</translation>
    </message>
    <message>
        <source>Tümü</source>
        <translation>Tous</translation>
    </message>
    <message>
        <source>Türkçe</source>
        <translation>Turc</translation>
    </message>
    <message>
        <source>Uygulama Bilgisi</source>
        <translation>Informations sur l&apos;application</translation>
    </message>
    <message>
        <source>Uygulama güncel ({0}).</source>
        <translation>L&apos;application est à jour ({0}).</translation>
    </message>
    <message>
        <source>Uygulamadan çıkılsın mı?</source>
        <translation>Quitter l&apos;application ?</translation>
    </message>
    <message>
        <source>Vazgeç</source>
        <translation>Annuler</translation>
    </message>
    <message>
        <source>Versiyon:</source>
        <translation>Version :</translation>
    </message>
    <message>
        <source>Video açılamadı</source>
        <translation>Impossible d&apos;ouvrir la vidéo</translation>
    </message>
    <message>
        <source>YENİLE</source>
        <translation>ACTUALISER</translation>
    </message>
    <message>
        <source>Yarın</source>
        <translation>Demain</translation>
    </message>
    <message>
        <source>Yayın akışı</source>
        <translation>Guide des programmes</translation>
    </message>
    <message>
        <source>Yayın akışı (G)</source>
        <translation>Guide des programmes (G)</translation>
    </message>
    <message>
        <source>Yayın sunucusundan liste alınamadı ({0}).
15 sn sonra yeniden denenecek. Hemen denemek için YENİLE.</source>
        <translation>Impossible d&apos;obtenir la liste du serveur de diffusion ({0}).
Nouvel essai dans 15 s. Appuyez sur ACTUALISER pour réessayer.</translation>
    </message>
    <message>
        <source>Yeni Eklenen Diziler</source>
        <translation>Séries récemment ajoutées</translation>
    </message>
    <message>
        <source>Yeni Eklenen Filmler</source>
        <translation>Films récemment ajoutés</translation>
    </message>
    <message>
        <source>Yeni sürüm var: {0}</source>
        <translation>Nouvelle version disponible : {0}</translation>
    </message>
    <message>
        <source>Yeni sıra kaydedildi</source>
        <translation>Nouvel ordre enregistré</translation>
    </message>
    <message>
        <source>Yeni şifre (en az 4 hane)</source>
        <translation>Nouveau mot de passe (au moins 4 chiffres)</translation>
    </message>
    <message>
        <source>Yenileniyor…</source>
        <translation>Actualisation…</translation>
    </message>
    <message>
        <source>Yetişkin içeriği göster</source>
        <translation>Afficher le contenu pour adultes</translation>
    </message>
    <message>
        <source>Yönetmen</source>
        <translation>Réalisation</translation>
    </message>
    <message>
        <source>Yüksek</source>
        <translation>Élevé</translation>
    </message>
    <message>
        <source>süresi doldu</source>
        <translation>expiré</translation>
    </message>
    <message>
        <source>var</source>
        <translation>défini</translation>
    </message>
    <message>
        <source>yayın hesabı devre dışı</source>
        <translation>le compte de diffusion est désactivé</translation>
    </message>
    <message>
        <source>yayın hesabı engellenmiş</source>
        <translation>le compte de diffusion est bloqué</translation>
    </message>
    <message>
        <source>yayın hesabı kullanılamıyor, durumu: {0}</source>
        <translation>le compte de diffusion est inutilisable, état : {0}</translation>
    </message>
    <message>
        <source>yayın hesabı reddedildi: kullanıcı adı ya da şifre geçersiz</source>
        <translation>compte de diffusion refusé : nom d&apos;utilisateur ou mot de passe invalide</translation>
    </message>
    <message>
        <source>yayın hesabının süresi dolmuş</source>
        <translation>le compte de diffusion a expiré</translation>
    </message>
    <message>
        <source>yayın sunucusu liste yerine başka bir yanıt verdi</source>
        <translation>le serveur de diffusion a renvoyé autre chose qu&apos;une liste</translation>
    </message>
    <message>
        <source>yayın sunucusu liste yerine hata verdi: {0}</source>
        <translation>le serveur de diffusion a renvoyé une erreur au lieu d&apos;une liste : {0}</translation>
    </message>
    <message>
        <source>yok</source>
        <translation>aucun</translation>
    </message>
    <message>
        <source>{0} dk</source>
        <translation>{0} min</translation>
    </message>
    <message>
        <source>{0} gün kaldı</source>
        <translation>{0} jours restants</translation>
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
        <translation>{0} supprimée (restaurable depuis le menu de la catégorie)</translation>
    </message>
    <message>
        <source>{0}. Bölüm</source>
        <translation>Épisode {0}</translation>
    </message>
    <message>
        <source>{0}. Sezon</source>
        <translation>Saison {0}</translation>
    </message>
    <message>
        <source>{0}. Sezon · {1}. Bölüm{2}</source>
        <translation>Saison {0} · Épisode {1}{2}</translation>
    </message>
    <message>
        <source>{0}Kapalı</source>
        <translation>{0}Désactivés</translation>
    </message>
    <message>
        <source>{0}Otomatik</source>
        <translation>{0}Automatique</translation>
    </message>
    <message>
        <source>Çalıyor</source>
        <translation>En lecture</translation>
    </message>
    <message>
        <source>Çarşamba</source>
        <translation>Mercredi</translation>
    </message>
    <message>
        <source>Çok yüksek</source>
        <translation>Très élevé</translation>
    </message>
    <message>
        <source>Çıkış</source>
        <translation>Quitter</translation>
    </message>
    <message>
        <source>Önbellek temizlendi</source>
        <translation>Cache vidé</translation>
    </message>
    <message>
        <source>Önbelleği temizle</source>
        <translation>Vider le cache</translation>
    </message>
    <message>
        <source>Önce bir kanal açın</source>
        <translation>Ouvrez d&apos;abord une chaîne</translation>
    </message>
    <message>
        <source>Önceki (PgUp)</source>
        <translation>Précédente (PgUp)</translation>
    </message>
    <message>
        <source>Önceki izlenen kanal (→ / R)</source>
        <translation>Chaîne regardée précédemment (→ / R)</translation>
    </message>
    <message>
        <source>Önceki kanal (PgUp)</source>
        <translation>Chaîne précédente (PgUp)</translation>
    </message>
    <message>
        <source>Önceki kanal listede yok</source>
        <translation>La chaîne précédente n&apos;est pas dans la liste</translation>
    </message>
    <message>
        <source>Önceki kanal yok</source>
        <translation>Aucune chaîne précédente</translation>
    </message>
    <message>
        <source>Üyelik Bilgisi</source>
        <translation>Informations d&apos;abonnement</translation>
    </message>
    <message>
        <source>İndir ve kur {0}{1}</source>
        <translation>Télécharger et installer {0}{1}</translation>
    </message>
    <message>
        <source>İndirildi. Açılan pencerede uygulamayı Programlar&apos;a sürükleyin.</source>
        <translation>Téléchargé. Dans la fenêtre qui s&apos;ouvre, faites glisser l&apos;application vers Applications.</translation>
    </message>
    <message>
        <source>İndirilen dosya bozuk (SHA-256 tutmadı)</source>
        <translation>Le fichier téléchargé est corrompu (SHA-256 non conforme)</translation>
    </message>
    <message>
        <source>İndiriliyor… %{0}</source>
        <translation>Téléchargement… {0} %</translation>
    </message>
    <message>
        <source>İndiriliyor… {0} MB</source>
        <translation>Téléchargement… {0} Mo</translation>
    </message>
    <message>
        <source>İngilizce</source>
        <translation>Anglais</translation>
    </message>
    <message>
        <source>İspanyolca</source>
        <translation>Espagnol</translation>
    </message>
    <message>
        <source>İtalyanca</source>
        <translation>Italien</translation>
    </message>
    <message>
        <source>İz {0}</source>
        <translation>Piste {0}</translation>
    </message>
    <message>
        <source>İzlemeye Devam Et</source>
        <translation>Reprendre la lecture</translation>
    </message>
    <message>
        <source>İzlerken O tuşuyla da değiştirilir.</source>
        <translation>Également modifiable avec la touche O pendant la lecture.</translation>
    </message>
    <message>
        <source>İçerik yok</source>
        <translation>Aucun contenu</translation>
    </message>
    <message>
        <source>Şifre</source>
        <translation>Mot de passe</translation>
    </message>
    <message>
        <source>Şifre (tekrar)</source>
        <translation>Mot de passe (confirmation)</translation>
    </message>
    <message>
        <source>Şifre belirle</source>
        <translation>Définir un mot de passe</translation>
    </message>
    <message>
        <source>Şifre varsa Ayarlar açılırken ve yetişkin içerik açılırken sorulur.</source>
        <translation>S&apos;il est défini, le mot de passe est demandé à l&apos;ouverture des Paramètres et des contenus pour adultes.</translation>
    </message>
    <message>
        <source>Şifre yanlış</source>
        <translation>Mot de passe incorrect</translation>
    </message>
    <message>
        <source>Şifreler aynı değil</source>
        <translation>Les mots de passe ne correspondent pas</translation>
    </message>
    <message>
        <source>Şifreyi değiştir</source>
        <translation>Modifier le mot de passe</translation>
    </message>
    <message>
        <source>Şifreyi kaldır</source>
        <translation>Supprimer le mot de passe</translation>
    </message>
    <message>
        <source>Şimdi </source>
        <translation>En cours </translation>
    </message>
    <message>
        <source>Şubat</source>
        <translation>février</translation>
    </message>
    <message>
        <source>← → gün   ↑ ↓ kaydır   Esc kapat</source>
        <translation>← → jour   ↑ ↓ défiler   Échap fermer</translation>
    </message>
    <message>
        <source>↕  Yukarı / aşağı taşı</source>
        <translation>↕  Déplacer vers le haut / bas</translation>
    </message>
    <message>
        <source>↕ {0}   {1} / {2}      ↑ ↓ taşı · Enter bitir</source>
        <translation>↕ {0}   {1} / {2}      ↑ ↓ déplacer · Entrée terminer</translation>
    </message>
    <message>
        <source>↺  Baştan izle</source>
        <translation>↺  Regarder depuis le début</translation>
    </message>
    <message>
        <source>▶  Devam et  {0}</source>
        <translation>▶  Reprendre  {0}</translation>
    </message>
    <message>
        <source>▶  Devam et: S{0} B{1}{2}</source>
        <translation>▶  Reprendre : S{0} É{1}{2}</translation>
    </message>
    <message>
        <source>▶  Oynat</source>
        <translation>▶  Lire</translation>
    </message>
    <message>
        <source>▶  Sıradaki: S{0} B{1}</source>
        <translation>▶  Suivant : S{0} É{1}</translation>
    </message>
    <message>
        <source>▶  İzle</source>
        <translation>▶  Regarder</translation>
    </message>
    <message>
        <source>▶  İzle: S{0} B{1}</source>
        <translation>▶  Regarder : S{0} É{1}</translation>
    </message>
    <message>
        <source>★  Favorilerden çıkar</source>
        <translation>★  Retirer des favoris</translation>
    </message>
    <message>
        <source>☆  Favorilere ekle</source>
        <translation>☆  Ajouter aux favoris</translation>
    </message>
    <message>
        <source>✕  Favorilerden çıkar</source>
        <translation>✕  Retirer des favoris</translation>
    </message>
    <message>
        <source>✕  Kanalı sil</source>
        <translation>✕  Supprimer la chaîne</translation>
    </message>
    <message>
        <source>✕  Son izlenenlerden çıkar</source>
        <translation>✕  Retirer des chaînes regardées récemment</translation>
    </message>
    <message>
        <source>⟲  Bu kategorinin sırasını sıfırla</source>
        <translation>⟲  Réinitialiser l&apos;ordre de cette catégorie</translation>
    </message>
    <message>
        <source>Güncelleme doğrulanamıyor (SHA-256 verilmedi)</source>
        <translation>La mise à jour ne peut pas être vérifiée (aucun SHA-256 fourni)</translation>
    </message>
    <message>
        <source>Ayar dosyası bozuk</source>
        <translation>Fichier de réglages endommagé</translation>
    </message>
    <message>
        <source>Ayarlar kaydedilemiyor</source>
        <translation>Impossible d&apos;enregistrer les réglages</translation>
    </message>
    <message>
        <source>Ayar dosyası açılamadı</source>
        <translation>Impossible d&apos;ouvrir le fichier de réglages</translation>
    </message>
    <message>
        <source>Ayarların saklandığı dosya bozuk, ama kenara alınamadı:
{0}
Dosyaya dokunulmadı. Program varsayılan ayarlarla başladı; bu oturumdaki değişiklikler saklanmayacak.</source>
        <translation>Le fichier qui contient vos réglages est endommagé, mais il n&apos;a pas pu être mis de côté :
{0}
Le fichier n&apos;a pas été modifié. Le programme a démarré avec les réglages par défaut ; les modifications de cette session ne seront pas conservées.</translation>
    </message>
    <message>
        <source>Ayarların saklandığı dosya bozuk bulundu. Silinmedi, şu adla kenara alındı:
{0}
Program varsayılan ayarlarla başladı; bu oturumdaki değişiklikler saklanmayacak.</source>
        <translation>Le fichier qui contient vos réglages était endommagé. Il n&apos;a pas été supprimé, mais mis de côté sous ce nom :
{0}
Le programme a démarré avec les réglages par défaut ; les modifications de cette session ne seront pas conservées.</translation>
    </message>
    <message>
        <source>Ayarların saklandığı dosya bozuk bulundu. Silinmedi, şu adla kenara alındı:
{0}
Program varsayılan ayarlarla başladı.</source>
        <translation>Le fichier qui contient vos réglages était endommagé. Il n&apos;a pas été supprimé, mais mis de côté sous ce nom :
{0}
Le programme a démarré avec les réglages par défaut.</translation>
    </message>
    <message>
        <source>Disk dolu; ayarların saklandığı dosyaya yazılamıyor:
{0}
Bu oturumdaki değişiklikler saklanmayacak.</source>
        <translation>Le disque est plein ; le fichier qui contient vos réglages ne peut pas être écrit :
{0}
Les modifications de cette session ne seront pas conservées.</translation>
    </message>
    <message>
        <source>Ayarların saklandığı dosyaya yazılamıyor (salt okunur):
{0}
Ayarlarınız okundu; bu oturumdaki değişiklikler saklanmayacak.</source>
        <translation>Le fichier qui contient vos réglages ne peut pas être écrit (lecture seule) :
{0}
Vos réglages ont été lus ; les modifications de cette session ne seront pas conservées.</translation>
    </message>
    <message>
        <source>Disk dolu; ayarlar kaydedilemedi:
{0}
Değişiklikleriniz bu oturumda geçerli; yer açıldığında bir sonraki değişiklikle kaydedilecek.</source>
        <translation>Le disque est plein ; vos réglages n&apos;ont pas pu être enregistrés :
{0}
Vos modifications s&apos;appliquent à cette session ; dès qu&apos;il y aura de la place, elles seront enregistrées avec la prochaine modification.</translation>
    </message>
    <message>
        <source>Ayarlar kaydedilemedi:
{0}
Değişiklikleriniz bu oturumda geçerli; bir sonraki değişiklikle yeniden kaydedilmeye çalışılacak.</source>
        <translation>Vos réglages n&apos;ont pas pu être enregistrés :
{0}
Vos modifications s&apos;appliquent à cette session ; l&apos;enregistrement sera retenté à la prochaine modification.</translation>
    </message>
    <message>
        <source>Ayarların saklandığı dosya açılamadı:
{0}
Program varsayılan ayarlarla başladı; bu oturumdaki değişiklikler saklanmayacak.</source>
        <translation>Le fichier qui contient vos réglages n&apos;a pas pu être ouvert :
{0}
Le programme a démarré avec les réglages par défaut ; les modifications de cette session ne seront pas conservées.</translation>
    </message>
</context>
</TS>
