#include "course/check/sprawdz_kurs.h"

#include "course/app/typy_cwiczen.h"
#include "course/core/konfiguracja.h"
#include "course/core/tresc.h"
#include "course/markup/luki.h"
#include "course/markup/narzedzia.h"
#include "course/menus/menu_wspolne.h"
#include "course/menus/uklad_informacji.h"
#include "course/menus/uklad_mediow.h"
#include "course/menus/uklad_menu.h"
#include "course/exercises/frame/uklad_ramki.h"

#include "course/exercises/choice/bady/bady.h"
#include "course/exercises/choice/bady/badyform.h"
#include "course/exercises/choice/dd/ddform.h"
#include "course/exercises/choice/dd/kolumny.h"
#include "course/exercises/choice/def/defform.h"
#include "course/exercises/choice/dialogi_dd/dialogiddform.h"
#include "course/exercises/choice/dialogi_odp/dialogiodpform.h"
#include "course/exercises/choice/dialogi_odp/odpowiedzi.h"
#include "course/exercises/choice/mc/mcform.h"
#include "course/exercises/choice/mc/pytania.h"
#include "course/exercises/choice/odkrywanie/odkrywanie.h"
#include "course/exercises/choice/odkrywanie/odkrywanieform.h"
#include "course/exercises/choice/pyt_odp/pytodpform.h"
#include "course/exercises/choice/rozumienie/rozumienieform.h"
#include "course/exercises/choice/tekst_opis/tekst_opis.h"
#include "course/exercises/choice/tekst_opis/tekstopisform.h"
#include "course/exercises/choice/tf/stwierdzenia.h"
#include "course/exercises/choice/tf/tfform.h"
#include "course/exercises/choice/ustawianie/ustawianie.h"
#include "course/exercises/choice/ustawianie/ustawianieform.h"
#include "course/exercises/choice/zdania_pyt/zdania_pyt.h"
#include "course/exercises/choice/zdania_pyt/zdaniapytform.h"
#include "course/exercises/typing/dial_dymki/dialdymkiform.h"
#include "course/exercises/typing/dial_dymki/dymki.h"
#include "course/exercises/typing/dialogi/dialog.h"
#include "course/exercises/typing/dialogi/dialogiform.h"
#include "course/exercises/typing/wpis/tekst_wpisu.h"
#include "course/exercises/typing/wpis/wpisform.h"
#include "course/exercises/typing/wpis_tab/tabela.h"
#include "course/exercises/typing/wpis_tab/wpistabform.h"
#include "course/exercises/typing/wpisywanie1/tekst_dyktanda.h"
#include "course/exercises/typing/wpisywanie1/wpisywanie1form.h"
#include "course/exercises/typing/zdania/zdaniaform.h"
#include "course/exercises/typing/zdania_nagrywanie/zdanianagrywanieform.h"
#include "course/exercises/vocabulary/gramatyka/gramatyka.h"
#include "course/exercises/vocabulary/gramatyka/gramatykaform.h"
#include "course/exercises/vocabulary/krzyzowka/krzyzowka.h"
#include "course/exercises/vocabulary/krzyzowka/krzyzowkaform.h"
#include "course/exercises/vocabulary/memory/memory.h"
#include "course/exercises/vocabulary/memory/memoryform.h"
#include "course/exercises/vocabulary/prezentacje/prezentacjeform.h"
#include "course/exercises/vocabulary/slowka/slowkaform.h"
#include "course/exercises/vocabulary/wisielec/wisielec.h"
#include "course/exercises/vocabulary/wisielec/wisielecform.h"

#include "common/platform/codepage.h"
#include "common/platform/messages.h"
#include "common/platform/text.h"
#include "common/platform/textfile.h"

#include <QDir>
#include <QHash>
#include <QRegularExpression>
#include <QSet>

using sprawdzanie::Raport;

namespace {

// How a content file is built.
enum class Rodzaj {
    Dzialy,     // cw\kurs.uni
    Katalog,    // cw\kurs.kor
    Polecenia,  // cw\kurs.pol
    Pozycje,    // item file: a 5-character id, a separator, the fields
    Pola,       // one record of "="-closed fields per line
    Bloki,      // blocks headed "***" and their number, read at launch
};

struct OpisPliku {
    const char16_t *nazwa;  // as the program names it
    Rodzaj rodzaj;
    bool wymagany;  // the program reports it missing at start-up
    int pojemnosc;  // records the program's table holds
    int pola;       // closed fields a line needs (of an item's text in item files)
    QList<int> liczbowe;  // fields that hold whole numbers
};

const QList<OpisPliku> &pliki()
{
    static const QList<OpisPliku> opisy{
        {u"cw\\kurs.uni", Rodzaj::Dzialy, true, 40, 0, {}},
        {u"cw\\kurs.kor", Rodzaj::Katalog, true, 300, 0, {}},
        {u"slowka.txt", Rodzaj::Pola, false, 15000, 7, {}},
        {u"cw\\kurs.pre", Rodzaj::Pola, true, 40, 11, {6, 7, 8, 9, 10, 11}},
        {u"cw\\kurs.roz", Rodzaj::Pola, true, 50, 7, {}},
        {u"cw\\kurs.dia", Rodzaj::Pola, true, 50, 7, {3, 7}},
        {u"cw\\kurs.zd1", Rodzaj::Pola, true, 1200, 4, {}},
        {u"cw\\kurs.zd2", Rodzaj::Pola, true, 1200, 7, {}},
        {u"cw\\kurs.krz", Rodzaj::Pola, false, 50, 4, {2}},
        {u"cw\\kurs.rmc", Rodzaj::Pozycje, true, 400, 0, {}},
        {u"cw\\kurs.rtf", Rodzaj::Pozycje, true, 500, 1, {}},
        {u"cw\\kurs.rdf", Rodzaj::Pozycje, true, 300, 2, {}},
        {u"cw\\kurs.rdd", Rodzaj::Pozycje, true, 300, 2, {2}},
        {u"cw\\kurs.wpt", Rodzaj::Pozycje, true, 300, 0, {}},
        {u"cw\\kurs.ust", Rodzaj::Pozycje, true, 200, 2, {2}},
        {u"cw\\kurs.add", Rodzaj::Pola, true, 100, 2, {}},
        {u"cw\\kurs.bad", Rodzaj::Pozycje, true, 400, 3, {3}},
        {u"cw\\kurs.pod", Rodzaj::Pozycje, true, 300, 3, {}},
        {u"cw\\kurs.zdn", Rodzaj::Pozycje, true, 300, 2, {}},
        {u"cw\\kurs.pol", Rodzaj::Polecenia, true, 200, 3, {1}},
        {u"cw\\kurs.wyb", Rodzaj::Bloki, false, 0, 0, {}},
        {u"cw\\kurs.rwp", Rodzaj::Bloki, false, 0, 0, {}},
        {u"cw\\kurs.fre", Rodzaj::Bloki, false, 0, 0, {}},
    };
    return opisy;
}

QString zUkosnikami(QString nazwa)
{
    nazwa.replace(u'\\', u'/');
    return nazwa;
}

// A content file as the checker read it.
struct Plik {
    QString miejsce;  // its name in the findings
    bool jest = false;
    QStringList wiersze;
    QHash<QString, int> wierszKlucza;  // item id or first field → its line
    QHash<int, int> wierszBloku;       // block number → its header's line
};

// A catalogue record with the line of its id.
struct Cwiczenie {
    int wiersz = 0;
    QString id, liczby, teksty, elementy;
    int wierszElementow() const { return wiersz + 3; }
};

class Sprawdzanie {
public:
    explicit Sprawdzanie(Raport &raport) : r(raport) {}
    void uruchom();

