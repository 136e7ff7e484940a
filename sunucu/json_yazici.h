/*
 * Builds JSON text by appending to one string, through chained calls that each return the writer.
 * Keys and values first pass a shared separator step, which decides from two flags whether a comma
 * is due, so callers do not write commas between elements. Nesting is not checked: an opened
 * object or array has to be closed by its matching call, innermost first.
 */
#pragma once
// A small append-only JSON writer. The catalogue answers reach tens of
// megabytes at benchmark scale; writing them straight into one string keeps
// generation fast and the key order exactly as real servers send it.
#include <cstdint>
#include <string>
#include <string_view>

namespace sunucu {

class JsonYazici
{
public:
    std::string metin;

    JsonYazici &nesneAc()
    {
        _ayrac();
        metin += '{';
        // Set after _ayrac, which clears it, so that the first member gets no comma.
        m_ilk = true;
        return *this;
    }
    // The closed object is itself an element of its parent, so m_ilk goes false and the next
    // sibling gets a comma. That is why no stack of levels is kept.
    JsonYazici &nesneKapa()
    {
        metin += '}';
        m_ilk = false;
        return *this;
    }
    JsonYazici &diziAc()
    {
        _ayrac();
        metin += '[';
        m_ilk = true;
        return *this;
    }
    JsonYazici &diziKapa()
    {
        metin += ']';
        m_ilk = false;
        return *this;
    }

    JsonYazici &anahtar(std::string_view a)
    {
        _ayrac();
        _yazi(a);
        metin += ':';
        m_anahtarSonrasi = true;
        return *this;
    }
    JsonYazici &yazi(std::string_view s)
    {
        _ayrac();
        _yazi(s);
        return *this;
    }
    JsonYazici &sayi(std::int64_t n)
    {
        _ayrac();
        metin += std::to_string(n);
        return *this;
    }
    // Appends s unescaped, so the caller must pass one complete JSON value.
    JsonYazici &ham(std::string_view s)
    {
        _ayrac();
        metin += s;
        return *this;
    }
    JsonYazici &bos() { return ham("null"); }

    // Shorthands for "key": value pairs.
    JsonYazici &yazi(std::string_view a, std::string_view s) { return anahtar(a).yazi(s); }
    JsonYazici &sayi(std::string_view a, std::int64_t n) { return anahtar(a).sayi(n); }
    JsonYazici &ham(std::string_view a, std::string_view s) { return anahtar(a).ham(s); }

private:
    bool m_ilk = true;
    bool m_anahtarSonrasi = false;

    void _ayrac()
    {
        // A value right after its key takes no comma, but the next key does, as in {"a":1,"b":2}.
        if (m_anahtarSonrasi) {
            m_anahtarSonrasi = false;
            m_ilk = false;
            return;
        }
        if (!m_ilk)
            metin += ',';
        m_ilk = false;
    }

    void _yazi(std::string_view s)
    {
        metin += '"';
        for (const char c : s) {
            // Unsigned, so UTF-8 bytes from 0x80 up pass through instead of counting as negative
            // and below 0x20.
            const auto u = static_cast<unsigned char>(c);
            switch (c) {
            case '"':
                metin += "\\\"";
                break;
            case '\\':
                metin += "\\\\";
                break;
            case '/':
                metin += "\\/";
                break; // as the common servers write it
            case '\n':
                metin += "\\n";
                break;
            case '\r':
                metin += "\\r";
                break;
            case '\t':
                metin += "\\t";
                break;
            default:
                if (u < 0x20) {
                    static const char hex[] = "0123456789abcdef";
                    metin += "\\u00";
                    metin += hex[u >> 4];
                    metin += hex[u & 15];
                } else {
                    metin += c;
                }
            }
        }
        metin += '"';
    }
};

} // namespace sunucu
