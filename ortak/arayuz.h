#pragma once

#include <QObject>
#include <QString>
#include <QVariantList>
#include <QtQml/qqmlregistration.h>

class QJSEngine;
class QQmlEngine;

// What every view may call: translation, masking and image addresses. The
// views hold no logic; these are the few pure helpers they bind through.
class Arayuz : public QObject
{
    Q_OBJECT
    QML_ELEMENT
    QML_SINGLETON
    Q_PROPERTY(int nesil READ nesil NOTIFY nesilDegisti FINAL)

public:
    static Arayuz &ortak();
    // The views' instance is the program's one: with no public constructor,
    // the QML engine takes it from here instead of making its own.
    static Arayuz *create(QQmlEngine *, QJSEngine *);

    // The translation function, as in C++: Arayuz.dil("Kanal: {0}", [ad]).
    Q_INVOKABLE QString dil(const QString &turkce, const QVariantList &argumanlar = {}) const;
    Q_INVOKABLE QString gizle(const QString &metin) const;
    // The address through which a view loads a remote picture: fetched once,
    // decoded at the size shown and kept in memory. Views pass `nesil`
    // (Arayuz.resim(url, Arayuz.nesil)) so that their binding depends on it
    // and clearing the cache reloads what is on screen; left out, the
    // current generation is used, but the picture is not reloaded.
    Q_INVOKABLE QString resim(const QString &adres, int nesil = -1) const;

    int nesil() const { return m_nesil; }

    // Empties the image cache, including the pictures shown now.
    void onbellegiTemizle();

Q_SIGNALS:
    void nesilDegisti();

private:
    Arayuz() = default;
    int m_nesil = 0;
};
