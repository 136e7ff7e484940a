#include "main.h"

#include "acilis.h"
#include "ana.h"
#include "ayarlar.h"
#include "canli.h"
#include "oynatici_ekran.h"
#include "detay.h"
#include "radyo.h"
#include "guncelle_paneli.h"
#include "icerik.h"
#include "ureticiler.h"
#include "veri.h"
#include "arayuz.h"
#include "ayar.h"
#include "duzen.h"
#include "epg.h"
#include "ekran_yigini.h"
#include "gezgin.h"
#include "gizle.h"
#include "gunluk.h"
#include "pencere.h"
#include "izleme.h"
#include "kimlik.h"
#include "libmpv.h"
#include "mesaj_diyalogu.h"
#include "mpris.h"
#include "mpv_oturumu.h"
#include "pencere_qt.h"
#include "mesajlar.h"
#include "resim_saglayici.h"
#include "yerel_resim.h"
#include "tercihler.h"

#include <QFont>
#include <QFontDatabase>
#include <QGuiApplication>
#include <QLocale>
#include <QMouseEvent>
#include <QOpenGLContext>
#include <QQmlApplicationEngine>
#include <QQmlComponent>
#include <QQmlContext>
#include <QQuickWindow>
#include <QScreen>
#include <QThread>
#include <QThreadPool>
#include <QTimer>

#include <clocale>
#ifdef __GLIBC__
#include <malloc.h>
#endif

using namespace Qt::StringLiterals;

void IsBekleyerek::operator()(QThread *is) const
{
    is->wait();
    delete is;
}

namespace {

// With a software rasteriser (Mesa's llvmpipe, which links all of LLVM)
// loading the OpenGL driver is the longest single step of start-up, and Qt
// Quick does it on the UI thread when the first window is created: it makes
// a throw-away context there to ask whether the driver can render on a
// thread of its own. Asked here on another thread, while the stores load,
// the question loads the driver off the UI thread, and its answer is kept
// for the window. On X11 (GLX) that check needs no window, so it may run on
// any thread; only there, and only when the scene graph draws through
// OpenGL.
Uygulama::Is grafikSurucusunuYukle()
{
    const QString arka = qEnvironmentVariable("QT_QUICK_BACKEND");
    if (QQuickWindow::graphicsApi() != QSGRendererInterface::OpenGL || (!arka.isEmpty() && arka != u"rhi")
        || QGuiApplication::platformName() != u"xcb")
        return nullptr;
    Uygulama::Is is(QThread::create([] { QOpenGLContext::supportsThreadedOpenGL(); }));
    is->setObjectName(u"grafik-surucusu"_s);
    is->start();
    return is;
}

} // namespace

Uygulama::Uygulama() = default;
Uygulama::~Uygulama()
{
    // The engine takes the window with it: by then this filter must not see
    // the window's last events (a window half destroyed is no QQuickWindow).
    if (m_pencere)
        m_pencere->removeEventFilter(this);
    depoSorunlariniGoster(false);
    Pencere::ortak().arayuzAyarla(nullptr);
}

namespace {

// Every player screen's engine, made as the screen asks, drawing into the
// screen's video surface where it has a picture.
Oynatici *oynaticiYap(const OynaticiIstegi &istek, QObject *ust)
{
    MpvAyari m;
    m.istek = istek;
    return new MpvOturumu(m, ust);
}

} // namespace

void uygulamadanOnceAyarla()
{
#ifdef __GLIBC__
    // Every zap starts new decoder and network threads, and glibc gives
    // threads heaps of their own (up to eight per core) that it seldom hands
    // back, so resident memory climbed with every zap. Two heaps keep it
    // level. Set before any thread exists; a MALLOC_ARENA_MAX given by the
    // user wins.
    if (!qEnvironmentVariableIsSet("MALLOC_ARENA_MAX"))
        mallopt(M_ARENA_MAX, 2);
    // Large blocks (catalogue answers and lists, a big picture) come from the
    // system and go back to it when freed. By default glibc raises that limit
    // after each large block is freed, up to 32 MiB, so later blocks of a few
    // megabytes came from the heaps and stayed resident as holes there once
    // freed.
    if (!qEnvironmentVariableIsSet("MALLOC_MMAP_THRESHOLD_"))
        mallopt(M_MMAP_THRESHOLD, 4 * 1024 * 1024);
#endif
    // The video surface draws through OpenGL; this must precede the application.
    QQuickWindow::setGraphicsApi(QSGRendererInterface::OpenGL);
    // The interface is flat and drawn back to front, and the video draws into
    // a framebuffer of its own: the window needs no depth or stencil buffer.
    // Without them a software rasteriser neither allocates nor clears them
    // (a good part of the first frame's work here), nor clears them on every
    // frame after it.
    for (const char *ad : {"QSG_NO_DEPTH_BUFFER", "QSG_NO_STENCIL_BUFFER"})
        if (!qEnvironmentVariableIsSet(ad))
            qputenv(ad, "1");
    // The settings screens' controls in their plain style. Named here rather
    // than through the controls library's own call, so that the program does
    // not load that library (and the templates one under it) at start: the
    // splash and home screens use none of them, and the QML engine loads
    // both when a view first imports the controls.
    qputenv("QT_QUICK_CONTROLS_STYLE", "Basic");
}

