#pragma once

#include <QLoggingCategory>

// One category per area, so a developer can turn an area's lines on or off
// with QT_LOGGING_RULES without touching the others.
Q_DECLARE_LOGGING_CATEGORY(lcDepo)
Q_DECLARE_LOGGING_CATEGORY(lcKimlik)
Q_DECLARE_LOGGING_CATEGORY(lcAyar)
Q_DECLARE_LOGGING_CATEGORY(lcDil)
Q_DECLARE_LOGGING_CATEGORY(lcHesap)
Q_DECLARE_LOGGING_CATEGORY(lcMesaj)
Q_DECLARE_LOGGING_CATEGORY(lcGuncelleme)
Q_DECLARE_LOGGING_CATEGORY(lcPencere)
