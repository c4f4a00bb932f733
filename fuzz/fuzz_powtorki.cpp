// The learner's review schedule (selector 0: powtorki_en.txt) or answer file (1:
// odpowiedzi_en.txt) as found in his folder: loaded (a damaged schedule rebuilt from the
// answers), every entry's memory within its bounds, an answer recorded, and the files read
// again by another instance without losing an entry. Selectors past 1 are no input.

#include "fuzz/srodowisko.h"

#include "trainer/review/harmonogram.h"

#include <QFile>

#include <cstdlib>

namespace {

void sprawdz(const StanyPowtorek &stany)
{
    for (const _Powtorka &p : stany)
        if (!(p.Pamiec.Stabilnosc >= fsrs::MinStabilnosc) || !(p.Pamiec.Trudnosc >= 1) ||
            !(p.Pamiec.Trudnosc <= 10) || !p.Termin.isValid() || p.Termin <= p.Ostatnia.date() ||
            p.Odpowiedzi < 1 || p.Pomylki > p.Odpowiedzi)
            std::abort();
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size)
{
    fuzz::Przygotuj();
    const std::optional<fuzz::Wybor> wybor = fuzz::Wybierz(data, size);
    if (!wybor || wybor->wybor > 1)
        return 0;
    const QString harmonogram = QStringLiteral("powtorki_en.txt");
    const QString odpowiedzi = QStringLiteral("odpowiedzi_en.txt");
    QFile::remove(fuzz::Katalog() + harmonogram);
    QFile::remove(fuzz::Katalog() + odpowiedzi);
    fuzz::Zapisz(wybor->wybor == 0 ? harmonogram : odpowiedzi, wybor->reszta);

    HarmonogramPowtorek ten;
    ten.Ustaw(fuzz::Katalog(), 1);
    sprawdz(ten.Stany());
    const int id = ten.Stany().isEmpty() ? 7 : ten.Stany().firstKey();
    if (!ten.Odpowiedz(id, fsrs::Ocena::Again, QDateTime(QDate(2027, 1, 4), QTime(12, 0))))
        return 0;
    sprawdz(ten.Stany());
    HarmonogramPowtorek drugi;
    drugi.Ustaw(fuzz::Katalog(), 1);
    if (drugi.Stany().size() != ten.Stany().size())
        std::abort();
    sprawdz(drugi.Stany());
    return 0;
}
