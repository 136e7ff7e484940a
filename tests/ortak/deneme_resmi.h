#pragma once

// A small picture file for tests that serve pictures.

#include <QBuffer>
#include <QByteArray>
#include <QColor>
#include <QImage>
#include <QSize>

inline QByteArray denemePngsi(QSize boyut, QColor renk)
{
    QImage resim(boyut, QImage::Format_RGB32);
    resim.fill(renk);
    QByteArray veri;
    QBuffer b(&veri);
    b.open(QIODevice::WriteOnly);
    resim.save(&b, "PNG");
    return veri;
}
