/*
 * Turns a JSON array of strings into a Qt text list, all or nothing: null or a single non-string
 * element throws.
 */
#include "json.h"

#include <stdexcept>

namespace Json {

QStringList metinDizisi(const Deger &d)
{
    if (!d.is_array())
        throw std::domain_error("dizi bekleniyordu");
    QStringList liste;
    liste.reserve(qsizetype(d.size()));
    for (const Deger &e : d) {
        if (!e.is_string())
            throw std::domain_error("metin bekleniyordu");
        liste << qMetin(e.get_ref<const std::string &>());
    }
    return liste;
}

} // namespace Json
