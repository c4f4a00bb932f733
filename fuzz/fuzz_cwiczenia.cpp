// Every engine's items: the first byte picks the engine; then comes the exercise's record as
// cw\kurs.kor writes it (the Id, Liczby, Teksty and Elementy lines), and the rest is the content
// file (or block file) the engine reads its items from, loaded by the program's own loader. The
// engine builds its items as its screen does, lays them out and checks an answer.

#include "fuzz/srodowisko.h"

#include "course/core/konfiguracja.h"
#include "course/core/tresc.h"
#include "course/markup/luki.h"

#include "course/exercises/choice/bady/bady.h"
#include "course/exercises/choice/dd/kolumny.h"
#include "course/exercises/choice/def/definicje.h"
#include "course/exercises/choice/dialogi_dd/dialogi_dd.h"
#include "course/exercises/choice/dialogi_odp/odpowiedzi.h"
#include "course/exercises/choice/mc/pytania.h"
#include "course/exercises/choice/mc/uklad_pytan.h"
#include "course/exercises/choice/odkrywanie/odkrywanie.h"
#include "course/exercises/choice/pyt_odp/pyt_odp.h"
#include "course/exercises/choice/rozumienie/rozumienie.h"
#include "course/exercises/choice/tekst_opis/tekst_opis.h"
#include "course/exercises/choice/tf/stwierdzenia.h"
#include "course/exercises/choice/ustawianie/ustawianie.h"
#include "course/exercises/choice/zdania_pyt/zdania_pyt.h"
#include "course/exercises/typing/dial_dymki/dymki.h"
#include "course/exercises/typing/dialogi/dialog.h"
#include "course/exercises/typing/wpis/tekst_wpisu.h"
#include "course/exercises/typing/wpis_tab/tabela.h"
#include "course/exercises/typing/wpisywanie1/tekst_dyktanda.h"
#include "course/exercises/typing/zdania/zdania.h"
#include "course/exercises/typing/zdania_nagrywanie/zdania.h"
#include "course/exercises/vocabulary/gramatyka/gramatyka.h"
#include "course/exercises/vocabulary/krzyzowka/krzyzowka.h"
#include "course/exercises/vocabulary/memory/memory.h"
#include "course/exercises/vocabulary/prezentacje/prezentacja.h"
#include "course/exercises/vocabulary/slowka/lista_slow.h"
#include "course/exercises/vocabulary/wisielec/wisielec.h"

#include <QFont>
#include <QFontMetrics>

#include <algorithm>

