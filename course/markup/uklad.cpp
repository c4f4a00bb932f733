/*
 * Turns markup tokens into placed elements and clickable spots without drawing anything. A pen
 * carries the position and the font from token to token: style tags change the font for the words
 * after them, tabs and line breaks move the pen, and words wrap at the box's width. Lines scrolled
 * out of view are laid out like the rest, only with a smaller y.
 */
#include "course/markup/uklad.h"

#include "course/markup/luki.h"

#include "common/platform/fonts.h"
#include "common/platform/text.h"

// Starts at the left margin with y at 0; a caller that wants another first line sets y itself.
PioroTekstu::PioroTekstu(const QFont &czcionka, int wysokoscWiersza, int lewyMargines,
                         int szerokosc, Miara miara)
    : x(lewyMargines), m_czcionka(czcionka), m_metryka(czcionka),
      m_wysokoscWiersza(wysokoscWiersza), m_lewyMargines(lewyMargines), m_szerokosc(szerokosc),
      m_miara(std::move(miara))
{
}

void PioroTekstu::ustawCzcionke()
{
    // QFontMetrics stays with the font it was made from; without this, bold words would be
    // measured with the plain font's widths.
    m_metryka = QFontMetrics(m_czcionka);
}

bool PioroTekstu::styl(QStringView token)
{
    struct Styl {
        const char16_t *znacznik;
        bool pogrubienie;
        bool wlacz;
    };
    // Bold and italic are independent and nothing is counted: one "</B>" ends bold however many
    // "<B>" came before, and leaves italic as it is.
    static constexpr Styl style[] = {
        {u"<B>", true, true},
        {u"</B>", true, false},
        {u"<I>", false, true},
        {u"</I>", false, false},
    };
    for (const Styl &s : style) {
        if (token.compare(s.znacznik, Qt::CaseInsensitive) == 0) {
            if (s.pogrubienie)
                m_czcionka.setBold(s.wlacz);
            else
                m_czcionka.setItalic(s.wlacz);
            ustawCzcionke();
            return true;
        }
    }
    return false;
}

bool PioroTekstu::tabulator(QStringView token)
{
    // A tab whose position is not a number leaves the pen where it is.
    const std::optional<int> pozycja = PozycjaTabulatora(token, x);
    if (!pozycja)
        return false;
    // The position is absolute, so a tab can also move the pen left, over text already placed; y
    // does not change.
    x = *pozycja;
    return true;
}

void PioroTekstu::nowyWiersz()
{
    x = m_lewyMargines;
    y += m_wysokoscWiersza;
}

QPoint PioroTekstu::slowo(QStringView word)
{
    // The blank after the word is not counted. In a box 200 wide a word of 50 at x 150 reaches 200
    // and wraps. A word wider than the box wraps even from the start of a line, leaving that line
    // empty, and then runs past the edge.
    if (x + szerokosc(word) >= m_szerokosc)
        nowyWiersz();
    const QPoint miejsce(x, y);
    x += szerokosc(QString(word.toString() + u' '));
    return miejsce;
}

QFont CzcionkaTekstuBocznego()
{
    return platform::fontPt(QStringLiteral("Verdana"), 8);
}

namespace {

// The file name of a recording spot: the text between the first two double quotes.
QString plikSpotu(QStringView token)
{
    const qsizetype pierwszy = token.indexOf(u'"');
    const qsizetype drugi = pierwszy < 0 ? -1 : token.indexOf(u'"', pierwszy + 1);
    // In <HS_WAV_"a.wav"> the quotes stand at 8 and 14, so 5 characters are taken from 9. With
    // fewer than two quotes the name is empty.
    return drugi < 0 ? QString() : token.sliced(pierwszy + 1, drugi - pierwszy - 1).toString();
}

}  // namespace

UkladTekstu UlozTekstBoczny(const QList<QStringView> &tokeny, int szerokosc, int przewiniecie,
                            QSize glosnik)
{
    UkladTekstu uklad;
    PioroTekstu pioro(CzcionkaTekstuBocznego(), WierszTekstuBocznego, 0, szerokosc);
    // The first line stands one line height down: y is 19 unscrolled, and 19 - 57 = -38 when
    // scrolled by 3.
    pioro.y = WierszTekstuBocznego - WierszTekstuBocznego * przewiniecie;
    for (QStringView token : tokeny) {
        if (token.compare(u"[FUNT]", Qt::CaseInsensitive) == 0) {
            uklad.elementy.append({ElementTekstu::Rodzaj::Funt,
                                   QStringLiteral("\u00a3"),
                                   {pioro.x, pioro.y},
                                   pioro.czcionka()});
            // The sign is placed without the wrap test, so it stays on its line even at the right
            // edge.
            pioro.x += pioro.szerokosc(u"\u00a3 ");
        } else if (token.startsWith(u"<HS_WAV_", Qt::CaseInsensitive)) {
            _HotSpot spot;
            spot.Left = pioro.x;
            spot.Top = pioro.y;
            spot.Right = pioro.x + glosnik.width();
            spot.Bottom = pioro.y + glosnik.height();
            spot.Dzwiek = 1;
            spot.Plik = plikSpotu(token);
            uklad.spoty.append(spot);
            uklad.elementy.append(
                {ElementTekstu::Rodzaj::Glosnik, spot.Plik, {pioro.x, pioro.y}, pioro.czcionka()});
            // Recording spots open their line: the text goes on right of the icon.
            pioro.x = glosnik.width() + 5;
        } else if (token.startsWith(u"<HS_", Qt::CaseInsensitive)) {
            // Other "<HS_" tags take no room. This prefix also matches "<HS_WAV_", so that test
            // has to come first.
            continue;
        } else if (token.compare(u"<BR>", Qt::CaseInsensitive) == 0) {
            pioro.nowyWiersz();
        } else if (pioro.styl(token) || pioro.tabulator(token)) {
            // The condition itself has already switched the style or moved the pen; nothing is
            // left to draw.
            continue;
        } else {
            const QPoint miejsce = pioro.slowo(token);
            // The element keeps its own copy of the font, so later style tags do not reach back to
            // it.
            uklad.elementy.append(
                {ElementTekstu::Rodzaj::Slowo, token.toString(), miejsce, pioro.czcionka()});
        }
    }
    uklad.koncoweY = pioro.y;
    return uklad;
}
