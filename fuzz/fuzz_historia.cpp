// A learner's historia.txt: read, a result appended, read again. Every line read before is read
// again in its place, the damaged ones stay damaged and the new entry comes last; every entry
// written reads back as itself.

#include "fuzz/srodowisko.h"

#include "common/historia/historia.h"

#include <QDateTime>

#include <cstdlib>

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size)
{
    fuzz::Przygotuj();
    const QByteArrayView bajty(reinterpret_cast<const char *>(data), qsizetype(size));
    fuzz::Zapisz(QStringLiteral("historia.txt"), bajty);
    const QString sciezka = fuzz::Katalog() + QStringLiteral("historia.txt");
    const historia::Historia przed = historia::CzytajHistorie(sciezka);
    if (!przed.Czytelna)
        std::abort();
    for (const historia::Wpis &wpis : przed.Wpisy) {
        const std::optional<QString> wiersz = historia::ZakodujWpis(wpis);
        if (!wiersz || historia::OdkodujWpis(*wiersz) != wpis)
            std::abort();
    }
    const historia::Wpis nowy{QDateTime(QDate(2027, 1, 4), QTime(12, 30, 5)),
                              QStringLiteral("OR0115"), int(size % 101), 15};
    if (!historia::DopiszWpisy(sciezka, {nowy}, 1000))
        std::abort();
    const historia::Historia po = historia::CzytajHistorie(sciezka);
    if (po.Wpisy.size() != przed.Wpisy.size() + 1 || po.Wpisy.last() != nowy ||
        po.UszkodzoneWiersze.size() != przed.UszkodzoneWiersze.size())
        std::abort();
    for (qsizetype i = 0; i < przed.Wpisy.size(); ++i)
        if (po.Wpisy[i] != przed.Wpisy[i])
            std::abort();
    return 0;
}
