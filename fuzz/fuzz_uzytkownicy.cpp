// usr.t, the learners of both programs: read, a learner added, written back and read again;
// no learner may be lost on the way.

#include "fuzz/srodowisko.h"

#include "common/users/uzytkownicy.h"

#include <cstdlib>

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size)
{
    fuzz::Przygotuj();
    const QByteArrayView bajty(reinterpret_cast<const char *>(data), qsizetype(size));
    const QString &katalog = fuzz::Katalog();
    fuzz::Zapisz(QStringLiteral("usr.t"), bajty);
    WczytajUzytkownikow(katalog);
    TekstPelnejListy(Uzytkownicy().Lista.count());
    DodajUzytkownika(katalog, QStringLiteral("Nowy uczeń"), NajwiecejUzytkownikow);

    const int lista = Uzytkownicy().Lista.count();
    const qsizetype zachowane = Uzytkownicy().ZachowaneWiersze.size();
    if (!ZapiszUzytkownikow(katalog))
        return 0;
    WczytajUzytkownikow(katalog);
    if (Uzytkownicy().Lista.count() + Uzytkownicy().ZachowaneWiersze.size() < lista + zachowane)
        std::abort();
    return 0;
}
