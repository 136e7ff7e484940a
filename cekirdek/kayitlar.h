#pragma once

#include <QDateTime>
#include <QList>
#include <QMap>
#include <QString>

// Catalogue records built from the stream server's answers. Plain values;
// no text is ever null: missing data is the empty text. The list records
// hold only implicitly shared texts and plain numbers, so a list of tens of
// thousands grows by moving its memory block instead of every record.

struct Kategori {
    QString id;
    QString ad;
    friend bool operator==(const Kategori &, const Kategori &) = default;
};
Q_DECLARE_TYPEINFO(Kategori, Q_RELOCATABLE_TYPE);

// A live channel or a radio station.
struct Kanal {
    QString sid;   // stream id
    QString ad;    // name, trimmed
    QString logo;  // logo address
    QString katId; // category id
    QString epgId; // guide channel id
    bool radyo = false;
    friend bool operator==(const Kanal &, const Kanal &) = default;
};
Q_DECLARE_TYPEINFO(Kanal, Q_RELOCATABLE_TYPE);

// One movie or series in a list.
struct Afis {
    QString id;
    QString ad;
    QString resim;      // poster address
    QString puan;       // rating as shown ("8", "7.5"), "" when none
    qint64 eklenme = 0; // seconds since 1970 as the server gives them
    QString katId;
    QString uzanti; // container extension, "" for series
    bool dizi = false;
    friend bool operator==(const Afis &, const Afis &) = default;
};
Q_DECLARE_TYPEINFO(Afis, Q_RELOCATABLE_TYPE);

// Details of a movie or a series.
struct Bilgi {
    QString konu;      // plot
    QString oyuncular; // cast
    QString yonetmen;  // director
    QString tarz;      // genre
    QString yil;       // four-digit year or ""
    QString sure;      // duration as shown ("1 sa 30 dk")
    QString puan;
    QString resim;
    QString arkaPlan; // backdrop address
    QString uzanti;   // movie container extension, "" for series
    friend bool operator==(const Bilgi &, const Bilgi &) = default;
};

// One episode.
struct Bolum {
    QString id;
    int sezon = 1;
    int no = 0;
    QString ad;
    QString uzanti;
    QString sure;
    QString konu;
    QString resim;
    friend bool operator==(const Bolum &, const Bolum &) = default;
};

struct DiziBilgi {
    Bilgi bilgi;
    // Season number to its episodes; seasons ascending, episodes by `no`.
    QMap<int, QList<Bolum>> sezonlar;
    friend bool operator==(const DiziBilgi &, const DiziBilgi &) = default;
};

// One guide entry.
struct Program {
    QString baslik;
    QDateTime bas;
    QDateTime son;
    QString aciklama;
    friend bool operator==(const Program &, const Program &) = default;
};
