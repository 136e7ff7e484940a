#pragma once

#include "kayitlar.h"

#include <functional>

class Ekran;

// Builders of the screens that the home screen and others open. Each screen
// registers itself when it exists in the program, so a controller never
// needs the whole program to be tested.
struct EkranUreticileri {
    // The live TV screen, optionally at a channel (sid) within a list.
    std::function<Ekran *(const QString &sid, const QString &katId)> canli;
    // The content browser for movies (false) or series (true).
    std::function<Ekran *(bool dizi)> icerik;
    // The movie or series details of a poster.
    std::function<Ekran *(const Afis &afis)> detay;
    std::function<Ekran *()> radyo;
    std::function<Ekran *()> ana;

    static EkranUreticileri &ortak();
};
