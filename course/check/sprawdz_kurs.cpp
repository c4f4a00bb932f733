/*
 * Checks a course folder and reports each finding with its file and line. The program's own
 * loaders run first, with their messages caught; then the content files are read again, line by
 * line, into indexes of keys and blocks and a list of catalogue records. Those indexes are what
 * the exercises are compared with afterwards, each by the rules of the engine its type code
 * selects, so the reading has to come first. Last come the pictures, pages and films that the
 * screens show by themselves. Paths are relative to the course folder, which is the current
 * directory during the run.
 */
#include "course/check/sprawdz_kurs.h"

#include "course/core/konfiguracja.h"
#include "course/core/tresc.h"
#include "course/exercises/frame/uklad_ramki.h"
#include "course/exercises/opis_silnika.h"
#include "course/markup/narzedzia.h"
#include "course/menus/uklad_informacji.h"
#include "course/menus/uklad_mediow.h"
#include "course/widgets/uklad_menu.h"

#include "common/platform/codepage.h"
#include "common/platform/messages.h"
#include "common/platform/text.h"
#include "common/platform/textfile.h"

#include <QDir>
#include <QHash>
#include <QRegularExpression>
#include <QSet>

using sprawdzanie::Raport;
using sprawdzanie_silnika::policz;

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

// One row drives both the search for a file and the checks of its lines. A capacity of 0 occurs
// only with Bloki, which sprawdzWiersze leaves before it compares capacities.
struct OpisPliku {
    const char16_t *nazwa;  // as the program names it
    Rodzaj rodzaj;
    bool wymagany;        // the program reports it missing at start-up
    int pojemnosc;        // records the program's table holds (0: no table, read at launch)
    int pola;             // closed fields a line needs (of an item's text in item files)
    QList<int> liczbowe;  // fields that hold whole numbers
};

// The records the program's table of that file holds.
template <typename Tabela> constexpr int pojemnosc(Tabela TresciKursu::*)
{
    // Only the type of the table is used: the member pointer has no name and is not followed. The
    // limits therefore need no loaded course and follow the declarations in TresciKursu.
    return Tabela::capacity();
}

