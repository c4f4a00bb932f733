/*
 * Works on a token list the caller owns: the gaps' alternatives are reordered in place, then the
 * tokens are walked once from left to right and turned into a list of drawing elements. The form
 * orders the alternatives once per exercise, in choice mode, and can ask for the layout again
 * whenever an answer, the scroll position or the checked flag changes, because the layout keeps
 * nothing between calls except what it writes into the gaps. The remaining functions judge one
 * answer, weigh the marks and write a gap for print, and they only read what they are given.
 */
#include "course/exercises/typing/wpis/tekst_wpisu.h"

#include "common/platform/codepage.h"
#include "common/platform/fonts.h"
#include "common/platform/random.h"
#include "common/platform/text.h"

#include <QFontMetrics>

#include <algorithm>

ZapisLuk ZapisWpisu()
{
    return {u'$', MaksOdpowiedziWpisu, true, MaksTokenowWpisu};
}

// Both branches take the first alternative on entry as the right one and leave its new place,
// counted from 1, in poprawna. A second run on the same list would therefore take whatever then
// stands first as right, so it has to follow a fresh reading of the text.
void UporzadkujAlternatywy(QList<TokenLuki> &tokeny, bool alfabetycznie)
{
    int poprzednia = 1;  // the first gap's right answer must not stay first
    for (TokenLuki &t : tokeny) {
        if (!t.luka)
            continue;
        const int ile = int(t.odpowiedzi.size());
        if (alfabetycznie) {
            if (ile <= 2)
                continue;
            const QString prawa = t.odpowiedzi.first();
            // Byte-wise as the content file stores them; equal texts keep their order.
            std::stable_sort(t.odpowiedzi.begin(), t.odpowiedzi.end(),
                             [](const QString &a, const QString &b) {
                                 return platform::encode(a) < platform::encode(b);
                             });
            // For "went", "gone", "go" the sort gives "go", "gone", "went" and poprawna becomes 3.
            // With equal texts indexOf finds the first of them.
            t.poprawna = int(t.odpowiedzi.indexOf(prawa)) + 1;
            continue;
        }
        if (ile < 2)
            continue;
        // The draw is repeated until it differs from the previous gap's place. This can end only
        // because at least two places exist here; gaps with fewer were skipped above and leave
        // poprzednia as it was.
        int r = 0;
        do
            r = platform::randomInt(1, ile);
        while (r == poprzednia);
        // Only two alternatives change places: with r = 3, "a", "b", "c" becomes "c", "b", "a",
        // and the right "a" is now third.
        t.odpowiedzi.swapItemsAt(0, r - 1);
        t.poprawna = r;
        poprzednia = r;
    }
}

