/*
 * Turns the rows of an exercise into questions and scores the answers. TekstPytanMC joins the rows
 * of the ids, PytaniaMC cuts the text at "#" and "=", and Pytanie makes a stem and its options of
 * the pieces. OcenMC compares choices with the right options by index, so both lists must keep the
 * same question order.
 */
#include "course/exercises/choice/mc/pytania.h"

#include "common/platform/text.h"

QString TekstPytanMC(const QStringList &ids, const platform::FixedTable<_MCRozum, 400> &rekordy)
{
    QString tekst;
    for (const QString &id : ids)
        for (const _MCRozum &rekord : rekordy)
            if (rekord.Id == id)
                tekst += rekord.Tresc;
    return tekst;
}

namespace {

PytanieMC Pytanie(const QStringList &wpisy)
{
    PytanieMC pytanie;
    if (wpisy.isEmpty())
        return pytanie;
    pytanie.Tresc = wpisy.first();
    // Options past the limit are dropped. If several kept ones carry "T_", the last of them is the
    // right one.
    for (qsizetype i = 1; i < wpisy.size() && pytanie.Opcje.size() < MaksOpcjiMC; ++i) {
        QString opcja = wpisy[i];
        if (opcja.startsWith(u"T_")) {
            opcja.remove(0, 2);
            pytanie.Poprawna = static_cast<int>(pytanie.Opcje.size());
        }
        pytanie.Opcje.append(opcja);
    }
    return pytanie;
}

}  // namespace

// For example "Stem=a=T_b#" gives the stem "Stem", the options "a" and "b", and Poprawna = 1.
std::vector<PytanieMC> PytaniaMC(QStringView tekst)
{
    std::vector<PytanieMC> pytania;
    QStringView reszta = tekst;
    while (!platform::trimmed(reszta).isEmpty() && pytania.size() < MaksPytanMC) {
        const qsizetype krzyzyk = reszta.indexOf(u'#');
        const qsizetype koniec = krzyzyk < 0 ? reszta.size() : krzyzyk;
        QStringList wpisy;
        qsizetype poczatek = 0;
        // A "=" beyond the "#" belongs to the next question and ends the loop.
        for (qsizetype rowna = reszta.indexOf(u'='); rowna >= 0 && rowna < koniec;
             rowna = reszta.indexOf(u'=', poczatek)) {
            wpisy.append(reszta.mid(poczatek, rowna - poczatek).toString());
            poczatek = rowna + 1;
        }
        if (koniec > poczatek)
            wpisy.append(reszta.mid(poczatek, koniec - poczatek).toString());
        pytania.push_back(Pytanie(wpisy));
        // Without a closing "#", koniec is already the size, so min keeps the cut within the text
        // and the loop ends.
        reszta = reszta.mid(std::min(koniec + 1, reszta.size()));
    }
    return pytania;
}

std::vector<PytanieMC> PytaniaMC(const QStringList &ids,
                                 const platform::FixedTable<_MCRozum, 400> &rekordy)
{
    return PytaniaMC(TekstPytanMC(ids, rekordy));
}

OcenaMC OcenMC(const std::vector<PytanieMC> &pytania, const std::vector<int> &wybory)
{
    OcenaMC ocena;
    ocena.Mozliwe = static_cast<int>(pytania.size());
    for (size_t i = 0; i < pytania.size(); ++i) {
        const int wybor = i < wybory.size() ? wybory[i] : -1;
        // With option 1 right, choice 1 scores, choice 2 is noted in Bledne, and -1 does neither.
        const bool trafiona = wybor >= 0 && wybor == pytania[i].Poprawna;
        ocena.Zdobyte += trafiona ? 1 : 0;
        ocena.Bledne.push_back(wybor >= 0 && !trafiona ? wybor : -1);
    }
    return ocena;
}

std::optional<int> PunktyTestuMC(int aktualnyDzial, int zakladka, int zdobyte)
{
    // A UMB test (ten sections further on) is scored like the ORL test of the same paper.
    const int test = aktualnyDzial > 10 ? aktualnyDzial - 10 : aktualnyDzial;
    // Section 16 counts as 6, so 7 right answers on its tab 2 give 14 points.
    if (test == 6 && zakladka == 2)
        return 2 * zdobyte;
    if (test == 9 && zakladka == 1)
        return zdobyte;
    return std::nullopt;
}
