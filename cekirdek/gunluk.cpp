/*
 * Defines the logging categories; each needs its matching declaration in the header, or code using
 * it will not build.
 */
#include "gunluk.h"

Q_LOGGING_CATEGORY(lcDepo, "tovarin.depo")
Q_LOGGING_CATEGORY(lcKimlik, "tovarin.kimlik")
Q_LOGGING_CATEGORY(lcAyar, "tovarin.ayar")
Q_LOGGING_CATEGORY(lcDil, "tovarin.dil")
Q_LOGGING_CATEGORY(lcHesap, "tovarin.hesap")
Q_LOGGING_CATEGORY(lcMesaj, "tovarin.mesaj")
Q_LOGGING_CATEGORY(lcGuncelleme, "tovarin.guncelleme")
Q_LOGGING_CATEGORY(lcPencere, "tovarin.pencere")