void uygulamaAyarla()
{
    // The media engine parses numbers with the C locale.
    std::setlocale(LC_NUMERIC, "C");
    // The toolkit formats numbers and dates as in the United States whatever
    // the machine's locale; the interface language is the program's own
    // (Dil, which reads the machine's locale itself).
    QLocale::setDefault(QLocale(QLocale::English, QLocale::UnitedStates));
    QGuiApplication::setOrganizationName(u"Tovarin"_s);
    QGuiApplication::setApplicationName(u"Tovarin TV"_s);
    QGuiApplication::setApplicationVersion(u"1.2.1"_s);
    // The installed desktop entry's name: the desktop shows its icon and name
    // for the window.
    QGuiApplication::setDesktopFileName(u"tv.tovarin.TovarinTV"_s);
    QGuiApplication::setQuitOnLastWindowClosed(true);
    // Stream addresses carry the subscriber's password: mask every log line.
    Gizle::gunlukleriMaskele();
}

void ekranlariBagla()
{
    EkranUreticileri::ortak().ana = [] { return new AnaEkran({Veri::ortak(), Duzen::ortak(), Ayar::ortak()}); };
    EkranUreticileri::ortak().acilis = [] {
        return new AcilisEkran({Veri::ortak(), Duzen::ortak(), Izleme::ortak(), Ayar::ortak()});
    };
    EkranUreticileri::ortak().ayarlar = [](int sekme) {
        return new AyarlarEkran({Ayar::ortak(), Duzen::ortak(), AyarlarKaynaklari::ortak()}, sekme);
    };
    EkranUreticileri::ortak().canli = [](const QString &sid, const QString &katId) {
        return new CanliEkran({Veri::ortak(), Duzen::ortak(), Epg::ortak(), Ayar::ortak(), Pencere::ortak()}, sid,
                              katId, &oynaticiYap);
    };
    EkranUreticileri::ortak().oynatici
        = [](const QList<Parca> &parcalar, int ilk, std::optional<double> konum, std::function<void(int)> degisince) {
              return new OynaticiEkran({Izleme::ortak(), Ayar::ortak(), Pencere::ortak()}, &oynaticiYap, parcalar, ilk,
                                       konum, std::move(degisince));
          };
    EkranUreticileri::ortak().icerik
        = [](bool dizi) { return new IcerikEkran(dizi, Veri::ortak(), Izleme::ortak(), Ayar::ortak()); };
    EkranUreticileri::ortak().detay = [](const Afis &afis) -> Ekran * {
        if (afis.dizi)
            return new DiziDetay(afis, Veri::ortak(), Izleme::ortak());
        return new FilmDetay(afis, Veri::ortak(), Izleme::ortak());
    };
    EkranUreticileri::ortak().radyo = [] { return new RadyoEkran(Veri::ortak(), Ayar::ortak(), &oynaticiYap); };

    auto &k = AyarlarKaynaklari::ortak();
    k.hesap = [] { return Veri::ortak().hesap(); };
    k.bitis = [] { return Veri::ortak().bitis(); };
    k.tvKategoriler = [] { return Veri::ortak().tvKategoriler(); };
    k.anaEkran = [] { return EkranUreticileri::ortak().ana(); };
    k.guncellePaneli = [](QObject *ust) { return new GuncellePaneli(ust); };
    k.resimOnbellegiTemizle = [] { Arayuz::ortak().onbellegiTemizle(); };
}

