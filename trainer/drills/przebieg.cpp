/*
 * Keeps the one running drill in a shared PrzebiegCwiczenia and moves it from question to
 * question. UstawPrzebieg copies the opened list, RozpocznijPrzebieg clears the score and
 * shuffles, and NastepnePytanie walks round the positions until none is left to answer. For each
 * question the options or accepted texts are built to suit the drill type. WybierzOpcje or
 * SprawdzWpisane then judges one answer, and both end in odpowiedz, which updates score, schedule,
 * verdict and comment.
 */
#include "trainer/drills/przebieg.h"

#include "trainer/core/baza_slow.h"
#include "trainer/core/ustawienia.h"
#include "trainer/review/harmonogram.h"

#include "common/platform/random.h"
#include "common/platform/text.h"

#include <algorithm>

namespace {

constexpr int MaksPuli = 1000;
constexpr int MaksAlternatyw = 90;
constexpr int MaksWariantow = 40;
// Draws a slot may take before it gives up: the texts on offer may be too few to fill it.
constexpr int MaksLosowan = 500;

const QString LiniaKomentarza = QStringLiteral("\n\r");

const _Haslo &haslo(int n)
{
    return Baza().BazaSlow[n];
}

// The slot about to be filled is still empty itself, so an empty text never counts as different.
// This refuses blanks as well as duplicates.
bool rozneOdOpcji(const QString &tekst, const std::array<QString, 4> &opcje)
{
    return std::none_of(opcje.begin(), opcje.end(), [&](const QString &o) { return o == tekst; });
}

// Fills a slot with the Polish text of an entry drawn from the whole base (all but its last 161
// entries, or the whole of a smaller base); false when no draw found a text of its own.
bool losujZBazy(std::array<QString, 4> &opcje, int slot)
{
    const int liczba = Baza().LiczbaHasel();
    const int zakres = liczba - 161 >= 1 ? liczba - 161 : liczba;
    if (zakres < 1)
        return false;
    for (int proba = 0; proba < MaksLosowan; ++proba) {
        const QString &tekst = haslo(platform::randomInt(1, zakres)).Polski;
        if (rozneOdOpcji(tekst, opcje)) {
            opcje[size_t(slot)] = tekst;
            return true;
        }
    }
    return false;
}

// Spaces the first "..." and calls itself on the rest: "has...gone" becomes "has ... gone".
QString rozstawWielokropki(const QString &tekst)
{
    const qsizetype i = tekst.indexOf(u"...");
    if (i < 0)
        return tekst;
    return platform::trimmed(QStringView(tekst).left(i)) + QStringLiteral(" ... ") +
           rozstawWielokropki(platform::trimmed(QStringView(tekst).mid(i + 3)));
}

void odpowiedz(bool dobrze)
{
    PrzebiegCwiczenia &p = Przebieg();
    const _Haslo &h = haslo(p.Haslo);
    p.Poprawna = p.TypCwiczenia == ZdaniaWybor ? QString() : p.PoprawnaOdpowiedz;
    bool &bylBlad = p.BylBlad[size_t(p.PozycjaBiezaca)];
    // The rating needs the flag as it was before this answer, so it is worked out before bylBlad
    // takes in a new mistake.
    const fsrs::Ocena ocena = OcenaOdpowiedzi(dobrze, bylBlad);
    bylBlad = bylBlad || !dobrze;
    if (!Powtorki().PlikHarmonogramu().isEmpty())
        Powtorki().Odpowiedz(h.Id, ocena, TerazPowtorek());
    if (dobrze) {
        // Only a right answer uses up the position; after a wrong one it stays open and comes
        // round again.
        int &pozostalo = p.Pozostalo[size_t(p.PozycjaBiezaca)];
        pozostalo = std::max(0, pozostalo - 1);
        ++p.LiczbaDobrych;
        p.WerdyktBlad = false;
        if (p.Zaakceptowano) {
            p.Werdykt = QStringLiteral("Accepted!");
            p.DzwiekPo.clear();
        } else {
            p.Werdykt = QStringLiteral("Very good!");
        }
    } else {
        ++p.LiczbaBlednych;
        p.Werdykt = QStringLiteral("Correct:");
        p.WerdyktBlad = true;
    }
    LiniaWyniku();

    // After an accepted alternative PoprawnaOdpowiedz holds the typed text, so the entry's own
    // form goes to the head of the comment.
    QString komentarz = p.Zaakceptowano ? h.Obcy + LiniaKomentarza : QString();
    switch (p.TypCwiczenia) {
    case RozumienieTekstu:
        komentarz = h.Komentarz;
        break;
    case WpisywanieTlumaczenia:
        komentarz += h.Komentarz;
        break;
    case ZdaniaWybor:
        komentarz = h.TlumaczenieZdania;
        if (!dobrze) {
            p.Werdykt = QStringLiteral("Your answer:");
            p.WerdyktBlad = true;
            p.Poprawna = p.OdpowiedzUcznia;
        }
        break;
    }
    p.Komentarz = komentarz + LiniaKomentarza + h.UwagaUzytkownika;
}

}  // namespace

