#pragma once

#include <QByteArray>
#include <QString>

// Text rules shared by the core and the screens.
namespace Metin {

// Folds a name or a query for the name search of the channel lists and the
// film and series browser: Turkish capitals first (İ to i, I to ı), then
// lower case, then the Turkish letters to their plain Latin ones. ISTANBUL,
// İstanbul and ıstanbul all become istanbul; Çay becomes cay. A query
// matches a name when the folded name contains the folded query.
QString aramaKatla(const QString &metin);
// The same folding appended to `hedef` in UTF-8, with no text in between:
// the browser folds a few hundred thousand names into one buffer.
void aramaKatlaEkle(const QString &metin, QByteArray &hedef);

// The patterns below must behave as they do in ECMAScript without Unicode
// mode (where the program's rules were settled), not as PCRE does.

// Lower-cases A-Z only. Matching an ASCII-lower-cased copy against a
// lower-case pattern is ECMAScript's case-insensitive match for patterns whose
// letters are ASCII: no other letter folds onto an ASCII one (PCRE folds the
// Kelvin sign onto k, the long s onto s). Offsets stay the same.
inline QString asciiKucuk(const QString &s)
{
    QString k = s;
    for (QChar &c : k) {
        if (c >= u'A' && c <= u'Z')
            c = QChar(char16_t(c.unicode() + (u'a' - u'A')));
    }
    return k;
}

// ECMAScript's \s, for use inside a character class (PCRE's \s without
// Unicode properties covers ASCII blanks only).
inline const QString boslukSinifi = QStringLiteral(
    "\\t\\n\\v\\f\\r \\x{00A0}\\x{1680}\\x{2000}-\\x{200A}\\x{2028}\\x{2029}\\x{202F}\\x{205F}\\x{3000}\\x{FEFF}");

} // namespace Metin
