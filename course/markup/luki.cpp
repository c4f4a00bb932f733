/*
 * Turns lines of exercise text into a flat list of tokens, words and gaps, then checks the gaps
 * and paints a finished layout. Text passes through punctuation spacing and tag spacing before it
 * is cut token by token; a token that begins with the gap marker becomes a gap with its list of
 * answers. Limits on lines, tokens and answers drop the surplus but count it, so the caller can
 * tell what was left out. Checking changes the tokens in place.
 */
#include "course/markup/luki.h"

#include "course/markup/narzedzia.h"

#include "course/core/tresc.h"

#include "common/platform/text.h"

#include <QFontMetrics>
#include <QPainter>

#include <algorithm>

bool JestZnacznikiem(const QString &token, QStringView znacznik)
{
    return platform::trimmed(token).compare(znacznik, Qt::CaseInsensitive) == 0;
}

bool JestInterpunkcja(const QString &token)
{
    return token.size() == 1 && ZnakiInterpunkcji.contains(token[0]);
}

// Nothing means the token is no tab at all; a tab whose number cannot be read gives back x, so the
// position stays where it was. Numbers are clamped to NajdalszyTabulator on either side.
std::optional<int> PozycjaTabulatora(QStringView token, int x)
{
    const QString tab = platform::trimmed(token);
    if (!tab.startsWith(u"[TAB=", Qt::CaseInsensitive))
        return std::nullopt;
    const qsizetype koniec = tab.indexOf(u']');
    // Skips the five characters of the prefix: in "[TAB=120]" the bracket is at 8, so three
    // characters from 5 are read. Without a closing bracket the rest of the token is taken.
    const std::optional<int> pozycja =
        platform::toInt(QStringView(tab).sliced(5, (koniec < 0 ? tab.size() : koniec) - 5));
    if (!pozycja)
        return x;
    return std::clamp(*pozycja, -NajdalszyTabulator, NajdalszyTabulator);
}

QString OddzielInterpunkcje(QString wiersz)
{
    for (const QChar znak : ZnakiInterpunkcji) {
        qsizetype od = 0;
        while ((od = wiersz.indexOf(znak, od)) >= 0) {
            if (od > 0 && wiersz[od - 1] == u' ')
                break;
            wiersz.insert(od, u' ');
            // Steps over the new space and the mark itself: in "a,b" the comma at 1 moves to 2 and
            // the search resumes at 3. A smaller step would find the same mark again.
            od += 2;
        }
    }
    return wiersz;
}

namespace {

void dodajLuke(TokenyLuk &wynik, TokenLuki &token, QStringView zapisLuki, const ZapisLuk &zapis)
{
    QString tekst = platform::trimmed(zapisLuki.sliced(1));
    if (zapis.wszystkiePlusy)
        tekst.replace(u'+', u' ');
    QStringList odpowiedzi = tekst.split(u'\\');
    // Here only the first plus of each answer becomes a space, so "a+b+c" reads "a b+c"; with
    // wszystkiePlusy it reads "a b c".
    if (!zapis.wszystkiePlusy)
        for (QString &odpowiedz : odpowiedzi)
            if (const qsizetype plus = odpowiedz.indexOf(u'+'); plus >= 0)
                odpowiedz[plus] = u' ';
    if (odpowiedzi.size() > zapis.maksOdpowiedzi) {
        wynik.pominieteOdpowiedzi += int(odpowiedzi.size()) - zapis.maksOdpowiedzi;
        odpowiedzi.resize(zapis.maksOdpowiedzi);
    }
    token.luka = true;
    token.odpowiedzi = odpowiedzi;
    token.poprawna = 1;
    ++wynik.luki;
}

}  // namespace

TokenyLuk TokenyZWierszy(const QStringList &wiersze, const ZapisLuk &zapis)
{
    TokenyLuk wynik;
    const QString prefiks(zapis.znacznik);
    for (const QString &surowy : wiersze) {
        const QString wiersz = OddzielZnaczniki(OddzielInterpunkcje(surowy));
        QStringView reszta(wiersz);
        while (!platform::trimmed(reszta).isEmpty()) {
            const WycietyToken wyciety = WytnijToken(reszta, prefiks);
            // Has to be worked out before reszta moves on, since it looks at the bracket that
            // opens the token.
            const bool wNawiasach = reszta.startsWith(u'<') && wyciety.token.startsWith(prefiks);
            reszta = reszta.sliced(wyciety.dlugosc);
            // The blank after a bracketed gap closes it; it is no empty word of its own.
            if (wNawiasach && reszta.startsWith(u' '))
                reszta = reszta.sliced(1);
            const QString &tekst = wyciety.token;
            // Tokens starting with an asterisk are dropped before the capacity test, so they
            // neither take a place nor count as left out.
            if (tekst.startsWith(u'*'))
                continue;
            // Goes on cutting when the list is full, so that pominieteTokeny ends up as the full
            // number of tokens lost.
            if (wynik.tokeny.size() >= zapis.pojemnosc) {
                ++wynik.pominieteTokeny;
                continue;
            }
            TokenLuki token;
            if (tekst.startsWith(zapis.znacznik))
                dodajLuke(wynik, token, tekst, zapis);
            else
                token.tekst = tekst;
            wynik.tokeny.append(token);
        }
    }
    return wynik;
}