PrzebiegCwiczenia &Przebieg()
{
    static PrzebiegCwiczenia przebieg;
    return przebieg;
}

void UstawPrzebieg(int typ)
{
    PrzebiegCwiczenia &p = Przebieg();
    const BazaTrenera &b = Baza();
    p.TypCwiczenia = typ;
    p.LiczbaPozycji = std::min(b.ZestawCwiczenia.count(), MaksPozycji);
    // Slot 0 is left out, as PozycjaBiezaca is 0 before the first question. An entry the base
    // lacks gets nothing left to answer, so it is passed over and never asked.
    for (int i = 1; i <= p.LiczbaPozycji; ++i) {
        p.PozycjeHasel[size_t(i)] = b.ZestawCwiczenia[i].Pozycja;
        p.Pozostalo[size_t(i)] = b.ZestawCwiczenia[i].Pozycja > 0 ? 1 : 0;
    }
    p.BylBlad.fill(false);
}

// The number of swaps: 4 positions give 0, 5 give 5 (3 raised to the minimum) and 20 give 12. It
// never exceeds the number of positions.
int LiczbaZamian(int liczbaPozycji)
{
    if (liczbaPozycji <= 4)
        return 0;
    return std::min(std::max(platform::roundHalfEven(liczbaPozycji * 0.6), 5), liczbaPozycji);
}

// The entry number and its Pozostalo move together; swapping one alone would open questions for
// entries the base lacks. The redraw can always find a partner, because swaps need at least 5
// positions and exclude at most two.
void TasujPozycje()
{
    PrzebiegCwiczenia &p = Przebieg();
    const int liczba = p.LiczbaPozycji;
    const int n = LiczbaZamian(liczba);
    int poprzedni = 1;
    for (int i = 1; i <= n; ++i) {
        int j = 0;
        do
            j = platform::randomInt(1, liczba);
        while (j == i || j == poprzedni);
        poprzedni = j;
        std::swap(p.PozycjeHasel[size_t(i)], p.PozycjeHasel[size_t(j)]);
        std::swap(p.Pozostalo[size_t(i)], p.Pozostalo[size_t(j)]);
    }
}

// Leaves Pozostalo as it is, so UstawPrzebieg has to come before each run; after a finished run
// nothing would be left to ask.
void RozpocznijPrzebieg()
{
    PrzebiegCwiczenia &p = Przebieg();
    p.WynikProcent = 0;
    p.LiczbaDobrych = 0;
    p.LiczbaBlednych = 0;
    p.PozycjaBiezaca = 0;
    p.BylBlad.fill(false);
    TasujPozycje();
}

bool NastepnePytanie()
{
    PrzebiegCwiczenia &p = Przebieg();
    if (p.LiczbaPozycji < 1)
        return false;
    const auto dalej = [&p] { p.PozycjaBiezaca = p.PozycjaBiezaca % p.LiczbaPozycji + 1; };
    dalej();
    // The bound allows a full circle, so the last open position is found again even when it was
    // the one just asked, and the loop still ends when none is open.
    for (int pominiete = 0;
         p.Pozostalo[size_t(p.PozycjaBiezaca)] < 1 && pominiete < p.LiczbaPozycji + 1; ++pominiete)
        dalej();
    if (p.Pozostalo[size_t(p.PozycjaBiezaca)] < 1) {
        p.PozycjaBiezaca = 1;
        return false;
    }
    p.Haslo = p.PozycjeHasel[size_t(p.PozycjaBiezaca)];
    RozpocznijPytanie();
    return true;
}

