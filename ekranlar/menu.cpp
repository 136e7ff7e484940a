/*
 * Implements two dialogs that end by passing the chosen entry to bitir: a menu worked by keys or
 * by index, and a channel search that refills its matches whenever the text changes. In both, sec
 * ignores an index outside the list.
 */
#include "menu.h"

using namespace Qt::StringLiterals;

MenuDiyalogu::MenuDiyalogu(QString baslik, QPointF konum, QList<Oge> ogeler, QObject *ust)
    : Diyalog(ust)
    , m_baslik(std::move(baslik))
    , m_konum(konum)
    , m_ogeler(std::move(ogeler))
{}

QVariantList MenuDiyalogu::ogeler() const
{
    QVariantList l;
    for (const Oge &o : m_ogeler)
        l << QVariantMap{{u"deger"_s, o.deger}, {u"etiket"_s, o.etiket}, {u"ipucu"_s, o.ipucu}};
    return l;
}

bool MenuDiyalogu::tus(int tus)
{
    const auto n = int(m_ogeler.size());
    switch (tus) {
    case Qt::Key_Up:
    case Qt::Key_Down:
        // Up adds n - 1 instead of subtracting 1, so the sum stays non-negative: from row 0 of 4
        // it gives 3. An empty menu is skipped, as % 0 is undefined.
        if (n > 0)
            vurgula((m_secili + (tus == Qt::Key_Up ? n - 1 : 1)) % n);
        break;
    case Qt::Key_Return:
    case Qt::Key_Enter:
        sec(m_secili);
        break;
    case Qt::Key_Escape:
    case Qt::Key_Back:
    case Qt::Key_Backspace:
        vazgec();
        break;
    default:
        break;
    }
    // True for every key, including those the menu does nothing with.
    return true;
}

void MenuDiyalogu::sec(int i)
{
    if (i >= 0 && i < m_ogeler.size())
        bitir(m_ogeler[i].deger);
}

void MenuDiyalogu::vurgula(int i)
{
    if (i < 0 || i >= m_ogeler.size() || i == m_secili)
        return;
    m_secili = i;
    Q_EMIT seciliDegisti();
}

KanalAramaDiyalogu::KanalAramaDiyalogu(QList<Kanal> kanallar, QObject *ust)
    : Diyalog(ust)
    , m_kanallar(std::move(kanallar))
{}

void KanalAramaDiyalogu::metinAyarla(const QString &metin)
{
    if (metin == m_metin)
        return;
    m_metin = metin;
    m_eslesenler.clear();
    // An empty text is contained in every name, so it is handled apart and leaves no matches.
    if (!metin.isEmpty()) {
        const QString aranan = metin.toLower();
        for (const Kanal &k : std::as_const(m_kanallar)) {
            if (k.ad.toLower().contains(aranan)) {
                m_eslesenler.append(k);
                if (m_eslesenler.size() == enFazla)
                    break;
            }
        }
    }
    Q_EMIT eslesmelerDegisti();
}

QVariantList KanalAramaDiyalogu::eslesmeler() const
{
    QVariantList l;
    for (const Kanal &k : m_eslesenler)
        l << QVariantMap{{u"sid"_s, k.sid}, {u"ad"_s, k.ad}, {u"logo"_s, k.logo}};
    return l;
}

void KanalAramaDiyalogu::sec(int i)
{
    if (i >= 0 && i < m_eslesenler.size())
        bitir(m_eslesenler[i].sid);
}

void KanalAramaDiyalogu::ilkiniSec()
{
    // Without matches the range check in sec makes this do nothing.
    sec(0);
}
