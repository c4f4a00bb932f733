/*
 * Reads a description into words, places them in the panel and works out how far it scrolls.
 * SlowaZBloku splits the lines, UlozOpis runs a pen over the words and lets the tags steer it, and
 * MaksPrzewinieciaOpisu turns the pen's final height into a number of lines. Nothing is kept
 * between calls, so a layout has to be made again for each new scroll.
 */
#include "course/exercises/choice/tekst_opis/tekst_opis.h"

#include "course/core/tresc.h"
#include "course/markup/narzedzia.h"

#include "common/platform/fonts.h"
#include "common/platform/text.h"

SlowaOpisu SlowaZBloku(const QStringList &wiersze)
{
    SlowaOpisu wynik;
    for (const QString &wiersz : wiersze) {
        QStringView reszta = wiersz;
        // A rest of nothing but blanks ends the line, so trailing blanks add no empty words.
        while (!platform::trimmed(reszta).isEmpty()) {
            const QString slowo = PierwszeSlowo(reszta);
            // Drops the word and the one blank after it; qMin covers a last word with no blank
            // behind it. Even an empty word takes one character away, so the loop ends.
            reszta = reszta.sliced(qMin(reszta.size(), slowo.size() + 1));
            if (wynik.slowa.size() < MaksSlowOpisu)
                wynik.slowa.append(slowo);
            else
                ++wynik.pominiete;
        }
    }
    // Blanks and empty lines around the word do not count.
    if (platform::trimmed(wiersze.join(u' ')).compare(u"NULL", Qt::CaseInsensitive) == 0)
        wynik.slowa.clear();
    return wynik;
}

SlowaOpisu SlowaCwiczenia(QStringView elementy)
{
    return SlowaZBloku(CzytajBlok(QStringLiteral("cw\\kurs.fre"), elementy));
}

QFont CzcionkaOpisu()
{
    return platform::fontPt(QStringLiteral("Verdana"), 8);
}

UkladOpisu UlozOpis(const QStringList &slowa, int szerokosc, int przewiniecie,
                    PioroTekstu::Miara miara)
{
    UkladOpisu uklad;
    PioroTekstu pioro(CzcionkaOpisu(), WierszOpisu, 0, szerokosc, std::move(miara));
    // The pen starts at 17 unscrolled and at 17 - 3 * 17 = -34 when scrolled by 3 lines.
    pioro.y = WierszOpisu - WierszOpisu * przewiniecie;
    for (const QString &slowo : slowa) {
        const QString znacznik = platform::trimmed(slowo);
        // A tag changes the pen and is not drawn, so it must be caught before it is placed as a
        // word.
        if (pioro.styl(znacznik) || pioro.tabulator(znacznik))
            continue;
        if (znacznik.compare(u"<BR>", Qt::CaseInsensitive) == 0) {
            pioro.nowyWiersz();
            continue;
        }
        const QPoint miejsce = pioro.slowo(slowo);
        // Keeps the font in force at this word, since a later tag may change the pen's.
        uklad.slowa.append({slowo, miejsce, pioro.czcionka()});
    }
    uklad.koncoweY = pioro.y;
    return uklad;
}

int MaksPrzewinieciaOpisu(const UkladOpisu &uklad, int przewiniecie, int wysokosc)
{
    // Measured by the bottom of the last line, unscrolled.
    const int dol = uklad.koncoweY + WierszOpisu * przewiniecie + WierszOpisu;
    const int nadmiar = dol - wysokosc;
    // Rounds up to whole lines. In the 429-pixel panel an unscrolled final y of 510 gives a bottom
    // of 527 and a surplus of 98, so 6 lines: 5 would move it by only 85.
    return nadmiar > 0 ? (nadmiar + WierszOpisu - 1) / WierszOpisu : 0;
}