// Reads a block and keeps its first maksWierszy lines. The number cut off goes to
// pominieteWiersze, which may be null.
TokenyLuk TokenyBloku(const QString &plik, QStringView Elementy, const ZapisLuk &zapis,
                      int maksWierszy, int *pominieteWiersze)
{
    QStringList wiersze = CzytajBlok(plik, Elementy);
    const int nadmiar = std::max(0, int(wiersze.size()) - maksWierszy);
    if (nadmiar > 0)
        wiersze.resize(maksWierszy);
    if (pominieteWiersze)
        *pominieteWiersze = nadmiar;
    for (QString &w : wiersze)
        w = w.trimmed();
    return TokenyZWierszy(wiersze, zapis);
}

// Adds underscores until the line is at least szerokosc wide, then dodatkowe more. With an
// underscore 7 pixels wide, a width of 20 takes three, and two extra make five.
QString Kreska(const QFontMetrics &metryka, int szerokosc, int dodatkowe)
{
    QString kreska;
    while (metryka.horizontalAdvance(kreska) < szerokosc)
        kreska += u'_';
    kreska += QString(dodatkowe, u'_');
    return kreska;
}

// Returns the number of gaps answered correctly. A wrong gap keeps the learner's text, untrimmed,
// in zlaOdpowiedz and shows the correct answer instead, so a second call on the same tokens would
// compare the corrected text.
int SprawdzLuki(QList<TokenLuki> &tokeny, const PorownanieLuki &porownanie)
{
    int dobre = 0;
    for (TokenLuki &token : tokeny) {
        if (!token.luka)
            continue;
        token.dobrze = porownanie(token, platform::trimmed(token.tekst));
        if (token.dobrze) {
            ++dobre;
            continue;
        }
        token.zlaOdpowiedz = token.tekst;
        token.tekst = token.prawidlowa();
    }
    return dobre;
}

// Paints the elements in list order, so later ones cover earlier ones. A negative pominieta leaves
// nothing out.
void RysujLuki(QPainter &painter, const UkladLuk &uklad, const ObrazkiLuk &obrazki,
               int pominieta)
{
    painter.setBrush(Qt::NoBrush);
    for (const ElementLuki &e : uklad.elementy) {
        if (pominieta >= 0 && e.token == pominieta)
            continue;
        switch (e.rodzaj) {
        case ElementLuki::Rodzaj::Tekst:
            painter.setFont(e.czcionka);
            painter.setPen(e.kolor);
            // The position is the top of the text while drawText expects the baseline, hence the
            // shift by the ascent.
            painter.drawText(e.pozycja + QPoint(0, QFontMetrics(e.czcionka).ascent()), e.tekst);
            break;
        case ElementLuki::Rodzaj::Kreska: {
            const int lewa = obrazki.kreskaLewa.width(), prawa = obrazki.kreskaPrawa.width();
            painter.drawPixmap(e.pozycja, obrazki.kreskaLewa);
            // The middle piece is cropped, never stretched: with a width of 100, ends of 5 and a
            // 300 pixel picture, 90 pixels are drawn and the right end starts at 95.
            const int srodek = std::min(e.szerokosc - lewa - prawa, obrazki.kreskaSrodek.width());
            if (srodek > 0)
                painter.drawPixmap(QRect(e.pozycja + QPoint(lewa, 0),
                                         QSize(srodek, obrazki.kreskaSrodek.height())),
                                   obrazki.kreskaSrodek,
                                   QRect(0, 0, srodek, obrazki.kreskaSrodek.height()));
            painter.drawPixmap(e.pozycja + QPoint(e.szerokosc - prawa, 0), obrazki.kreskaPrawa);
            break;
        }
        case ElementLuki::Rodzaj::Pole:
            painter.setPen(QColor(204, 204, 204));
            painter.setBrush(Qt::white);
            painter.drawRect(QRect(e.pozycja, QSize(e.szerokosc, 16)));
            painter.setBrush(Qt::NoBrush);
            break;
        case ElementLuki::Rodzaj::Strzalka:
            painter.drawPixmap(e.pozycja, obrazki.strzalka);
            break;
        case ElementLuki::Rodzaj::Wykrzyknik:
            painter.drawPixmap(e.pozycja, obrazki.wykrzyknik);
            break;
        case ElementLuki::Rodzaj::Glosnik:
            painter.drawPixmap(e.pozycja, obrazki.glosnik);
            break;
        }
    }
}
