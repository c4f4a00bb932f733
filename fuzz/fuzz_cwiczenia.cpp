// Every engine's items: the first byte picks the engine, the row of the engine registry; then
// comes the exercise's record as cw\kurs.kor writes it (the Id, Liczby, Teksty and Elementy
// lines), and the rest is the content file (or block file) the engine's row reads its items
// from, loaded by the program's own loader. The engine's fuzzing entry builds its items as its
// screen does, lays them out and checks an answer.

#include "fuzz/srodowisko.h"

#include "course/core/konfiguracja.h"
#include "course/core/tresc.h"
#include "course/exercises/opis_silnika.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size)
{
    fuzz::Przygotuj();
    const std::optional<fuzz::Wybor> wejscie = fuzz::Wybierz(data, size);
    if (!wejscie)
        return 0;
    // Rows are only ever appended to the registry, so a kept input goes on reaching its engine;
    // a byte past the last row reaches none.
    const std::span<const OpisSilnika *const> silniki = Silniki();
    if (size_t(wejscie->wybor) >= silniki.size())
        return 0;
    const OpisSilnika &silnik = *silniki[size_t(wejscie->wybor)];
    Ustawienia().KatalogProgramu = fuzz::Katalog();
    const fuzz::Podzial p = fuzz::Oddziel(wejscie->reszta, 4);
    ProbaCwiczenia c;
    c.kod = p.wiersze[0].trimmed().mid(4, 2).toInt();
    c.liczby = p.wiersze[1].trimmed();
    c.teksty = p.wiersze[2].trimmed();
    c.elementy = p.wiersze[3].trimmed();
    c.ids = PodzielElementy(c.elementy).mid(0, 40);
    if (silnik.plik) {
        fuzz::Zapisz(QString::fromUtf16(silnik.plik).replace(u'\\', u'/'), p.reszta);
        if (silnik.wczytaj)
            silnik.wczytaj();
    }
    if (silnik.proba)
        silnik.proba(c);
    return 0;
}
