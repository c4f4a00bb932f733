// The learner's stat.t: the file read by the program's loader, each exercise's progress line
// drawn from it, a result recorded and the file written back. Every record must survive a second
// decoding unchanged.

#include "fuzz/srodowisko.h"

#include "course/core/postepy.h"
#include "course/core/tresc.h"

#include "common/users/uzytkownicy.h"

#include <cstdlib>

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size)
{
    fuzz::Przygotuj();
    const QByteArrayView bajty(reinterpret_cast<const char *>(data), qsizetype(size));
    Uzytkownicy().KatalogUzytkownika = fuzz::Katalog();
    fuzz::Zapisz(QStringLiteral("stat.t"), bajty);
    WczytajPostepy();

    auto &cwiczenia = Tresc().Cwiczenia;
    cwiczenia.clear();
    for (const _Postep &p : Postepy().Postepy) {
        const QByteArray raz = ZakodujPostep(p);
        if (ZakodujPostep(OdkodujPostep(raz)) != raz)
            std::abort();
        cwiczenia.append(_Cwiczenia{p.Cwiczenie, {}, {}, {}});
    }
    for (int i = 0; i <= cwiczenia.count() + 1; ++i) {
        OpisPostepu(i);
        CzyWykonane(i);
    }
    if (!cwiczenia.isEmpty())
        ZapiszWynik(1 + int(size % size_t(cwiczenia.count())), 75);
    return 0;
}
