/*
 * Turns the tokens of a dictation text into drawing elements and click spots, and holds the rules
 * by which answers are judged, loudspeakers play and test marks are weighted. PrzytnijGlosniki has
 * to shorten the token list before loudspeakers are collected from it, because a loudspeaker is
 * tied to its gap by its place in the text. UlozDyktando walks the tokens once, carrying font,
 * position and pending marks from token to token, and writes the hit boxes back into the gaps.
 * Nothing is kept between calls.
 */
#include "course/exercises/typing/wpisywanie1/tekst_dyktanda.h"

#include "common/platform/fonts.h"
#include "common/platform/text.h"

#include <QFontMetrics>

#include <algorithm>

ZapisLuk ZapisDyktanda()
{
    return {u'&', MaksOdpowiedziDyktanda, false, MaksTokenowDyktanda};
}

std::optional<_HS_Glosniki> GlosnikZTokenu(const QString &token)
{
    if (token.startsWith(u"[TALBEK_") && token.endsWith(u']')) {
        // Both prefixes are eight characters long, so size - 9 leaves out the prefix and the
        // closing bracket. "[TALBEK_n12_dom]" gives "n12_dom", hence recording n12 and first text
        // dom; value(2) lies past the end and yields an empty second text.
        const QStringList czesci = token.sliced(8, token.size() - 9).split(u'_');
        return _HS_Glosniki{czesci.value(0), 1, czesci.value(1), czesci.value(2)};
    }
    if (token.startsWith(u"[HS_WAV_") && token.endsWith(u']'))
        return _HS_Glosniki{token.sliced(8, token.size() - 9), 0, {}, {}};
    return std::nullopt;
}

int PrzytnijGlosniki(QList<TokenLuki> &tokeny)
{
    int glosniki = 0, pominiete = 0;
    for (qsizetype i = 0; i < tokeny.size();) {
        // The counter moves for loudspeaker tokens alone, as && stops early at the rest. With 23
        // of them the first 20 stay and 3 is returned; i stands still after a removal because the
        // next token has slid into its place.
        if (!tokeny[i].luka && GlosnikZTokenu(tokeny[i].tekst) && ++glosniki > MaksGlosnikow) {
            tokeny.removeAt(i);
            ++pominiete;
            continue;
        }
        ++i;
    }
    return pominiete;
}

