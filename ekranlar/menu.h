#pragma once

#include "ekran.h"
#include "kayitlar.h"

#include <QPointF>
#include <QVariantList>

// A context menu at a point: a header row that cannot be chosen, then the
// entries. Answers the chosen entry's value, or nothing when dismissed.
class MenuDiyalogu : public Diyalog
{
    Q_OBJECT
    Q_PROPERTY(QString baslik READ baslik CONSTANT FINAL)
    Q_PROPERTY(QPointF konum READ konum CONSTANT FINAL)
    Q_PROPERTY(QVariantList ogeler READ ogeler CONSTANT FINAL)
    Q_PROPERTY(int secili READ secili NOTIFY seciliDegisti FINAL)

public:
    struct Oge {
        QString deger;
        QString etiket;
        QString ipucu; // key hint, may be empty
    };

    MenuDiyalogu(QString baslik, QPointF konum, QList<Oge> ogeler, QObject *ust = nullptr);
    QString gorunum() const override { return QStringLiteral("MenuDiyalogu"); }

    QString baslik() const { return m_baslik; }
    QPointF konum() const { return m_konum; }
    QVariantList ogeler() const;
    const QList<Oge> &ogeListesi() const { return m_ogeler; }
    int secili() const { return m_secili; }

    // Up and Down move the highlight (wrapping), Enter chooses, Escape
    // dismisses; everything else is swallowed while the menu is open.
    Q_INVOKABLE bool tus(int tus);
    Q_INVOKABLE void sec(int i);
    Q_INVOKABLE void vurgula(int i);

Q_SIGNALS:
    void seciliDegisti();

private:
    QString m_baslik;
    QPointF m_konum;
    QList<Oge> m_ogeler;
    int m_secili = 0;
};

// Finds a channel by name when the list of all channels is hidden: a plain
// lower-case substring match over the given channels, at most 50 shown.
// Answers the chosen channel's sid.
class KanalAramaDiyalogu : public Diyalog
{
    Q_OBJECT
    Q_PROPERTY(QString metin READ metin WRITE metinAyarla NOTIFY eslesmelerDegisti FINAL)
    Q_PROPERTY(QVariantList eslesmeler READ eslesmeler NOTIFY eslesmelerDegisti FINAL)

public:
    static constexpr int enFazla = 50;

    explicit KanalAramaDiyalogu(QList<Kanal> kanallar, QObject *ust = nullptr);
    QString gorunum() const override { return QStringLiteral("KanalAramaDiyalogu"); }

    QString metin() const { return m_metin; }
    void metinAyarla(const QString &metin);
    // {sid, ad, logo} of each match, in list order.
    QVariantList eslesmeler() const;
    const QList<Kanal> &eslesenler() const { return m_eslesenler; }

    Q_INVOKABLE void sec(int i);
    Q_INVOKABLE void ilkiniSec(); // Enter in the field: the first match, if any

Q_SIGNALS:
    void eslesmelerDegisti();

private:
    QList<Kanal> m_kanallar;
    QList<Kanal> m_eslesenler;
    QString m_metin;
};
