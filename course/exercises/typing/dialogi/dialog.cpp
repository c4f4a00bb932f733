/*
 * Holds the logic of the dialogue exercises apart from any widget: reading lines from the table,
 * marking and removing gaps, random choices, layout and the order of playing. LinieDialogu makes
 * the lines, ZaznaczLuki turns bracketed words into markers, and UlozDialog turns lines into
 * positioned elements, recognising gaps by those markers. Lines are numbered from 1 in the
 * results, while the lists are indexed from 0.
 */
#include "course/exercises/typing/dialogi/dialog.h"

#include "course/core/tresc.h"
#include "course/core/wynik.h"

#include "common/platform/fonts.h"
#include "common/platform/random.h"

#include <QFontMetrics>

#include <algorithm>

// The enumerators carry the type codes as their values, so a code in range is simply cast.
std::optional<TrybDialogu> TrybZKodu(int kod)
{
    if (kod >= 20 && kod <= 24)
        return TrybDialogu(kod);
    return std::nullopt;
}

// Splits a table row into speaker and text. With "A" in Pole4 and "Hello <there>#x" in Pole5,
// outside gap mode the text becomes "A: Hello there#x", is cut at "#", and ends as mowca "A:" and
// tekst "Hello there". In gap mode the brackets stay for ZaznaczLuki. Without a row only the id is
// filled.
LiniaDialogu LiniaZWiersza(const QString &id, const _Dialogi *wiersz, bool trybLuk)
{
    LiniaDialogu linia;
    linia.id = id;
    if (!wiersz)
        return linia;
    linia.rola = wiersz->Liczba3;
    linia.tlumaczenie = wiersz->Pole6;
    linia.odtwarzanie = linia.lektor = wiersz->Pole2;
    QString tekst = wiersz->Pole5;
    if (!trybLuk) {
        tekst.remove(u'<');
        tekst.remove(u'>');
    }
    if (!wiersz->Pole4.isEmpty())
        tekst = wiersz->Pole4 + QStringLiteral(": ") + tekst;
    if (const qsizetype wybierz = tekst.indexOf(u"[WYBIERZ]"); wybierz >= 0)
        tekst.remove(wybierz, 9);
    if (const qsizetype hasz = tekst.indexOf(u'#'); hasz >= 0)
        tekst.truncate(hasz);
    // The speaker label goes with its colon; the blank after it goes too.
    if (const qsizetype dwukropek = tekst.indexOf(u':'); dwukropek >= 0) {
        linia.mowca = tekst.left(dwukropek + 1);
        tekst.remove(0, dwukropek + 2);
    }
    linia.tekst = tekst;
    return linia;
}

// Gives one line per id, in the order of the ids and up to MaksLiniiDialogu, so a line's position
// still matches its id even when the table has no row for it.
QList<LiniaDialogu> LinieDialogu(const QStringList &ids, const QList<_Dialogi> &tabela,
                                 bool trybLuk)
{
    QList<LiniaDialogu> linie;
    for (const QString &id : ids.first(std::min(ids.size(), qsizetype(MaksLiniiDialogu)))) {
        const _Dialogi *wiersz = nullptr;
        for (const _Dialogi &w : tabela)
            if (w.Pole1 == id)
                wiersz = &w;  // the last row of the id counts
        linie.append(LiniaZWiersza(id, wiersz, trybLuk));
    }
    return linie;
}

// Turns up to maks bracketed words into marked gaps and returns how many it made. Further words
// lose their brackets and stay as plain text: with maks 1, "<a> b <c>" becomes the marker followed
// by "a b c". The skipped ones are added to pominiete, which is not reset, so a caller can total
// several lines.
int ZaznaczLuki(QString &tekst, int maks, int *pominiete)
{
    int luki = 0;
    qsizetype i = 0;
    while ((i = tekst.indexOf(u'<', i)) >= 0) {
        const bool miesci = luki < maks;
        const QString znacznik = miesci ? ZnacznikLuki : QString();
        tekst.replace(i, 1, znacznik);
        // Steps over the inserted marker; when nothing was inserted, the search goes on from the
        // character that moved into its place.
        i += znacznik.size();
        if (const qsizetype koniec = tekst.indexOf(u'>', i); koniec >= 0)
            tekst.remove(koniec, 1);
        if (miesci)
            ++luki;
        else if (pominiete)
            ++*pominiete;
    }
    return luki;
}

