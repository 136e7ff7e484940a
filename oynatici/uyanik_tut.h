#pragma once

#include <QObject>
#include <QString>

#include <optional>

// Keeps the display awake while a player plays, through the desktop's
// screensaver inhibit interface (org.freedesktop.ScreenSaver on the session
// bus). Where the desktop offers none the requests fail quietly and nothing
// else changes.
class UyanikTut : public QObject
{
    Q_OBJECT

public:
    explicit UyanikTut(QObject *parent = nullptr);
    ~UyanikTut() override;

    void ayarla(bool acik);
    bool acik() const { return m_istenen; }
    bool tutuyor() const { return m_cerez.has_value(); } // the desktop granted the request

Q_SIGNALS:
    void tutuyorDegisti(bool tutuyor);

private:
    void _iste();
    void _birak();

    bool m_istenen = false;
    bool m_bekliyor = false;     // an Inhibit call has not answered yet
    std::optional<uint> m_cerez; // the desktop's cookie while it holds the display on
};