    Raport &r;
    QHash<QString, Plik> m_pliki;  // by the program's name
    QList<Cwiczenie> m_cwiczenia;
    QSet<QString> m_teksty;  // side texts and transcripts already read

    Plik &plik(const char16_t *nazwa) { return m_pliki[QString::fromUtf16(nazwa)]; }
    void blad(const Cwiczenie &c, const QString &tekst)
    {
        r.blad(plik(u"cw\\kurs.kor").miejsce, c.wierszElementow(),
               QStringLiteral("exercise %1: ").arg(c.id) + tekst);
    }
    // A file the installation names: its name for the findings when it exists.
    std::optional<QString> znajdz(const QString &folder, const QString &nazwa,
                                  const QString &gdzie, int wiersz)
    {
        return sprawdzanie::ZnajdzPlik(r, folder, nazwa, gdzie, wiersz);
    }
    // A file the installation names, in a folder the program chooses (below the program folder;
    // "on_cd\\..." below the media root) under a name the content gives; reported missing at
    // the place that names it. Letter case is compared only in the content's part.
    bool wymagaj(const QString &folder, const QString &nazwa, const QString &gdzie, int wiersz,
                 const char *co, bool tylkoOstrzezenie = false)
    {
        if (znajdz(folder, nazwa, gdzie, wiersz))
            return true;
        const QString tekst = QStringLiteral("no %1 \"%2\"")
                                  .arg(QLatin1String(co), zUkosnikami(folder + u'\\' + nazwa));
        if (tylkoOstrzezenie)
            r.ostrzezenie(gdzie, wiersz, tekst);
        else
            r.blad(gdzie, wiersz, tekst);
        return false;
    }

