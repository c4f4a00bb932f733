// orl.ini: read from the program folder at start-up, written back, and read again with the same
// settings.

#include "fuzz/srodowisko.h"

#include "course/core/konfiguracja.h"

#include <QDir>

#include <cstdlib>

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size)
{
    fuzz::Przygotuj();
    const QByteArrayView bajty(reinterpret_cast<const char *>(data), qsizetype(size));
    QDir::setCurrent(fuzz::Katalog());
    fuzz::Zapisz(QStringLiteral("orl.ini"), bajty);
    WczytajKonfiguracje();
    const bool dzwiek = Ustawienia().DzwiekWlaczony;
    const int umbInfo = Ustawienia().PokazUmbInfo;
    if (!ZapiszKonfiguracje())
        return 0;
    WczytajKonfiguracje();
    if (Ustawienia().DzwiekWlaczony != dzwiek || Ustawienia().PokazUmbInfo != umbInfo)
        std::abort();
    return 0;
}