UkladLuk UlozDyktando(QList<TokenLuki> &tokeny, const ParametryDyktanda &p)
{
    UkladLuk uklad;
    const QFont podstawowa = platform::fontPt(QStringLiteral("Verdana"), 8);
    QFont czcionka = podstawowa;
    QFontMetrics m(czcionka);
    const QString kreska = Kreska(QFontMetrics(podstawowa), SzerokoscLukiDyktanda - 5, 0);
    bool przyklad = false;
    bool bezSpacji = false;   // the first word after "<B>" or "<I>"
    bool podniesiony = false; // a token after ">>"
    int x = 0;
    // Scrolling counts whole lines: przewiniecie 3 starts the text at y = -51, so the positions in
    // the result are already those on the canvas.
    int y = -WierszDyktanda * p.przewiniecie;
    const QColor czarny(Qt::black), niebieski(0, 0, 255);

    const int n = int(tokeny.size());
    for (int i = 0; i < n; ++i) {
        TokenLuki &t = tokeny[i];
        const QString &s = t.tekst;
        if (!t.luka) {
            if (JestZnacznikiem(s, u"<B>") || JestZnacznikiem(s, u"</B>") || JestZnacznikiem(s, u"<I>") || JestZnacznikiem(s, u"</I>")) {
                if (JestZnacznikiem(s, u"<B>") || JestZnacznikiem(s, u"</B>"))
                    czcionka.setBold(JestZnacznikiem(s, u"<B>"));
                else
                    czcionka.setItalic(JestZnacznikiem(s, u"<I>"));
                m = QFontMetrics(czcionka);
                bezSpacji = JestZnacznikiem(s, u"<B>") || JestZnacznikiem(s, u"<I>");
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
            if (JestZnacznikiem(s, u"<BR>")) {
                x = 0;
                y += WierszDyktanda;
                continue;
            }
            if (s == u"$%^") {
                // Takes back the blank the word before has already added to x, so that the next
                // token joins it.
                x -= m.horizontalAdvance(u' ');
                continue;
            }
            if (s == u">>") {
                x -= m.horizontalAdvance(u' ');
                y -= 4;
                podniesiony = true;
                continue;
            }
            if (s == u"[FUNT]") {
                const QString funt = QStringLiteral("\u00a3 ");
                uklad.elementy.append({ElementLuki::Rodzaj::Tekst, QPoint(x, y), funt,
                                       przyklad ? niebieski : czarny, czcionka, 0});
                x += m.horizontalAdvance(funt);
                continue;
            }
            // Has to stand before the "[HS_" test below, which would swallow "[HS_WAV_" tokens and
            // put the spots out of step with the caller's list of loudspeakers.
            if (const std::optional<_HS_Glosniki> glosnik = GlosnikZTokenu(s)) {
                uklad.elementy.append({ElementLuki::Rodzaj::Glosnik, QPoint(x, y), {}, {}, {},
                                       p.glosnik.width()});
                uklad.spoty.append({x, y, x + p.glosnik.width(), y + p.glosnik.height(), 1,
                                    glosnik->nagranie, glosnik->rodzaj});
                // Past the icon, wherever on the line it stands.
                x += p.glosnik.width() + 5;
                continue;
            }
            if (s.startsWith(u"[HS_"))
                continue;
        }

        QString spacja = QStringLiteral(" ");
        // Looks one token ahead: the blank is dropped before a punctuation mark, so that "dom" and
        // "," stand together.
        if (i + 1 < n && !tokeny[i + 1].luka && !tokeny[i + 1].tekst.isEmpty() &&
            QStringView(u".,;:!?").contains(tokeny[i + 1].tekst[0]))
            spacja.clear();
        if (bezSpacji && !t.luka)
            spacja.clear();
        const bool bezOdpowiedzi = t.luka && s.isEmpty();
        const int g = bezOdpowiedzi ? SzerokoscLukiDyktanda + m.horizontalAdvance(spacja)
                                    : m.horizontalAdvance(s + spacja);
        // Lines break 15 pixels before the edge: at width 349 and x = 260 a piece of 74 pixels
        // wraps (260 + 74 + 15 = 349) and one of 73 stays. Punctuation is exempt, so it is not
        // parted from its word here.
        if (!JestInterpunkcja(s) && x + g + 15 >= p.szerokosc) {
            x = 0;
            y += WierszDyktanda;
        }
        if (t.luka) {
            t.kreska = kreska;
            // After the check a right gap gets a box that ends above the canvas, out of reach of
            // clicks; a wrong one keeps its place.
            t.pole = p.sprawdzone && t.dobrze ? QRect(-50, -50, g, 17) : QRect(x, y, g, 17);
            if (p.sprawdzone && !t.dobrze) {
                uklad.elementy.append(
                    {ElementLuki::Rodzaj::Wykrzyknik, QPoint(x - 4, y), {}, {}, {}, 15});
                x += 16;
            }
            uklad.elementy.append({ElementLuki::Rodzaj::Tekst, QPoint(x, y),
                                   bezOdpowiedzi ? kreska : s, KolorLuki, czcionka, 0, i});
        } else {
            uklad.elementy.append({ElementLuki::Rodzaj::Tekst, QPoint(x, y), s + spacja,
                                   przyklad ? niebieski : czarny, czcionka, 0});
            bezSpacji = false;
        }
        x += g;
        // The raise lasts for one drawn token and is undone after a possible wrap, so the new line
        // also ends at its proper height.
        if (podniesiony) {
            y += 4;
            podniesiony = false;
        }
        if (s == u"." && i + 1 < n && !tokeny[i + 1].luka && tokeny[i + 1].tekst.size() >= 2 &&
            tokeny[i + 1].tekst.startsWith(u'.'))
            x -= m.horizontalAdvance(u' ');
    }
    uklad.koncoweY = y;
    return uklad;
}

bool PoprawnaDyktanda(const TokenLuki &luka, const QString &odpowiedz)
{
    const QString dana = odpowiedz.toLower();
    for (int j = 0; j < luka.odpowiedzi.size(); ++j) {
        const QString wzor = platform::trimmed(luka.odpowiedzi[j]).toLower();
        // An empty first answer makes an empty reply right, while empty further ones are skipped.
        // With "Colour", "" and "color", the reply "COLOR" passes at j = 2 and "" fails.
        if ((j == 0 || !wzor.isEmpty()) && dana == wzor)
            return true;
    }
    return false;
}

bool GlosnikGra(const _HS_Glosniki &glosnik, const TokenLuki *luka, bool sprawdzone)
{
    if (sprawdzone)
        return true;
    if (!luka)
        return false;
    // The empty checks keep a marker without texts from matching a gap that is still blank.
    return (!glosnik.pierwszy.isEmpty() && luka->tekst == glosnik.pierwszy) ||
           (!glosnik.drugi.isEmpty() && luka->tekst == glosnik.drugi);
}

std::optional<int> PunktyTestuDyktanda(int aktualnyDzial, int zakladka, int zdobyte)
{
    // A UMB test (ten sections further on) is scored like the ORL test of the same paper.
    const int test = aktualnyDzial > 10 ? aktualnyDzial - 10 : aktualnyDzial;
    struct Waga {
        int dzial, zakladka, mnoznik;
    };
    static constexpr Waga wagi[] = {{8, 2, 1}, {8, 3, 2}, {8, 5, 1}, {9, 2, 1}};
    // Section 18, tab 3 and 7 points become test 8 and 2 * 7 = 14. A pair outside the table gives
    // no value, which differs from a score of 0.
    for (const Waga &w : wagi)
        if (w.dzial == test && w.zakladka == zakladka)
            return w.mnoznik * zdobyte;
    return std::nullopt;
}