void arayuzuHazirla(QQmlApplicationEngine &motor)
{
    // The program's own font family, "Zelvor", is the bundled Inter.
    for (const QString &dosya : {u"Inter-Regular.otf"_s, u"Inter-Bold.otf"_s})
        QFontDatabase::addApplicationFont(u":/Tovarin/assets/fonts/"_s + dosya);
    QFont::insertSubstitution(u"Zelvor"_s, u"Inter"_s);
    QGuiApplication::setFont(QFont(u"Zelvor"_s));

    motor.addImportPath(u"qrc:/"_s);
    motor.addImageProvider(u"resim"_s, new ResimSaglayici);
    motor.addImageProvider(u"yerel"_s, new YerelResimSaglayici);

    // Compiled now, created later: the engine keeps what these components
    // compiled (with the modules they import) for the window and the first
    // screen, and they live as long as the engine does.
    for (const QString &gorunum : {u"Main.qml"_s, u"Kabuk.qml"_s, u"ekranlar/AcilisEkrani.qml"_s})
        new QQmlComponent(&motor, QUrl(u"qrc:/Tovarin/"_s + gorunum), &motor);
}

QQuickItem *icerigiYukle(QQmlApplicationEngine &motor)
{
    QQmlComponent bilesen(&motor, QUrl(u"qrc:/Tovarin/Kabuk.qml"_s));
    auto *icerik = qobject_cast<QQuickItem *>(bilesen.create());
    if (!icerik) {
        qWarning().noquote() << bilesen.errorString();
        return nullptr;
    }
    icerik->setParent(&motor); // until the window takes it
    return icerik;
}

QQuickWindow *pencereyiYukle(QQmlApplicationEngine &motor, QQuickItem *icerik)
{
    if (!icerik)
        return nullptr;
    motor.load(QUrl(u"qrc:/Tovarin/Main.qml"_s));
    auto *pencere
        = motor.rootObjects().isEmpty() ? nullptr : qobject_cast<QQuickWindow *>(motor.rootObjects().constFirst());
    if (!pencere)
        return nullptr;
    icerik->setParent(pencere);
    icerik->setParentItem(pencere->contentItem());
    icerik->setFocus(true);
    return pencere;
}

QQuickWindow *arayuzuYukle(QQmlApplicationEngine &motor)
{
    arayuzuHazirla(motor);
    return pencereyiYukle(motor, icerigiYukle(motor));
}

