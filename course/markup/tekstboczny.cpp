/*
 * Keeps the one shared record of the side text and the transcript, fills its word lists from files
 * and finds the recording spot under a point. Loading stores words only; the spots come from
 * painting, so a hit test answers for whatever was painted last. A click goes through that hit
 * test to a handler installed from outside, and does nothing until there is one.
 */
#include "course/markup/tekstboczny.h"

#include "course/core/konfiguracja.h"
#include "course/markup/narzedzia.h"

#include "common/platform/messages.h"
#include "common/platform/text.h"
#include "common/platform/textfile.h"

#include <QPainter>

TekstyCwiczenia &Teksty()
{
    static TekstyCwiczenia teksty;
    return teksty;
}

namespace {

std::function<void(const QString &)> &otwieranieNagrania()
{
    static std::function<void(const QString &)> otworz;
    return otworz;
}

// Splits every line of cw\Dane\ + name into words. Words past the list's capacity are left
// out, and the learner is told once.
template <int N>
void wczytajSlowa(const QString &nazwa, platform::FixedTable<QString, N> &slowa,
                  const QString &zaDuzo)
{
    // Emptied before the file is looked for, so a missing file leaves no words of the previous
    // text.
    slowa.clear();
    const QString sciezka = SciezkaProgramu(QString(u"cw\\Dane\\" + nazwa));
    const std::optional<QStringList> wiersze = platform::readTextLines(sciezka);
    if (!wiersze) {
        platform::Komunikat(QStringLiteral("Nie znaleziono pliku ") + sciezka);
        return;
    }
    for (const QString &wiersz : *wiersze) {
        QStringView reszta = wiersz;
        // Each blank ends a word, so two in a row give an empty one: "a  b" is stored as "a", "",
        // "b". Blanks at the end of a line add nothing.
        while (!platform::trimmed(reszta).isEmpty()) {
            const QString slowo = PierwszeSlowo(reszta);
            // The last word has no blank after it: for "cat" the cut would be 4 of 3 characters,
            // and sliced() must not go past the end.
            reszta = reszta.sliced(qMin(reszta.size(), slowo.size() + 1));
            if (!slowa.append(platform::trimmed(slowo))) {
                platform::Komunikat(zaDuzo);
                return;
            }
        }
    }
}

}  // namespace

void WyczyscTekstBoczny()
{
    TekstyCwiczenia &t = Teksty();
    t.TekstBoczny.clear();
    t.HotSpoty.clear();
    t.PrzewinTekstu = 0;
    t.PierwszeRysowanie = true;
}

void WczytajTekstBoczny(const QString &nazwa)
{
    TekstyCwiczenia &t = Teksty();
    wczytajSlowa(nazwa, t.TekstBoczny, QStringLiteral("Za dlugi text boczny!"));
    // The old offset belonged to the previous text. The flag below makes the next painting work
    // out the scroll range again.
    t.PrzewinTekstu = 0;
    t.PierwszeRysowanie = true;
}

void WczytajListening(const QString &nazwa)
{
    wczytajSlowa(nazwa, Teksty().TekstListening,
                 QStringLiteral("Listening - za duzo wyrazow - zwiekszyc limit!"));
}

const _HotSpot *SpotTekstuBocznego(int x, int y)
{
    // The pointer returned leads into the shared list, which the next painting refills, so it must
    // not be kept.
    for (const _HotSpot &spot : Teksty().HotSpoty)
        if (spot.Left <= x && x <= spot.Right && spot.Top <= y && y <= spot.Bottom)
            return &spot;
    return nullptr;
}

void KliknijTekstBoczny(int x, int y)
{
    const _HotSpot *spot = SpotTekstuBocznego(x, y);
    // The handler is tested before the call because calling an empty std::function throws.
    if (spot && spot->Dzwiek == 1 && otwieranieNagrania())
        otwieranieNagrania()(SciezkaCD(QString(u"Sample\\" + spot->Plik)));
}

void UstawOtwieranieNagrania(std::function<void(const QString &sciezka)> otworz)
{
    otwieranieNagrania() = std::move(otworz);
}
