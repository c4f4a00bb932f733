/*
 * Holds the rules of an exercise in which lines of a dialogue are dragged onto stands. Ids become
 * texts, the texts get shuffled numbers, and a stands object records which line each stand holds
 * and how high it is. Stand positions are not stored but worked out from the heights, so placing a
 * line can shift the stands below it. Scoring compares line numbers with stand numbers, and the
 * solution is built through the same placing method.
 */
#include "course/exercises/choice/dialogi_dd/dialogi_dd.h"

#include "common/platform/random.h"

#include <QRegularExpression>

QString LamaniaKwestii(const QString &tekst)
{
    // The blanks that stand apart from the tag in the content go with it: no line of a label
    // begins or ends with one.
    static const QRegularExpression br(QStringLiteral(" *<br> *"),
                                       QRegularExpression::CaseInsensitiveOption);
    // A copy is needed because replace() changes the string it is called on. "Yes <br> No" becomes
    // two lines without blanks at the break.
    QString wynik = tekst;
    return wynik.replace(br, QStringLiteral("\n"));
}

QList<KwestiaDD> KwestieDialogu(const QStringList &ids,
                                const platform::FixedTable<_Akapity, 100> &akapity)
{
    QList<KwestiaDD> kwestie;
    // An id without a record still adds an entry with default values, so positions in the list
    // keep matching the ids. When several records share an id, the last one wins.
    for (const QString &id : ids) {
        KwestiaDD k;
        for (const _Akapity &a : akapity)
            if (a.Pole1 == id) {
                k.tekst = LamaniaKwestii(a.Pole2);
                k.ruchoma = true;
            }
        kwestie.append(k);
    }
    return kwestie;
}

int WysokoscKwestii(int szerokoscTekstu, int wysokoscWlasna, int wysokoscWiersza)
{
    // A text wider than the column gets a fixed number of lines plus 2 pixels; a narrower one
    // keeps its own height.
    if (szerokoscTekstu > uklad_dialogu_dd::szerokosc)
        return uklad_dialogu_dd::wierszeDlugiej * wysokoscWiersza + 2;
    return wysokoscWlasna;
}

std::vector<int> PotasujKwestie(int ile)
{
    std::vector<int> kwestie;
    for (int k = 1; k <= ile; ++k)
        kwestie.push_back(k);
    // Both draws may give the same position, and that round then changes nothing. With no lines
    // the loop does not run, so an empty range is never drawn from.
    for (int i = 0; i < ile; ++i) {
        const int a = platform::randomInt(0, ile - 1);
        const int b = platform::randomInt(0, ile - 1);
        if (a != b)
            std::swap(kwestie[size_t(a)], kwestie[size_t(b)]);
    }
    return kwestie;
}

CwiczenieDialoguDD ZbudujDialogDD(const QStringList &ids,
                                  const platform::FixedTable<_Akapity, 100> &akapity)
{
    CwiczenieDialoguDD c;
    c.kwestie = KwestieDialogu(ids, akapity);
    // Cut before the shuffle, so the numbers cover just the lines that remain.
    if (c.kwestie.size() > MaksKwestiiDD)
        c.kwestie.resize(MaksKwestiiDD);
    c.tagi = PotasujKwestie(int(c.kwestie.size()));
    return c;
}

// Heights 20, 30 and 40 with a gap of 5 give tops at gora, gora + 25 and gora + 60.
std::vector<int> UlozKolumne(const std::vector<int> &wysokosci, int odstep)
{
    std::vector<int> gory;
    int y = uklad_dialogu_dd::gora;
    for (int h : wysokosci) {
        gory.push_back(y);
        y += h + odstep;
    }
    return gory;
}

PodstawkiDD::PodstawkiDD(int ile, int wysokosc)
    : m_wysokosci(size_t(std::max(ile, 0)), wysokosc), m_trzymane(size_t(std::max(ile, 0)), 0)
{
}

// Expects a line number from 1; 0 would match the first empty stand.
int PodstawkiDD::PodstawkaKwestii(int kwestia) const
{
    for (size_t p = 0; p < m_trzymane.size(); ++p)
        if (m_trzymane[p] == kwestia)
            return int(p) + 1;
    return 0;
}

QRect PodstawkiDD::Prostokat(int podstawka) const
{
    // Worked out afresh on each call, because any stand above may have changed its height. A stand
    // number out of range makes at() throw.
    const std::vector<int> gory = UlozKolumne(m_wysokosci, uklad_dialogu_dd::odstepPodstawek);
    return QRect(uklad_dialogu_dd::lewaPodstawek, gory.at(size_t(podstawka - 1)),
                 uklad_dialogu_dd::szerokosc, Wysokosc(podstawka));
}

int PodstawkiDD::WolnaPod(QPoint punkt) const
{
    for (int p = 1; p <= Ile(); ++p)
        if (Trzymana(p) == 0 && Prostokat(p).contains(punkt))
            return p;
    return 0;
}

void PodstawkiDD::wyjmij(int kwestia)
{
    for (int &k : m_trzymane)
        if (k == kwestia)
            k = 0;
}

int PodstawkiDD::Upusc(int kwestia, int wysokoscEtykiety, QPoint punkt)
{
    // Looked up before the line is taken out, so the stand it already holds counts as taken. A
    // line dropped where no free stand lies is left on none, and the result is 0.
    const int p = WolnaPod(punkt);
    wyjmij(kwestia);
    if (p > 0)
        Poloz(kwestia, p, wysokoscEtykiety);
    return p;
}

void PodstawkiDD::Poloz(int kwestia, int podstawka, int wysokoscEtykiety)
{
    // Taken out first, so a line never stands in two places. The former stand keeps the height it
    // was given.
    wyjmij(kwestia);
    m_trzymane.at(size_t(podstawka - 1)) = kwestia;
    m_wysokosci.at(size_t(podstawka - 1)) = wysokoscEtykiety;
}

OcenaDD OcenKwestie(const PodstawkiDD &podstawki, const QList<KwestiaDD> &kwestie)
{
    OcenaDD ocena;
    ocena.wszystkie = int(kwestie.size());
    for (int p = 1; p <= podstawki.Ile() && p <= int(kwestie.size()); ++p) {
        const int k = podstawki.Trzymana(p);
        if (k == p)
            ++ocena.poprawne;
        else if (k == 0)
            ocena.znaki.append({p, QStringLiteral("---")});
        else
            ocena.znaki.append({p, kwestie.value(k - 1).tekst});
    }
    return ocena;
}

PodstawkiDD PodstawkiRozwiazania(const std::vector<int> &wysokosciKwestii)
{
    // The zero heights are placeholders: the loop puts line k on stand k and gives that stand the
    // line's height.
    PodstawkiDD podstawki(int(wysokosciKwestii.size()), 0);
    for (int k = 1; k <= int(wysokosciKwestii.size()); ++k)
        podstawki.Poloz(k, k, wysokosciKwestii[size_t(k - 1)]);
    return podstawki;
}