namespace {

// The marks that close a gap's word: punctuation, a closing bracket or quote.
qsizetype dlugoscZakonczenia(QStringView slowo)
{
    // Counts back from the end to the last letter or digit: a word ending in a full stop and a
    // quote gives 2, and one without letters or digits gives its whole length.
    qsizetype n = 0;
    while (n < slowo.size() && !slowo[slowo.size() - 1 - n].isLetterOrNumber())
        ++n;
    return n;
}

}  // namespace

QString SlowoLuki(QStringView token)
{
    // Assumes that the token begins with the marker and cuts by length alone; a shorter token
    // gives an empty word.
    QStringView slowo = token.sliced(std::min(token.size(), ZnacznikLuki.size()));
    slowo.chop(dlugoscZakonczenia(slowo));
    return slowo.toString();
}

bool UsunLuke(QString &tekst, const QString &slowo)
{
    // The word stands after its marker and ends where a blank or a punctuation mark follows.
    const QString wzor = ZnacznikLuki + slowo;
    // The added blank gives a word at the very end a character after it, so the lookup below stays
    // in range. It is appended, so positions are the same in tekst.
    const QString obramowany = tekst + u' ';
    for (qsizetype i = obramowany.indexOf(wzor); i >= 0; i = obramowany.indexOf(wzor, i + 1)) {
        const QChar po = obramowany[i + wzor.size()];
        // Keeps a gap for "cat" from matching the one for "cats". Only the marker is removed, so
        // the word stays as ordinary text.
        if (!po.isLetterOrNumber()) {
            tekst.remove(i, ZnacznikLuki.size());
            return true;
        }
    }
    return false;
}

int WybierzLiniePodpowiedzi(int liczbaLinii)
{
    // Never picks the last line: five lines give 1 to 4. With fewer than two it returns 0, which
    // is no line.
    return liczbaLinii < 2 ? 0 : platform::randomInt(1, liczbaLinii - 1);
}

// Picks a third of the lines, rounded down, so ten give three. The last line is never a candidate,
// nor is one whose translation is already picked, since the two could not be told apart. The
// candidates are rebuilt after each pick, and if they run out the list is shorter.
QList<int> WybierzDoRozpoznania(const QList<LiniaDialogu> &linie)
{
    const int ile = int(linie.size()) / 3;
    QList<int> wybrane;
    while (wybrane.size() < ile) {
        QList<int> kandydaci;
        for (int k = 1; k < linie.size(); ++k) {
            const bool takieSamo =
                std::any_of(wybrane.begin(), wybrane.end(), [&](int w) {
                    return linie[w - 1].tlumaczenie == linie[k - 1].tlumaczenie;
                });
            if (!wybrane.contains(k) && !takieSamo)
                kandydaci.append(k);
        }
        if (kandydaci.isEmpty())
            break;
        wybrane.append(kandydaci[platform::randomInt(0, int(kandydaci.size()) - 1)]);
    }
    return wybrane;
}

void PotasujLuki(QList<QPoint> &miejsca)
{
    const int n = int(miejsca.size());
    // With a single place the search for a different b below would never end.
    if (n < 2)
        return;
    for (int krok = 0; krok < 20; ++krok) {
        const int a = platform::randomInt(0, n - 1);
        int b = a;
        while (b == a)
            b = platform::randomInt(0, n - 1);
        miejsca.swapItemsAt(a, b);
    }
}

int ProcentLukDialogu(int dobre, int zle)
{
    return ProcentWyniku(dobre, dobre + zle);
}

