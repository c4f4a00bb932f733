/*
 * Turns a crossword's element text into placed words and judges what is typed into them.
 * CzytajElementy cuts the text into ids and empty rows, then UlozKrzyzowke looks the ids up and
 * places the usable words so that their key letters share a column. The other functions serve the
 * typing: which characters are let in, whether a word is right and which row comes next.
 */
#include "course/exercises/vocabulary/krzyzowka/krzyzowka.h"

#include "course/core/tresc.h"

#include "common/platform/codepage.h"

// Writing P for PustyWiersz, "a=P=P=b=" gives a with 0 empty rows before it and b with 2; empty
// rows after the last word are dropped.
ElementyKrzyzowki CzytajElementy(const QString &elementy)
{
    ElementyKrzyzowki wynik;
    QString reszta = elementy;
    int puste = 0;
    while (!reszta.trimmed().isEmpty()) {
        const qsizetype rowna = reszta.indexOf(u'=');
        // A last piece without its "=" still counts.
        const QString kawalek = (rowna < 0 ? reszta : reszta.left(rowna)).trimmed();
        reszta = rowna < 0 ? QString() : reszta.mid(rowna + 1);
        if (kawalek == PustyWiersz) {
            ++puste;
            continue;
        }
        // Tested only when a further word turns up, so a list of exactly MaksSlowKrzyzowki words
        // does not set zaDuzo.
        if (wynik.wpisy.size() == MaksSlowKrzyzowki) {
            wynik.zaDuzo = true;
            break;
        }
        wynik.wpisy.append({kawalek, puste});
        puste = 0;
    }
    return wynik;
}

Krzyzowka UlozKrzyzowke(const QList<WpisKrzyzowki> &wpisy, const QList<_Krzyzowki> &tabela)
{
    Krzyzowka k;
    int puste = 0;
    for (const WpisKrzyzowki &wpis : wpisy) {
        // Added, not assigned: a skipped word with 1 empty row before it passes that row on, so a
        // next word with 2 gets 3.
        puste += wpis.pusteWiersze;
        const auto rekord = std::find_if(tabela.begin(), tabela.end(),
                                         [&](const _Krzyzowki &r) { return r.Pole1 == wpis.id; });
        // The key is a letter of the answer (so an empty answer has none): a row whose key lies
        // outside it could not put that letter into the key column (a number far out of range
        // would put the row millions of pixels off the screen, where it can never be solved).
        if (rekord == tabela.end() || rekord->Pole3.size() > MaksLiterKrzyzowki ||
            rekord->Liczba < 1 || rekord->Liczba > rekord->Pole3.size()) {
            k.pominiete.append(wpis.id);
            continue;
        }
        k.slowa.append({wpis.id, puste, rekord->Liczba, rekord->Pole3, rekord->Pole4, {}});
        puste = 0;
    }
    for (const SlowoKrzyzowki &s : k.slowa)
        k.najszerszyKlucz = std::max(k.najszerszyKlucz, s.klucz);
    using namespace uklad_krzyzowki;
    int pusteDotad = 0;
    for (int i = 0; i < k.slowa.size(); ++i) {
        SlowoKrzyzowki &s = k.slowa[i];
        pusteDotad += s.pusteWiersze;
        // The widest key must be known first, hence the second loop. With a widest key of 5, a
        // word with key 2 starts 3 cells further right, which puts its second letter in the fifth
        // column.
        s.pozycja = {(k.najszerszyKlucz - s.klucz) * szerokoscKratki + lewyBrzeg,
                     goraWierszy + wysokoscWiersza * (i + 1) + wysokoscWiersza * pusteDotad};
    }
    return k;
}

CwiczenieKrzyzowki ZbudujKrzyzowke(const QString &elementy, const QList<_Krzyzowki> &tabela)
{
    const ElementyKrzyzowki lista = CzytajElementy(elementy);
    return {UlozKrzyzowke(lista.wpisy, tabela), lista.zaDuzo};
}

bool Dozwolony(QChar c)
{
    const char16_t u = c.unicode();
    if ((u >= u'a' && u <= u'z') || (u >= u'A' && u <= u'Z') || u == u'-')
        return true;
    if (u < 128 || !c.isLetter())
        return false;
    // A letter beyond ASCII must encode to one byte, and not to '?', which can only be a
    // replacement since '?' is no letter.
    const QByteArray bajt = platform::encode(QString(c));
    return bajt.size() == 1 && bajt[0] != '?';
}

// Characters of the answer itself, such as a digit or an apostrophe, are let in too, or the word
// could not be completed.
bool DozwolonyW(QChar c, const QString &odpowiedz)
{
    return Dozwolony(c) || WielkieAZ(odpowiedz).contains(WielkieAZ(QString(c)));
}

// Only a to z change: "żaba" becomes "żABA".
QString WielkieAZ(const QString &tekst)
{
    QString wynik = tekst;
    for (QChar &c : wynik)
        if (c.unicode() >= u'a' && c.unicode() <= u'z')
            c = QChar(c.unicode() - u'a' + u'A');
    return wynik;
}

bool PoprawneSlowo(const QString &wpisane, const QString &odpowiedz)
{
    return WielkieAZ(wpisane) == WielkieAZ(odpowiedz);
}

// Rows count from 1 and the search wraps: with rows 1 and 3 of 4 unsolved, row 3 leads to row 1.
// The current row comes back if it is the last one unsolved; 0 means none is left.
int NastepnyWiersz(const QList<bool> &rozwiazane, int biezacy)
{
    for (int k = biezacy + 1; k <= rozwiazane.size(); ++k)
        if (!rozwiazane[k - 1])
            return k;
    for (int k = 1; k <= rozwiazane.size(); ++k)
        if (!rozwiazane[k - 1])
            return k;
    return 0;
}
