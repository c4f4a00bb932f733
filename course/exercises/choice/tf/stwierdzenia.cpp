/*
 * Turns the records of an exercise's items into a capped list of true/false statements, computes
 * where headings, words and marks go, and judges the choices. StwierdzeniaTF fixes the order of
 * the statements; UlozTF and OcenTF answer with lists in that same order, so one index means one
 * statement throughout. Nothing is kept between calls.
 */
#include "course/exercises/choice/tf/stwierdzenia.h"

#include "common/platform/text.h"

#include <QFontMetrics>

std::vector<StwierdzenieTF> StwierdzeniaTF(const QStringList &ids,
                                           const platform::FixedTable<_TFRozum, 500> &rekordy,
                                           int *pominiete)
{
    QString tekst;
    for (const QString &id : ids)
        for (const _TFRozum &rekord : rekordy)
            if (rekord.Id == id)
                tekst += rekord.Tresc + u'#';
    QStringList kawalki = tekst.split(u'#');
    // With no matching record tekst is empty, and split still gives one empty piece, so there is
    // something to remove and no statement is left.
    kawalki.removeLast();  // after the last "#"
    std::vector<StwierdzenieTF> stwierdzenia;
    int ponad = 0;
    for (const QString &kawalek : kawalki) {
        if (stwierdzenia.size() >= size_t(MaksStwierdzenTF)) {
            ++ponad;
            continue;
        }
        StwierdzenieTF s;
        s.Tekst = platform::trimmed(kawalek);
        // The prefix is looked for after trimming, and the rest is trimmed again: " T_ Cats sleep"
        // becomes "Cats sleep" and true.
        if (s.Tekst.startsWith(u"T_")) {
            s.Prawda = true;
            s.Tekst = platform::trimmed(QStringView(s.Tekst).mid(2));
        }
        stwierdzenia.push_back(s);
    }
    if (pominiete)
        *pominiete = ponad;
    return stwierdzenia;
}

UkladTF UlozTF(const std::vector<StwierdzenieTF> &stwierdzenia, const QFont &czcionka,
               int szerokosc, int wysokoscZnaku)
{
    UkladTF u;
    QFont pogrubiona = czcionka;
    pogrubiona.setBold(true);
    const QFontMetrics naglowki(pogrubiona);
    const QFontMetrics miary(czcionka);
    const int wPrawda = naglowki.horizontalAdvance(QStringLiteral("True"));
    const int wFalsz = naglowki.horizontalAdvance(QStringLiteral("False"));
    const int w = std::max(wPrawda, wFalsz);
    // With w = 30, g is 70: each heading is centred in a half of 35, and the mark columns are
    // centred at 17 and 51.
    const int g = 2 * w + 10;
    u.szerokoscNaglowka = g;
    u.prawda = QPoint((g / 2 - wPrawda) / 2 + 1, 4);
    u.falsz = QPoint(g / 2 + (g / 2 - wFalsz) / 2 + 1, 4);
    const int c = g / 4;
    u.srodekPrawdy = c;
    u.srodekFalszu = 3 * c;

    const int lewa = 2 * w + 15;
    const int spacja = miary.horizontalAdvance(u' ');
    int y = 26;
    for (const StwierdzenieTF &s : stwierdzenia) {
        const int pierwsza = y;
        int x = lewa;
        bool pierwszeSlowo = true;
        for (const QString &slowo : s.Tekst.split(u' ', Qt::SkipEmptyParts)) {
            const int dlugosc = miary.horizontalAdvance(slowo);
            // A statement's first word never wraps, even when it is wider than the panel;
            // otherwise its first line would stay empty.
            if (!pierwszeSlowo && x + dlugosc > szerokosc) {
                x = lewa;
                y += 17;
            }
            u.slowa.append({slowo, QPoint(x, y)});
            x += dlugosc + spacja;
            pierwszeSlowo = false;
        }
        // The block runs from the statement's first line to the next statement's.
        const int blok = y - pierwsza + 24;
        // Example: a statement at y 26 wrapped once ends at y 43, so blok is 41, and marks 16 high
        // start at 26 + 20 - 13 = 33.
        u.goryZnakow.append(pierwsza + blok / 2 - (wysokoscZnaku / 2 + 5));
        u.bloki.append(QRect(lewa, pierwsza, std::max(0, szerokosc - lewa), blok));
        y += 24;
    }
    return u;
}

std::vector<bool> OcenTF(const std::vector<StwierdzenieTF> &stwierdzenia,
                         const std::vector<WyborTF> &wybory)
{
    std::vector<bool> dobre;
    for (size_t i = 0; i < stwierdzenia.size(); ++i) {
        // A list of choices shorter than the statements counts as unanswered for the rest.
        const WyborTF wybor = i < wybory.size() ? wybory[i] : WyborTF::Brak;
        dobre.push_back(stwierdzenia[i].Prawda ? wybor == WyborTF::Prawda
                                               : wybor == WyborTF::Falsz);
    }
    return dobre;
}