// Places icons, text and gaps for the visible part of the dialogue. The first layout goes through
// every line to collect captions and the scroll range; later ones stop below the visible area and
// keep the earlier rectangles of gaps they do not reach. Lines scrolled off the top are still laid
// out, which keeps the gap numbers in step.
UkladDialogu UlozDialog(QList<LiniaDialogu> &linie, const ParametryDialogu &p,
                        const QList<QRect> &poprzednieLuki)
{
    UkladDialogu u;
    u.luki = poprzednieLuki;
    const QFontMetrics m(platform::fontPt(QStringLiteral("Arial"), 10));
    const int szerokosc = p.obszar.width();
    const int poczatek = p.ikona.width() + 10;
    const int wciecie = p.kolumnaMowcy + 1;
    int y = 1 - KrokDialogu * p.przewiniecie;
    int numerLuki = 0;  // gaps in text order, filled ones passed over
    // Gives the next unfilled gap its number in the whole dialogue: with the first and third of
    // three filled, the first call returns 1. It relies on filled gaps having lost their marker,
    // as UsunLuke leaves them.
    auto nastepnaLuka = [&] {
        while (numerLuki < p.uzyteLuki.size() && p.uzyteLuki[numerLuki])
            ++numerLuki;
        return numerLuki++;
    };

    // A line out of sight answers no pointer.
    for (LiniaDialogu &linia : linie)
        linia.prostokat = QRect();
    for (int n = 1; n <= linie.size(); ++n) {
        LiniaDialogu &linia = linie[n - 1];
        if (!p.pierwszyUklad && y > p.obszar.height())
            break;
        u.gornaLinii.append(y);
        u.elementy.append({ElementDialogu::Rodzaj::Ikona, QPoint(1, y - 2), {}, n, linia.rola});
        u.elementy.append(
            {ElementDialogu::Rodzaj::Dwukropek, QPoint(p.ikona.width() + 2, y), ":", n});
        int x = poczatek;
        const int gora = y;
        // A line to be recognised takes one row with a question mark and shows no text, however
        // long it is.
        if (p.tryb == TrybDialogu::Rozpoznawanie && linia.wybrana) {
            u.elementy.append({ElementDialogu::Rodzaj::Pytajnik, QPoint(x, y), {}, n});
            linia.prostokat = QRect(QPoint(x, y), p.pytajnik);
            y += KrokDialogu;
            continue;
        }
        const QString &tresc =
            p.tryb == TrybDialogu::Podpowiedz && linia.wybrana ? linia.tlumaczenie : linia.tekst;
        int prawa = x;
        auto nowyWiersz = [&] {
            x = wciecie;
            y += KrokDialogu;
        };
        for (QString slowo : tresc.split(u' ', Qt::SkipEmptyParts)) {
            if (slowo.compare(u"<BR>", Qt::CaseInsensitive) == 0) {
                nowyWiersz();
                continue;
            }
            // What stands before a gap in the same word ("(" or a quote) is drawn before it.
            if (const qsizetype znacznik = slowo.indexOf(ZnacznikLuki);
                p.tryb == TrybDialogu::Luki && znacznik > 0) {
                const QString przed = slowo.left(znacznik);
                // The gap's width is included so that an opening bracket or quote moves down
                // together with its gap.
                if (x > wciecie && x + m.horizontalAdvance(przed) + p.pytajnik.width() + 5 > szerokosc)
                    nowyWiersz();
                u.elementy.append({ElementDialogu::Rodzaj::Tekst, QPoint(x, y), przed, n});
                x += m.horizontalAdvance(przed);
                slowo = slowo.mid(znacznik);
            }
            if (p.tryb == TrybDialogu::Luki && slowo.startsWith(ZnacznikLuki)) {
                if (x + p.pytajnik.width() + 5 > szerokosc)
                    nowyWiersz();
                const int nr = nastepnaLuka();
                u.elementy.append({ElementDialogu::Rodzaj::Pytajnik, QPoint(x + 2, y), {}, n});
                u.numeryLuk.append(nr);
                // The list is indexed by gap number, so it grows when a number lies past its end;
                // entries in between are empty rectangles.
                if (u.luki.size() <= nr)
                    u.luki.resize(nr + 1);
                u.luki[nr] = QRect(QPoint(x, y), p.pytajnik);
                if (p.pierwszyUklad) {
                    u.podpisy.append(QStringLiteral("  ") + SlowoLuki(slowo) + QStringLiteral("  "));
                    u.liniePodpisow.append(n);
                }
                x += p.pytajnik.width() + 7;
                // The marks that closed the word stay in the line after its gap.
                if (const qsizetype koniec = dlugoscZakonczenia(slowo.mid(ZnacznikLuki.size()));
                    koniec > 0 && slowo.size() > ZnacznikLuki.size() + koniec) {
                    // The mark is drawn close to its gap: a box 20 wide at x = 50 moves x to 77,
                    // and the mark goes to 72. A token without a word in it draws no marks.
                    const QString znak = slowo.right(koniec) + QStringLiteral(" ");
                    u.elementy.append({ElementDialogu::Rodzaj::Tekst, QPoint(x - 5, y), znak, n});
                    x += m.horizontalAdvance(znak) - 5;
                }
                prawa = std::max(prawa, x);
                continue;
            }
            // A word already at the start of a continuation row is not wrapped again, so one wider
            // than the area does not leave an empty row.
            if (x > wciecie && x + m.horizontalAdvance(slowo) >= szerokosc - 30)
                nowyWiersz();
            const QString zSpacja = slowo + u' ';
            u.elementy.append({ElementDialogu::Rodzaj::Tekst, QPoint(x, y), zSpacja, n});
            x += m.horizontalAdvance(zSpacja);
            prawa = std::max(prawa, x);
        }
        // Spans all rows of the line up to its widest one, so the pointer finds it anywhere in the
        // block.
        linia.prostokat = QRect(QPoint(poczatek, gora), QPoint(prawa, y + 18));
        y += KrokDialogu;
    }
    u.koncoweY = y;
    // The range is rounded up past the last partial step: with a step of 20 and 61 pixels too
    // many, it is 4. Since y includes the current scrolling, the first layout has to be made with
    // przewiniecie at 0.
    if (p.pierwszyUklad && y > p.obszar.height())
        u.maksPrzewiniecie = (y - p.obszar.height()) / KrokDialogu + 1;
    return u;
}

