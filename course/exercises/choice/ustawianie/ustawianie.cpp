/*
 * Builds a matching exercise from its texts and table, lays its two columns out in pixels and
 * keeps the lines drawn between them. ZbudujUstawianie reads, cuts and shuffles the left words, so
 * their numbers afterwards mean shuffled places; cel travels with each word and still names its
 * right word. LaczenieWyrazow asks its own copy of the layout which word lies under a point and
 * stores one line per left word. Word numbers count from 1 with 0 for none, while the lists behind
 * them count from 0.
 */
#include "course/exercises/choice/ustawianie/ustawianie.h"

#include "course/core/tresc.h"

#include "common/platform/fonts.h"
#include "common/platform/random.h"

#include <QFontMetrics>

#include <algorithm>

namespace {

// Word and rest of an entry: the text before its first "#" and the text after it; an entry
// without "#" has no word and keeps its whole text as the rest.
WyrazUstawiania rozdziel(const QString &wpis)
{
    // Later "#" signs stay in the rest: "a#b#c" gives "a" and "b#c".
    const qsizetype krzyzyk = wpis.indexOf(u'#');
    if (krzyzyk < 0)
        return {QString(), wpis};
    return {wpis.left(krzyzyk), wpis.mid(krzyzyk + 1)};
}

// Strictly inside: a point on the rectangle's edge does not count.
bool wewnatrz(const QRect &r, QPoint p)
{
    return p.x() > r.left() && p.x() < r.right() && p.y() > r.top() && p.y() < r.bottom();
}

}  // namespace

QList<WyrazUstawiania> PraweWyrazy(const QString &tekst)
{
    QString reszta = tekst;
    // The loop relies on this closing "*": without one indexOf gives -1, nothing is removed and
    // the loop never ends.
    if (!reszta.isEmpty() && !reszta.endsWith(u'*'))
        reszta += u'*';
    QList<WyrazUstawiania> wyrazy;
    while (!reszta.isEmpty()) {
        const qsizetype gwiazdka = reszta.indexOf(u'*');
        // An empty entry still adds a word, so the ones after it keep the numbers that cel refers
        // to: in "a#x**b#y*" the word "b" is number 3.
        wyrazy.append(rozdziel(reszta.left(gwiazdka)));
        reszta.remove(0, gwiazdka + 1);
    }
    return wyrazy;
}

QList<WyrazUstawiania> LeweWyrazy(const QStringList &ids, const QList<_Ustawiania> &tabela)
{
    QList<WyrazUstawiania> wyrazy;
    for (const QString &id : ids) {
        // Searching from the end makes the last of several records with the same id win.
        const auto ostatni = std::find_if(tabela.rbegin(), tabela.rend(),
                                          [&](const _Ustawiania &r) { return r.Id == id; });
        if (ostatni == tabela.rend())
            continue;
        WyrazUstawiania wyraz = rozdziel(ostatni->Tresc);
        wyraz.cel = ostatni->Liczba;
        wyrazy.append(wyraz);
    }
    return wyrazy;
}

void PotasujWyrazy(QList<WyrazUstawiania> &wyrazy)
{
    const int ile = int(wyrazy.size());
    // With one word there is no second place to draw, and the range for b would be empty.
    if (ile < 2)
        return;
    for (int n = 0; n < ile; ++n) {
        const int a = platform::randomInt(0, ile - 1);
        // b is drawn from one place fewer and moved past a, so the two always differ: with 4 words
        // and a = 1, draws of 0, 1 and 2 become 0, 2 and 3.
        int b = platform::randomInt(0, ile - 2);
        if (b >= a)
            ++b;
        wyrazy.swapItemsAt(a, b);
    }
}

UkladUstawiania::UkladUstawiania(int najszerszyLewy, int najszerszyPrawy, int ileLewych,
                                 int ilePrawych, int wysokoscTekstu)
    : m_lewa(najszerszyLewy + 10),
      m_prawa(najszerszyPrawy + 15),
      m_ileLewych(ileLewych),
      m_ilePrawych(ilePrawych),
      m_wysokoscTekstu(wysokoscTekstu)
{
    // Wiersze reads the two counts, which the initialiser list has set by now. Widest words of 80
    // and 100 pixels with 5 and 4 rows give a box of 365 by 180.
    m_rozmiar = QSize(najszerszyLewy + najszerszyPrawy + 185,
                      Wiersze() * uklad_ustawiania::wiersz + 60);
}

int UkladUstawiania::Wiersze() const
{
    return std::max(m_ileLewych, m_ilePrawych);
}

