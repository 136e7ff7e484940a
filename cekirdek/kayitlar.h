#pragma once

#include <QString>

// Catalogue records built from the stream server's answers. Plain values;
// no text is ever null: missing data is the empty text.

struct Kategori {
    QString id;
    QString ad;
    friend bool operator==(const Kategori &, const Kategori &) = default;
};

// A live channel or a radio station.
struct Kanal {
    QString sid;    // stream id
    QString ad;     // name, trimmed
    QString logo;   // logo address
    QString katId;  // category id
    QString epgId;  // guide channel id
    bool radyo = false;
    friend bool operator==(const Kanal &, const Kanal &) = default;
};