QCoro::Task<bool> Uygulama::baslat()
{
    // Runs beside the loaders below. Until it is waited for, this thread
    // touches no OpenGL and creates no window.
    Is surucu = grafikSurucusunuYukle();
    // The splash screen's background, decoded meanwhile on another thread at
    // the size its view asks for: the screen's, in pixels. (Its logo, a
    // small picture at the size it is shown, decodes when the view is made.)
    if (const QScreen *ekran = QGuiApplication::primaryScreen())
        YerelResimSaglayici::onceden(u"bg.jpg"_s, ekran->size() * ekran->devicePixelRatio());

    ekranlariBagla();

    // The interface engine and its window (hidden until its options are set).
    m_motor = std::make_unique<QQmlApplicationEngine>();

    // The identity and the three stores, together; every screen may read them
    // synchronously afterwards. A bad store file does not stop them: the
    // store keeps the user's file safe and says what happened once the
    // window is up (below).
    auto kimlik = Kimlik::hazirla();
    auto duzen = Duzen::ortak().yukle();
    auto izleme = Izleme::ortak().yukle();
    auto ayar = Ayar::ortak().yukle();
    co_await kimlik;
    co_await duzen;
    co_await izleme;
    co_await ayar;

    // The views compile, and the window's content and the splash screen's
    // view are made, while the driver may still be loading; the window
    // (whose creation needs the driver) only once it has.
    arayuzuHazirla(*m_motor);
    QQuickItem *icerik = icerigiYukle(*m_motor);
    Gezgin::ortak().yenidenKur({EkranUreticileri::ortak().acilis()});
    surucu.reset(); // waits for the driver
    m_pencere = pencereyiYukle(*m_motor, icerik);
    if (!m_pencere)
        co_return false;

    // A close request reaches the close sequence instead of closing at once;
    // the mouse back button is seen before any screen.
    m_pencere->installEventFilter(this);
    m_pencereArayuzu = std::make_unique<QtPencere>(m_pencere);
    Pencere::ortak().arayuzAyarla(m_pencereArayuzu.get());
    connect(&Gezgin::ortak(), &Gezgin::pencereKapatIstendi, m_pencere, &QWindow::close);

    secenekleriUygula();
    // Once the first frame is out, the media engine's library opens on a
    // thread of its own, so that the first channel finds it ready.
    connect(
        m_pencere, &QQuickWindow::frameSwapped, this,
        [this] {
            m_motorAcici.reset(QThread::create([] { Libmpv::al(); }));
            m_motorAcici->setObjectName(u"libmpv"_s);
            m_motorAcici->start(QThread::LowPriority);
        },
        Qt::SingleShotConnection);
    m_pencere->show();
    m_pencere->requestActivate();

    // The desktop's media panel and media keys reach the topmost screen on
    // the stack that plays.
    m_mpris = std::make_unique<Mpris>();
    m_mpris->one = [this] {
        if (m_pencere) {
            m_pencere->raise();
            m_pencere->requestActivate();
        }
    };
    m_mpris->cik = [] { Gezgin::ortak().pencereyiKapat(); };
    connect(&Gezgin::ortak(), &Gezgin::degisti, this, [this] {
        const Gezgin &g = Gezgin::ortak();
        MedyaKumandasi *oynayan = nullptr;
        for (int i = g.derinlik() - 1; i >= 0 && !oynayan; --i)
            oynayan = dynamic_cast<MedyaKumandasi *>(g.ekranAt(i));
        m_mpris->kaynakAyarla(oynayan);
    });
#ifdef __GLIBC__
    // A screen that closes frees its lists and pictures, one that opens has
    // freed the work of the way to it, and glibc keeps such pages inside its
    // heaps until told: 5 to 15 MB stayed resident at each step from the
    // movie grid to a film. Given back once the new screen has settled (the
    // walk of the heaps holds them for a few milliseconds, which a screen
    // building its first frame would feel), on a pool thread.
    auto *birakma = new QTimer(this);
    birakma->setSingleShot(true);
    birakma->setInterval(2000);
    connect(birakma, &QTimer::timeout, this, [] { QThreadPool::globalInstance()->start([] { malloc_trim(0); }); });
    connect(&Gezgin::ortak(), &Gezgin::degisti, birakma, qOverload<>(&QTimer::start));
#endif

    // A bad preference file found while the stores loaded is told now, over
    // the splash screen; a write that fails later, over any screen.
    depoSorunlariniGoster();

    m_mesajGosterici = std::make_unique<YiginMesajGosterici>();
    Mesajlar::ortak().baslat(m_mesajGosterici.get()); // first check after 8 s, then every 60 s
    co_return true;
}

void Uygulama::secenekleriUygula()
{
    m_pencere->setWindowStates(Qt::WindowNoState);
    m_pencere->resize(1280, 760);
    if (const QScreen *ekran = m_pencere->screen()) {
        QRect alan(QPoint(), QSize(1280, 760));
        alan.moveCenter(ekran->availableGeometry().center());
        m_pencere->setPosition(alan.topLeft());
    }
    m_pencere->setMinimumSize(QSize(960, 580));
    m_pencere->setColor(Qt::black);
    m_pencere->setTitle(u"Tovarin TV"_s);
}

bool Uygulama::eventFilter(QObject *nesne, QEvent *olay)
{
    if (nesne == m_pencere) {
        if (olay->type() == QEvent::Close && !m_kapanabilir) {
            olay->ignore();
            kapan();
            return true;
        }
        if (olay->type() == QEvent::MouseButtonPress
            && (static_cast<QMouseEvent *>(olay)->buttons() & Qt::BackButton)) {
            Gezgin::ortak().geri(); // the event still reaches the screens
        }
    }
    return QObject::eventFilter(nesne, olay);
}

QCoro::Task<> Uygulama::kapan()
{
    if (m_kapaniyor)
        co_return;
    m_kapaniyor = true;
    QPointer<Uygulama> ben = this;
    co_await Mesajlar::ortak().cikis(); // stops the poller and signs out, at most about 2 s
    if (!ben || !ben->m_pencere)
        co_return;
    ben->m_kapanabilir = true;
    Gezgin::ortak().diyaloglariKapat();
    ben->m_pencere->close(); // the last window: the application quits
}
