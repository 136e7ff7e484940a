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

} // namespace

QString Metin::aramaKatla(const QString &metin)
{
    // The same rule in one pass, as tens of thousands of names are folded
    // when a filter is first used. Characters outside the basic plane take
    // the general path, whose lower-casing knows them.
    QString s(metin.size(), Qt::Uninitialized);
    QChar *yaz = s.data();
    for (qsizetype i = 0; i < metin.size(); ++i) {
        const char16_t c = metin[i].unicode();
        char16_t d;
        if (c < 0x80) {
            d = c >= u'A' && c <= u'Z' ? char16_t(c + 32) : c; // I folds to ı and then to i
        } else {
            switch (c) {
            case u'İ':
            case u'ı':
                d = u'i';
                break;
            case u'Ş':
            case u'ş':
                d = u's';
                break;
            case u'Ğ':
            case u'ğ':
                d = u'g';
                break;
            case u'Ü':
            case u'ü':
                d = u'u';
                break;
            case u'Ö':
            case u'ö':
                d = u'o';
                break;
            case u'Ç':
            case u'ç':
                d = u'c';
                break;
            default:
                if (QChar::isSurrogate(c))
                    return genelKatla(metin);
                d = char16_t(QChar::toLower(char32_t(c)));
            }
        }
        yaz[i] = QChar(d);
    }
    return s;
}
