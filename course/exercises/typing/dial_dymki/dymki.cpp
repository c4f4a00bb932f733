/*
 * Turns rows of the dialogue table into what a speech bubble needs: its text, its side and size,
 * the place of each word, the gap, the expected answer and the final percentage. Gap detection and
 * layout share one word splitter, so both see a gap in the same words. The answer is cut from the
 * gap word that the layout reports. The functions keep no state between calls, and text widths
 * come from the caller's measuring function.
 */
#include "course/exercises/typing/dial_dymki/dymki.h"

#include "course/core/tresc.h"
#include "course/core/wynik.h"

// Picks row dzial - 1, so section 1 is the first row. The prefix of the left file name decides
// both positions: section 3 has "l_k_badluck" on the left, which gives (260, 390) there and (490,
// 360) on the right.
std::optional<UstaDzialu> UstaWDziale(int dzial)
{
    // The man stands a little higher than the woman, on either side.
    struct Wiersz {
        const char *lewe;
        const char *prawe;
    };
    static const Wiersz wiersze[] = {
        {"l_m_accomodation", "p_k_accomodation"},
        {"l_m_work", "p_k_work"},
        {"l_k_badluck", "p_m_badluck"},
        {"l_m_food", "p_k_food"},
        {"l_k_free", "p_m_free"},
        {"l_k_city", "p_m_city"},
        {"l_k_internet", "p_m_internet"},
        {"l_k_biznes", "p_m_biznes"},
        {"l_k_nature", "p_m_nature"},
        {"l_m_party", "p_k_party"},
        {"l_m_shopping", "p_k_shopping"},
        {"l_k_travel", "p_m_travel"},
    };
    if (dzial < 1 || dzial > int(std::size(wiersze)))
        return std::nullopt;
    const Wiersz &w = wiersze[dzial - 1];
    const bool mezczyznaZLewej = QLatin1String(w.lewe).startsWith(QLatin1String("l_m"));
    UstaDzialu u;
    u.lewe = QStringLiteral("gfx\\usta\\") + QLatin1String(w.lewe) + QStringLiteral(".bmp");
    u.prawe = QStringLiteral("gfx\\usta\\") + QLatin1String(w.prawe) + QStringLiteral(".bmp");
    u.lewePolozenie = mezczyznaZLewej ? QPoint(250, 360) : QPoint(260, 390);
    u.prawePolozenie = mezczyznaZLewej ? QPoint(480, 390) : QPoint(490, 360);
    return u;
}

UstaDzialu UstaDoDzialu(int dzial)
{
    // The fallback is worked out on each call, even when the section has its own speakers, so
    // section 1 must stay in the table.
    return UstaWDziale(dzial).value_or(*UstaWDziale(1));
}

QList<LiniaDymka> LinieDymkow(const QStringList &ids, const QList<_Dialogi> &tabela)
{
    QList<LiniaDymka> linie;
    for (const QString &id : ids) {
        LiniaDymka l;
        l.id = id;
        // The scan runs on after a match, so a later row of the same id overwrites the earlier
        // one's fields.
        for (const _Dialogi &w : tabela) {
            if (w.Pole1 != id)
                continue;
            l.nagranie = w.Pole2;
            l.rola = w.Liczba3;
            l.tekst = w.Pole5;
            l.tlumaczenie = w.Pole6;
        }
        linie.append(l);
    }
    return linie;
}

QString TekstDymka(const QString &tekst, bool zLukami)
{
    if (zLukami)
        return tekst;
    QString pokazany = tekst;
    if (const qsizetype otwarcie = pokazany.indexOf(u'<'); otwarcie >= 0)
        pokazany.remove(otwarcie, 1);
    if (const qsizetype zamkniecie = pokazany.indexOf(u'>'); zamkniecie >= 0)
        pokazany.remove(zamkniecie, 1);
    return pokazany;
}

namespace {

// The bubble's words: the text up to each blank, trimmed; two blanks running leave an empty word.
QStringList slowaDymka(const QString &tekst)
{
    QStringList slowa;
    QString reszta = tekst;
    while (!reszta.isEmpty()) {
        const qsizetype spacja = reszta.indexOf(u' ');
        if (spacja < 0) {
            slowa.append(reszta.trimmed());
            break;
        }
        slowa.append(reszta.left(spacja).trimmed());
        reszta.remove(0, spacja + 1);
    }
    return slowa;
}

}  // namespace

