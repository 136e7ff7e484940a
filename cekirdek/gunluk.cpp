#include "gunluk.h"

Q_LOGGING_CATEGORY(lcDepo, "tovarin.depo")
Q_LOGGING_CATEGORY(lcKimlik, "tovarin.kimlik")
Q_LOGGING_CATEGORY(lcAyar, "tovarin.ayar")
Q_LOGGING_CATEGORY(lcDil, "tovarin.dil")