// Keeps a pen position (x, y) and handles each token in turn: markup changes the font, the colour
// or the pen and draws nothing, while words and gaps are measured, wrapped if needed and then
// drawn. The order matters, since a gap's hit box may be stored only after the wrap has settled
// its line.
UkladLuk UlozWpis(QList<TokenLuki> &tokeny, const ParametryWpisu &p)
{
    UkladLuk uklad;
    const QFont podstawowa = platform::fontPt(QStringLiteral("Verdana"), 8);
    QFont czcionka = podstawowa;
    QFontMetrics m(czcionka);
    // The blank is measured in the plain font, so it keeps its length inside bold or italic text.
    const QString kreska = Kreska(QFontMetrics(podstawowa), SzerokoscLukiWpisu - 5, 1);
    const int szerokoscKreski = QFontMetrics(podstawowa).horizontalAdvance(kreska);
    bool przyklad = false;
    int x = 0;
    // Scrolling only shifts the starting height: three steps of 17 pixels start the text at 2 - 51
    // = -49.
    int y = 2 - p.przewijanie * p.przewiniecie;

    auto tekst = [&](QPoint gdzie, const QString &t, const QColor &kolor) {
        uklad.elementy.append(
            {ElementLuki::Rodzaj::Tekst, gdzie, t, kolor, czcionka, m.horizontalAdvance(t)});
    };
    auto nowyWiersz = [&] {
        x = 0;
        y += WierszWpisu;
    };

    const int n = int(tokeny.size());
    for (int i = 0; i < n; ++i) {
        TokenLuki &t = tokeny[i];
        const QString &s = t.tekst;
        if (!t.luka) {
            if (JestZnacznikiem(s, u"<B>") || JestZnacznikiem(s, u"</B>")) {
                czcionka.setBold(JestZnacznikiem(s, u"<B>"));
                // QFontMetrics does not follow later changes of the font it was made from, so it
                // is built anew after each switch.
                m = QFontMetrics(czcionka);
                continue;
            }
            if (JestZnacznikiem(s, u"<I>") || JestZnacznikiem(s, u"</I>")) {
                czcionka.setItalic(JestZnacznikiem(s, u"<I>"));
                m = QFontMetrics(czcionka);
                continue;
            }
            if (const std::optional<int> tab = PozycjaTabulatora(s, x)) {
                x = *tab;
                continue;
            }
            if (JestZnacznikiem(s, u"<EXA>") || JestZnacznikiem(s, u"</EXA>")) {
                przyklad = JestZnacznikiem(s, u"<EXA>");
                continue;
            }
            if (s == u"+")
                continue;
            if (s == u"@" || JestZnacznikiem(s, u"<BR>")) {
                nowyWiersz();
                continue;
            }
            if (s == u"[FUNT]") {
                const QString funt = QStringLiteral("\u00a3 ");
                tekst(QPoint(x, y), funt, przyklad ? QColor(0, 0, 255) : QColor(Qt::black));
                x += m.horizontalAdvance(funt);
                continue;
            }
        }

        // The blank after a token: none before punctuation or a "+" that joins the next word.
        QString spacja = QStringLiteral(" ");
        // The next token is looked at before this one is measured, because the blank counts in its
        // width. A following gap counts as empty text here, so an answer that begins with a comma
        // does not pull the gap closer.
        if (i + 1 < n) {
            const TokenLuki &nast = tokeny[i + 1];
            const QString nastepny = nast.luka ? QString() : nast.tekst;
            if (!nastepny.isEmpty() && QStringView(u".,;!?").contains(nastepny[0]))
                spacja.clear();
            if (nastepny == u"+" && i + 2 < n &&
                !tokeny[i + 2].tekst.isEmpty())
                spacja.clear();
        }
        int g = m.horizontalAdvance(s + spacja);
        int szerokoscPola = 0;
        const bool bezOdpowiedzi = t.luka && !p.wybor && s.isEmpty();
        if (t.luka) {
            t.kreska = kreska;
            int najszersza = 0;
            for (const QString &o : t.odpowiedzi)
                najszersza = std::max(najszersza, m.horizontalAdvance(o));
            // In choice mode the width comes from the widest alternative and not from the chosen
            // one, so picking another answer does not move the words after the gap. While typing,
            // the visible text can push the width further: a widest answer of 40 gives 52, but 90
            // pixels of typed text with a 4 pixel blank give 98.
            g = najszersza + 12;
            szerokoscPola = najszersza + 12 + (p.wybor ? 12 : 0);
            if (!p.wybor) {
                // A blank or a long answer never runs under the words that follow.
                const int widac = bezOdpowiedzi ? szerokoscKreski : m.horizontalAdvance(s);
                g = std::max(g, widac + m.horizontalAdvance(spacja) + 4);
                szerokoscPola = g;
            }
        }
        // With a width of 725 the limit is 700: at x = 650 a token 49 wide stays and one 50 wide
        // starts a new line. Punctuation is exempt, so that it is not parted from its word.
        if (x + g >= p.szerokosc - 25 && !JestInterpunkcja(s))
            nowyWiersz();

        if (t.luka) {
            t.pole = QRect(x, y, szerokoscPola, 17);
            // Takes the paddings off again to get back the widest alternative. For 60 pixels the
            // field is 70 wide, the arrow covers 70 to 86, and the steps of 2, 72 and 15 put the
            // next token at 89.
            const int najszersza = szerokoscPola - 12 - (p.wybor ? 12 : 0);
            if (p.wybor && !p.sprawdzone) {
                uklad.elementy.append({ElementLuki::Rodzaj::Pole, QPoint(x, y), {}, {}, {},
                                       najszersza + 10});
                uklad.elementy.append(
                    {ElementLuki::Rodzaj::Strzalka, QPoint(x + najszersza + 10, y), {}, {}, {}, 16});
                x += 2;
            }
            // The mark pushes the answer 16 pixels to the right, so a checked text has to be laid
            // out again.
            if (p.sprawdzone && !t.dobrze) {
                uklad.elementy.append(
                    {ElementLuki::Rodzaj::Wykrzyknik, QPoint(x - 4, y), {}, {}, {}, 15});
                x += 16;
            }
            if (bezOdpowiedzi) {
                uklad.elementy.append({ElementLuki::Rodzaj::Kreska, QPoint(x, y - 1), {}, {}, {},
                                       szerokoscKreski, i});
            } else if (!s.isEmpty()) {
                tekst(QPoint(p.wybor ? x + (g - m.horizontalAdvance(s)) / 2 : x, y), s, KolorLuki);
                // The element just added by tekst() gets the gap's index; ordinary words are added
                // without one.
                uklad.elementy.last().token = i;
            }
            if (p.wybor && !p.sprawdzone)
                x += 15;
        } else {
            tekst(QPoint(x, y), s + spacja, przyklad ? QColor(0, 0, 255) : QColor(Qt::black));
        }
        x += g;
        if (s == u"." && i + 1 < n && !tokeny[i + 1].luka && tokeny[i + 1].tekst.size() >= 2 &&
            tokeny[i + 1].tekst.startsWith(u'.'))
            x -= m.horizontalAdvance(u' ');
    }
    uklad.koncoweY = y;
    return uklad;
}

