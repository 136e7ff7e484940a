// The child of the secrets test: the program as its host starts it (the same
// settings before and after the application object, the same start-up, the
// log masking installed as the host installs it), with a scripted user
// pressing keys. It signs in, then, as its argument says, either lets the
// automatic update check offer a version whose download fails and looks at
// the settings' account tab ("guncelleme"), or looks at the account tab and
// opens live TV, whose stream the operator makes stall until the program
// reconnects, and its guide ("canli"); then it closes the window. It prints
// what the screens show at each step, and exits 0 once every step was
// reached.
//
// The account's user name, password and the operator's host come on standard
// input (a command line would show them to every user); the child checks the
// account tab against them and never prints them.
#include "ayar.h"
#include "ayarlar.h"
#include "canli.h"
#include "dil.h"
#include "gezgin.h"
#include "guncelle_paneli.h"
#include "main.h"
#include "rehber_paneli.h"

#include <QDeadlineTimer>
#include <QGuiApplication>
#include <QQuickItem>
#include <QQuickWindow>
#include <QTest>
#include <QTimer>

#include <QCoroTask>
#include <QCoroTimer>

#include <cstdio>
#include <functional>
#include <iostream>
#include <string>

using namespace Qt::StringLiterals;
using namespace std::chrono_literals;

