/*
 * Lays out question text with a pen that walks over each stem and option word by word, wraps at
 * the panel's width and records words, choice marks, loudspeakers and click boxes as it goes. The
 * scroll position goes into the pen's starting height, so a new position needs a new layout. The
 * final pen height goes into the scroll range, and it shrinks by a line for each step already
 * scrolled, so the full range comes from an unscrolled layout. The plain text of an entry uses the
 * same splitting into words but its own filter.
 */
#include "course/exercises/choice/mc/uklad_pytan.h"

#include <QFontMetrics>

namespace {

// The words of an entry, each up to the next blank; blanks in a row give empty words, which
// still take the width of their blank.
QStringList slowaWpisu(const QString &wpis)
{
    // One empty word at the end is dropped, so a single trailing blank adds no width: "a  b "
    // gives "a", "" and "b". An empty entry splits into one empty word and so ends up with none.
    QStringList slowa = wpis.split(u' ');
    if (!slowa.isEmpty() && slowa.last().isEmpty())
        slowa.removeLast();
    return slowa;
}

QFont pogrubiona(QFont czcionka)
{
    czcionka.setBold(true);
    return czcionka;
}

class Pioro {
public:
    Pioro(const QFont &czcionka, int szerokosc, UkladPytanMC &uklad)
        : m_zwyklaM(czcionka), m_pogrubionaM(pogrubiona(czcionka)), m_szerokosc(szerokosc),
          m_uklad(uklad)
    {
    }

    int x = 0;
    int y = 0;
    // The furthest the pen has got to the right, over all lines of an entry. It is only reset from
    // outside, before each option, whose click box takes its right edge from it.
    int najdalejX = 0;

    void wpis(const QString &tekst, QSize glosnik)
    {
        for (const QString &slowo : slowaWpisu(tekst))
            token(slowo, glosnik);
    }

private:
    void nowyWiersz()
    {
        x = WciecieOpcjiMC;
        y += WierszPytanMC;
    }

    void token(const QString &slowo, QSize glosnik)
    {
        // Tags count only as words of their own: "<b>word" falls to the branch for other tags and
        // is dropped whole. Bold tags match in either case and with line ends attached, while a
        // line break needs exactly "<BR>".
        const QString znacznik = slowo.trimmed();
        if (znacznik.compare(u"<b>", Qt::CaseInsensitive) == 0) {
            m_bold = true;
        } else if (znacznik.compare(u"</b>", Qt::CaseInsensitive) == 0) {
            m_bold = false;
        } else if (slowo == u"<BR>") {
            nowyWiersz();
        } else if (slowo.startsWith(u'<') && slowo.contains(u'>')) {
            // any other tag is left out
        } else if (slowo.startsWith(u"[HS_WAV_")) {
            // Skips the eight characters of "[HS_WAV_", so "[HS_WAV_dom]" gives "dom"; without a
            // closing bracket the rest of the word is the name.
            QString nazwa = slowo.mid(8);
            if (const qsizetype koniec = nazwa.indexOf(u']'); koniec >= 0)
                nazwa.truncate(koniec);
            // Past the limit the spot is not recorded, but the pen still moves as if it were.
            if (m_uklad.spoty.size() < MaksSpotowMC)
                m_uklad.spoty.append({QRect(QPoint(x, y), glosnik), nazwa});
            // The words after a loudspeaker start from the left edge past it.
            x = glosnik.width() + 5;
            najdalejX = std::max(najdalejX, x);
        } else if (slowo.startsWith(u"[HS_")) {
            // other spots are not played here
        } else {
            const QString tekst = slowo + u' ';
            // The width includes the trailing blank. With a panel of 600 and the pen at 560, a
            // word of 45 reaches 605 and goes to the next line at 40. A word wider than the panel
            // is not split.
            const int w = (m_bold ? m_pogrubionaM : m_zwyklaM).horizontalAdvance(tekst);
            if (x + w > m_szerokosc)
                nowyWiersz();
            // Words above the panel's top are not recorded, yet the pen moves past them all the
            // same, so everything below keeps its place.
            if (y >= 0)
                m_uklad.slowa.append({tekst, {x, y}, m_bold});
            x += w;
            najdalejX = std::max(najdalejX, x);
        }
    }

    QFontMetrics m_zwyklaM;
    QFontMetrics m_pogrubionaM;
    int m_szerokosc;
    // Lasts as long as the pen, which serves the whole layout: a "<b>" left open carries on into
    // the following options and questions.
    bool m_bold = false;
    UkladPytanMC &m_uklad;
};

}  // namespace

UkladPytanMC UlozPytaniaMC(const std::vector<PytanieMC> &pytania, const QFont &czcionka,
                           int szerokosc, int przewiniecie, QSize glosnik)
{
    UkladPytanMC uklad;
    Pioro pioro(czcionka, szerokosc, uklad);
    // Unscrolled, the first line is at 24; scrolled by 3 it is at 24 - 72 = -48.
    pioro.y = WierszPytanMC - WierszPytanMC * przewiniecie;
    for (int p = 0; p < int(pytania.size()); ++p) {
        const PytanieMC &pytanie = pytania[size_t(p)];
        pioro.x = 0;
        const int goraTresci = pioro.y;
        pioro.wpis(pytanie.Tresc, glosnik);
        uklad.tresci.push_back(QRect(0, goraTresci, szerokosc, pioro.y + 25 - goraTresci));
        pioro.y += WierszPytanMC;
        std::vector<QRect> pola;
        for (int o = 0; o < int(pytanie.Opcje.size()); ++o) {
            uklad.znaki.append({p, o, pioro.y});
            const int gora = pioro.y;
            pioro.x = WciecieOpcjiMC;
            pioro.najdalejX = WciecieOpcjiMC;
            pioro.wpis(pytanie.Opcje[o], glosnik);
            // The corners given to QRect are both inside it, hence the -1. A one-line option at 72
            // gets rows 72 to 96, and each wrapped line adds 24.
            pola.push_back(
                QRect(QPoint(ZnakOpcjiMC, gora), QPoint(pioro.najdalejX - 1, pioro.y + 25 - 1)));
            pioro.y += WierszPytanMC;
        }
        uklad.pola.push_back(std::move(pola));
        pioro.y += WierszPytanMC;
    }
    uklad.koncoweY = pioro.y;
    return uklad;
}

QString TekstWpisuMC(const QString &wpis)
{
    QStringList slowa;
    for (const QString &slowo : slowaWpisu(wpis)) {
        const QString znacznik = slowo.trimmed();
        if (znacznik.isEmpty() || (slowo.startsWith(u'<') && slowo.contains(u'>')) ||
            znacznik.compare(u"<b>", Qt::CaseInsensitive) == 0 ||
            znacznik.compare(u"</b>", Qt::CaseInsensitive) == 0 || slowo.startsWith(u"[HS_"))
            continue;
        slowa << slowo;
    }
    return slowa.join(u' ');
}

int MaksPrzewinieciaMC(int koncoweY, int wysokosc)
{
    // The last line ends a line's height above the final pen; the range is the fewest steps that
    // bring all of it into the panel.
    const int ponizej = koncoweY - WierszPytanMC - wysokosc;
    if (ponizej <= 0)
        return 0;
    // Rounds up to whole lines: 24 pixels below the panel need 1 step, 25 need (25 + 23) / 24 = 2.
    return (ponizej + WierszPytanMC - 1) / WierszPytanMC;
}