// Only a word whose first character is "<" counts, the same test the layout makes; a bracket
// inside a word, as in "(<word>", makes no gap.
bool MaLuke(const QString &tekst)
{
    for (const QString &slowo : slowaDymka(tekst))
        if (slowo.startsWith(u'<'))
            return true;
    return false;
}

QString OdpowiedzLuki(const QString &slowoLuki)
{
    QString odpowiedz = slowoLuki.mid(1);
    // Whatever follows the closing bracket belongs to the sentence, not to the answer.
    if (const qsizetype zamkniecie = odpowiedz.indexOf(u'>'); zamkniecie >= 0)
        odpowiedz.truncate(zamkniecie);
    // Trimming comes before the punctuation test, so the mark is found even with a blank after it.
    // One mark goes: "<cat.>" gives "cat", "<what?!>" gives "what?".
    odpowiedz = odpowiedz.trimmed();
    if (!odpowiedz.isEmpty() && QStringView(u".,?!;").contains(odpowiedz.back()))
        odpowiedz.chop(1);
    return odpowiedz;
}

UkladDymka UlozDymek(const QString &tekst, int szerokosc,
                     const std::function<int(const QString &)> &szerokoscTekstu, bool zLukami)
{
    UkladDymka uklad;
    QPoint pioro(0, 0);
    // Wraps only when the pen has left the row's start, so a word wider than the box still gets a
    // row and is not pushed down again. In a box of 225, a 50-pixel word at x = 180 would end at
    // 230 and moves to x = 0, one row lower.
    const auto zawin = [&](int potrzeba) {
        if (pioro.x() > 0 && pioro.x() + potrzeba > szerokosc)
            pioro = QPoint(0, pioro.y() + uklad_dymkow::wiersz);
    };
    for (const QString &slowo : slowaDymka(tekst)) {
        const QString rysowane = slowo + u' ';
        const int dlugosc = szerokoscTekstu(rysowane);
        zawin(dlugosc);
        if (zLukami && slowo.startsWith(u'<')) {
            // The answer box may need more room than the written word did, so its own width is
            // tested too. If the first test has already wrapped, the pen is at 0 and this one
            // changes nothing.
            zawin(uklad_dymkow::szerokoscLuki);
            uklad.luka = pioro;
            uklad.slowoLuki = slowo;
            pioro.rx() += uklad_dymkow::skokLuki;
            continue;
        }
        uklad.slowa.append({pioro, rysowane});
        pioro.rx() += dlugosc;
    }
    return uklad;
}

MiejsceDymka MiejsceDymkaLinii(int rola, const QString &pokazany)
{
    using namespace uklad_dymkow;
    MiejsceDymka m;
    m.lewy = rola == 1;
    // A text of 150 characters still takes the small bubble, 151 the large one. The large left
    // bubble starts further left, at 14 instead of 144; the right one keeps its left edge and
    // grows to the right.
    m.duzy = pokazany.size() > najdluzszyMaly;
    m.szerokoscTekstu = m.duzy ? szerokoscDuza : szerokoscMala;
    m.wysokoscTekstu = m.duzy ? wysokoscTekstuDuzego : wysokoscTekstu;
    if (m.lewy) {
        m.lewaTekstu = m.duzy ? lewaTekstuLewegoDuzego : lewaTekstuLewego;
        m.lewaObrazka = m.duzy ? lewaDymkaLewegoDuzego : lewaDymkaLewego;
    } else {
        m.lewaTekstu = lewaTekstuPrawego;
        m.lewaObrazka = lewaDymkaPrawego;
    }
    return m;
}

int ProcentDymkow(int dobre, int zle, int linieWyboru)
{
    // Wrong answers lower the result only once enough are right: with 4 choice lines, 3 right give
    // 0, while 4 right and 1 wrong are rated as 4 out of 5.
    if (dobre < linieWyboru)
        return 0;
    return ProcentWyniku(dobre, dobre + zle);
}
