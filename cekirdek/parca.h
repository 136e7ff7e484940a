#pragma once

#include <QList>
#include <QString>

// One item of the film and episode player's playlist: a film, or one episode
// of a season. Made by the detail screens, read by the player.
struct Parca {
    QString adres;     // stream address to open
    QString ad;        // title of the top bar: the film's or the series' name
    QString altBaslik; // second line of the top bar; empty for a film
    QString anahtar;   // watch-history key: "f" + film id, or "b" + episode id

    bool operator==(const Parca &) const = default;
};