int PauzaLinii(const LiniaDialogu &linia)
{
    // The pause grows with the spoken text only; the speaker's label was split off in
    // LiniaZWiersza.
    return PauzaNaZnak * int(linia.tekst.size());
}

// Role 0 plays every line; otherwise lines of the given role are played and the others become
// pauses as long as their text asks for. With role 2 and lines of roles 1, 2, 1, the steps are
// pause, play, pause. Past the last line the step is empty.
KrokSekwencji NastepnyKrok(const QList<LiniaDialogu> &linie, int rola, int biezaca)
{
    const int k = biezaca + 1;
    if (k < 1 || k > linie.size())
        return {};
    if (rola == 0 || linie[k - 1].rola == rola)
        return {KrokSekwencji::Rodzaj::Graj, k};
    return {KrokSekwencji::Rodzaj::Pauza, k, PauzaLinii(linie[k - 1])};
}

KrokSekwencji PierwszyKrok(const QList<LiniaDialogu> &linie, int rola)
{
    if (linie.isEmpty())
        return {};
    if (rola == 0)
        return {KrokSekwencji::Rodzaj::Graj, 1};
    if (rola == 2)
        return NastepnyKrok(linie, rola, 0);  // role A's opening line is the learner's
    for (int k = 1; k <= linie.size(); ++k)
        if (linie[k - 1].rola == rola)
            return {KrokSekwencji::Rodzaj::Graj, k};
    return {};
}
