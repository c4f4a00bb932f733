/*
 * Builds the lines of a dialogue, shuffles the options of a choice line and works out where each
 * written word goes, without drawing anything. A choice line holds the bare marker as its text
 * until its caller puts the chosen words or the bad mark there. CzekaNaWybor tests for that marker
 * and UlozOdpowiedzi stops at it, so replacing the text is what lets the layout go on to later
 * lines.
 */
#include "course/exercises/choice/dialogi_odp/odpowiedzi.h"

#include "course/core/tresc.h"
#include "course/core/wynik.h"
#include "course/markup/narzedzia.h"

#include "common/platform/random.h"

QList<LiniaOdpowiedzi> LinieOdpowiedzi(const QStringList &ids, const QList<_Dialogi> &tabela,
                                       int *pominiete)
{
    QList<LiniaOdpowiedzi> linie;
    int nadmiar = 0;
    for (const QString &id : ids) {
        LiniaOdpowiedzi l;
        // The scan has no early exit, so a later row with the same id overwrites an earlier one.
        // An id without a row still gives an empty line, which keeps line numbers in step with the
        // ids.
        for (const _Dialogi &w : tabela) {
            if (w.Pole1 != id)
                continue;
            l.mowca = w.Liczba3;
            l.tekst = OddzielZnaczniki(w.Pole5);
            l.tlumaczenie = w.Pole6;
            l.nagranie = w.Pole2;
        }
        if (l.tekst.startsWith(ZnacznikWyboru)) {
            l.opcje = l.tekst.mid(ZnacznikWyboru.size()).split(u'#');
            for (QString &o : l.opcje)
                o = o.trimmed();
            if (l.opcje.size() > OpcjeWyboru) {
                nadmiar += int(l.opcje.size()) - OpcjeWyboru;
                l.opcje.resize(OpcjeWyboru);
            }
            // Only the bare marker stays, because CzekaNaWybor compares for equality.
            // "[WYBIERZ]A#B#C#D" leaves options A, B, C and adds 1 to nadmiar.
            l.tekst = ZnacznikWyboru;
        }
        linie.append(l);
    }
    if (pominiete)
        *pominiete = nadmiar;
    return linie;
}

bool CzekaNaWybor(const LiniaOdpowiedzi &linia)
{
    return linia.tekst == ZnacznikWyboru;
}

QList<OpcjaWyboru> PotasujOpcje(const QStringList &opcje)
{
    QList<OpcjaWyboru> wynik;
    for (int i = 0; i < opcje.size(); ++i)
        wynik.append({opcje[i], i == 0});
    // With fewer than two options the search below for a different b would never end.
    if (wynik.size() < 2)
        return wynik;
    for (int k = 0; k < 3; ++k) {
        const int a = platform::randomInt(0, int(wynik.size()) - 1);
        int b = a;
        while (b == a)
            b = platform::randomInt(0, int(wynik.size()) - 1);
        wynik.swapItemsAt(a, b);
    }
    return wynik;
}

UkladOdpowiedzi UlozOdpowiedzi(const QList<LiniaOdpowiedzi> &linie, int biezaca, int szerokosc,
                               int szerokoscMowcy, int szerokoscZlej,
                               const std::function<int(const QString &)> &szerokoscTekstu)
{
    using namespace uklad_odpowiedzi;
    using Rodzaj = UkladOdpowiedzi::Element::Rodzaj;
    UkladOdpowiedzi u;
    int y = 0;
    const int ostatnia = std::min<int>(biezaca, int(linie.size()));
    for (int n = 1; n <= ostatnia; ++n) {
        const LiniaOdpowiedzi &l = linie[n - 1];
        if (CzekaNaWybor(l))
            break;
        u.elementy.append({n, Rodzaj::Mowca, QPoint(0, y - 2), {}});
        u.elementy.append({n, Rodzaj::Dwukropek, QPoint(szerokoscMowcy + 1, y), QStringLiteral(":")});
        const int lewa = szerokoscMowcy + 9;
        int x = lewa, maksX = lewa;
        const int gora = y;
        for (const QString &slowo : l.tekst.split(u' ', Qt::SkipEmptyParts)) {
            const bool zla = slowo == ZnacznikZlej;
            const int dlugosc = zla ? szerokoscZlej + 4 : szerokoscTekstu(slowo + u' ');
            // A line's first word stays beside its speaker however wide it is. With szerokosc 708,
            // a later word 40 wide at x 690 would reach 730, so it moves to x 22 one row down.
            if (x > lewa && x + dlugosc > szerokosc) {
                x = wciecie;
                y += wiersz;
            }
            if (zla)
                u.elementy.append({n, Rodzaj::Zla, QPoint(x, y + 1), {}});
            else
                u.elementy.append({n, Rodzaj::Slowo, QPoint(x, y), slowo + u' '});
            x += dlugosc;
            // x falls back at each wrap, so the widest row has to be remembered for the rectangle.
            maksX = std::max(maksX, x);
        }
        u.prostokaty.append(QRect(QPoint(lewa, gora), QPoint(maksX, y + wiersz)));
        u.ostatniY = y;
        y += wiersz;
        u.dol = y;
    }
    return u;
}

int ProcentOdpowiedzi(int dobre, int zle)
{
    return ProcentWyniku(dobre, dobre + zle);
}