QStringList Alternatywy(int n, int typ)
{
    const _Haslo &h = haslo(n);
    QStringList lista;
    const QString wszystkie = platform::trimmed(h.Alternatywy);
    if (!wszystkie.isEmpty())
        for (const QString &kawalek : wszystkie.split(u'/'))
            // An empty piece would accept an empty answer.
            if (const QString alternatywa = platform::trimmed(kawalek); !alternatywa.isEmpty())
                lista.append(alternatywa);
    // Here forms count with and without "to ": for Obcy "run" the list gets "run" and "to run".
    // The loop reads a copy because it appends to lista.
    if (typ == WpisywanieTlumaczenia && Trener().Jezyk == 1 && h.Klasa == 3) {
        lista.append(h.Obcy);
        const QStringList obecne = lista;
        for (const QString &alternatywa : obecne)
            if (alternatywa.left(3).toLower() != u"to ")
                lista.append(QStringLiteral("to ") + alternatywa);
    }
    if (lista.size() > MaksAlternatyw)
        lista.resize(MaksAlternatyw);
    return lista;
}

// Collects Polish texts in base order. The pool may hold the right answer and repeats, which are
// refused when options are drawn. Widening adds up: 3 texts in a group with 4 entries of Klasa
// below 5 become 7, then 11.
void BudujPuleDystraktorow(int n)
{
    PrzebiegCwiczenia &p = Przebieg();
    const _Haslo &h = haslo(n);
    p.PulaDystraktorow.clear();
    const BazaTrenera &b = Baza();
    for (const _Haslo &e : b.BazaSlow)
        if (p.PulaDystraktorow.size() < 100 && e.Grupa == h.Grupa && e.Klasa == h.Klasa)
            p.PulaDystraktorow.append(e.Polski);
    // A small pool takes the group's other classes too, twice over when still small.
    for (int przebieg = 0; przebieg < 2 && p.PulaDystraktorow.size() < 10; ++przebieg)
        for (const _Haslo &e : b.BazaSlow)
            if (p.PulaDystraktorow.size() < 200 && e.Grupa == h.Grupa && e.Klasa < 5)
                p.PulaDystraktorow.append(e.Polski);
    if (p.PulaDystraktorow.size() > MaksPuli)
        p.PulaDystraktorow.resize(MaksPuli);
}

void BudujOpcjeRozumienia(const QString &poprawna)
{
    PrzebiegCwiczenia &p = Przebieg();
    p.Opcje = {};
    p.NumerPoprawnej = platform::randomInt(1, 4);
    p.Opcje[size_t(p.NumerPoprawnej - 1)] = poprawna;
    const QStringList &pula = p.PulaDystraktorow;
    const bool calaBaza = pula.size() < 4;
    // A number beyond the pool stands for an empty text, which is refused and drawn again. The
    // first refusal sets k to 30 for the remaining slots too: a pool of 12 then redraws on 13 to
    // 30, while one of 100 keeps to its first 30.
    int k = int(pula.size());
    if (k == 4 || k == 5)
        k = 8;
    bool odrzucono = false;
    for (int slot = 0; slot < 4; ++slot) {
        if (slot == p.NumerPoprawnej - 1)
            continue;
        bool wypelniony = false;
        for (int proba = 0; !calaBaza && !wypelniony && proba < MaksLosowan; ++proba) {
            const int pozycja = platform::randomInt(1, k);
            const QString tekst = pozycja <= pula.size() ? pula[pozycja - 1] : QString();
            if (rozneOdOpcji(tekst, p.Opcje)) {
                p.Opcje[size_t(slot)] = tekst;
                wypelniony = true;
            } else if (!odrzucono) {
                odrzucono = true;
                k = 30;
            }
        }
        // A pool too poor to fill the slot hands it to the whole base; a base too poor leaves
        // it empty.
        if (!wypelniony)
            losujZBazy(p.Opcje, slot);
    }
}