QPoint UkladUstawiania::TekstLewy(int i) const
{
    return {30, 6 + uklad_ustawiania::wiersz * i};
}

QPoint UkladUstawiania::KropkaLewa(int i) const
{
    return {m_lewa + 27, 7 + uklad_ustawiania::wiersz * i};
}

QRect UkladUstawiania::Lewy(int i) const
{
    const int y = uklad_ustawiania::wiersz * i;
    // The rectangle reaches 5 pixels past the dot, which starts at m_lewa + 27 and is 11 wide.
    return QRect(QPoint(28, 4 + y), QPoint(m_lewa + 43, 8 + y + m_wysokoscTekstu));
}

int UkladUstawiania::gorna(int j) const
{
    // The shorter right column stands in the middle of the longer left one.
    const int przesuniecie =
        std::max(0, m_ileLewych - m_ilePrawych) * uklad_ustawiania::wiersz / 2;
    return 30 + przesuniecie + uklad_ustawiania::wiersz * (j - 1);
}

QPoint UkladUstawiania::TekstPrawy(int j) const
{
    return {m_rozmiar.width() - m_prawa - 20, gorna(j)};
}

QPoint UkladUstawiania::KropkaPrawa(int j) const
{
    return {m_rozmiar.width() - m_prawa - 37, gorna(j) + 1};
}

QRect UkladUstawiania::Prawy(int j) const
{
    const int y = gorna(j);
    const int w = m_rozmiar.width();
    // Starts 5 pixels before the dot and ends 3 pixels beyond the width of the box.
    return QRect(QPoint(w - m_prawa - 42, y - 3), QPoint(w + 3, y + m_wysokoscTekstu + 3));
}

QPoint UkladUstawiania::PoczatekLinii(int i) const
{
    const QRect r = Lewy(i);
    // This is the point 6 pixels right of and 5 below the dot's top left corner, so it moves with
    // KropkaLewa; KoniecZaMysza uses the same x as its lower limit.
    return {r.right() - 10, r.top() + 8};
}

QPoint UkladUstawiania::KoniecLinii(int j) const
{
    const QRect r = Prawy(j);
    return {r.left() + 5, r.top() + 9};
}

QPoint UkladUstawiania::KoniecZaMysza(QPoint mysz) const
{
    QPoint koniec = mysz;
    for (int j = 1; j <= m_ilePrawych; ++j) {
        const QRect r = Prawy(j);
        if (mysz.x() > r.left() + 10 && wewnatrz(r, mysz))
            koniec = KoniecLinii(j);
    }
    const int w = m_rozmiar.width();
    // std::clamp needs an upper limit no smaller than the lower one; a default layout has width 0,
    // and the inner max covers that. A snapped end at w - m_prawa - 37 lies within the upper
    // limit.
    koniec.setX(std::clamp(koniec.x(), m_lewa + 33, std::max(m_lewa + 33, w - m_prawa - 32)));
    const int dol = Wiersze() * uklad_ustawiania::wiersz;
    // With 5 rows dol is 120: a mouse below y 150 leaves the end at y 142.
    if (mysz.y() > dol + 30)
        koniec.setY(dol + 22);
    return koniec;
}

int UkladUstawiania::LewyPod(QPoint p) const
{
    // Neighbouring rectangles overlap when the text is taller than 20 pixels; the upper word then
    // wins.
    for (int i = 1; i <= m_ileLewych; ++i)
        if (wewnatrz(Lewy(i), p))
            return i;
    return 0;
}

int UkladUstawiania::PrawyPod(QPoint p) const
{
    for (int j = 1; j <= m_ilePrawych; ++j)
        if (wewnatrz(Prawy(j), p))
            return j;
    return 0;
}

UkladUstawiania UlozUstawianie(const QList<WyrazUstawiania> &lewe,
                               const QList<WyrazUstawiania> &prawe)
{
    const QFontMetrics miara(platform::fontPt(QStringLiteral("Arial"), 12));
    auto najszerszy = [&](const QList<WyrazUstawiania> &wyrazy) {
        int szerokosc = 0;
        for (const WyrazUstawiania &w : wyrazy)
            szerokosc = std::max(szerokosc, miara.horizontalAdvance(w.slowo));
        return szerokosc;
    };
    const int wysokosc = QFontMetrics(platform::fontPt(QStringLiteral("Verdana"), 8)).height();
    return UkladUstawiania(najszerszy(lewe), najszerszy(prawe), int(lewe.size()),
                           int(prawe.size()), wysokosc);
}

