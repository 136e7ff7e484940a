#pragma once

#include "kayitlar.h"
#include "parca.h"

#include <functional>
#include <optional>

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
    // The film and episode player over a playlist, from item `ilk`, at
    // `konum` seconds or from the start; `degisince` hears each move to
    // another item of the list.
    std::function<Ekran *(const QList<Parca> &parcalar, int ilk, std::optional<double> konum,
                          std::function<void(int)> degisince)>
        oynatici;
    std::function<Ekran *()> ana;
    // The splash screen the program starts with.
    std::function<Ekran *()> acilis;
    // The settings window on tab `sekme`; ayarlarAc asks for the settings
    // password before it builds one.
    std::function<Ekran *(int sekme)> ayarlar;

    static EkranUreticileri &ortak();
};