// Cuts out at most two gaps: "He <has> just <gone> out" gives the question "He ... just ... out"
// and the answer "has ... gone". Without a complete first pair the whole text is the question and
// the answer is empty.
Luka ParsujLuke(const QString &obcy)
{
    const qsizetype v = obcy.indexOf(u'<');
    const qsizetype u = v < 0 ? -1 : obcy.indexOf(u'>', v);
    if (v < 0 || u < 0)
        return {obcy, QString()};
    const QStringView tekst(obcy);
    const QString przed = platform::trimmed(tekst.left(v));
    const QString pierwsza = platform::trimmed(tekst.mid(v + 1, u - v - 1));
    const qsizetype x = obcy.indexOf(u'<', u + 1);
    const qsizetype y = x < 0 ? -1 : obcy.indexOf(u'>', x);
    if (x < 0 || y < 0)
        return {przed + QStringLiteral(" ... ") + platform::trimmed(tekst.mid(u + 1)), pierwsza};
    const QString srodek = platform::trimmed(tekst.mid(u + 1, x - u - 1));
    const QString druga = platform::trimmed(tekst.mid(x + 1, y - x - 1));
    return {przed + QStringLiteral(" ... ") + srodek + QStringLiteral(" ... ") +
                platform::trimmed(tekst.mid(y + 1)),
            pierwsza + QStringLiteral(" ... ") + druga};
}

void BudujOpcjeZdania(const QString &dystraktory, const QString &poprawna)
{
    PrzebiegCwiczenia &p = Przebieg();
    std::array<QString, 4> &o = p.Opcje;
    o = {};
    // At most four pieces; more are left out.
    const QStringList kawalki = platform::trimmed(dystraktory).split(u'/');
    for (qsizetype i = 0; i < std::min<qsizetype>(kawalki.size(), 4); ++i)
        o[size_t(i)] = platform::trimmed(kawalki[i]);
    const int r = platform::randomInt(1, 3);
    // Moves one distractor to the fourth slot to make room for the right answer. With "is/are",
    // the answer "was" and r at 1, the slots become was, are, empty, is.
    o[3] = o[size_t(r - 1)];
    o[size_t(r - 1)] = poprawna;
    for (int i = 0; i < 2; ++i)
        std::swap(o[0], o[size_t(platform::randomInt(2, 4) - 1)]);
    // The first empty slot trades places with the last, so three options fill the first three
    // slots.
    for (int j = 1; j <= 4; ++j) {
        if (o[size_t(j - 1)].isEmpty()) {
            if (j < 4)
                std::swap(o[3], o[size_t(j - 1)]);
            break;
        }
    }
    p.NumerPoprawnej = 1;
    // Searched for after the swaps, which move the answer, and before the spacing below, which
    // could make an option differ from poprawna.
    for (int j = 1; j <= 4; ++j)
        if (o[size_t(j - 1)] == poprawna)
            p.NumerPoprawnej = j;
    for (QString &opcja : o)
        opcja = rozstawWielokropki(opcja);
}

QString LiczbaLiter(const QString &obcy)
{
    const qsizetype dlugosc = obcy.size();
    return QStringLiteral(" (%1 %2)").arg(dlugosc).arg(dlugosc >= 5 ? u"liter" : u"litery");
}

QStringList WariantyOdpowiedzi(const QString &t)
{
    QStringList warianty;
    const auto dodaj = [&warianty](const QString &wariant) {
        if (warianty.size() < MaksWariantow)
            warianty.append(wariant);
        else
            warianty.last() = wariant;
    };
    const auto &pary = Trener().Pary;
    for (const ParaZastepstwa &para : pary) {
        // An empty key would match at index 0 and insert its value there.
        if (para.Klucz.isEmpty())
            continue;
        const qsizetype a = t.indexOf(para.Klucz);
        if (a < 0)
            continue;
        QString zK = t;
        zK.replace(a, para.Klucz.size(), para.Wartosc);
        dodaj(zK);
        for (const ParaZastepstwa &druga : pary) {
            if (druga.Klucz.isEmpty())
                continue;
            const qsizetype b = t.indexOf(druga.Klucz, a + para.Klucz.size() + 1);
            if (b < 0)
                continue;
            QString zM = t;
            zM.replace(b, druga.Klucz.size(), druga.Wartosc);
            dodaj(zM);
            // The later occurrence first, so the earlier one keeps its place.
            QString obie = t;
            obie.replace(b, druga.Klucz.size(), druga.Wartosc);
            obie.replace(a, para.Klucz.size(), para.Wartosc);
            dodaj(obie);
        }
    }
    return warianty;
}