const QList<OpisPliku> &pliki()
{
    using T = TresciKursu;
    // For example, the row of cw\kurs.pre asks for 11 closed fields on a line and whole numbers in
    // fields 6 to 11. The order of the rows is the order in which the files are read and reported.
    static const QList<OpisPliku> opisy{
        {u"cw\\kurs.uni", Rodzaj::Dzialy, true, pojemnosc(&T::Units), 0, {}},
        {u"cw\\kurs.kor", Rodzaj::Katalog, true, pojemnosc(&T::Cwiczenia), 0, {}},
        {u"slowka.txt", Rodzaj::Pola, false, pojemnosc(&T::Slowka), 7, {}},
        {u"cw\\kurs.pre", Rodzaj::Pola, true, pojemnosc(&T::Prezentacje), 11, {6, 7, 8, 9, 10, 11}},
        {u"cw\\kurs.roz", Rodzaj::Pola, true, pojemnosc(&T::Rozumienia), 7, {}},
        {u"cw\\kurs.dia", Rodzaj::Pola, true, pojemnosc(&T::Dialogi), 7, {3, 7}},
        {u"cw\\kurs.zd1", Rodzaj::Pola, true, pojemnosc(&T::Zdania), 4, {}},
        {u"cw\\kurs.zd2", Rodzaj::Pola, true, pojemnosc(&T::ZdaniaNowe), 7, {}},
        {u"cw\\kurs.krz", Rodzaj::Pola, false, pojemnosc(&T::Krzyzowki), 4, {2}},
        {u"cw\\kurs.rmc", Rodzaj::Pozycje, true, pojemnosc(&T::MCRozum), 0, {}},
        {u"cw\\kurs.rtf", Rodzaj::Pozycje, true, pojemnosc(&T::TFRozum), 1, {}},
        {u"cw\\kurs.rdf", Rodzaj::Pozycje, true, pojemnosc(&T::DefRozum), 2, {}},
        {u"cw\\kurs.rdd", Rodzaj::Pozycje, true, pojemnosc(&T::DDRozum), 2, {2}},
        {u"cw\\kurs.wpt", Rodzaj::Pozycje, true, pojemnosc(&T::WpisTab), 0, {}},
        {u"cw\\kurs.ust", Rodzaj::Pozycje, true, pojemnosc(&T::Ustawiania), 2, {2}},
        {u"cw\\kurs.add", Rodzaj::Pola, true, pojemnosc(&T::Akapity), 2, {}},
        {u"cw\\kurs.bad", Rodzaj::Pozycje, true, pojemnosc(&T::Bady), 3, {3}},
        {u"cw\\kurs.pod", Rodzaj::Pozycje, true, pojemnosc(&T::PytOdp), 3, {}},
        {u"cw\\kurs.zdn", Rodzaj::Pozycje, true, pojemnosc(&T::ZdaniaNagrywanie), 2, {}},
        {u"cw\\kurs.pol", Rodzaj::Polecenia, true, pojemnosc(&T::Polecenia), 3, {1}},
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

using Plik = PlikTresci;
using Cwiczenie = CwiczenieKatalogu;

// Holds the state of one run and is also the context handed to the engines' own checks, which look
// up files and report through the overridden methods. The report is held by reference and must
// outlive the object.
class Sprawdzanie final : public KontekstSprawdzania {
public:
    explicit Sprawdzanie(Raport &raport) : r(raport) {}
    void uruchom();

    Raport &r;
    QHash<QString, Plik> m_pliki;  // by the program's name
    QList<Cwiczenie> m_cwiczenia;
    QSet<QString> m_teksty;  // side texts and transcripts already read

    // A name not held yet gets an empty entry, in which no key or block is found. Such an
    // insertion can move the other entries of the hash, so a reference from here must not be kept
    // across a call with a new name.
    Plik &plik(const char16_t *nazwa) override { return m_pliki[QString::fromUtf16(nazwa)]; }
    using KontekstSprawdzania::blad;
    // The using declaration above keeps the base class's other blad overloads in sight, such as
    // the one taking an exercise; this override would hide them otherwise.
    void blad(const QString &plik, int wiersz, const QString &tekst) override
    {
        r.blad(plik, wiersz, tekst);
    }
    void ostrzezenie(const QString &plik, int wiersz, const QString &tekst) override
    {
        r.ostrzezenie(plik, wiersz, tekst);
    }
    // A file the program itself names: its letter case is not the author's to mend.
    void wymagajPliku(const QString &nazwa, const char *kto) override
    {
        // "htm\about.html" splits into the folder "htm" and the name "about.html". A name without
        // a backslash gives -1: the folder is then empty and mid(0) takes the whole name.
        const qsizetype ukosnik = nazwa.lastIndexOf(u'\\');
        if (!znajdz(nazwa.left(std::max<qsizetype>(ukosnik, 0)), nazwa.mid(ukosnik + 1),
                    zUkosnikami(nazwa), 0))
            r.blad(zUkosnikami(nazwa), 0,
                   QStringLiteral("the file is missing; %1").arg(QLatin1String(kto)));
    }
    // A file the installation names: its name for the findings when it exists.
    std::optional<QString> znajdz(const QString &folder, const QString &nazwa, const QString &gdzie,
                                  int wiersz)
    {
        return sprawdzanie::ZnajdzPlik(r, folder, nazwa, gdzie, wiersz);
    }
    // A file the installation names, in a folder the program chooses (below the program folder;
    // "on_cd\\..." below the media root) under a name the content gives; reported missing at
    // the place that names it. Letter case is compared only in the content's part.
    bool wymagaj(const QString &folder, const QString &nazwa, const QString &gdzie, int wiersz,
                 const char *co, bool tylkoOstrzezenie = false) override
    {
        if (znajdz(folder, nazwa, gdzie, wiersz))
            return true;
        // Folder and name are joined for the message only, with forward slashes. The flag changes
        // how serious the finding is, not the result: false comes back in both cases.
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
    // Every row gets its entry in m_pliki, even when the file is not found, so later checks can
    // ask for it without a special case.
    for (const OpisPliku &opis : pliki()) {
        const QString nazwa = QString::fromUtf16(opis.nazwa);
        Plik &p = m_pliki[nazwa];
        // Findings need a place even for a file that does not exist, so the program's own name
        // stands here until the name found on the disk replaces it.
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
        // An unreadable file leaves jest unset, just like an absent one, so the exercises that
        // need it are reported as well.
        if (!bajty) {
            r.blad(p.miejsce, 0, QStringLiteral("the file cannot be read"));
            continue;
        }
        r.przeczytany(p.miejsce);
        p.jest = true;
        // The encoding is checked on the raw bytes, since after the mark is removed and the text
        // decoded there is nothing left to judge.
        sprawdzanie::SprawdzKodowanie(r, p.miejsce, *bajty, platform::CodePage::Windows1250);
        // The program leaves a byte order mark out (reported above), and so do its lines here.
        p.wiersze = platform::splitLines(platform::decode(platform::withoutByteOrderMark(*bajty)));
        sprawdzWiersze(opis, p);
    }
}

// The "="-closed fields of a text; a field never closed does not exist.
QStringList pola(QStringView tekst)
{
    // "a=b=c" gives "a" and "b", as the "c" is not closed; "==" gives two empty fields, and a text
    // without "=" gives an empty list.
    QStringList wynik;
    qsizetype poczatek = 0;
    for (qsizetype rowna = tekst.indexOf(u'='); rowna >= 0; rowna = tekst.indexOf(u'=', poczatek)) {
        wynik.append(tekst.sliced(poczatek, rowna - poczatek).toString());
        poczatek = rowna + 1;
    }
    return wynik;
}

void Sprawdzanie::sprawdzWiersze(const OpisPliku &opis, Plik &p)
{
    // Sections, the catalogue and block files have passes of their own. The other three kinds
    // share the loop below, which checks each filled line and notes in wierszKlucza where its key
    // stands.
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
            // The number is turned back into text and compared with the whole line. "***12" gives
            // 12 and matches; "***012" or a header with a trailing space cannot match and is
            // reported. Such a header is not indexed, so an exercise asking for that block is
            // reported too.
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
            // Counts the filled lines from this one to the end, this one included. The finding
            // comes once and the loop ends, so keys beyond the limit are not indexed and exercises
            // using them are reported as lacking their items.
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
            // Five characters of id and one separator are the least that can be cut apart below; a
            // line of exactly six leaves an empty text. A shorter line is not indexed.
            if (w.size() < 6) {
                r.blad(p.miejsce, nr,
                       QStringLiteral("an item line is a 5-character id, one separator and the "
                                      "item's text"));
                continue;
            }
            // In "ab123 one=two=" the key is "ab123", character 6 is the blank, and the fields are
            // "one" and "two". The id is not trimmed, so blanks within its five characters belong
            // to the key.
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
        // In the other files the first closed field is the key; a line that closes no field gets
        // the empty key.
        if (opis.rodzaj != Rodzaj::Pozycje)
            klucz = f.isEmpty() ? QString() : platform::trimmed(f.first());
        // The line is still indexed after this finding, so one bad line does not also make every
        // exercise that uses it report a missing item.
        if (f.size() < opis.pola) {
            r.blad(p.miejsce, nr,
                   kogo + QStringLiteral("%1 of the %2 fields a line needs (each field ends "
                                         "with \"=\")")
                              .arg(f.size())
                              .arg(opis.pola));
        }
        // Fields are numbered from 1, so n = 2 looks at f[1]. A field the line does not have is
        // passed over, since the count above has already reported it.
        for (int n : opis.liczbowe)
            if (n <= f.size() && !platform::toInt(platform::trimmed(f[n - 1])))
                r.blad(p.miejsce, nr,
                       kogo + QStringLiteral("field %1 (\"%2\") is not a whole number")
                                  .arg(n)
                                  .arg(f[n - 1]));
        // Instructions are indexed by the number itself, written without leading zeros, which is
        // how sprawdzCwiczenie looks them up. Lines without a usable number have been reported by
        // the checks above, so they are passed over silently.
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
    // The limits come from the capacities of the program's own tables, so they need no separate
    // upkeep here.
    const int maksDzialow = Tresc().Units.capacity();
    const int maksPozycji = _1Unit().Pozycje.capacity();
    int dzialy = 0, pozycje = 0;
    QString tytul;
    for (qsizetype i = 0; i < p.wiersze.size(); ++i) {
        const QString &w = p.wiersze[i];
        const int nr = int(i + 1);
        if (platform::trimmed(w) == u"***") {
            // Comparing with exactly one more than the limit reports the overflow once: with room
            // for 10 sections the eleventh gives a finding and the twelfth does not.
            if (++dzialy == maksDzialow + 1)
                r.blad(p.miejsce, nr,
                       QStringLiteral("the program holds %1 sections; this one and those after "
                                      "it are left out")
                           .arg(maksDzialow));
            pozycje = 0;
            // The line after the header is the title whatever it holds, even another "***". The
            // extra ++i takes it out of the loop, so it is not counted as an exercise.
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
        // The section itself has been reported as left out, so findings about its rows would only
        // repeat that.
        if (dzialy > maksDzialow)
            continue;
        // Every line after the title counts as a row, blank ones and those without "=" included,
        // so stray lines can push real exercises past the limit.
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
        // Blank lines and lines starting with "*" are skipped only where a record may begin;
        // inside a record each line is taken by its position.
        if (w[i].startsWith(u'*') || platform::trimmed(w[i]).isEmpty())
            continue;
        // Tested when one more record begins, so a catalogue that is exactly full gives no
        // finding.
        if (m_cwiczenia.size() == pojemnosc) {
            r.blad(p.miejsce, int(i + 1),
                   QStringLiteral("the program's catalogue holds %1 exercises; this one and "
                                  "those after it are left out")
                       .arg(pojemnosc));
            return;
        }
        Cwiczenie c;
        // Line numbers count from 1. The findings about a record build on this one: the numbers
        // stand at wiersz + 1, the texts at wiersz + 2.
        c.wiersz = int(i + 1);
        c.id = platform::trimmed(w[i]);
        // A record cut short is reported but still kept, with empty strings for the lines it
        // lacks, so its id counts as catalogued.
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
        // With the loop's own ++i the step is five lines. A record starting at index 0 takes
        // indexes 0 to 3, the line at index 4 is passed over unread, and the next record is looked
        // for from index 5.
        i += 4;
    }
}

// A side text or a transcript of cw\Dane and the recordings its loudspeakers play.
void Sprawdzanie::sprawdzTekstZNagraniami(const QString &nazwa, const Cwiczenie &c, const char *co)
{
    // Finds spots such as <HS_WAV_"abc.wav"> in any letter case and captures the name between the
    // quotes. An empty name does not match.
    static const QRegularExpression spot(QStringLiteral("<HS_WAV_\"([^\"]+)\">"),
                                         QRegularExpression::CaseInsensitiveOption);
    const QString kor = plik(u"cw\\kurs.kor").miejsce;
    // The search comes before the test for texts already read, so a missing text is reported for
    // every exercise that names it, while one that exists has its contents checked a single time.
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
    // Noted before the reading, so a text that cannot be read is not tried again for the next
    // exercise.
    m_teksty.insert(*znaleziony);
    const std::optional<QByteArray> bajty = sprawdzanie::CzytajBajty(r, *znaleziony);
    if (!bajty)
        return;
    r.przeczytany(*znaleziony);
    sprawdzanie::SprawdzKodowanie(r, *znaleziony, *bajty, platform::CodePage::Windows1250);
    const QStringList wiersze =
        platform::splitLines(platform::decode(platform::withoutByteOrderMark(*bajty)));
    // Missing recordings are reported at their line in the text itself rather than in the
    // catalogue, because that is where the name has to be corrected.
    for (qsizetype i = 0; i < wiersze.size(); ++i)
        for (const auto &m : spot.globalMatch(wiersze[i]))
            wymagaj(QStringLiteral("on_cd\\Sample"), m.captured(1), *znaleziony, int(i + 1),
                    "recording");
}

void Sprawdzanie::sprawdzCwiczenie(const Cwiczenie &c, QSet<QString> &skatalogowane)
{
    const QString kor = plik(u"cw\\kurs.kor").miejsce;
    // Only the first record of an id is checked, as it is the one the program opens.
    if (skatalogowane.contains(c.id)) {
        r.ostrzezenie(kor, c.wiersz,
                      QStringLiteral("exercise %1 is catalogued again; the program opens the "
                                     "first record")
                          .arg(c.id));
        return;
    }
    // The id is noted before its type code is judged, so a section listing an exercise with a
    // wrong code is not also told that the record is missing.
    skatalogowane.insert(c.id);
    // For the id "abcd07" the code is 7. The length test protects the slice, and an id that is too
    // short leaves kod empty, which ends the condition below before at(4) is reached. The digit
    // tests turn down pairs such as "+7".
    const std::optional<int> kod =
        c.id.size() >= 6 ? platform::toInt(QStringView(c.id).sliced(4, 2)) : std::nullopt;
    if (!kod || !c.id.at(4).isDigit() || !c.id.at(5).isDigit()) {
        r.blad(kor, c.wiersz,
               QStringLiteral("exercise %1: characters 5 and 6 of an id are its two-digit type "
                              "code")
                   .arg(c.id));
        return;
    }
    // The engine decides which of the checks below apply, so nothing more can be said of a record
    // whose code has none.
    const OpisSilnika *silnik = SilnikKodu(*kod);
    if (!silnik) {
        r.blad(kor, c.wiersz,
               QStringLiteral("exercise %1: type code %2 has no exercise screen; the program "
                              "opens nothing")
                   .arg(c.id, c.id.mid(4, 2)));
        return;
    }
    const WartosciRamki &ramka = silnik->ramka();
    using Zrodlo = OpisSilnika::Zrodlo;

    // From here on a finding no longer ends the check, so one run can report several faults of the
    // same record.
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
        // The name is made of the first four characters of the id and the engine's ending:
        // "abcd07" with the ending ".bmp" asks for "abcd.bmp". Exercises that share those four
        // characters and the ending share the picture.
        const QString obraz = c.id.left(4) + ramka.rozszerzenieObrazka;
        if (!znajdz(QStringLiteral("on_cd\\gfx\\cwiczenia"), obraz, kor, c.wiersz))
            r.ostrzezenie(
                kor, c.wiersz,
                QStringLiteral(
                    "exercise %1: no picture \"on_cd/gfx/cwiczenia/%2\"; the screen shows "
                    "its plain background")
                    .arg(c.id, zUkosnikami(obraz)));
    }
    // Only the values 1 to 3 of number field 6 call for a file, named in text field 1; with any
    // other value that field is not looked at.
    if (const int tryb = PoleLiczba(6, c.liczby); tryb >= 1 && tryb <= 3) {
        wymagaj(QStringLiteral("on_cd\\sample"), PoleTekst(1, c.teksty), kor, c.wiersz + 2,
                "recording or film");
    }
    // A side text matters only to a screen with a side panel, and a transcript, below, only to one
    // with the listening button. An empty field means that the exercise names none.
    if (ramka.panelBoczny)
        if (const QString boczny = PoleTekst(4, c.teksty); !boczny.isEmpty())
            sprawdzTekstZNagraniami(boczny, c, "side text");
    if (ramka.przyciskListening)
        if (const QString listening = PoleTekst(8, c.teksty); !listening.isEmpty())
            sprawdzTekstZNagraniami(listening, c, "transcript");

    const QStringList ids = PodzielElementy(c.elementy);
    // Engines reading a block are left out because their item line holds a block number instead of
    // items, and engines without a source because they take no items from a file.
    if (ids.size() > ramka.pojemnosc && silnik->zrodlo != Zrodlo::Brak &&
        silnik->zrodlo != Zrodlo::Blok)
        blad(c, ramka.pojemnoscSprawdzana
                    ? QStringLiteral("%1 items; the screen holds %2 and says \"%3\"")
                          .arg(ids.size())
                          .arg(ramka.pojemnosc)
                          .arg(ramka.komunikatPojemnosci)
                    : QStringLiteral("%1 items; the screen holds %2, the rest are left out")
                          .arg(ids.size())
                          .arg(ramka.pojemnosc));

    if (silnik->zrodlo == Zrodlo::Blok) {
        Plik &p = plik(silnik->plik);
        // Cuts the closing "=" from the item line, so "12=" gives block 12. An empty line is not
        // cut, as chopped() may not take more characters than there are.
        const std::optional<int> blok =
            platform::toInt(QStringView(c.elementy).chopped(c.elementy.isEmpty() ? 0 : 1));
        // The tests run from the outermost cause inwards, so a single finding names the first
        // thing wrong. The engine's own check runs only when the block is known to exist and can
        // rely on that.
        if (!blok)
            blad(c, QStringLiteral("the item line names its block by number, as in \"12=\""));
        else if (!p.jest)
            blad(c, QStringLiteral("block %1 is to be in %2, which is missing")
                        .arg(*blok)
                        .arg(p.miejsce));
        else if (!p.wierszBloku.contains(*blok))
            blad(c, QStringLiteral("no block %1 in %2").arg(*blok).arg(p.miejsce));
        else if (silnik->sprawdz)
            silnik->sprawdz(*this, c, ids);
        return;
    }
    if (silnik->zrodlo == Zrodlo::Plik) {
        const Plik &p = plik(silnik->plik);
        // Each id must be a key of the engine's item file. Ids starting with the engine's
        // pomijaneId are not looked up; when that is null, no id is skipped.
        for (const QString &id : ids) {
            if (silnik->pomijaneId && id.startsWith(QStringView(silnik->pomijaneId)))
                continue;
            if (!p.wierszKlucza.contains(id))
                blad(c, QStringLiteral("item \"%1\" is not in %2%3")
                            .arg(id, p.miejsce,
                                 p.jest ? QString() : QStringLiteral(" (the file is missing)")));
        }
    }
    // This runs even when items were reported missing above, so an engine's check must cope with
    // ids that are not in the index.
    if (silnik->sprawdz)
        silnik->sprawdz(*this, c, ids);
}

void Sprawdzanie::sprawdzCwiczenia()
{
    QSet<QString> skatalogowane;
    // All records are gone through before the sections are, because the loop below needs the
    // complete set of catalogued ids. Records beyond the catalogue's capacity are not in the set,
    // so sections naming them are reported.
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
            // The title line is stepped over as in sprawdzDzialy; otherwise a title containing "="
            // would be taken for an exercise.
            tytul = i + 1 < uni.wiersze.size() ? platform::trimmed(uni.wiersze[i + 1]) : QString();
            ++i;
            continue;
        }
        const qsizetype rowna = w.indexOf(u'=');
        // Both cases have had their finding in sprawdzDzialy: lines before the first section, and
        // rows without "=".
        if (!wDziale || rowna < 0)
            continue;
        // The id ends at the first "=" and is trimmed, as the catalogue's ids are, so blanks
        // around it do not matter in the comparison.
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
    auto wymagany = [this](const QString &nazwa, const char *kto) { wymagajPliku(nazwa, kto); };
    for (const char16_t *obraz :
         {pliki_menu::tloStartu, pliki_menu::tloOrl, pliki_menu::tloUmb, pliki_menu::umbInfo,
          pliki_menu::dzwiekWlaczony, pliki_menu::dzwiekWylaczony, pliki_menu::dzwiekPodswietlony,
          pliki_menu::cwiczenie, pliki_menu::cwiczenieZrobione, pliki_menu::listaGora,
          pliki_menu::listaDol, pliki_informacji::info, pliki_informacji::timer})
        wymagany(QString::fromUtf16(obraz), "the menus show it");
    for (const char16_t *obraz :
         {pliki_mediow::ramkaFilmu, pliki_mediow::ramkaNagrania, pliki_mediow::dymki[0],
          pliki_mediow::dymki[1], pliki_mediow::dymki[2], pliki_mediow::tloTlumaczenia})
        wymagany(QString::fromUtf16(obraz), "the film and recording windows show it");
    // The films are numbered from 1 without gaps, video\1.mpg up to the number in ileFilmow.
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
    QSet<const OpisSilnika *> uzyte;
    // Goes through all records read, repeated ones included; the set keeps each engine once.
    // toInt() gives 0 for characters that are no number, and a code without an engine adds
    // nothing.
    for (const Cwiczenie &c : m_cwiczenia)
        if (const OpisSilnika *silnik = SilnikKodu(c.id.mid(4, 2).toInt()))
            uzyte.insert(silnik);
    // Engines can have the same default background, and gathering the names in a set asks for each
    // one only once.
    QSet<QString> tla;
    for (const OpisSilnika *silnik : uzyte)
        tla.insert(silnik->ramka().domyslneTlo);
    for (const QString &tlo : tla)
        wymagany(tlo, "an exercise screen without its own picture shows it");
    // What an engine the course uses needs beyond its exercises.
    for (const OpisSilnika *silnik : Silniki())
        if (silnik->sprawdzUzyty && uzyte.contains(silnik))
            silnik->sprawdzUzyty(*this);
}

void Sprawdzanie::uruchom()
{
    // File names are looked up relative to the current directory, so the course folder takes its
    // place for the run and the former one is put back at the end. When the folder cannot be
    // entered, nothing has been changed yet and there is nothing to undo.
    const QString poprzedni = QDir::currentPath();
    if (!QDir::setCurrent(r.sciezka())) {
        r.blad(QString(), 0, QStringLiteral("the folder cannot be entered"));
        return;
    }
    // The program's own start-up reads the configuration and the twenty content files; what it
    // would say is found again below, with its place.
    QStringList powiedziane;
    // Loading would otherwise bring its messages to the user; here they are gathered and answered
    // with Ok, so the run goes on unattended. The handler refers to a local list and must
    // therefore be replaced before this method returns.
    const platform::MessageHandler przedtem =
        platform::setMessageHandler([&powiedziane](const platform::Message &m) {
            powiedziane.append(m.text);
            return platform::Answer::Ok;
        });
    WczytajKonfiguracje();
    // The flag is set by the loading above and is only reported here; the check goes on, so the
    // author sees the other findings too.
    if (Ustawienia().ZakonczProgram)
        r.blad(QStringLiteral("orl.ini"), 0,
               QStringLiteral("the file is missing; the program says \"Brak plikow programu!\" "
                              "and ends"));
    WczytajTresciKursu();
    // Fills m_pliki and m_cwiczenia, which the two calls after it only read; run earlier, they
    // would find no exercises and no keys.
    czytajPliki();
    sprawdzCwiczenia();
    sprawdzPlikiEkranow();
    platform::setMessageHandler(przedtem);
    QDir::setCurrent(poprzedni);
}

}  // namespace

// Each call works on a fresh object, so files, exercises and texts noted in one run do not carry
// over to the next.
void SprawdzKurs(Raport &raport)
{
    Sprawdzanie(raport).uruchom();
}
