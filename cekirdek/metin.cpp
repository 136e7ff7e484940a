#include "metin.h"

#include <utility>

namespace {

// The folding rule step by step, for what the one-pass table does not know.
QString genelKatla(const QString &metin)
{
    QString s = metin;
    s.replace(u'İ', u'i').replace(u'I', u'ı');
    s = s.toLower();
    static constexpr std::pair<char16_t, char16_t> harfler[]
        = {{u'ı', u'i'}, {u'ş', u's'}, {u'ğ', u'g'}, {u'ü', u'u'}, {u'ö', u'o'}, {u'ç', u'c'}};
    for (const auto &[turkce, duz] : harfler)
        s.replace(QChar(turkce), QChar(duz));
    return s;
}

// The same rule in one pass for one character of the basic plane; 0 for
// half of a pair outside it, whose text takes the general path (its
// lower-casing knows them; a NUL, also 0, folds the same on either path).
inline char16_t katla(char16_t c)
{
    if (c < 0x80)
        return c >= u'A' && c <= u'Z' ? char16_t(c + 32) : c; // I folds to ı and then to i
    switch (c) {
    case u'İ':
    case u'ı':
        return u'i';
    case u'Ş':
    case u'ş':
        return u's';
    case u'Ğ':
    case u'ğ':
        return u'g';
    case u'Ü':
    case u'ü':
        return u'u';
    case u'Ö':
    case u'ö':
        return u'o';
    case u'Ç':
    case u'ç':
        return u'c';
    default:
        if (QChar::isSurrogate(c))
            return 0;
        return char16_t(QChar::toLower(char32_t(c)));
    }
}

} // namespace

QString Metin::aramaKatla(const QString &metin)
{
    // One pass, as tens of thousands of names are folded when a filter is
    // first used.
    QString s(metin.size(), Qt::Uninitialized);
    QChar *yaz = s.data();
    for (qsizetype i = 0; i < metin.size(); ++i) {
        const char16_t d = katla(metin[i].unicode());
        if (!d)
            return genelKatla(metin);
        yaz[i] = QChar(d);
    }
    return s;
}

void Metin::aramaKatlaEkle(const QString &metin, QByteArray &hedef)
{
    const qsizetype bas = hedef.size();
    hedef.resize(bas + 3 * metin.size()); // a character of the basic plane is at most three bytes
    char *yaz = hedef.data() + bas;
    for (const QChar c : metin) {
        const char16_t d = katla(c.unicode());
        if (!d) {
            hedef.resize(bas);
            hedef += genelKatla(metin).toUtf8();
            return;
        }
        if (d < 0x80) {
            *yaz++ = char(d);
        } else if (d < 0x800) {
            *yaz++ = char(0xC0 | (d >> 6));
            *yaz++ = char(0x80 | (d & 0x3F));
        } else {
            *yaz++ = char(0xE0 | (d >> 12));
            *yaz++ = char(0x80 | ((d >> 6) & 0x3F));
            *yaz++ = char(0x80 | (d & 0x3F));
        }
    }
    hedef.resize(yaz - hedef.constData());
}
