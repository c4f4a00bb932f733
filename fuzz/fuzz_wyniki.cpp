// The trainer's stat.txt: read, a run of a list recorded, each list's line drawn, written back
// and read again without losing a list.

#include "fuzz/srodowisko.h"

#include "trainer/core/wyniki.h"

#include <QDate>

#include <cstdlib>

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size)
{
    fuzz::Przygotuj();
    const QByteArrayView bajty(reinterpret_cast<const char *>(data), qsizetype(size));
    fuzz::Zapisz(QStringLiteral("stat.txt"), bajty);
    const QString sciezka = fuzz::Katalog() + QStringLiteral("stat.txt");
    WczytajWyniki(sciezka);
    WynikiUcznia &w = Wyniki();
    QStringList klucze;
    for (const _Wynik &wynik : w.Wyniki)
        klucze.append(wynik.Klucz);
    for (const _Wynik &wynik : w.Nadmiar)
        klucze.append(wynik.Klucz);
    for (const QString &klucz : klucze)
        OpisWyniku(klucz);
    ZapiszWynik(klucze.value(int(size % size_t(klucze.size() + 1))), 80, QDate(2026, 12, 15));
    const qsizetype ile = w.LiczbaWynikow() + w.Nadmiar.size();
    if (!ZapiszWynikiDoPliku(sciezka))
        return 0;
    WczytajWyniki(sciezka);
    if (w.LiczbaWynikow() + w.Nadmiar.size() != ile)
        std::abort();
    return 0;
}
