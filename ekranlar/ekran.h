#pragma once

#include <QObject>
#include <QPointer>
#include <QString>
#include <QVariant>

#include <QCoroTask>

class Gezgin;

// One screen: a controller that owns all state, keys, timers and decisions.
// Its view (a QML file named by gorunum) lays it out and binds to it, nothing
// more. Screens live on the stack of Gezgin, which owns them.
class Ekran : public QObject
{
    Q_OBJECT
    Q_PROPERTY(QString gorunum READ gorunum CONSTANT FINAL)

public:
    explicit Ekran(QObject *ust = nullptr);

    // The view's QML type, such as "AyarlarEkrani".
    virtual QString gorunum() const = 0;

    // A general back request (the mouse's back button, a back button without
    // an action of its own). Screens that guard their closing handle it and
    // return true; the others return false and the stack closes them.
    virtual bool geriKendin() { return false; }

    // A key press forwarded by the view (key-down and repeats only), with the
    // text the key types. Returns true when the screen took it. `metin` is the text the key types, if any.
    Q_INVOKABLE virtual bool tus(int tus, int degistiriciler, bool tekrar, const QString &metin = {});

    // Shows a short notice over this screen while it is on the stack. The
    // text is masked before it is shown.
    Q_INVOKABLE void bildir(const QString &metin);

Q_SIGNALS:
    void bildirimGoster(const QString &metin);
    // Emitted once, when the screen has left the stack for good.
    void kapandi();
};

// A modal dialog over whatever screen is shown. The view named by gorunum
// presents it and reports the answer with bitir(); the waiting code gets it
// from Gezgin::diyalog.
class Diyalog : public QObject
{
    Q_OBJECT
    Q_PROPERTY(QString gorunum READ gorunum CONSTANT FINAL)

public:
    explicit Diyalog(QObject *ust = nullptr);
    virtual QString gorunum() const = 0;

    // Closes the dialog with an answer (an invalid QVariant: cancelled).
    Q_INVOKABLE virtual void bitir(const QVariant &sonuc = {});
    Q_INVOKABLE void vazgec() { bitir(); }
    bool bittiMi() const { return m_bitti; }

Q_SIGNALS:
    void bitti(const QVariant &sonuc);

private:
    bool m_bitti = false;
};

// A yes/no question; answers true for "Evet".
class OnayDiyalogu : public Diyalog
{
    Q_OBJECT
    Q_PROPERTY(QString metin READ metin CONSTANT FINAL)
    Q_PROPERTY(QString evet READ evet CONSTANT FINAL)
    Q_PROPERTY(QString hayir READ hayir CONSTANT FINAL)

public:
    explicit OnayDiyalogu(QString metin, QObject *ust = nullptr);
    QString gorunum() const override { return QStringLiteral("OnayDiyalogu"); }
    QString metin() const { return m_metin; }
    QString evet() const;
    QString hayir() const;

private:
    QString m_metin;
};