namespace {

struct Sirlar {
    QString kullanici;
    QString sifre;
    QString host;
};

void yaz(const QString &satir)
{
    std::fprintf(stdout, "%s\n", satir.toUtf8().constData());
    std::fflush(stdout);
}

QStringList gorunenMetinler(QQuickItem *kok)
{
    QStringList l;
    if (!kok || !kok->isVisible())
        return l;
    if (const QVariant metin = kok->property("text"); metin.isValid() && !metin.toString().isEmpty())
        l << metin.toString();
    for (QQuickItem *c : kok->childItems())
        l += gorunenMetinler(c);
    return l;
}

// What the window shows, on standard output, so that the parent's search
// covers the screen as well as the logs.
void ekraniYaz(QQuickWindow *pencere, const QString &adim)
{
    for (const QString &m : gorunenMetinler(pencere->contentItem()))
        yaz(u"ekran[%1]: %2"_s.arg(adim, QString(m).replace(u'\n', u' ')));
}

QString ustteki()
{
    Ekran *e = Gezgin::ortak().ustteki();
    return e ? e->gorunum() : QString();
}

Diyalog *diyalog(const QString &gorunum)
{
    for (QObject *d : Gezgin::ortak().diyaloglar())
        if (auto *dd = qobject_cast<Diyalog *>(d); dd && dd->gorunum() == gorunum)
            return dd;
    return nullptr;
}

// Waits, in the event loop, until the condition holds; false after `sure`.
QCoro::Task<bool> bekle(std::function<bool()> kosul, std::chrono::milliseconds sure)
{
    const QDeadlineTimer son(sure);
    while (!kosul()) {
        if (son.hasExpired())
            co_return false;
        QTimer t;
        t.setSingleShot(true);
        t.start(50ms);
        co_await t;
    }
    co_return true;
}

// The account tab may show the account's name, its expiry and trial state,
// and the device's MAC, KEY and version: no other row, and no password or
// server anywhere on it.
QString hesapSekmesiniDenetle(AyarlarEkran *ayarlar, QQuickWindow *pencere, const Sirlar &s)
{
    const QStringList izinli{
        dil(u"Hesap İsmi:"_s), dil(u"Bitiş Tarihi:"_s), dil(u"Deneme:"_s), dil(u"MAC Adresi:"_s), u"KEY:"_s,
        dil(u"Versiyon:"_s)};
    QObject *sekme = ayarlar->hesap();
    QVariantList satirlar = sekme->property("uyelik").toList() + sekme->property("uygulama").toList();
    QStringList etiketler;
    for (const QVariant &v : std::as_const(satirlar)) {
        const QVariantMap satir = v.toMap();
        etiketler << satir.value(u"etiket"_s).toString();
        const QString deger = satir.value(u"deger"_s).toString();
        if (satir.value(u"etiket"_s) == dil(u"Hesap İsmi:"_s) && deger != s.kullanici)
            return u"hesap ismi satırı hesabın adı değil"_s;
    }
    if (etiketler != izinli)
        return u"hesap sekmesinin satırları: "_s + etiketler.join(u", "_s);
    for (const QString &m : gorunenMetinler(pencere->contentItem())) {
        if (m.contains(s.sifre))
            return u"hesap sekmesinde parola görünüyor"_s;
        if (m.contains(s.host))
            return u"hesap sekmesinde sunucu görünüyor"_s;
        if (m.contains(s.kullanici) && m != s.kullanici)
            return u"kullanıcı adı hesap ismi satırının dışında"_s;
    }
    return {};
}

QCoro::Task<QString> guncellemeBasarisiz(QQuickWindow *w)
{
    // The automatic check offers the new version; its download fails.
    if (!co_await bekle([] { return diyalog(u"GuncellemeDiyalogu"_s) != nullptr; }, 30s))
        co_return u"güncelleme penceresi açılmadı"_s;
    auto *gd = qobject_cast<GuncellemeDiyalogu *>(diyalog(u"GuncellemeDiyalogu"_s));
    auto *panel = qobject_cast<GuncellePaneli *>(gd->panel());
    if (!co_await bekle([panel] { return panel->yeniVar() && !panel->denetleniyor(); }, 20s))
        co_return u"yeni sürüm görünmedi"_s;
    ekraniYaz(w, u"güncelleme"_s);
    panel->indirKur();
    if (!co_await bekle([panel] { return !panel->indiriliyor(); }, 60s))
        co_return u"indirme bitmedi"_s;
    yaz(u"güncelleme sonucu: "_s + panel->mesaj());
    ekraniYaz(w, u"güncelleme hatası"_s);
    QTest::keyClick(w, Qt::Key_Escape);
    if (!co_await bekle([] { return !Gezgin::ortak().diyalogAcik(); }, 5s))
        co_return u"güncelleme penceresi kapanmadı"_s;
    yaz(u"adım: güncelleme"_s);
    co_return QString();
}

QCoro::Task<QString> canliVeRehber(QQuickWindow *w)
{
    // Live TV from the home screen's first row.
    QTest::keyClick(w, Qt::Key_Return);
    if (!co_await bekle([] { return ustteki() == u"CanliEkrani"; }, 10s))
        co_return u"canlı ekran açılmadı"_s;
    QPointer<CanliEkran> canli = qobject_cast<CanliEkran *>(Gezgin::ortak().ustteki());
    const auto oynuyor = [canli] {
        return canli && canli->oynaticiVarsa() && canli->oynaticiVarsa()->konum() > 1.0
            && !canli->oynatma()->baglaniyor();
    };
    if (!co_await bekle(oynuyor, 60s))
        co_return u"canlı yayın oynamadı"_s;
    ekraniYaz(w, u"canlı"_s);
    // The operator stalls the stream; the watchdog reconnects and it plays on.
    // The conditions are named, not written into the awaited calls: GCC 12
    // destroys a temporary closure there twice, and these hold a guard.
    const auto baglaniyor = [canli] { return canli && canli->oynatma()->baglaniyor(); };
    const auto rehberAcik = [canli] { return canli && canli->rehber()->acik() && !canli->rehber()->yukleniyor(); };
    if (!co_await bekle(baglaniyor, 60s))
        co_return u"takılan yayına yeniden bağlanılmadı"_s;
    if (!co_await bekle(oynuyor, 60s))
        co_return u"yeniden bağlanınca oynamadı"_s;
    yaz(u"adım: canlı"_s);

    // The guide of the playing channel.
    QTest::keyClick(w, Qt::Key_G);
    if (!co_await bekle(rehberAcik, 20s))
        co_return u"rehber açılmadı"_s;
    ekraniYaz(w, u"rehber"_s);
    QTest::keyClick(w, Qt::Key_Escape);
    QTest::keyClick(w, Qt::Key_Escape);
    if (!co_await bekle([] { return ustteki() == u"AnaEkrani"; }, 10s))
        co_return u"canlı ekrandan dönülmedi"_s;
    yaz(u"adım: rehber"_s);
    co_return QString();
}

QCoro::Task<QString> hesapSekmesi(QQuickWindow *w, Sirlar s)
{
    ayarlarAc(Gezgin::ortak().ustteki(), Ayar::ortak(), 0);
    if (!co_await bekle([] { return ustteki() == u"AyarlarEkrani"; }, 10s))
        co_return u"ayarlar açılmadı"_s;
    if (!co_await bekle([w] { return gorunenMetinler(w->contentItem()).contains(dil(u"Hesap İsmi:"_s)); }, 10s))
        co_return u"hesap sekmesi görünmedi"_s;
    if (const QString sorun = hesapSekmesiniDenetle(qobject_cast<AyarlarEkran *>(Gezgin::ortak().ustteki()), w, s);
        !sorun.isEmpty())
        co_return sorun;
    QTest::keyClick(w, Qt::Key_Escape);
    if (!co_await bekle([] { return ustteki() == u"AnaEkrani"; }, 10s))
        co_return u"ayarlardan dönülmedi"_s;
    yaz(u"adım: hesap sekmesi"_s);
    co_return QString();
}

QCoro::Task<QString> senaryo(Uygulama &uygulama, Sirlar s, QString bolum)
{
    if (!co_await uygulama.baslat())
        co_return u"başlatılamadı"_s;
    QQuickWindow *w = uygulama.pencere();
    yaz(u"adım: başladı"_s);

    if (!co_await bekle([] { return ustteki() == u"AnaEkrani"; }, 90s))
        co_return u"ana ekran gelmedi"_s;
    yaz(u"adım: ana ekran"_s);
    ekraniYaz(w, u"ana ekran"_s);

    // The account tab, then the part of this run (live TV last: see the
    // secrets test).
    QString hata;
    if (bolum == u"guncelleme") {
        hata = co_await guncellemeBasarisiz(w);
        if (hata.isEmpty())
            hata = co_await hesapSekmesi(w, s);
    } else {
        hata = co_await hesapSekmesi(w, s);
        if (hata.isEmpty())
            hata = co_await canliVeRehber(w);
    }
    co_return hata;
}

} // namespace

int main(int argc, char **argv)
{
    if (argc != 2 || (qstrcmp(argv[1], "guncelleme") != 0 && qstrcmp(argv[1], "canli") != 0))
        return 2;
    const QString bolum = QString::fromLatin1(argv[1]);
    Sirlar s;
    std::string satir;
    for (QString *alan : {&s.kullanici, &s.sifre, &s.host}) {
        if (!std::getline(std::cin, satir) || satir.empty())
            return 2;
        *alan = QString::fromStdString(satir);
    }

    uygulamadanOnceAyarla();
    QGuiApplication uygulama(argc, argv);
    uygulamaAyarla();

    Uygulama app;
    int sonuc = 1;
    QTimer::singleShot(0, &app, [&] {
        QCoro::connect(senaryo(app, s, bolum), &app, [&](const QString &hata) {
            if (!hata.isEmpty()) {
                yaz(u"BAŞARISIZ: "_s + hata);
                QGuiApplication::exit(3);
                return;
            }
            sonuc = 0;
            // The close sequence signs out, then the last window goes.
            yaz(u"adım: kapanış"_s);
            Gezgin::ortak().pencereyiKapat();
        });
    });
    const int donus = QGuiApplication::exec();
    return donus ? donus : sonuc;
}