void RozpocznijPytanie()
{
    PrzebiegCwiczenia &p = Przebieg();
    const _Haslo &h = haslo(p.Haslo);
    p.Odpowiedziano = false;
    p.Zaakceptowano = false;
    p.OdpowiedzUcznia.clear();
    p.Werdykt.clear();
    p.WerdyktBlad = false;
    p.Poprawna.clear();
    p.Komentarz.clear();
    p.Opcje = {};
    LiniaWyniku();
    p.ListaAlternatyw = Alternatywy(p.Haslo, p.TypCwiczenia);
    switch (p.TypCwiczenia) {
    case RozumienieTekstu:
        p.Pytanie = h.Obcy;
        p.Polecenie = QStringLiteral("Wybierz polskie znaczenie.");
        BudujPuleDystraktorow(p.Haslo);
        BudujOpcjeRozumienia(h.Polski);
        p.PoprawnaOdpowiedz = h.Polski;
        p.DzwiekPrzed = SciezkaNagrania(p.Haslo);
        p.DzwiekPo = p.DzwiekPrzed;
        break;
    case WpisywanieTlumaczenia:
        p.Pytanie = h.Polski;
        p.Polecenie = LiczbaLiter(h.Obcy);
        // The recording would speak the answer, so it is kept for after the question.
        p.DzwiekPrzed.clear();
        p.DzwiekPo = SciezkaNagrania(p.Haslo);
        p.PoprawnaOdpowiedz = h.Obcy;
        break;
    case ZdaniaWybor: {
        const Luka luka = ParsujLuke(h.Obcy);
        p.Pytanie = luka.pytanie;
        p.PoprawnaOdpowiedz = luka.odpowiedz;
        p.Polecenie = QStringLiteral("Wybierz brakującą część zdania.");
        BudujOpcjeZdania(h.Dystraktory, p.PoprawnaOdpowiedz);
        p.DzwiekPrzed.clear();
        p.DzwiekPo = SciezkaNagrania(p.Haslo);
        break;
    }
    }
}

// Ignores a second answer to the same question and numbers outside 1 to 4. OdpowiedzUcznia is kept
// only for a wrong pick.
void WybierzOpcje(int k)
{
    PrzebiegCwiczenia &p = Przebieg();
    if (p.Odpowiedziano || k < 1 || k > 4)
        return;
    p.Odpowiedziano = true;
    p.OdpowiedzUcznia = p.Opcje[size_t(k - 1)];
    const bool dobrze = k == p.NumerPoprawnej;
    if (dobrze)
        p.OdpowiedzUcznia.clear();
    odpowiedz(dobrze);
}

void SprawdzWpisane(const QString &tekst)
{
    PrzebiegCwiczenia &p = Przebieg();
    if (p.Odpowiedziano)
        return;
    p.Odpowiedziano = true;
    p.OdpowiedzUcznia = NormalizujTekst(tekst);
    // Built before the typed text replaces PoprawnaOdpowiedz below. A variant counts as the model
    // answer itself, while a match in ListaAlternatyw sets Zaakceptowano and earns "Accepted!".
    p.WariantyOdpowiedzi = WariantyOdpowiedzi(p.PoprawnaOdpowiedz);
    const auto zgodny = [&p](const QString &wzor) {
        return NormalizujTekst(wzor) == p.OdpowiedzUcznia;
    };
    bool dobrze = zgodny(p.PoprawnaOdpowiedz) ||
                  std::any_of(p.WariantyOdpowiedzi.begin(), p.WariantyOdpowiedzi.end(), zgodny);
    if (!dobrze && std::any_of(p.ListaAlternatyw.begin(), p.ListaAlternatyw.end(), zgodny)) {
        dobrze = true;
        p.Zaakceptowano = true;
    }
    if (dobrze)
        p.PoprawnaOdpowiedz = p.OdpowiedzUcznia;
    odpowiedz(dobrze);
}

// Also updates WynikProcent, which callers that drop the returned text rely on. Wrong answers
// enlarge the divisor: with 20 positions, 10 right and 5 wrong give 1000 / 25 = 40, and ending
// with 20 right and 5 wrong gives 80.
QString LiniaWyniku()
{
    PrzebiegCwiczenia &p = Przebieg();
    const int odpowiedzi = p.LiczbaDobrych + p.LiczbaBlednych;
    p.WynikProcent =
        odpowiedzi == 0 ? 0 : 100 * p.LiczbaDobrych / (p.LiczbaPozycji + p.LiczbaBlednych);
    return QStringLiteral("Ok: %1 - Bad: %2 -  Result: %3 %")
        .arg(p.LiczbaDobrych)
        .arg(p.LiczbaBlednych)
        .arg(p.WynikProcent);
}