    void czytajPliki();
    void sprawdzWiersze(const OpisPliku &opis, Plik &p);
    void sprawdzDzialy(Plik &p);
    void sprawdzKatalog(Plik &p);
    void sprawdzCwiczenia();
    void sprawdzCwiczenie(const Cwiczenie &c, QSet<QString> &skatalogowane);
    void sprawdzTekstZNagraniami(const QString &nazwa, const Cwiczenie &c, const char *co);
    void sprawdzPlikiEkranow();
};

void Sprawdzanie::czytajPliki()
{
    for (const OpisPliku &opis : pliki()) {
        const QString nazwa = QString::fromUtf16(opis.nazwa);
        Plik &p = m_pliki[nazwa];
        p.miejsce = zUkosnikami(nazwa);
        const std::optional<QString> znaleziony = znajdz(QString(), nazwa, p.miejsce, 0);
        if (!znaleziony) {
            if (opis.wymagany)
                r.blad(p.miejsce, 0,
                       QStringLiteral("the file is missing; the program says so at every start"));
            continue;
        }
        p.miejsce = *znaleziony;
        const std::optional<QByteArray> bajty = sprawdzanie::CzytajBajty(r, p.miejsce);
        if (!bajty) {
            r.blad(p.miejsce, 0, QStringLiteral("the file cannot be read"));
            continue;
        }
        r.przeczytany(p.miejsce);
        p.jest = true;
        sprawdzanie::SprawdzKodowanie(r, p.miejsce, *bajty, platform::CodePage::Windows1250);
        // The program leaves a byte order mark out (reported above), and so do its lines here.
        p.wiersze = platform::splitLines(platform::decode(platform::withoutByteOrderMark(*bajty)));
        sprawdzWiersze(opis, p);
    }
}

// The "="-closed fields of a text; a field never closed does not exist.
QStringList pola(QStringView tekst)
{
    QStringList wynik;
    qsizetype poczatek = 0;
    for (qsizetype rowna = tekst.indexOf(u'='); rowna >= 0; rowna = tekst.indexOf(u'=', poczatek)) {
        wynik.append(tekst.sliced(poczatek, rowna - poczatek).toString());
        poczatek = rowna + 1;
    }
    return wynik;
}

QString policz(qsizetype n, const char *jedno, const char *wiele)
{
    return QString::number(n) + u' ' + QLatin1String(n == 1 ? jedno : wiele);
}

void Sprawdzanie::sprawdzWiersze(const OpisPliku &opis, Plik &p)
{
    switch (opis.rodzaj) {
    case Rodzaj::Dzialy:
        sprawdzDzialy(p);
        return;
    case Rodzaj::Katalog:
        sprawdzKatalog(p);
        return;
    case Rodzaj::Bloki:
        for (qsizetype i = 0; i < p.wiersze.size(); ++i) {
            const QString &w = p.wiersze[i];
            if (!w.startsWith(u"***"))
                continue;
            const std::optional<int> numer = platform::toInt(QStringView(w).sliced(3));
            // The program finds a block by its exact header: "***" and the number, nothing else.
            if (!numer || QStringLiteral("***") + QString::number(*numer) != w)
                r.blad(p.miejsce, int(i + 1),
                       QStringLiteral("a block header is \"***\" directly followed by the "
                                      "block's number, as in \"***12\""));
            else if (p.wierszBloku.contains(*numer))
                r.ostrzezenie(p.miejsce, int(i + 1),
                              QStringLiteral("block %1 is headed again; the program reads the "
                                             "one at line %2")
                                  .arg(*numer)
                                  .arg(p.wierszBloku[*numer]));
            else
                p.wierszBloku.insert(*numer, int(i + 1));
        }
        return;
    case Rodzaj::Polecenia:
    case Rodzaj::Pozycje:
    case Rodzaj::Pola:
        break;
    }
    for (qsizetype i = 0; i < p.wiersze.size(); ++i) {
        const QString &w = p.wiersze[i];
        const int nr = int(i + 1);
        if (platform::trimmed(w).isEmpty())
            continue;
        if (nr > opis.pojemnosc) {
            qsizetype reszta = 0;
            for (qsizetype j = i; j < p.wiersze.size(); ++j)
                reszta += platform::trimmed(p.wiersze[j]).isEmpty() ? 0 : 1;
            r.blad(p.miejsce, nr,
                   QStringLiteral("the program's table holds %1 lines of this file; this line "
                                  "and the rest (%2) are left out")
                       .arg(opis.pojemnosc)
                       .arg(policz(reszta, "line", "lines")));
            return;
        }
        QString klucz;
        QStringView tekst = w;
        QString kogo;
        if (opis.rodzaj == Rodzaj::Pozycje) {
            if (w.size() < 6) {
                r.blad(p.miejsce, nr,
                       QStringLiteral("an item line is a 5-character id, one separator and the "
                                      "item's text"));
                continue;
            }
            klucz = w.left(5);
            kogo = QStringLiteral("item %1: ").arg(klucz);
            if (!w.at(5).isSpace())
                r.ostrzezenie(p.miejsce, nr,
                              kogo + QStringLiteral("character 6 (\"%1\") is skipped as the "
                                                    "separator after the id")
                                         .arg(w.at(5)));
            tekst = QStringView(w).sliced(6);
        }
        const QStringList f = pola(tekst);
        if (opis.rodzaj != Rodzaj::Pozycje)
            klucz = f.isEmpty() ? QString() : platform::trimmed(f.first());
        if (f.size() < opis.pola) {
            r.blad(p.miejsce, nr,
                   kogo + QStringLiteral("%1 of the %2 fields a line needs (each field ends "
                                         "with \"=\")")
                              .arg(f.size())
                              .arg(opis.pola));
        }
        for (int n : opis.liczbowe)
            if (n <= f.size() && !platform::toInt(platform::trimmed(f[n - 1])))
                r.blad(p.miejsce, nr,
                       kogo + QStringLiteral("field %1 (\"%2\") is not a whole number")
                                  .arg(n)
                                  .arg(f[n - 1]));
        if (opis.rodzaj == Rodzaj::Polecenia) {
            if (f.isEmpty())
                continue;
            // The program compares the numbers, so "01" is instruction 1.
            const std::optional<int> liczba = platform::toInt(platform::trimmed(f.first()));
            if (!liczba)
                continue;
            const QString numer = QString::number(*liczba);
            if (p.wierszKlucza.contains(numer))
                r.ostrzezenie(p.miejsce, nr,
                              QStringLiteral("instruction %1 is defined again; the program "
                                             "shows the one at line %2")
                                  .arg(numer)
                                  .arg(p.wierszKlucza[numer]));
            else
                p.wierszKlucza.insert(numer, nr);
            continue;
        }
        // Item files keep an id's lines together and report its first; the other files give
        // the engines the last record of a key.
        if (opis.rodzaj == Rodzaj::Pola || !p.wierszKlucza.contains(klucz))
            p.wierszKlucza.insert(klucz, nr);
    }
}

void Sprawdzanie::sprawdzDzialy(Plik &p)
{
    const int maksDzialow = Tresc().Units.capacity();
    const int maksPozycji = _1Unit().Pozycje.capacity();
    int dzialy = 0, pozycje = 0;
    QString tytul;
    for (qsizetype i = 0; i < p.wiersze.size(); ++i) {
        const QString &w = p.wiersze[i];
        const int nr = int(i + 1);
        if (platform::trimmed(w) == u"***") {
            if (++dzialy == maksDzialow + 1)
                r.blad(p.miejsce, nr,
                       QStringLiteral("the program holds %1 sections; this one and those after "
                                      "it are left out")
                           .arg(maksDzialow));
            pozycje = 0;
            tytul = i + 1 < p.wiersze.size() ? platform::trimmed(p.wiersze[i + 1]) : QString();
            ++i;
            continue;
        }
        if (dzialy == 0) {
            if (!platform::trimmed(w).isEmpty())
                r.blad(p.miejsce, nr,
                       QStringLiteral("the line stands before the first \"***\" and belongs to "
                                      "no section; the program says so at every start"));
            continue;
        }
        if (dzialy > maksDzialow)
            continue;
        if (++pozycje == maksPozycji + 1)
            r.blad(p.miejsce, nr,
                   QStringLiteral("section \"%1\" holds %2 exercises; this one and those after "
                                  "it are left out")
                       .arg(tytul)
                       .arg(maksPozycji));
        if (!w.contains(u'='))
            r.ostrzezenie(p.miejsce, nr,
                          QStringLiteral("the line has no \"=\" after an exercise id; it adds an "
                                         "empty row to section \"%1\"")
                              .arg(tytul));
    }
}

void Sprawdzanie::sprawdzKatalog(Plik &p)
{
    const int pojemnosc = Tresc().Cwiczenia.capacity();
    const QStringList &w = p.wiersze;
    for (qsizetype i = 0; i < w.size(); ++i) {
        if (w[i].startsWith(u'*') || platform::trimmed(w[i]).isEmpty())
            continue;
        if (m_cwiczenia.size() == pojemnosc) {
            r.blad(p.miejsce, int(i + 1),
                   QStringLiteral("the program's catalogue holds %1 exercises; this one and "
                                  "those after it are left out")
                       .arg(pojemnosc));
            return;
        }
        Cwiczenie c;
        c.wiersz = int(i + 1);
        c.id = platform::trimmed(w[i]);
        if (i + 3 >= w.size())
            r.blad(p.miejsce, c.wiersz,
                   QStringLiteral("exercise %1: the file ends before the record's number, text "
                                  "and item lines")
                       .arg(c.id));
        auto nastepny = [&](qsizetype k) {
            return k < w.size() ? platform::trimmed(w[k]) : QString();
        };
        c.liczby = nastepny(i + 1);
        c.teksty = nastepny(i + 2);
        c.elementy = nastepny(i + 3);
        m_cwiczenia.append(c);
        i += 4;
    }
}

// What an exercise's items are read from.
enum class Zrodlo {
    Brak, Rmc, Rtf, Rdf, Rdd, Ust, Wpt, Zdn, Pod, Bad, Krz, Slowka, Zd1, Zd2, Add, Dia, Roz, Pre,
    Wyb, Rwp, Fre,
    Pola,  // the item list holds the texts themselves
};

const char16_t *nazwaZrodla(Zrodlo z)
{
    switch (z) {
    case Zrodlo::Rmc: return u"cw\\kurs.rmc";
    case Zrodlo::Rtf: return u"cw\\kurs.rtf";
    case Zrodlo::Rdf: return u"cw\\kurs.rdf";
    case Zrodlo::Rdd: return u"cw\\kurs.rdd";
    case Zrodlo::Ust: return u"cw\\kurs.ust";
    case Zrodlo::Wpt: return u"cw\\kurs.wpt";
    case Zrodlo::Zdn: return u"cw\\kurs.zdn";
    case Zrodlo::Pod: return u"cw\\kurs.pod";
    case Zrodlo::Bad: return u"cw\\kurs.bad";
    case Zrodlo::Krz: return u"cw\\kurs.krz";
    case Zrodlo::Slowka: return u"slowka.txt";
    case Zrodlo::Zd1: return u"cw\\kurs.zd1";
    case Zrodlo::Zd2: return u"cw\\kurs.zd2";
    case Zrodlo::Add: return u"cw\\kurs.add";
    case Zrodlo::Dia: return u"cw\\kurs.dia";
    case Zrodlo::Roz: return u"cw\\kurs.roz";
    case Zrodlo::Pre: return u"cw\\kurs.pre";
    case Zrodlo::Wyb: return u"cw\\kurs.wyb";
    case Zrodlo::Rwp: return u"cw\\kurs.rwp";
    case Zrodlo::Fre: return u"cw\\kurs.fre";
    case Zrodlo::Brak:
    case Zrodlo::Pola: break;
    }
    return nullptr;
}

bool zBloku(Zrodlo z)
{
    return z == Zrodlo::Wyb || z == Zrodlo::Rwp || z == Zrodlo::Fre;
}

// What an engine reads and what it does with it beyond what every exercise shares.
struct Silnik {
    QList<int> kody;
    const WartosciRamki &(*ramka)();
    Zrodlo zrodlo;
    void (*sprawdz)(Sprawdzanie &s, const Cwiczenie &c, const QStringList &ids);
};

// The record of an item in its file, by the key the engine looks it up by.
template <typename Rekord, int N, typename Klucz>
const Rekord *rekord(const platform::FixedTable<Rekord, N> &tabela, const QString &id,
                     Klucz Rekord::*klucz)
{
    const Rekord *znaleziony = nullptr;
    for (const Rekord &r : tabela)
        if (r.*klucz == id)
            znaleziony = &r;
    return znaleziony;
}

void nagraniaDialogu(Sprawdzanie &s, const Cwiczenie &, const QStringList &ids)
{
    Plik &p = s.plik(u"cw\\kurs.dia");
    for (const QString &id : ids)
        if (const _Dialogi *d = rekord(Tresc().Dialogi, id, &_Dialogi::Pole1))
            s.wymagaj(QStringLiteral("on_cd\\Dialogi_wav"), d->Pole2 + u".wav", p.miejsce,
                      p.wierszKlucza.value(id), "recording");
}

void dialogi(Sprawdzanie &s, const Cwiczenie &c, const QStringList &ids)
{
    nagraniaDialogu(s, c, ids);
    if (TrybZKodu(c.id.mid(4, 2).toInt()) != TrybDialogu::Luki)
        return;
    int luki = 0, pominiete = 0;
    for (const QString &id : ids) {
        const _Dialogi *d = rekord(Tresc().Dialogi, id, &_Dialogi::Pole1);
        if (!d)
            continue;
        LiniaDialogu linia = LiniaZWiersza(id, d, true);
        luki += ZaznaczLuki(linia.tekst, MaksLiniiDialogu - luki, &pominiete);
    }
    if (pominiete > 0)
        s.blad(c, QStringLiteral("the dialogue has %1 gaps; the screen holds %2, the rest are "
                                 "left out")
                      .arg(luki + pominiete)
                      .arg(MaksLiniiDialogu));
}

void dialogiOdp(Sprawdzanie &s, const Cwiczenie &c, const QStringList &ids)
{
    nagraniaDialogu(s, c, ids);
    int pominiete = 0;
    LinieOdpowiedzi(ids, Tresc().Dialogi.lista(), &pominiete);
    if (pominiete > 0)
        s.blad(c, QStringLiteral("a choice line offers more answers than the screen shows; %1 "
                                 "left out")
                      .arg(pominiete));
}

void mc(Sprawdzanie &s, const Cwiczenie &c, const QStringList &ids)
{
    static const QRegularExpression spot(QStringLiteral("\\[HS_WAV_([^\\]]+)\\]"));
    Plik &p = s.plik(u"cw\\kurs.rmc");
    for (qsizetype i = 0; i < p.wiersze.size(); ++i) {
        const QString &w = p.wiersze[i];
        if (!ids.contains(w.left(5)))
            continue;
        for (const auto &m : spot.globalMatch(w))
            s.wymagaj(QStringLiteral("on_cd\\Sample"), m.captured(1) + u".wav", p.miejsce,
                      int(i + 1), "recording");
    }
    // An item's lines join into its text: each question ends with "#", "=" parts the stem from
    // the options, and "T_" marks the right one.
    int pytania = 0;
    QSet<QString> sprawdzone;
    for (const QString &id : ids) {
        if (sprawdzone.contains(id))
            continue;
        sprawdzone.insert(id);
        const int nr = p.wierszKlucza.value(id);
        const QStringList czesci = TekstPytanMC({id}, Tresc().MCRozum).split(u'#');
        for (qsizetype k = 0; k < czesci.size(); ++k) {
            if (czesci[k].trimmed().isEmpty() && k + 1 == czesci.size())
                break;
            ++pytania;
            QStringList opcje = czesci[k].split(u'=');
            opcje.removeFirst();
            if (!opcje.isEmpty() && opcje.last().isEmpty())
                opcje.removeLast();
            if (opcje.size() > MaksOpcjiMC)
                s.r.blad(p.miejsce, nr,
                         QStringLiteral("item %1: question %2 has %3 options; the screen shows "
                                        "%4")
                             .arg(id)
                             .arg(k + 1)
                             .arg(opcje.size())
                             .arg(MaksOpcjiMC));
            const std::vector<PytanieMC> pytanie = PytaniaMC(czesci[k]);
            if (!pytanie.empty() && pytanie.front().Poprawna < 0)
                s.r.blad(p.miejsce, nr,
                         QStringLiteral("item %1: question %2 has no right option (marked "
                                        "\"T_\"); no answer to it counts")
                             .arg(id)
                             .arg(k + 1));
        }
    }
    if (pytania > MaksPytanMC)
        s.blad(c, QStringLiteral("%1 questions; the screen shows %2, the rest are left out")
                      .arg(pytania)
                      .arg(MaksPytanMC));
}

void dd(Sprawdzanie &s, const Cwiczenie &c, const QStringList &ids)
{
    const QString kor = s.plik(u"cw\\kurs.kor").miejsce;
    const int kolumny = PoleLiczba(2, c.liczby);
    const int wiersze = PoleLiczba(3, c.liczby);
    if (kolumny < 1 || kolumny > MaksKolumnDD || wiersze < 2 || wiersze > MaksWierszyDD) {
        s.r.blad(kor, c.wiersz + 1,
                 QStringLiteral("exercise %1: number fields 2 and 3 are the table's columns (1 "
                                "to %2) and rows with the headings (2 to %3); they are %4 and %5")
                     .arg(c.id)
                     .arg(MaksKolumnDD)
                     .arg(MaksWierszyDD)
                     .arg(kolumny)
                     .arg(wiersze));
        return;
    }
    // The first ids are the headings; every other word names its column.
    Plik &p = s.plik(u"cw\\kurs.rdd");
    QList<int> wKolumnie(kolumny + 1, 0);
    for (qsizetype i = kolumny; i < ids.size(); ++i) {
        const _TDDRozum *r = rekord(Tresc().DDRozum, ids[i], &_TDDRozum::Id);
        if (!r)
            continue;
        if (r->Liczba < 1 || r->Liczba > kolumny) {
            s.r.blad(p.miejsce, p.wierszKlucza.value(ids[i]),
                     QStringLiteral("item %1: its column %2 is not one of the %3 columns of "
                                    "exercise %4")
                         .arg(ids[i])
                         .arg(r->Liczba)
                         .arg(kolumny)
                         .arg(c.id));
            continue;
        }
        if (++wKolumnie[r->Liczba] == wiersze)
            s.blad(c, QStringLiteral("column %1 holds more words than the table's %2 rows under "
                                     "the heading")
                          .arg(r->Liczba)
                          .arg(wiersze - 1));
    }
}

void tf(Sprawdzanie &s, const Cwiczenie &c, const QStringList &ids)
{
    int pominiete = 0;
    StwierdzeniaTF(ids, Tresc().TFRozum, &pominiete);
    if (pominiete > 0)
        s.blad(c, QStringLiteral("the screen has marks for %1 statements; %2 more are left out")
                      .arg(MaksStwierdzenTF)
                      .arg(pominiete));
}

void bady(Sprawdzanie &s, const Cwiczenie &c, const QStringList &ids)
{
    int pominiete = 0;
    LinieBadow(ids, Tresc().Bady.lista(), &pominiete);
    if (pominiete > 0)
        s.blad(c, QStringLiteral("the screen has %1 rows; %2 more lines are left out")
                      .arg(MaksLiniiBadow)
                      .arg(pominiete));
}

void ustawianie(Sprawdzanie &s, const Cwiczenie &c, const QStringList &ids)
{
    const QList<WyrazUstawiania> prawe = PraweWyrazy(PoleTekst(1, c.teksty));
    if (prawe.size() > MaksWyrazowUstawiania)
        s.r.blad(s.plik(u"cw\\kurs.kor").miejsce, c.wiersz + 2,
                 QStringLiteral("exercise %1: the right column holds %2 words; the screen shows "
                                "%3")
                     .arg(c.id)
                     .arg(prawe.size())
                     .arg(MaksWyrazowUstawiania));
    Plik &p = s.plik(u"cw\\kurs.ust");
    for (const QString &id : ids)
        for (const WyrazUstawiania &w : LeweWyrazy({id}, Tresc().Ustawiania.lista()))
            if (w.cel < 1 || w.cel > prawe.size())
            s.r.blad(p.miejsce, p.wierszKlucza.value(id),
                     QStringLiteral("item %1: it matches word %2 of the right column of exercise "
                                    "%3, which has %4")
                         .arg(id)
                         .arg(w.cel)
                         .arg(c.id)
                         .arg(policz(prawe.size(), "word", "words")));
}

void odkrywanie(Sprawdzanie &s, const Cwiczenie &c, const QStringList &ids)
{
    if (ids.size() > KafleOdkrywania)
        s.blad(c, QStringLiteral("%1 words for %2 tiles; %3 are left out")
                      .arg(ids.size())
                      .arg(KafleOdkrywania)
                      .arg(ids.size() - KafleOdkrywania));
    // The recording is what the learner is asked to type: without it the word cannot be found.
    Plik &p = s.plik(u"slowka.txt");
    for (const QString &id : ids)
        if (const _Slowka *w = rekord(Tresc().Slowka, id, &_Slowka::Pole1)) {
            s.wymagaj(QStringLiteral("Bsslow"), SciezkaNagraniaSlowa(w->Pole7), p.miejsce,
                      p.wierszKlucza.value(id), "recording");
        }
}

void slowka(Sprawdzanie &s, const Cwiczenie &, const QStringList &ids)
{
    // The list shows a word without its recording without its loudspeaker.
    Plik &p = s.plik(u"slowka.txt");
    for (const QString &id : ids)
        if (const _Slowka *w = rekord(Tresc().Slowka, id, &_Slowka::Pole1);
            w && !w->Pole7.isEmpty())
            s.wymagaj(QStringLiteral("Bsslow"), SciezkaNagraniaSlowa(w->Pole7), p.miejsce,
                      p.wierszKlucza.value(id), "recording", true);
}

void wisielec(Sprawdzanie &s, const Cwiczenie &c, const QStringList &ids)
{
    const SlowaWisielca slowa = SlowaDoGry(ids, Tresc().Slowka.lista());
    if (!slowa.pominiete.isEmpty())
        s.blad(c, QStringLiteral("words without a record in slowka.txt or longer than %1 letters "
                                 "are left out: %2")
                      .arg(MaksLiterWisielca)
                      .arg(slowa.pominiete.join(QStringLiteral(", "))));
}

void krzyzowka(Sprawdzanie &s, const Cwiczenie &c, const QStringList &)
{
    const ElementyKrzyzowki elementy = CzytajElementy(c.elementy);
    if (elementy.zaDuzo)
        s.blad(c, QStringLiteral("the crossword has %1 rows; the program ends at a longer list")
                      .arg(MaksSlowKrzyzowki));
    const Krzyzowka k = UlozKrzyzowke(elementy.wpisy, Tresc().Krzyzowki.lista());
    if (!k.pominiete.isEmpty())
        s.blad(c, QStringLiteral("words without a record in cw/kurs.krz, longer than %1 "
                                 "letters or with a key outside the word are left out: %2")
                      .arg(MaksLiterKrzyzowki)
                      .arg(k.pominiete.join(QStringLiteral(", "))));
}

void memory(Sprawdzanie &s, const Cwiczenie &c, const QStringList &ids)
{
    if (ids.size() % PolaPary != 0)
        s.blad(c, QStringLiteral("a pair is %1 fields; the list has %2")
                      .arg(PolaPary)
                      .arg(ids.size()));
}

void prezentacje(Sprawdzanie &s, const Cwiczenie &c, const QStringList &ids)
{
    s.wymagaj(QStringLiteral("gfx\\prezentacje"), PoleTekst(1, c.teksty),
              s.plik(u"cw\\kurs.kor").miejsce, c.wiersz + 2, "picture");
    Plik &p = s.plik(u"cw\\kurs.pre");
    for (const QString &id : ids)
        if (const _Prezentacje *w = rekord(Tresc().Prezentacje, id, &_Prezentacje::Pole1)) {
            s.wymagaj(QStringLiteral("Bsslow"), SciezkaNagraniaSlowa(w->Pole3), p.miejsce,
                      p.wierszKlucza.value(id), "recording");
        }
}

void rozumienie(Sprawdzanie &s, const Cwiczenie &, const QStringList &ids)
{
    Plik &p = s.plik(u"cw\\kurs.roz");
    for (const QString &id : ids) {
        const _Rozumienia *z = rekord(Tresc().Rozumienia, id, &_Rozumienia::Pole1);
        if (!z)
            continue;
        const int nr = p.wierszKlucza.value(id);
        s.wymagaj(QStringLiteral("rozumienia_wav"), z->Pole2 + u".wav", p.miejsce, nr,
                  "recording");
        for (int n = 0; n < 3; ++n)
            s.wymagaj(QStringLiteral("Rozumienia_gfx"), z->Odpowiedzi[n] + u".bmp", p.miejsce, nr,
                      "picture");
    }
}

void zdania(Sprawdzanie &s, const Cwiczenie &, const QStringList &ids)
{
    Plik &p = s.plik(u"cw\\kurs.zd1");
    for (const _ZdaniaWp &z : ZdaniaCwiczenia(ids, Tresc().Zdania.lista())) {
        const int nr = p.wierszKlucza.value(z.id);
        s.wymagaj(QStringLiteral("Zdania_wav"), z.nagranie + u".wav", p.miejsce, nr, "recording");
    }
}

void zdaniaPyt(Sprawdzanie &s, const Cwiczenie &c, const QStringList &ids)
{
    const int kod = c.id.mid(4, 2).toInt();
    const int opcje = LiczbaOpcji(TrybTypu(kod), int(ids.size()));
    if (opcje < 3)
        s.r.ostrzezenie(s.plik(u"cw\\kurs.kor").miejsce, c.wierszElementow(),
                        QStringLiteral("exercise %1: with %2 each question offers %3")
                            .arg(c.id, policz(ids.size(), "item", "items"),
                                 policz(opcje, "option", "options")));
    Plik &p = s.plik(u"cw\\kurs.zd2");
    const bool repliki = c.id.mid(4, 2) == u"36";
    for (const QString &id : ids) {
        const _ZdaniaNowe *z = rekord(Tresc().ZdaniaNowe, id, &_ZdaniaNowe::Pole1);
        if (!z)
            continue;
        const int nr = p.wierszKlucza.value(id);
        QStringList nagrania{z->Pole2};
        if (repliki)
            nagrania.append(z->Pole7);
        for (const QString &n : nagrania)
            s.wymagaj(QStringLiteral("on_cd\\ZdaniaNew_wav"), n + u".wav", p.miejsce, nr,
                      "recording");
    }
}

void zdaniaNagrywanie(Sprawdzanie &s, const Cwiczenie &, const QStringList &ids)
{
    Plik &p = s.plik(u"cw\\kurs.zdn");
    for (const QString &id : ids)
        if (const _ZdaniaNagrywanie *z = rekord(Tresc().ZdaniaNagrywanie, id,
                                                &_ZdaniaNagrywanie::Id)) {
            s.wymagaj(QStringLiteral("on_cd\\sample"), z->Pole1 + u".wav", p.miejsce,
                      p.wierszKlucza.value(id), "recording");
        }
}

void gramatyka(Sprawdzanie &s, const Cwiczenie &c, const QStringList &)
{
    // The page's name is the content's; its folder and ending are the program's.
    const QString strona = StronaPodrecznika(PoleTekst(1, c.teksty));
    const qsizetype ukosnik = strona.indexOf(u'\\');
    s.wymagaj(strona.left(ukosnik), strona.mid(ukosnik + 1), s.plik(u"cw\\kurs.kor").miejsce,
              c.wiersz + 2, "handbook page");
}

void wpisTab(Sprawdzanie &s, const Cwiczenie &c, const QStringList &ids)
{
    BrakiTabeli braki;
    auto tekst = [](const QString &id) {
        const _TWpisTab *w = rekord(Tresc().WpisTab, id, &_TWpisTab::Id);
        return w ? w->Tresc : QString();
    };
    ZbudujTabele(ids, PoleLiczba(2, c.liczby), PoleLiczba(3, c.liczby), tekst, &braki);
    QStringList co;
    if (braki.kolumny)
        co << QStringLiteral("%1 columns over %2").arg(braki.kolumny).arg(MaksKolumnTabeli);
    if (braki.wiersze)
        co << QStringLiteral("%1 rows over %2").arg(braki.wiersze).arg(MaksWierszyTabeli);
    if (braki.rekordy)
        co << QStringLiteral("%1 items over the header and the rows").arg(braki.rekordy);
    if (braki.odpowiedzi)
        co << QStringLiteral("%1 answers over %2 in a cell")
                  .arg(braki.odpowiedzi)
                  .arg(MaksOdpowiedziKomorki);
    if (!co.isEmpty())
        s.blad(c, QStringLiteral("the table does not fit the screen; left out: ") +
                      co.join(QStringLiteral(", ")));
}

// A gap text of a block file, as its screen reads it.
void tekstZLukami(Sprawdzanie &s, const Cwiczenie &c, const char16_t *nazwa,
                  const ZapisLuk &zapis, int maksWierszy, bool dyktando)
{
    QStringList wiersze = CzytajBlok(QString::fromUtf16(nazwa), c.elementy);
    Plik &p = s.plik(nazwa);
    const int naglowek = p.wierszBloku.value(platform::toInt(QStringView(c.elementy).chopped(1)).value_or(-1));
    QStringList braki;
    if (wiersze.size() > maksWierszy) {
        braki << QStringLiteral("%1 lines over %2").arg(wiersze.size() - maksWierszy).arg(maksWierszy);
        wiersze.resize(maksWierszy);
    }
    for (QString &w : wiersze)
        w = w.trimmed();
    TokenyLuk tekst = TokenyZWierszy(wiersze, zapis);
    if (tekst.pominieteTokeny > 0)
        braki << QStringLiteral("%1 words over %2").arg(tekst.pominieteTokeny).arg(zapis.pojemnosc);
    if (tekst.pominieteOdpowiedzi > 0)
        braki << QStringLiteral("%1 answers over %2 in one gap")
                     .arg(tekst.pominieteOdpowiedzi)
                     .arg(zapis.maksOdpowiedzi);
    if (dyktando) {
        for (const TokenLuki &t : tekst.tokeny)
            if (!t.luka)
                if (const std::optional<_HS_Glosniki> g = GlosnikZTokenu(t.tekst)) {
                    s.wymagaj(QStringLiteral("on_cd\\Sample"), g->nagranie + u".wav",
                              p.miejsce, naglowek, "recording");
                }
        if (const int pominiete = PrzytnijGlosniki(tekst.tokeny); pominiete > 0)
            braki << QStringLiteral("%1 loudspeakers over %2").arg(pominiete).arg(MaksGlosnikow);
    }
    if (!braki.isEmpty())
        s.r.blad(p.miejsce, naglowek,
                 QStringLiteral("block %1 (exercise %2) does not fit the screen; left out: %3")
                     .arg(QStringView(c.elementy).chopped(1))
                     .arg(c.id, braki.join(QStringLiteral(", "))));
}

void wpis(Sprawdzanie &s, const Cwiczenie &c, const QStringList &)
{
    tekstZLukami(s, c, u"cw\\kurs.wyb", ZapisWpisu(), MaksWierszyWpisu, false);
}

void wpisywanie1(Sprawdzanie &s, const Cwiczenie &c, const QStringList &)
{
    tekstZLukami(s, c, u"cw\\kurs.rwp", ZapisDyktanda(), MaksWierszyWpisu, true);
}

void tekstOpis(Sprawdzanie &s, const Cwiczenie &c, const QStringList &)
{
    const SlowaOpisu slowa = SlowaZBloku(CzytajBlok(QStringLiteral("cw\\kurs.fre"), c.elementy));
    if (slowa.pominiete > 0)
        s.blad(c, QStringLiteral("the description has more than %1 words; %2 are left out")
                      .arg(MaksSlowOpisu)
                      .arg(slowa.pominiete));
}

void bezDodatkow(Sprawdzanie &, const Cwiczenie &, const QStringList &) {}

const QList<Silnik> &silniki()
{
    static const QList<Silnik> tablica{
        {{1, 2, 3, 4}, TPrezentacje_Form::Ramka, Zrodlo::Pre, prezentacje},
        {{6, 50}, TCW_WpisForm::Ramka, Zrodlo::Wyb, wpis},
        {{10}, TOdkrywanieForm::Ramka, Zrodlo::Slowka, odkrywanie},
        {{11}, TRozumienieForm::Ramka, Zrodlo::Roz, rozumienie},
        {{12, 13}, TZdaniaForm::Ramka, Zrodlo::Zd1, zdania},
        {{14}, TCw3Form::Ramka, Zrodlo::Krz, krzyzowka},
        {{15}, TC_MC_Form::Ramka, Zrodlo::Rmc, mc},
        {{16}, TC_TF_Form::Ramka, Zrodlo::Rtf, tf},
        {{17}, TCW_Wpisywanie1Form::Ramka, Zrodlo::Rwp, wpisywanie1},
        {{18}, TC_DefForm::Ramka, Zrodlo::Rdf, bezDodatkow},
        {{19}, TC_DDForm::Ramka, Zrodlo::Rdd, dd},
        {{20, 21, 22, 23, 24}, TDialogi_Form::Ramka, Zrodlo::Dia, dialogi},
        {{27}, TUstawianieForm::Ramka, Zrodlo::Ust, ustawianie},
        {{28, 29}, TGramatyka_Form::Ramka, Zrodlo::Brak, gramatyka},
        {{30}, TSlowkaForm::Ramka, Zrodlo::Slowka, slowka},
        {{31}, TWisielecForm::Ramka, Zrodlo::Slowka, wisielec},
        {{35, 36}, TZdaniaPytForm::Ramka, Zrodlo::Zd2, zdaniaPyt},
        {{38}, TMemoryForm::Ramka, Zrodlo::Pola, memory},
        {{40, 41}, TDialDymkiForm::Ramka, Zrodlo::Dia, nagraniaDialogu},
        {{42}, TDialogiOdpowiedziForm::Ramka, Zrodlo::Dia, dialogiOdp},
        {{47}, TCW_WpisTabForm::Ramka, Zrodlo::Wpt, wpisTab},
        {{48}, TTekstOpisForm::Ramka, Zrodlo::Fre, tekstOpis},
        {{49}, TDialogiDD_Form::Ramka, Zrodlo::Add, bezDodatkow},
        {{51}, TBadyForm::Ramka, Zrodlo::Bad, bady},
        {{52}, TPytOdpForm::Ramka, Zrodlo::Pod, bezDodatkow},
        {{53}, TZdaniaNagrywanieForm::Ramka, Zrodlo::Zdn, zdaniaNagrywanie},
    };
    return tablica;
}

const Silnik *silnikTypu(int kod)
{
    for (const Silnik &s : silniki())
        if (s.kody.contains(kod))
            return &s;
    return nullptr;
}

// A side text or a transcript of cw\Dane and the recordings its loudspeakers play.
void Sprawdzanie::sprawdzTekstZNagraniami(const QString &nazwa, const Cwiczenie &c, const char *co)
{
    static const QRegularExpression spot(QStringLiteral("<HS_WAV_\"([^\"]+)\">"),
                                         QRegularExpression::CaseInsensitiveOption);
    const QString kor = plik(u"cw\\kurs.kor").miejsce;
    const std::optional<QString> znaleziony =
        znajdz(QStringLiteral("cw\\Dane"), nazwa, kor, c.wiersz + 2);
    if (!znaleziony) {
        r.blad(kor, c.wiersz + 2,
               QStringLiteral("exercise %1: no %2 \"cw/Dane/%3\"")
                   .arg(c.id, QLatin1String(co), zUkosnikami(nazwa)));
        return;
    }
    // A text several exercises share is read once.
    if (m_teksty.contains(*znaleziony))
        return;
    m_teksty.insert(*znaleziony);
    const std::optional<QByteArray> bajty = sprawdzanie::CzytajBajty(r, *znaleziony);
    if (!bajty)
        return;
    r.przeczytany(*znaleziony);
    sprawdzanie::SprawdzKodowanie(r, *znaleziony, *bajty, platform::CodePage::Windows1250);
    const QStringList wiersze =
        platform::splitLines(platform::decode(platform::withoutByteOrderMark(*bajty)));
    for (qsizetype i = 0; i < wiersze.size(); ++i)
        for (const auto &m : spot.globalMatch(wiersze[i]))
            wymagaj(QStringLiteral("on_cd\\Sample"), m.captured(1), *znaleziony, int(i + 1),
                    "recording");
}

void Sprawdzanie::sprawdzCwiczenie(const Cwiczenie &c, QSet<QString> &skatalogowane)
{
    const QString kor = plik(u"cw\\kurs.kor").miejsce;
    if (skatalogowane.contains(c.id)) {
        r.ostrzezenie(kor, c.wiersz,
                      QStringLiteral("exercise %1 is catalogued again; the program opens the "
                                     "first record")
                          .arg(c.id));
        return;
    }
    skatalogowane.insert(c.id);
    const std::optional<int> kod =
        c.id.size() >= 6 ? platform::toInt(QStringView(c.id).sliced(4, 2)) : std::nullopt;
    if (!kod || !c.id.at(4).isDigit() || !c.id.at(5).isDigit()) {
        r.blad(kor, c.wiersz,
               QStringLiteral("exercise %1: characters 5 and 6 of an id are its two-digit type "
                              "code")
                   .arg(c.id));
        return;
    }
    const Silnik *silnik = silnikTypu(*kod);
    if (!silnik) {
        r.blad(kor, c.wiersz,
               QStringLiteral("exercise %1: type code %2 has no exercise screen; the program "
                              "opens nothing")
                   .arg(c.id, c.id.mid(4, 2)));
        return;
    }
    const WartosciRamki &ramka = silnik->ramka();

    const int numer = PoleLiczba(1, c.liczby);
    if (!plik(u"cw\\kurs.pol").wierszKlucza.contains(QString::number(numer)))
        r.blad(kor, c.wiersz + 1,
               QStringLiteral("exercise %1: instruction %2 is not in cw/kurs.pol; the screen "
                              "shows \"Nie znalazlem polecenia\"")
                   .arg(c.id)
                   .arg(numer));
    if (PoleTekst(7, c.teksty).isEmpty())
        r.ostrzezenie(kor, c.wiersz + 2,
                      QStringLiteral("exercise %1 has no title (text field 7); the lists show "
                                     "an empty row")
                          .arg(c.id));
    if (!ramka.rozszerzenieObrazka.isEmpty()) {
        const QString obraz = c.id.left(4) + ramka.rozszerzenieObrazka;
        if (!znajdz(QStringLiteral("on_cd\\gfx\\cwiczenia"), obraz, kor, c.wiersz))
            r.ostrzezenie(kor, c.wiersz,
                          QStringLiteral("exercise %1: no picture \"on_cd/gfx/cwiczenia/%2\"; the screen shows "
                                         "its plain background")
                              .arg(c.id, zUkosnikami(obraz)));
    }
    if (const int tryb = PoleLiczba(6, c.liczby); tryb >= 1 && tryb <= 3) {
        wymagaj(QStringLiteral("on_cd\\sample"), PoleTekst(1, c.teksty), kor, c.wiersz + 2,
                "recording or film");
    }
    if (ramka.panelBoczny)
        if (const QString boczny = PoleTekst(4, c.teksty); !boczny.isEmpty())
            sprawdzTekstZNagraniami(boczny, c, "side text");
    if (ramka.przyciskListening)
        if (const QString listening = PoleTekst(8, c.teksty); !listening.isEmpty())
            sprawdzTekstZNagraniami(listening, c, "transcript");

    const QStringList ids = PodzielElementy(c.elementy);
    if (ids.size() > ramka.pojemnosc && silnik->zrodlo != Zrodlo::Brak && !zBloku(silnik->zrodlo))
        blad(c, ramka.pojemnoscSprawdzana
                    ? QStringLiteral("%1 items; the screen holds %2 and says \"%3\"")
                          .arg(ids.size())
                          .arg(ramka.pojemnosc)
                          .arg(ramka.komunikatPojemnosci)
                    : QStringLiteral("%1 items; the screen holds %2, the rest are left out")
                          .arg(ids.size())
                          .arg(ramka.pojemnosc));

    if (zBloku(silnik->zrodlo)) {
        Plik &p = plik(nazwaZrodla(silnik->zrodlo));
        const std::optional<int> blok = platform::toInt(QStringView(c.elementy).chopped(
            c.elementy.isEmpty() ? 0 : 1));
        if (!blok)
            blad(c, QStringLiteral("the item line names its block by number, as in \"12=\""));
        else if (!p.jest)
            blad(c, QStringLiteral("block %1 is to be in %2, which is missing")
                        .arg(*blok)
                        .arg(p.miejsce));
        else if (!p.wierszBloku.contains(*blok))
            blad(c, QStringLiteral("no block %1 in %2").arg(*blok).arg(p.miejsce));
        else
            silnik->sprawdz(*this, c, ids);
        return;
    }
    if (silnik->zrodlo != Zrodlo::Brak && silnik->zrodlo != Zrodlo::Pola) {
        const Plik &p = plik(nazwaZrodla(silnik->zrodlo));
        for (const QString &id : ids) {
            if (silnik->zrodlo == Zrodlo::Krz && id.startsWith(u"999999"))
                continue;  // the crossword's empty row
            if (!p.wierszKlucza.contains(id))
                blad(c, QStringLiteral("item \"%1\" is not in %2%3")
                            .arg(id, p.miejsce,
                                 p.jest ? QString() : QStringLiteral(" (the file is missing)")));
        }
    }
    silnik->sprawdz(*this, c, ids);
}

void Sprawdzanie::sprawdzCwiczenia()
{
    QSet<QString> skatalogowane;
    for (const Cwiczenie &c : m_cwiczenia)
        sprawdzCwiczenie(c, skatalogowane);

    // Every row of a section opens a catalogued exercise.
    Plik &uni = plik(u"cw\\kurs.uni");
    QString tytul;
    bool wDziale = false;
    for (qsizetype i = 0; i < uni.wiersze.size(); ++i) {
        const QString &w = uni.wiersze[i];
        if (platform::trimmed(w) == u"***") {
            wDziale = true;
            tytul = i + 1 < uni.wiersze.size() ? platform::trimmed(uni.wiersze[i + 1]) : QString();
            ++i;
            continue;
        }
        const qsizetype rowna = w.indexOf(u'=');
        if (!wDziale || rowna < 0)
            continue;
        const QString id = platform::trimmed(QStringView(w).first(rowna));
        if (!skatalogowane.contains(id))
            r.blad(uni.miejsce, int(i + 1),
                   QStringLiteral("section \"%1\": exercise \"%2\" has no record in cw/kurs.kor")
                       .arg(tytul, id));
    }
}

// The pictures, pages and films the menus and the exercise screens show whatever the course
// holds.
void Sprawdzanie::sprawdzPlikiEkranow()
{
    // The names are the program's own, so their letter case is not the author's to mend.
    auto wymagany = [this](const QString &nazwa, const char *kto) {
        const qsizetype ukosnik = nazwa.lastIndexOf(u'\\');
        if (!znajdz(nazwa.left(std::max<qsizetype>(ukosnik, 0)), nazwa.mid(ukosnik + 1),
                    zUkosnikami(nazwa), 0))
            r.blad(zUkosnikami(nazwa), 0,
                   QStringLiteral("the file is missing; %1").arg(QLatin1String(kto)));
    };
    for (const char16_t *obraz :
         {pliki_menu::tloStartu, pliki_menu::tloOrl, pliki_menu::tloUmb, pliki_menu::umbInfo,
          pliki_menu::dzwiekWlaczony, pliki_menu::dzwiekWylaczony, pliki_menu::dzwiekPodswietlony,
          pliki_menu::cwiczenie, pliki_menu::cwiczenieZrobione, pliki_menu::listaGora,
          pliki_menu::listaDol, pliki_informacji::info, pliki_informacji::timer})
        wymagany(QString::fromUtf16(obraz), "the menus show it");
    for (const char16_t *obraz : {pliki_mediow::ramkaFilmu, pliki_mediow::ramkaNagrania,
                                  pliki_mediow::dymki[0], pliki_mediow::dymki[1],
                                  pliki_mediow::dymki[2], pliki_mediow::tloTlumaczenia})
        wymagany(QString::fromUtf16(obraz), "the film and recording windows show it");
    for (int n = 1; n <= pliki_mediow::ileFilmow; ++n)
        wymagany(QStringLiteral("video\\%1.mpg").arg(n), "the film menu plays it");
    wymagany(QStringLiteral("Gfx\\tla\\about.bmp"), "the start screen's information shows it");
    wymagany(QStringLiteral("htm\\about.html"), "the start screen's information shows it");
    wymagany(QStringLiteral("htm\\orl.css"), "the pages and printouts are styled by it");
    for (int dzial : {1, 2, 3, 4, 5, 11, 12, 13, 14, 15}) {
        const QString poziom = dzial <= 5 ? QStringLiteral("orl") : QStringLiteral("umb");
        wymagany(u"Gfx\\tla\\about_" + poziom + u'_' + SlowoCzesci(dzial) + u".bmp",
                 "the paper's information shows it");
        wymagany(u"htm\\" + poziom + SlowoCzesci(dzial) + u".html",
                 "the paper's information shows it");
    }
    for (const char16_t *obraz : {pliki_ramki::oknoListening, pliki_ramki::zaznaczony,
                                  pliki_ramki::niezaznaczony, pliki_ramki::wykrzyknik})
        wymagany(QString::fromUtf16(obraz), "the exercise screens show it");
    // The engines' own pictures, for the engines the course uses.
    QSet<const Silnik *> uzyte;
    for (const Cwiczenie &c : m_cwiczenia)
        if (const Silnik *silnik = silnikTypu(c.id.mid(4, 2).toInt()))
            uzyte.insert(silnik);
    QSet<QString> tla;
    for (const Silnik *silnik : uzyte)
        tla.insert(silnik->ramka().domyslneTlo);
    for (const QString &tlo : tla)
        wymagany(tlo, "an exercise screen without its own picture shows it");
    const Silnik *dymki = silnikTypu(40);
    if (!uzyte.contains(dymki))
        return;
    for (const char *dymek : {"1", "2", "1_big", "2_big"})
        wymagany(QStringLiteral("Gfx\\tla\\chmurka_%1.bmp").arg(QLatin1String(dymek)),
                 "the bubble dialogues show it");
    // The speakers of a section that holds a bubble dialogue.
    const TresciKursu &t = Tresc();
    for (int dzial = 1; dzial <= t.Units.count(); ++dzial)
        for (int e = 1; e <= t.Units[dzial].Liczba; ++e)
            if (silnikTypu(t.Units[dzial].Pozycje[e].mid(4, 2).toInt()) == dymki) {
                const UstaDzialu usta = UstaDoDzialu(dzial);
                wymagany(usta.lewe, "the bubble dialogues of a section show it");
                wymagany(usta.prawe, "the bubble dialogues of a section show it");
                break;
            }
}

void Sprawdzanie::uruchom()
{
    const QString poprzedni = QDir::currentPath();
    if (!QDir::setCurrent(r.sciezka())) {
        r.blad(QString(), 0, QStringLiteral("the folder cannot be entered"));
        return;
    }
    // The program's own start-up reads the configuration and the twenty content files; what it
    // would say is found again below, with its place.
    QStringList powiedziane;
    const platform::MessageHandler przedtem =
        platform::setMessageHandler([&powiedziane](const platform::Message &m) {
            powiedziane.append(m.text);
            return platform::Answer::Ok;
        });
    WczytajKonfiguracje();
    if (Ustawienia().ZakonczProgram)
        r.blad(QStringLiteral("orl.ini"), 0,
               QStringLiteral("the file is missing; the program says \"Brak plikow programu!\" "
                              "and ends"));
    WczytajTresciKursu();
    czytajPliki();
    sprawdzCwiczenia();
    sprawdzPlikiEkranow();
    platform::setMessageHandler(przedtem);
    QDir::setCurrent(poprzedni);
}

}  // namespace

void SprawdzKurs(Raport &raport)
{
    Sprawdzanie(raport).uruchom();
}
