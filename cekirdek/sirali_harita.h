#pragma once

#include <QHash>
#include <QString>
#include <QStringList>

// A text-keyed map that remembers insertion order, as the stored JSON objects
// do. Both parts are implicitly shared, so copying it (a snapshot for the
// writer thread) costs two reference counts.
template <typename V>
class SiraliHarita
{
public:
    bool contains(const QString &k) const { return m_degerler.contains(k); }
    V value(const QString &k) const { return m_degerler.value(k); }
    const V *bul(const QString &k) const
    {
        const auto it = m_degerler.constFind(k);
        return it == m_degerler.cend() ? nullptr : &*it;
    }
    // Inserts at the end, or replaces in place when the key exists.
    V &operator[](const QString &k)
    {
        if (!m_degerler.contains(k))
            m_anahtarlar.append(k);
        return m_degerler[k];
    }
    void insert(const QString &k, V v) { (*this)[k] = std::move(v); }
    bool remove(const QString &k)
    {
        if (!m_degerler.remove(k))
            return false;
        m_anahtarlar.removeOne(k);
        return true;
    }
    void clear()
    {
        m_anahtarlar.clear();
        m_degerler.clear();
    }
    bool isEmpty() const { return m_anahtarlar.isEmpty(); }
    qsizetype size() const { return m_anahtarlar.size(); }
    const QStringList &anahtarlar() const { return m_anahtarlar; }

    friend bool operator==(const SiraliHarita &a, const SiraliHarita &b)
    {
        return a.m_anahtarlar == b.m_anahtarlar && a.m_degerler == b.m_degerler;
    }

private:
    QStringList m_anahtarlar;
    QHash<QString, V> m_degerler;
};