CwiczenieUstawiania ZbudujUstawianie(const QStringList &ids, const QList<_Ustawiania> &tabela,
                                     const QList<WyrazUstawiania> &prawe)
{
    CwiczenieUstawiania c;
    c.lewe = LeweWyrazy(ids, tabela);
    // Cutting before the shuffle keeps the words of the first ids; the other way round, chance
    // would decide which ones drop out.
    if (c.lewe.size() > MaksWyrazowUstawiania)
        c.lewe.resize(MaksWyrazowUstawiania);
    PotasujWyrazy(c.lewe);
    c.uklad = UlozUstawianie(c.lewe, prawe);
    return c;
}

LaczenieWyrazow::LaczenieWyrazow(const UkladUstawiania &uklad, int ileLewych)
    : m_uklad(uklad), m_linie(size_t(std::max(0, ileLewych)))
{
}

LaczenieWyrazow::Nacisk LaczenieWyrazow::Nacisnij(QPoint p)
{
    Nacisk wynik = Nacisk::Nic;
    // The layout may know more left words than there are lines, so the number is checked against
    // both.
    if (const int lewy = m_uklad.LewyPod(p); lewy > 0 && lewy <= Ile()) {
        // Another word selected before loses its line; this one starts afresh at its dot.
        if (m_wybrany > 0)
            m_linie[size_t(m_wybrany - 1)] = {};
        m_wybrany = lewy;
        const QPoint start = m_uklad.PoczatekLinii(lewy);
        // Start and end coincide, so the line is not visible until Przesun moves its end. Pressing
        // a word that was already connected drops its old connection here.
        m_linie[size_t(lewy - 1)] = {start, start, -1};
        wynik = Nacisk::Wybrano;
    }
    // Left rectangles end at m_lewa + 43 and right ones begin at m_lewa + 118, so one press cannot
    // both select and connect. Several left words may be connected to the same right word.
    if (const int prawy = m_uklad.PrawyPod(p); m_wybrany > 0 && prawy > 0) {
        Linia &linia = m_linie[size_t(m_wybrany - 1)];
        linia.koniec = m_uklad.KoniecLinii(prawy);
        linia.prawy = prawy;
        m_ostatni = m_wybrany;
        m_wybrany = 0;
        wynik = Nacisk::Polaczono;
    }
    return wynik;
}

bool LaczenieWyrazow::Przesun(QPoint p)
{
    if (m_wybrany == 0)
        return false;
    Linia &linia = m_linie[size_t(m_wybrany - 1)];
    const QPoint koniec = m_uklad.KoniecZaMysza(p);
    // An unchanged end, as while the mouse moves about over one right word, gives false.
    if (koniec == linia.koniec)
        return false;
    linia.koniec = koniec;
    return true;
}

bool LaczenieWyrazow::Opusc()
{
    if (m_wybrany == 0)
        return false;
    m_linie[size_t(m_wybrany - 1)] = {};
    m_wybrany = 0;
    return true;
}

OcenaUstawiania LaczenieWyrazow::Sprawdz(const QList<WyrazUstawiania> &lewe, int ilePrawych)
{
    // Ends a line still being drawn; with the word still selected, a later mouse move would drag
    // the line that the check sets below.
    Opusc();
    OcenaUstawiania ocena;
    // lewe must be in the order of the layout, since word i is compared with line i; the shorter
    // length keeps both in range.
    const int ile = std::min(Ile(), int(lewe.size()));
    ocena.wszystkie = ile;
    for (int i = 1; i <= ile; ++i) {
        Linia &linia = m_linie[size_t(i - 1)];
        const int cel = lewe[i - 1].cel;
        // The test for at least 1 keeps an unconnected word, with -1, from matching a cel of -1.
        if (linia.prawy >= 1 && linia.prawy == cel) {
            ++ocena.poprawne;
            ocena.wyniki.push_back(0);
            continue;
        }
        ocena.wyniki.push_back(linia.prawy);
        // The ends now show the right answer, but prawy keeps the learner's choice. A word with
        // cel 1 connected to 3 gets the result 3 and a line to word 1, and checking again gives
        // the same result.
        if (cel >= 1 && cel <= ilePrawych)
            linia = {m_uklad.PoczatekLinii(i), m_uklad.KoniecLinii(cel), linia.prawy};
        else
            linia = {QPoint(-1, -1), QPoint(-1, -1), linia.prawy};
    }
    return ocena;
}