// Only the stored answers are trimmed here. The learner's answer is compared as it comes, with
// case and blanks counting.
bool PoprawnaWpisu(const TokenLuki &luka, const QString &odpowiedz, bool wybor)
{
    if (wybor)
        return odpowiedz == platform::trimmed(luka.prawidlowa());
    return std::any_of(luka.odpowiedzi.begin(), luka.odpowiedzi.end(),
                       [&](const QString &o) { return odpowiedz == platform::trimmed(o); });
}

// Section 16, tab 3 and 7 points: 16 becomes 6, the multiplier is 2, the result 14. A pair that is
// not in the table gives nullopt, which the caller can tell from a score of zero.
std::optional<int> PunktyTestuWpisu(int aktualnyDzial, int zakladka, int zdobyte)
{
    // A UMB test (ten sections further on) is scored like the ORL test of the same paper.
    const int test = aktualnyDzial > 10 ? aktualnyDzial - 10 : aktualnyDzial;
    struct Waga {
        int dzial, zakladka, mnoznik;
    };
    static constexpr Waga wagi[] = {{6, 1, 2}, {6, 3, 2}, {6, 4, 1},
                                    {8, 1, 1}, {9, 3, 1}, {9, 4, 1}};
    for (const Waga &w : wagi)
        if (w.dzial == test && w.zakladka == zakladka)
            return w.mnoznik * zdobyte;
    return std::nullopt;
}

// For "go" and "went" with the second one right, the brackets hold went\go. The loop counts from 1
// to match poprawna.
QString DrukLukiWpisu(const TokenLuki &luka)
{
    QString druk = QStringLiteral("_______________  <b>[") + luka.prawidlowa();
    for (int j = 1; j <= luka.odpowiedzi.size(); ++j)
        if (j != luka.poprawna)
            druk += u'\\' + luka.odpowiedzi[j - 1];
    return druk + QStringLiteral("]</b> ");
}
