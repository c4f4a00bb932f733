/*
 * Holds the rules of the definitions exercise as functions that keep no state between calls.
 * Building goes from ids to items to a shuffled list of right slots; the layout functions turn
 * label sizes and texts into places. The drop and the check then work on the caller's list of
 * labels by slot. Labels and slots are numbered from 1, with 0 for none, while the lists count
 * from 0.
 */
#include "course/exercises/choice/def/definicje.h"

#include "common/platform/random.h"

#include <QFontMetrics>
#include <QSize>

std::vector<PozycjaDef> PozycjeDef(const QStringList &ids,
                                   const platform::FixedTable<_TDefRozum, 300> &rekordy)
{
    std::vector<PozycjaDef> pozycje;
    for (const QString &id : ids) {
        PozycjaDef p;
        for (const _TDefRozum &r : rekordy)
            if (r.Id == id)
                p = {r.Pole1, r.Pole2};
        pozycje.push_back(p);
    }
    return pozycje;
}

std::vector<int> PotasujDef(int ile)
{
    std::vector<int> prawy;
    for (int k = 1; k <= ile; ++k)
        prawy.push_back(k);
    // A single item has no partner to swap with, and the second draw below would have an empty
    // range.
    if (ile < 2)
        return prawy;
    for (int i = 0; i < ile; ++i) {
        const int a = platform::randomInt(1, ile);
        // Drawn from one number fewer and moved past a, so the two always differ. With 4 items and
        // a = 2, draws of 1, 2 and 3 become 1, 3 and 4.
        int b = platform::randomInt(1, ile - 1);
        if (b >= a)
            ++b;
        std::swap(prawy[size_t(a - 1)], prawy[size_t(b - 1)]);
    }
    return prawy;
}

CwiczenieDef ZbudujDef(const QStringList &ids,
                       const platform::FixedTable<_TDefRozum, 300> &rekordy)
{
    CwiczenieDef c;
    c.pozycje = PozycjeDef(ids, rekordy);
    // Cut before the shuffle, so that no label gets a right slot beyond the items kept.
    if (c.pozycje.size() > size_t(MaksDefinicji))
        c.pozycje.resize(MaksDefinicji);
    c.prawySlot = PotasujDef(int(c.pozycje.size()));
    return c;
}

QList<QPoint> UlozPuleDef(const QList<QSize> &rozmiary)
{
    QList<QPoint> miejsca;
    using namespace uklad_definicji;
    int x = pula.x(), y = pula.y();
    for (const QSize &r : rozmiary) {
        // The first test keeps an overlong label at the start of its row instead of leaving that
        // row empty. Widths 100, 200 and 150 start at 20 and 140, while the third would end at 510
        // and so opens a new row at 20.
        if (x > pula.x() && x + r.width() > prawaPuli) {
            x = pula.x();
            y += odstepPuli;
        }
        miejsca.append({x, y});
        x += r.width() + odstepPuli;
    }
    return miejsca;
}

int SzerokoscKolumnyDef(const std::vector<PozycjaDef> &pozycje, const QFont &czcionka)
{
    const QFontMetrics miary(czcionka);
    int najszersza = 0;
    for (const PozycjaDef &p : pozycje)
        najszersza = std::max(najszersza, miary.horizontalAdvance(p.Definicja));
    return najszersza + 10;
}

UkladDef UlozDefinicje(const std::vector<PozycjaDef> &pozycje, const QFont &czcionka, int szerokosc)
{
    UkladDef u;
    int y = 0;
    for (const PozycjaDef &p : pozycje) {
        // Reset for each definition, so an unclosed mark does not carry over into the next one.
        bool pogrubione = false, pochylone = false;
        int x = 0, linie = 1;
        u.gory.append(y + 2);
        for (const QString &slowo : p.Definicja.split(u' ', Qt::SkipEmptyParts)) {
            // A mark counts only when blanks set it apart; one joined to a word is drawn as part
            // of it.
            const QString znacznik = slowo.toUpper();
            if (znacznik == u"<B>" || znacznik == u"</B>") {
                pogrubione = znacznik == u"<B>";
                continue;
            }
            if (znacznik == u"<I>" || znacznik == u"</I>") {
                pochylone = znacznik == u"<I>";
                continue;
            }
            QFont f = czcionka;
            f.setBold(pogrubione);
            f.setItalic(pochylone);
            const int dlugosc = QFontMetrics(f).horizontalAdvance(slowo + u' ');
            // A word wider than the column stays alone on its line, without an empty line before
            // it.
            if (x > 0 && x + dlugosc > szerokosc) {
                x = 0;
                y += 17;
                ++linie;
            }
            u.slowa.append({slowo, QPoint(x, y + 2), pogrubione, pochylone});
            x += dlugosc;
        }
        u.linie.append(linie);
        // A first definition of two lines has tops at 2 and 19; y is then 17 + 24 = 41, and the
        // next definition starts at 43.
        y += 24;  // the next definition 24 below the last line
    }
    return u;
}

int SlotUpuszczenia(QPoint punkt, const QList<QRect> &sloty, const std::vector<int> &wSlocie,
                    int etykieta)
{
    for (qsizetype s = 0; s < sloty.size(); ++s) {
        // A slot without an entry in the list counts as empty.
        const int w = size_t(s) < wSlocie.size() ? wSlocie[size_t(s)] : 0;
        if (sloty[s].contains(punkt) && (w == 0 || w == etykieta))
            return int(s) + 1;
    }
    return 0;
}

OcenaDef OcenDef(const std::vector<int> &wSlocie, const std::vector<int> &prawySlot,
                 const QStringList &slowa)
{
    OcenaDef o;
    for (size_t s = 0; s < wSlocie.size(); ++s) {
        const int etykieta = wSlocie[s];
        o.otrzymane.append(etykieta > 0 ? slowa.value(etykieta - 1) : QStringLiteral("-"));
        // The test for an empty slot must come first, as it guards the index. With prawySlot {2,
        // 1} and wSlocie {2, 0}, slot 1 holds label 2 and is right, slot 2 is empty and wrong, and
        // the score is 1.
        const bool dobrze = etykieta > 0 && prawySlot[size_t(etykieta - 1)] == int(s) + 1;
        o.bledne.push_back(!dobrze);
        o.poprawne += dobrze;
    }
    return o;
}