namespace {

// Drives one exercise engine for each fuzz input. LLVMFuzzerTestOneInput splits the input into a
// Cwiczenie and calls one function from the silniki table with it. Most of those functions first
// store the content bytes through wczytaj or blok. They then take their items from the tables
// Tresc() holds or from the block's lines, and run the engine's shuffling, layout and scoring on
// them. That order matters, because the tables are shared by all engines and are filled by the
// loader. Nearly all results are dropped and none is compared with an expected value, so a run
// shows only whether the calls finish.
struct Cwiczenie {
    // Stays 0 when the two characters are no number, and can be negative: "-5" reads as -5.
    int kod = 0;  // the type code, characters 5-6 of the Id
    QString liczby, teksty, elementy;
    QStringList ids;  // Elementy cut at "=", as the exercise frame cuts it
    // Does not own its bytes; they must stay alive until the engine function returns.
    QByteArrayView plik;
};

// Writes the content file and reads it with its loader.
void wczytaj(const Cwiczenie &c, const char *nazwa, void (*loader)())
{
    // The loader takes no argument, so the bytes must already lie under the name it opens; nazwa
    // and loader have to be changed as a pair.
    fuzz::Zapisz(QString::fromLatin1(nazwa), c.plik);
    loader();
}

// The block an exercise names in a block file, trimmed line by line as the gap screens do.
QStringList blok(const Cwiczenie &c, const char *nazwa, int maksWierszy)
{
    // The whole of Elementy, not the cut ids, names the block here.
    fuzz::Zapisz(QString::fromLatin1(nazwa), c.plik);
    QStringList wiersze = CzytajBlok(fuzz::NazwaWindows(nazwa), c.elementy);
    // The cut comes before the trimming, so lines that turn out blank count towards the limit too.
    if (wiersze.size() > maksWierszy)
        wiersze.resize(maksWierszy);
    // A line of spaces becomes empty but is kept, so the lines after it hold their positions.
    for (QString &w : wiersze)
        w = w.trimmed();
    return wiersze;
}

// Made on the first call and never deleted, so no destructor runs at exit, when Qt's application
// object may already be gone.
const QFont &czcionka()
{
    static const QFont &f = *new QFont(QStringLiteral("Verdana"), 8);
    return f;
}

// Kept for the whole run like the font. It is built on first use because Qt needs its application
// object before fonts can be measured.
const QFontMetrics &metryka()
{
    static const QFontMetrics &m = *new QFontMetrics(czcionka());
    return m;
}

// Counts 7 for each UTF-16 unit, so a ten-letter word is 70 wide and an empty text 0. Layouts
// measured with it do not depend on the fonts of the machine.
int szerokosc(const QString &t)
{
    return int(t.size()) * 7;
}

void bady(const Cwiczenie &c)
{
    wczytaj(c, "cw/kurs.bad", WczytajKursBad);
    int pominiete = 0;
    const QList<LiniaBadu> linie = LinieBadow(c.ids, Tresc().Bady.lista(), &pominiete);
    SlowaNaglowka(c.teksty);
    // Runs one step past the lines at both ends: with three lines k goes from 0 to 4, and with
    // none it still takes 0 and 1.
    for (int k = 0; k <= linie.size() + 1; ++k)
        NastepnaLiniaBadu(linie, k);
    QList<OdpowiedzBadu> odpowiedzi;
    for (int i = 0; i < linie.size(); ++i)
        odpowiedzi.append({i % 2 == 0, linie[i].zlyWyraz});
    OcenBady(linie, odpowiedzi);
    // Scores the same lines once more with an empty answer list, so the answers are fewer than the
    // lines whenever there are any.
    OcenBady(linie, {});
}

void dd(const Cwiczenie &c)
{
    wczytaj(c, "cw/kurs.rdd", WczytajKursRdd);
    // The record may hold any number, and these two size the grid and index its cells below, so
    // both are forced into range first.
    const int kolumny = std::clamp(PoleLiczba(2, c.liczby), 0, MaksKolumnDD);
    const int wiersze = std::clamp(PoleLiczba(3, c.liczby), 0, MaksWierszyDD);
    ZadanieDD zadanie = ZadanieZPozycji(c.ids, kolumny, Tresc().DDRozum);
    PotasujDD(zadanie);
    QList<QSize> rozmiary;
    // A word of five letters gives 5 * 7 + 6 = 41 by 17.
    for (const QString &s : zadanie.Slowa)
        rozmiary.append({szerokosc(s) + 6, 17});
    UlozPuleDD(rozmiary);
    KomorkiDD komorki(kolumny, wiersze);
    // Zero columns is a possible value after the clamp and would make the modulo below divide by
    // zero.
    if (kolumny > 0) {
        for (int e = 1; e <= int(zadanie.Slowa.size()); ++e) {
            // Columns count from 1. With three columns, words 1, 2, 3, 4 go to columns 2, 3, 1, 2.
            const int k = (e % kolumny) + 1;
            // Only a positive row is written to; otherwise the word stays out of the grid. Rows
            // and columns count from 1, the array from 0, hence the two subtractions.
            if (const int w = komorki.PierwszaWolna(k); w > 0)
                komorki.komorki[size_t(k - 1)][size_t(w - 1)] = e;
        }
    }
    SprawdzDD(zadanie, komorki);
}

void def(const Cwiczenie &c)
{
    wczytaj(c, "cw/kurs.rdf", WczytajKursRdf);
    std::vector<PozycjaDef> pozycje = PozycjeDef(c.ids, Tresc().DefRozum);
    // Cut before the shuffle, the pool and the slots are made, since all of them take their size
    // from this list.
    if (pozycje.size() > size_t(MaksDefinicji))
        pozycje.resize(MaksDefinicji);
    const std::vector<int> prawy = PotasujDef(int(pozycje.size()));
    QList<QSize> rozmiary;
    QStringList slowa;
    for (const PozycjaDef &p : pozycje) {
        rozmiary.append({szerokosc(p.Slowo) + 6, 17});
        slowa.append(p.Slowo);
    }
    UlozPuleDef(rozmiary);
    const UkladDef uklad =
        UlozDefinicje(pozycje, czcionka(), SzerokoscKolumnyDef(pozycje, czcionka()));
    QList<QRect> sloty;
    for (int g : uklad.gory)
        sloty.append(QRect(0, g, 100, 17));
    // Holds for each slot the number of the word lying in it, counted from 1; 0 marks an empty
    // slot.
    std::vector<int> wSlocie(pozycje.size(), 0);
    // Drops word e + 1 just inside slot e. With a top of 40 the slot covers y from 40 to 56 and
    // the drop point is (5, 43). The slot number that comes back counts from 1 and is checked
    // against the size before it is used as an index. wSlocie is passed along, so each drop sees
    // the slots filled before it.
    for (size_t e = 0; e < prawy.size() && e < wSlocie.size(); ++e)
        if (const int s = SlotUpuszczenia(QPoint(5, uklad.gory.value(int(e)) + 3), sloty, wSlocie,
                                          int(e) + 1);
            s > 0 && size_t(s) <= wSlocie.size())
            wSlocie[size_t(s - 1)] = int(e) + 1;
    OcenDef(wSlocie, prawy, slowa);
}

void dialogiDD(const Cwiczenie &c)
{
    wczytaj(c, "cw/kurs.add", WczytajKursAdd);
    QList<KwestiaDD> kwestie = KwestieDialogu(c.ids, Tresc().Akapity);
    if (kwestie.size() > MaksKwestiiDD)
        kwestie.resize(MaksKwestiiDD);
    std::vector<int> wysokosci;
    for (KwestiaDD &k : kwestie) {
        // The broken text replaces the original first, because the height on the next line is
        // worked out from it.
        k.tekst = LamaniaKwestii(k.tekst);
        wysokosci.push_back(WysokoscKwestii(szerokosc(k.tekst), 17, 15));
    }
    PotasujKwestie(int(kwestie.size()));
    UlozKolumne(wysokosci, uklad_dialogu_dd::odstepKwestii);
    PodstawkiDD podstawki(int(kwestie.size()), 20);
    // Piece k is dropped on the centre of rectangle k. Pieces count from 1, while their heights
    // are stored from 0.
    for (int k = 1; k <= int(kwestie.size()); ++k)
        podstawki.Upusc(k, wysokosci[size_t(k - 1)], podstawki.Prostokat(k).center());
    OcenKwestie(podstawki, kwestie);
    // Scores a second arrangement, the one PodstawkiRozwiazania builds from the same heights, next
    // to the one dropped by hand above.
    OcenKwestie(PodstawkiRozwiazania(wysokosci), kwestie);
}

void dialogiOdp(const Cwiczenie &c)
{
    wczytaj(c, "cw/kurs.dia", WczytajKursDia);
    int pominiete = 0;
    QList<LiniaOdpowiedzi> linie = LinieOdpowiedzi(c.ids, Tresc().Dialogi.lista(), &pominiete);
    if (linie.size() > MaksLiniiOdpowiedzi)
        linie.resize(MaksLiniiOdpowiedzi);
    // The second argument takes every value from 0 to the number of lines, both included, so the
    // layout also runs with nothing and with everything.
    for (int i = 0; i <= linie.size(); ++i)
        UlozOdpowiedzi(linie, i, uklad_odpowiedzi::dialog.width(), 20, 20, szerokosc);
    for (LiniaOdpowiedzi &l : linie)
        if (CzekaNaWybor(l)) {
            // The first option after the shuffle is the answer. A line without options gets
            // ZnacznikZlej, because first() must not be called on an empty list.
            const QList<OpcjaWyboru> opcje = PotasujOpcje(l.opcje);
            l.tekst = opcje.isEmpty() ? ZnacznikZlej : opcje.first().tekst;
        }
    // The chosen texts may differ in length from what was there, so the whole dialogue is laid out
    // again.
    UlozOdpowiedzi(linie, int(linie.size()), uklad_odpowiedzi::dialog.width(), 20, 20, szerokosc);
}

void mc(const Cwiczenie &c)
{
    wczytaj(c, "cw/kurs.rmc", WczytajKursRmc);
    const std::vector<PytanieMC> pytania = PytaniaMC(TekstPytanMC(c.ids, Tresc().MCRozum));
    const UkladPytanMC uklad = UlozPytaniaMC(pytania, czcionka(), 341, 0, QSize(16, 16));
    // The scroll limit is known only after a first layout, from its koncoweY; the second pass then
    // lays the questions out scrolled to that limit.
    UlozPytaniaMC(pytania, czcionka(), 341, MaksPrzewinieciaMC(uklad.koncoweY, 437),
                  QSize(16, 16));
    // Picks the last option of each question, counted from 0: four options give 3, and a question
    // with none gives -1.
    std::vector<int> wybory;
    for (const PytanieMC &p : pytania)
        wybory.push_back(int(p.Opcje.size()) - 1);
    OcenMC(pytania, wybory);
}

void odkrywanie(const Cwiczenie &c)
{
    wczytaj(c, "slowka.txt", WczytajSlowka);
    QStringList ids = c.ids;
    // Cut before the shuffle, so the words come from the first KafleOdkrywania ids and only their
    // order varies.
    if (ids.size() > KafleOdkrywania)
        ids.resize(KafleOdkrywania);
    PotasujIdentyfikatory(ids);
    QList<SlowoOdkrywania> slowa = SlowaOdkrywania(ids, Tresc().Slowka.lista());
    RozlozNaKafle(slowa);
    // Each word is marked guessed before the next one is looked for, so the last search runs over
    // a list with no unguessed word left.
    for (int i = 0; i < slowa.size(); ++i) {
        ZlaOdpowiedz(slowa[i]);
        slowa[i].odgadniete = true;
        NastepneNieodgadniete(slowa, i + 1);
    }
    ProcentOdkrywania(slowa);
}

void pytOdp(const Cwiczenie &c)
{
    wczytaj(c, "cw/kurs.pod", WczytajKursPod);
    PytaniaOdpowiedzi(c.ids, Tresc().PytOdp.lista());
}

void rozumienie(const Cwiczenie &c)
{
    wczytaj(c, "cw/kurs.roz", WczytajKursRoz);
    QList<ZadanieRozumienia> zadania = ZadaniaRozumienia(c.ids, Tresc().Rozumienia.lista());
    for (ZadanieRozumienia &z : zadania)
        PotasujObrazki(z);
}

void tekstOpis(const Cwiczenie &c)
{
    // The limit of 100000 lines is far above those the other block engines pass.
    const SlowaOpisu slowa = SlowaZBloku(blok(c, "cw/kurs.fre", 100000));
    const QRect &opis = uklad_tekstu_opisu::opis;
    const UkladOpisu uklad = UlozOpis(slowa.slowa, opis.width(), 0);
    const int maks = MaksPrzewinieciaOpisu(uklad, 0, opis.height());
    // Scrolls to the limit found by the unscrolled layout, but never beyond 1000.
    UlozOpis(slowa.slowa, opis.width(), std::min(maks, 1000));
}

void tf(const Cwiczenie &c)
{
    wczytaj(c, "cw/kurs.rtf", WczytajKursRtf);
    int pominiete = 0;
    const std::vector<StwierdzenieTF> stwierdzenia =
        StwierdzeniaTF(c.ids, Tresc().TFRozum, &pominiete);
    UlozTF(stwierdzenia, czcionka(), 500, 16);
    // The choices run through the values 0, 1, 2 in turn, so three or more statements meet each of
    // them.
    std::vector<WyborTF> wybory;
    for (size_t i = 0; i < stwierdzenia.size(); ++i)
        wybory.push_back(WyborTF(i % 3));
    OcenTF(stwierdzenia, wybory);
}

void ustawianie(const Cwiczenie &c)
{
    wczytaj(c, "cw/kurs.ust", WczytajKursUst);
    // The left words come from the content file and the right ones from the first field of Teksty,
    // so the two lists can differ in length.
    QList<WyrazUstawiania> lewe = LeweWyrazy(c.ids, Tresc().Ustawiania.lista());
    QList<WyrazUstawiania> prawe = PraweWyrazy(PoleTekst(1, c.teksty));
    if (lewe.size() > MaksWyrazowUstawiania)
        lewe.resize(MaksWyrazowUstawiania);
    if (prawe.size() > MaksWyrazowUstawiania)
        prawe.resize(MaksWyrazowUstawiania);
    PotasujWyrazy(lewe);
    const UkladUstawiania uklad = UlozUstawianie(lewe, prawe);
    LaczenieWyrazow laczenie(uklad, int(lewe.size()));
    // Joins left word i to the right words from the bottom up. With three on each side the pairs
    // are 1-3, 2-2, 3-1. With four left and three right words, the fourth turn asks for right word
    // 0 and for dot 4.
    for (int i = 1; i <= int(lewe.size()); ++i) {
        laczenie.Nacisnij(uklad.Lewy(i).center());
        laczenie.Przesun(uklad.KropkaPrawa(i) + QPoint(5, 5));
        laczenie.Nacisnij(uklad.Prawy(int(prawe.size()) + 1 - i).center());
    }
    // Lets go of any line still being drawn before the check.
    laczenie.Opusc();
    laczenie.Sprawdz(lewe, int(prawe.size()));
}

void zdaniaPyt(const Cwiczenie &c)
{
    wczytaj(c, "cw/kurs.zd2", WczytajKursZd2);
    QList<ZdaniePyt> zdania = ZdaniaPytania(c.ids, Tresc().ZdaniaNowe.lista());
    if (zdania.size() > MaksZdanPyt)
        zdania.resize(MaksZdanPyt);
    for (const TrybZdanPyt tryb : {TrybZdanPyt::Odpowiedzi, TrybZdanPyt::Repliki}) {
        const int opcje = LiczbaOpcji(tryb, int(zdania.size()));
        for (int i = 1; i <= zdania.size(); ++i) {
            const OpcjePytania o = LosujOpcje(i, int(zdania.size()), opcje);
            // Row numbers count from 1. value() gives an empty sentence for a row outside the list
            // instead of reading past it.
            for (int w : o.wiersze) {
                TekstOpcji(zdania.value(w - 1), tryb);
                TlumaczenieOpcji(zdania.value(w - 1), tryb);
            }
        }
    }
    TrybTypu(c.kod);
}

void dialDymki(const Cwiczenie &c)
{
    wczytaj(c, "cw/kurs.dia", WczytajKursDia);
    const QList<LiniaDymka> linie = LinieDymkow(c.ids, Tresc().Dialogi.lista());
    int wyboru = 0;
    for (const LiniaDymka &l : linie) {
        // Each line is laid out both with its gaps hidden and shown. The place is worked out from
        // the text as displayed, and its width is then the one the layout breaks to.
        for (const bool zLukami : {false, true}) {
            const QString pokazany = TekstDymka(l.tekst, zLukami);
            const MiejsceDymka m = MiejsceDymkaLinii(l.rola, pokazany);
            const UkladDymka u = UlozDymek(pokazany, m.szerokoscTekstu, szerokosc, zLukami);
            OdpowiedzLuki(u.slowoLuki);
        }
        wyboru += MaLuke(l.tekst);
    }
    // With no gap line in the dialogue this becomes (0, 1, 0), so a total of zero is tried as
    // well.
    ProcentDymkow(wyboru, 1, wyboru);
    UstaDoDzialu(PoleLiczba(1, c.liczby));
    UstaWDziale(c.kod);
}

void dialogi(const Cwiczenie &c)
{
    wczytaj(c, "cw/kurs.dia", WczytajKursDia);
    // A code that stands for no mode falls back to Sluchanie, so any record still gets through the
    // rest.
    const TrybDialogu tryb = TrybZKodu(c.kod).value_or(TrybDialogu::Sluchanie);
    const TresciKursu &tresc = Tresc();
    QList<LiniaDialogu> linie;
    for (const QString &id : c.ids) {
        // Stays null when no row has this id, and LiniaZWiersza is called all the same. The search
        // does not stop at a hit, so of several rows with one id the last is used.
        const _Dialogi *wiersz = nullptr;
        for (int r = 1; r <= tresc.Dialogi.count(); ++r)
            if (tresc.Dialogi[r].Pole1 == id)
                wiersz = &tresc.Dialogi[r];
        linie.append(LiniaZWiersza(id, wiersz, tryb == TrybDialogu::Luki));
        // Checked after each append, so the list never grows past the limit.
        if (linie.size() == MaksLiniiDialogu)
            break;
    }
    int pominiete = 0;
    if (tryb == TrybDialogu::Luki)
        for (LiniaDialogu &l : linie)
            ZaznaczLuki(l.tekst, MaksLiniiDialogu, &pominiete);
    WybierzLiniePodpowiedzi(int(linie.size()));
    WybierzDoRozpoznania(linie);
    ParametryDialogu p;
    p.tryb = tryb;
    const UkladDialogu pierwszy = UlozDialog(linie, p);
    // The second layout is given the gaps of the first, all marked unused, and is scrolled as far
    // as the first one allows. The list of marks must be as long as the list of gaps.
    p.pierwszyUklad = false;
    p.uzyteLuki = QList<bool>(pierwszy.luki.size(), false);
    p.przewiniecie = pierwszy.maksPrzewiniecie;
    UlozDialog(linie, p, pierwszy.luki);
    // The break leaves only the inner loop: each label takes its gap out of the first line that
    // has it, and the search starts again from the top for the next label.
    for (const QString &podpis : pierwszy.podpisy)
        for (LiniaDialogu &l : linie)
            if (UsunLuke(l.tekst, podpis))
                break;
    for (int rola = 0; rola <= 3; ++rola) {
        KrokSekwencji krok = PierwszyKrok(linie, rola);
        // The step limit ends the walk even if the sequence never reaches Koniec.
        for (int i = 0; i < 2 * MaksLiniiDialogu && krok.rodzaj != KrokSekwencji::Rodzaj::Koniec;
             ++i)
            krok = NastepnyKrok(linie, rola, krok.linia);
    }
    for (const LiniaDialogu &l : linie)
        PauzaLinii(l);
}

// Types an answer into each gap and scores them. It changes the tokens themselves, so layouts made
// afterwards show the gaps filled.
void sprawdz(TokenyLuk &tekst, const PorownanieLuki &porownanie)
{
    for (TokenLuki &t : tekst.tokeny)
        if (t.luka)
            t.tekst = t.odpowiedzi.value(1);
    SprawdzLuki(tekst.tokeny, porownanie);
}

void wpis(const Cwiczenie &c)
{
    TokenyLuk tekst = TokenyZWierszy(blok(c, "cw/kurs.wyb", MaksWierszyWpisu), ZapisWpisu());
    // Code 50 is the variant with alternatives to choose from. The flag steers the ordering, both
    // layouts and the comparison, so they must all get the same value.
    const bool wybor = c.kod == 50;
    if (wybor)
        UporzadkujAlternatywy(tekst.tokeny, PoleLiczba(5, c.liczby) == 1);
    UlozWpis(tekst.tokeny, {wybor, false, uklad_wpisu::tekstWaski.width(), 0, 17});
    sprawdz(tekst, [wybor](const TokenLuki &l, const QString &o) {
        return PoprawnaWpisu(l, o, wybor);
    });
    // Laid out again at full width after the check, now with the answers in the gaps.
    UlozWpis(tekst.tokeny, {wybor, true, uklad_wpisu::tekstPelny.width(), 3, 17});
    for (const TokenLuki &t : tekst.tokeny)
        if (t.luka)
            DrukLukiWpisu(t);
}

void wpisTab(const Cwiczenie &c)
{
    wczytaj(c, "cw/kurs.wpt", WczytajKursWpt);
    const TresciKursu &tresc = Tresc();
    // Gives an empty text when no row has the id, and the last row's text when several do.
    auto tekstRekordu = [&tresc](const QString &id) {
        QString tekst;
        for (int r = 1; r <= tresc.WpisTab.count(); ++r)
            if (tresc.WpisTab[r].Id == id)
                tekst = tresc.WpisTab[r].Tresc;
        return tekst;
    };
    BrakiTabeli braki;
    // The column and row counts go in as read, without the clamp that dd applies.
    TabelaWpisu t = ZbudujTabele(c.ids, PoleLiczba(2, c.liczby), PoleLiczba(3, c.liczby),
                                 tekstRekordu, &braki);
    QFont gruba = czcionka();
    gruba.setBold(true);
    SzerokoscKolumny(t, metryka(), QFontMetrics(gruba));
    std::optional<QPoint> komorka = PierwszaKomorka(t);
    // Bounded by the largest possible number of cells, so the walk ends even if NastepnaKomorka
    // leads back to a cell already visited.
    for (int i = 0; komorka && i < MaksKolumnTabeli * MaksWierszyTabeli; ++i) {
        _Komorka &k = t.komorka(komorka->x(), komorka->y());
        // Alternates between the entries at index 0 and 1; a cell that lacks the second is filled
        // with an empty text.
        k.wpisane = k.odpowiedzi.value(i % 2);
        komorka = NastepnaKomorka(t, komorka->x(), komorka->y());
    }
    SprawdzTabele(t);
}

void wpisywanie1(const Cwiczenie &c)
{
    TokenyLuk tekst =
        TokenyZWierszy(blok(c, "cw/kurs.rwp", MaksTokenowDyktanda), ZapisDyktanda());
    PrzytnijGlosniki(tekst.tokeny);
    QList<_HS_Glosniki> glosniki;
    for (const TokenLuki &t : tekst.tokeny)
        if (!t.luka)
            if (const std::optional<_HS_Glosniki> g = GlosnikZTokenu(t.tekst))
                glosniki.append(*g);
    // Reads from the file that blok wrote above, so it cannot be moved ahead of that call.
    CzytajTlumaczenieBloku(QStringLiteral("cw\\kurs.rwp"), c.elementy);
    UlozDyktando(tekst.tokeny, {false, uklad_dyktanda::tekstWaski.width(), 0, QSize(16, 16)});
    sprawdz(tekst, PoprawnaDyktanda);
    UlozDyktando(tekst.tokeny, {true, uklad_dyktanda::tekstPelny.width(), 2, QSize(16, 16)});
    for (const _HS_Glosniki &g : glosniki)
        GlosnikGra(g, nullptr, true);
}

void zdania(const Cwiczenie &c)
{
    wczytaj(c, "cw/kurs.zd1", WczytajKursZd1);
    QList<_ZdaniaWp> zdania = ZdaniaCwiczenia(c.ids, Tresc().Zdania.lista());
    if (zdania.size() > MaksZdan)
        zdania.resize(MaksZdan);
    PotasujZdania(zdania);
    for (const _ZdaniaWp &z : zdania) {
        QStringList wiersz = PotasowaneWyrazy(z.zdanie);
        QStringList kosz;
        UlozKafelki(wiersz, metryka(), uklad_zdan_budowanych::wiersz.width());
        // At least three words are needed, so that the first and last places differ and the row is
        // not emptied while a word is in the bin.
        if (wiersz.size() > 2) {
            PrzeniesWyraz(wiersz, 1, int(wiersz.size()));
            DoKosza(wiersz, kosz, 1);
            ZKosza(wiersz, kosz, 1, 1);
        }
        PoprawneZdanie(OdpowiedzZWiersza(wiersz), z.zdanie);
    }
}

void zdaniaNagrywanie(const Cwiczenie &c)
{
    wczytaj(c, "cw/kurs.zdn", WczytajKursZdn);
    QList<ZdanieDoNagrania> zdania = ZdaniaDoNagrania(c.ids, Tresc().ZdaniaNagrywanie.lista());
    if (zdania.size() > MaksZdanNagrywania)
        zdania.resize(MaksZdanNagrywania);
    UlozZdania(zdania, metryka());
}

// Needs no content file: the ids themselves are taken as the pages to open.
void gramatyka(const Cwiczenie &c)
{
    HistoriaStron historia;
    for (const QString &id : c.ids) {
        historia.Otworz(StronaPodrecznika(id));
        LinkSieLiczy(id);
    }
    // The body is empty because Wstecz does the work itself; the loop goes back until it returns
    // false.
    while (historia.Wstecz()) {
    }
}

void krzyzowka(const Cwiczenie &c)
{
    wczytaj(c, "cw/kurs.krz", WczytajKursKrz);
    // Parses Elementy uncut, so the limit of 40 ids does not apply to the entries here.
    const ElementyKrzyzowki elementy = CzytajElementy(c.elementy);
    const Krzyzowka k = UlozKrzyzowke(elementy.wpisy, Tresc().Krzyzowki.lista());
    QList<bool> rozwiazane;
    for (const SlowoKrzyzowki &s : k.slowa) {
        // Types the answer back using only the characters Dozwolony accepts. An answer holding any
        // other character is compared with a shortened entry.
        QString wpis;
        for (QChar z : s.odpowiedz)
            if (Dozwolony(z))
                wpis += z;
        rozwiazane.append(PoprawneSlowo(WielkieAZ(wpis), s.odpowiedz));
        // The list grows by one word a turn, so the search always starts from the last word
        // recorded so far.
        NastepnyWiersz(rozwiazane, int(rozwiazane.size()));
    }
}

// Works from the ids alone, without a content file. Cards count from 1 and their texts from 0.
void memory(const Cwiczenie &c)
{
    const ParyMemory pary = ParyZPol(c.ids);
    for (int karta = 1; karta <= KartyMemory; ++karta)
        MiejsceTekstu(karta, pary.teksty[size_t(karta - 1)]);
    Rozdaj(std::clamp(pary.pary, 0, MaksParMemory));
}

void prezentacje(const Cwiczenie &c)
{
    wczytaj(c, "cw/kurs.pre", WczytajKursPre);
    QList<SlowoPrezentacji> slowa = SlowaPrezentacji(c.ids, Tresc().Prezentacje.lista());
    if (slowa.size() > MaksSlowPrezentacji)
        slowa.resize(MaksSlowPrezentacji);
    PotasujSlowa(slowa);
    for (int k = 1; k <= slowa.size(); ++k) {
        MiejsceWPanelu(k, k % 2 == 0);
        SlowoWSpocie(slowa, slowa[k - 1].spot.center());
        PoprawneSlowo(slowa[k - 1], slowa[k - 1].slowo);
        // Set before the search below, so the word just solved no longer counts as open and the
        // last turn finds none left.
        slowa[k - 1].rozwiazane = true;
        NastepneNierozwiazane(slowa, k);
    }
    KolejnoscSluchania(int(slowa.size()));
}

void slowka(const Cwiczenie &c)
{
    wczytaj(c, "slowka.txt", WczytajSlowka);
    QList<SlowoListy> slowa = SlowaListy(c.ids, Tresc().Slowka.lista());
    if (slowa.size() > MaksSlowListy)
        slowa.resize(MaksSlowListy);
    // Must precede the loop, which looks each word up by the centre of its pole.
    UlozListe(slowa, metryka());
    for (const SlowoListy &s : slowa)
        SlowoPod(slowa, s.pole.center());
}

void wisielec(const Cwiczenie &c)
{
    wczytaj(c, "slowka.txt", WczytajSlowka);
    const SlowaWisielca slowa = SlowaDoGry(c.ids, Tresc().Slowka.lista());
    for (const QString &slowo : slowa.slowa) {
        GraWisielec gra(slowo);
        const QString wielkie = WielkieLitery(slowo);
        // Presses the letters in word order, repeated ones again, and skips characters without a
        // button, so a word with a hyphen still plays through.
        for (QChar z : wielkie)
            if (MaPrzycisk(z))
                gra.Nacisnij(z);
        for (int i = 0; i < gra.Dlugosc(); ++i)
            gra.Pokazana(i);
        gra.Zgadniete();
    }
}

using Silnik = void (*)(const Cwiczenie &);
// The order is part of the input format: the selector modulo the 26 entries picks the engine, so
// 28 gives index 2, def. Moving, adding or removing an entry sends saved inputs to other engines.
const Silnik silniki[] = {
    bady,       dd,          def,   dialogiDD,   dialogiOdp,       mc,        odkrywanie,
    pytOdp,     rozumienie,  tekstOpis, tf,      ustawianie,       zdaniaPyt, dialDymki,
    dialogi,    wpis,        wpisTab,   wpisywanie1, zdania,       zdaniaNagrywanie,
    gramatyka,  krzyzowka,   memory,    prezentacje, slowka,       wisielec,
};

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size)
{
    // Comes first, since the engines use Qt fonts and files in the private folder.
    fuzz::Przygotuj();
    const std::optional<fuzz::Wybor> wejscie = fuzz::Wybierz(data, size);
    if (!wejscie)
        return 0;
    Ustawienia().KatalogProgramu = fuzz::Katalog();
    const fuzz::Podzial p = fuzz::Oddziel(wejscie->reszta, 4);
    Cwiczenie c;
    // An Id of "01025007" gives "50", the choice variant of wpis. An Id shorter than five
    // characters gives an empty text and so 0.
    c.kod = p.wiersze[0].trimmed().mid(4, 2).toInt();
    c.liczby = p.wiersze[1].trimmed();
    c.teksty = p.wiersze[2].trimmed();
    c.elementy = p.wiersze[3].trimmed();
    // Keeps the first 40 ids, which bounds the work of engines that search a table for every id;
    // elementy itself stays whole.
    c.ids = PodzielElementy(c.elementy).mid(0, 40);
    c.plik = p.reszta;
    silniki[size_t(wejscie->wybor) % std::size(silniki)](c);
    return 0;
}
