#include "course/core/tresc.h"

#include "course/core/konfiguracja.h"

#include "common/platform/messages.h"
#include "common/platform/text.h"
#include "common/platform/textfile.h"

#include <QFile>

#include <algorithm>
#include <array>
#include <utility>

namespace {

std::unique_ptr<TresciKursu> &tresciProgramu()
{
    static auto tresci = std::make_unique<TresciKursu>();
    return tresci;
}

}  // namespace

TresciKursu &Tresc()
{
    return platform::ThreadOverride<TresciKursu>::get(*tresciProgramu());
}

void PrzejmijTresci(std::unique_ptr<TresciKursu> tresci)
{
    Q_ASSERT(tresci);
    tresciProgramu() = std::move(tresci);
}

namespace {

// What the learner is told when a content file is missing.
enum class GdyBrak {
    Cicho,          // optional file: nothing
    NieZnaleziono,  // "Nie znaleziono pliku " + the path
};

// A content file as read; its lines are views into its bytes, and a field is decoded from the
// code page when it is taken (a full vocabulary file is over a megabyte, most of which no table
// keeps).
struct PlikTresci {
    QString sciezka;
    std::optional<platform::ByteFile> tresc;
    const QList<QByteArrayView> &wiersze() const { return tresc->lines; }
};

QString tekst(QByteArrayView bajty)
{
    return platform::decode(bajty, platform::CodePage::Windows1250);
}

QString przyciety(QByteArrayView bajty)
{
    return tekst(platform::trimmedBytes(bajty));
}

void zglosBrak(const QString &sciezka, GdyBrak gdyBrak)
{
    if (gdyBrak == GdyBrak::NieZnaleziono)
        platform::Komunikat(QStringLiteral("Nie znaleziono pliku ") + sciezka);
}

PlikTresci czytajPlik(QStringView nazwa, GdyBrak gdyBrak)
{
    PlikTresci plik{SciezkaProgramu(nazwa), std::nullopt};
    plik.tresc = platform::readByteFile(plik.sciezka);
    if (!plik.tresc)
        zglosBrak(plik.sciezka, gdyBrak);
    return plik;
}

void zglosPrzepelnienie(const QString &sciezka, int pojemnosc)
{
    platform::Komunikat(QStringLiteral("Plik ") + sciezka +
                        QStringLiteral(" zawiera więcej pozycji, niż program może przyjąć (") +
                        QString::number(pojemnosc) +
                        QStringLiteral("). Wczytano tylko pozycje, które się zmieściły."));
}

// Walks the "="-closed fields of a text in turn. A field that is never closed does not exist:
// asking for it gives an empty text and leaves the rest as it is.
class Pola {
public:
    Pola(QByteArrayView wiersz, bool przycinaj) : m_reszta(wiersz), m_przycinaj(przycinaj) {}

    QByteArrayView nastepne()
    {
        const qsizetype rownasie = m_reszta.indexOf('=');
        if (rownasie < 0)
            return {};
        const QByteArrayView pole = m_reszta.first(rownasie);
        m_reszta = m_reszta.sliced(rownasie + 1);
        return pole;
    }
    // A field that holds the same text as one stored before it from this line (a vocabulary
    // entry names its recording after its word) shares that field's text.
    void wczytaj(QString &cel)
    {
        const QByteArrayView pole = m_przycinaj ? platform::trimmedBytes(nastepne()) : nastepne();
        for (size_t i = 0; i < m_ile; ++i)
            if (m_wczytane[i].first == pole) {
                cel = *m_wczytane[i].second;
                return;
            }
        cel = tekst(pole);
        if (m_ile < m_wczytane.size() && !pole.isEmpty())
            m_wczytane[m_ile++] = {pole, &cel};
    }
    // Integer fields that hold no decimal integer count as 0.
    void wczytaj(int &cel)
    {
        cel = platform::toInt(platform::trimmedBytes(nastepne())).value_or(0);
    }
    QString reszta() const { return tekst(m_reszta); }

private:
    QByteArrayView m_reszta;
    bool m_przycinaj;
    std::array<std::pair<QByteArrayView, const QString *>, 12> m_wczytane{};
    size_t m_ile = 0;
};

// What a loader does with the next field of a line: store it in a member of the record, skip it,
// or (item files that keep their payload whole) store everything that is left.
struct Pomin {};
template <typename Rekord> struct CalaReszta {
    QString Rekord::*cel;
};

template <typename Rekord, typename Typ>
void wczytajPole(Pola &pola, Rekord &rekord, Typ Rekord::*cel)
{
    pola.wczytaj(rekord.*cel);
}
template <typename Rekord> void wczytajPole(Pola &pola, Rekord &, Pomin)
{
    pola.nastepne();
}
template <typename Rekord> void wczytajPole(Pola &pola, Rekord &rekord, CalaReszta<Rekord> reszta)
{
    rekord.*(reszta.cel) = pola.reszta();
}

// Fills a table with one record per line of the file, up to its capacity.
template <typename Rekord, int N, typename Wypelnij>
void wczytajWiersze(QStringView nazwa, GdyBrak gdyBrak, platform::FixedTable<Rekord, N> &tabela,
                    Wypelnij wypelnij)
{
    tabela.clear();
    // Read a piece at a time: a whole file read at once is memory the program touches for the
    // first time, and at start-up that costs more than the reading itself.
    const QString sciezka = SciezkaProgramu(nazwa);
    const bool jest = platform::forEachByteLine(sciezka, [&](QByteArrayView wiersz) {
        if (tabela.isFull()) {
            zglosPrzepelnienie(sciezka, N);
            return false;
        }
        Rekord rekord;
        wypelnij(rekord, wiersz);
        tabela.append(std::move(rekord));
        return true;
    });
    if (!jest)
        zglosBrak(sciezka, gdyBrak);
}

// Item files: a 5-character id, one separator character, then the payload, whose fields go
// untrimmed into the record's members in turn.
template <typename Rekord, int N, typename... Cele>
void wczytajPlikId(QStringView nazwa, platform::FixedTable<Rekord, N> &tabela, Cele... cele)
{
    wczytajWiersze(nazwa, GdyBrak::NieZnaleziono, tabela,
                   [&](Rekord &rekord, QByteArrayView wiersz) {
                       rekord.Id = tekst(wiersz.first(std::min<qsizetype>(5, wiersz.size())));
                       Pola pola(wiersz.size() > 6 ? wiersz.sliced(6) : QByteArrayView(), false);
                       (wczytajPole(pola, rekord, cele), ...);
                   });
}

// Field files: the fields of the whole line go trimmed into the record's members in turn.
template <typename Rekord, int N, typename... Cele>
void wczytajPlikPol(QStringView nazwa, GdyBrak gdyBrak, platform::FixedTable<Rekord, N> &tabela,
                    Cele... cele)
{
    wczytajWiersze(nazwa, gdyBrak, tabela, [&](Rekord &rekord, QByteArrayView wiersz) {
        Pola pola(wiersz, true);
        (wczytajPole(pola, rekord, cele), ...);
    });
}

}  // namespace

void WczytajKursUni()
{
    auto &units = Tresc().Units;
    units.clear();
    const PlikTresci plik = czytajPlik(u"cw\\kurs.uni", GdyBrak::Cicho);
    if (!plik.tresc) {
        platform::Komunikat(QStringLiteral("Brak pliku kurs.uni !!!"));
        return;
    }
    const QList<QByteArrayView> &wiersze = plik.wiersze();
    // The capacity that was passed: of the section table or of one section's entries.
    int przepelnionaPojemnosc = 0;
    bool bezDzialu = false;
    for (qsizetype i = 0; i < wiersze.size(); ++i) {
        if (platform::trimmedBytes(wiersze[i]) == "***") {
            _1Unit unit;
            if (++i < wiersze.size())
                unit.Tytul = przyciety(wiersze[i]);
            if (!units.append(std::move(unit))) {
                przepelnionaPojemnosc = units.capacity();
                break;
            }
        } else if (units.isEmpty()) {
            // Lines before the first "***" belong to no section.
            bezDzialu |= !platform::trimmedBytes(wiersze[i]).isEmpty();
        } else {
            _1Unit &unit = units[units.count()];
            const qsizetype rownasie = wiersze[i].indexOf('=');
            const QString pozycja =
                rownasie < 0 ? QString() : przyciety(wiersze[i].first(rownasie));
            if (unit.Pozycje.append(pozycja))
                unit.Liczba = unit.Pozycje.count();
            else if (przepelnionaPojemnosc == 0)
                przepelnionaPojemnosc = unit.Pozycje.capacity();
        }
    }
    if (bezDzialu)
        platform::Komunikat(QStringLiteral("Plik ") + plik.sciezka +
                            QStringLiteral(": wiersze przed pierwszym \"***\" nie należą do "
                                           "żadnego działu i zostały pominięte."));
    if (przepelnionaPojemnosc > 0)
        zglosPrzepelnienie(plik.sciezka, przepelnionaPojemnosc);
}

void WczytajKursKor()
{
    auto &cwiczenia = Tresc().Cwiczenia;
    cwiczenia.clear();
    const PlikTresci plik = czytajPlik(u"cw\\kurs.kor", GdyBrak::NieZnaleziono);
    if (!plik.tresc)
        return;
    const QList<QByteArrayView> &wiersze = plik.wiersze();
    // A record cut short by the end of the file keeps empty fields, as a read past the end does.
    auto nastepny = [&](qsizetype &i) {
        return ++i < wiersze.size() ? przyciety(wiersze[i]) : QString();
    };
    for (qsizetype i = 0; i < wiersze.size(); ++i) {
        const QByteArrayView wiersz = wiersze[i];
        if (wiersz.startsWith('*') || platform::trimmedBytes(wiersz).isEmpty())
            continue;
        if (cwiczenia.isFull()) {
            zglosPrzepelnienie(plik.sciezka, cwiczenia.capacity());
            return;
        }
        _Cwiczenia rekord;
        rekord.Id = przyciety(wiersz);
        rekord.Liczby = nastepny(i);
        rekord.Teksty = nastepny(i);
        rekord.Elementy = nastepny(i);
        ++i;  // the separator line, whatever it holds
        cwiczenia.append(std::move(rekord));
    }
}

void WczytajKursPol()
{
    wczytajWiersze(u"cw\\kurs.pol", GdyBrak::NieZnaleziono, Tresc().Polecenia,
                   [](_TPolecenia &r, QByteArrayView wiersz) {
                       Pola pola(wiersz, false);
                       pola.wczytaj(r.Numer);
                       pola.wczytaj(r.Kod);
                       if (r.Kod.isEmpty())
                           r.Kod = QStringLiteral("0");
                       pola.wczytaj(r.Tekst);
                       pola.wczytaj(r.Tekst2);
                   });
}

void WczytajKursRmc()
{
    wczytajPlikId(u"cw\\kurs.rmc", Tresc().MCRozum, CalaReszta<_MCRozum>{&_MCRozum::Tresc});
}

void WczytajKursRtf()
{
    wczytajPlikId(u"cw\\kurs.rtf", Tresc().TFRozum, &_TFRozum::Tresc);
}

void WczytajKursRdf()
{
    wczytajPlikId(u"cw\\kurs.rdf", Tresc().DefRozum, &_TDefRozum::Pole1, &_TDefRozum::Pole2);
}

void WczytajKursRdd()
{
    wczytajPlikId(u"cw\\kurs.rdd", Tresc().DDRozum, &_TDDRozum::Tresc, &_TDDRozum::Liczba);
}

void WczytajKursUst()
{
    wczytajPlikId(u"cw\\kurs.ust", Tresc().Ustawiania, &_Ustawiania::Tresc, &_Ustawiania::Liczba);
}

void WczytajKursWpt()
{
    wczytajPlikId(u"cw\\kurs.wpt", Tresc().WpisTab, CalaReszta<_TWpisTab>{&_TWpisTab::Tresc});
}

void WczytajKursZdn()
{
    wczytajPlikId(u"cw\\kurs.zdn", Tresc().ZdaniaNagrywanie, &_ZdaniaNagrywanie::Pole1,
                  &_ZdaniaNagrywanie::Pole2);
}

void WczytajKursPod()
{
    wczytajPlikId(u"cw\\kurs.pod", Tresc().PytOdp, &_PytOdp::Pole1, &_PytOdp::Pole2,
                  &_PytOdp::Pole3);
}

void WczytajKursBad()
{
    wczytajPlikId(u"cw\\kurs.bad", Tresc().Bady, &_Bady::Pole1, &_Bady::Pole2, &_Bady::Liczba);
}

void WczytajKursKrz()
{
    wczytajPlikPol(u"cw\\kurs.krz", GdyBrak::Cicho, Tresc().Krzyzowki, &_Krzyzowki::Pole1,
                   &_Krzyzowki::Liczba, &_Krzyzowki::Pole3, &_Krzyzowki::Pole4);
}

void WczytajSlowka()
{
    wczytajPlikPol(u"slowka.txt", GdyBrak::Cicho, Tresc().Slowka, &_Slowka::Pole1, &_Slowka::Pole2,
                   &_Slowka::Pole3, Pomin{}, Pomin{}, Pomin{}, &_Slowka::Pole7);
}

void WczytajKursZd1()
{
    wczytajPlikPol(u"cw\\kurs.zd1", GdyBrak::NieZnaleziono, Tresc().Zdania, &_Zdania::Pole1,
                   &_Zdania::Pole2, &_Zdania::Pole3, &_Zdania::Pole4);
}

void WczytajKursZd2()
{
    using Z = _ZdaniaNowe;
    wczytajPlikPol(u"cw\\kurs.zd2", GdyBrak::NieZnaleziono, Tresc().ZdaniaNowe, &Z::Pole1,
                   &Z::Pole2, &Z::Pole3, &Z::Pole4, &Z::Pole5, &Z::Pole6, &Z::Pole7);
}

void WczytajKursAdd()
{
    wczytajPlikPol(u"cw\\kurs.add", GdyBrak::NieZnaleziono, Tresc().Akapity, &_Akapity::Pole1,
                   &_Akapity::Pole2);
}

void WczytajKursDia()
{
    using D = _Dialogi;
    wczytajPlikPol(u"cw\\kurs.dia", GdyBrak::NieZnaleziono, Tresc().Dialogi, &D::Pole1, &D::Pole2,
                   &D::Liczba3, &D::Pole4, &D::Pole5, &D::Pole6, &D::Liczba7);
}

void WczytajKursRoz()
{
    wczytajWiersze(u"cw\\kurs.roz", GdyBrak::NieZnaleziono, Tresc().Rozumienia,
                   [](_Rozumienia &r, QByteArrayView wiersz) {
                       Pola pola(wiersz, true);
                       for (QString *pole : {&r.Pole1, &r.Pole2, &r.Pole3, &r.Pole4,
                                             &r.Odpowiedzi[0], &r.Odpowiedzi[1], &r.Odpowiedzi[2]})
                           pola.wczytaj(*pole);
                   });
}

void WczytajKursPre()
{
    using P = _Prezentacje;
    wczytajPlikPol(u"cw\\kurs.pre", GdyBrak::NieZnaleziono, Tresc().Prezentacje, &P::Pole1,
                   &P::Pole2, &P::Pole3, &P::Pole4, &P::Pole5, &P::Liczba6, &P::Liczba7,
                   &P::Liczba8, &P::Liczba9, &P::Liczba10, &P::Liczba11);
}

void WczytajTresciKursu()
{
    WczytajKursUni();
    WczytajKursKor();
    WczytajSlowka();
    WczytajKursPre();
    WczytajKursRoz();
    WczytajKursDia();
    WczytajKursZd1();
    WczytajKursZd2();
    WczytajKursKrz();
    WczytajKursRmc();
    WczytajKursRtf();
    WczytajKursRdf();
    WczytajKursRdd();
    WczytajKursWpt();
    WczytajKursUst();
    WczytajKursAdd();
    WczytajKursBad();
    WczytajKursPod();
    WczytajKursZdn();
    WczytajKursPol();
}

int Szukaj(int start, QStringView text, QStringView pattern)
{
    if (text.isEmpty() || pattern.isEmpty() || start < 1 || start > text.size())
        return -1;
    const qsizetype pozycja = text.indexOf(pattern, start - 1);
    return pozycja < 0 ? -1 : static_cast<int>(pozycja + 1);
}

namespace {

// Field n of a line, or nothing when the line has fewer than n closed fields.
std::optional<QStringView> pole(int n, QStringView wiersz)
{
    if (n < 1)
        return std::nullopt;
    qsizetype poczatek = 0;
    for (int i = 1;; ++i) {
        const qsizetype rownasie = wiersz.indexOf(u'=', poczatek);
        if (rownasie < 0)
            return std::nullopt;
        if (i == n)
            return wiersz.sliced(poczatek, rownasie - poczatek);
        poczatek = rownasie + 1;
    }
}

const _TPolecenia *znajdzPolecenie(int numer)
{
    for (const _TPolecenia &p : Tresc().Polecenia)
        if (p.Numer == numer)
            return &p;
    return nullptr;
}

}  // namespace

int PoleLiczba(int n, QStringView line)
{
    const auto tekst = pole(n, line);
    return tekst ? platform::toInt(*tekst).value_or(0) : -1;
}

QString PoleTekst(int n, QStringView line)
{
    const auto tekst = pole(n, line);
    return tekst ? platform::trimmed(*tekst) : QString();
}

QString Polecenie(int numer)
{
    const _TPolecenia *p = znajdzPolecenie(numer);
    return p ? p->Tekst : QStringLiteral("Nie znalazlem polecenia");
}

QString Polecenie2(int numer)
{
    const _TPolecenia *p = znajdzPolecenie(numer);
    return p ? p->Tekst2 : QStringLiteral("Nie znalazlem polecenia");
}

QStringList PodzielElementy(QStringView Elementy)
{
    QStringList ids;
    QStringView reszta = Elementy;
    while (!reszta.trimmed().isEmpty()) {
        const qsizetype rowna = reszta.indexOf(u'=');
        ids.append(rowna < 0 ? reszta.trimmed().toString() : reszta.first(rowna).toString());
        reszta = rowna < 0 ? QStringView() : reszta.sliced(rowna + 1);
    }
    return ids;
}

QStringList CzytajBlok(const QString &plik, QStringView Elementy)
{
    QStringList blok;
    const std::optional<int> numer = platform::toInt(Elementy.chopped(Elementy.isEmpty() ? 0 : 1));
    if (!numer)
        return blok;
    const QByteArray naglowek = "***" + QByteArray::number(*numer);
    // The dictation file closes a block at its translation, which the dictation reads itself;
    // a block without a translation still ends at the next header.
    const bool doTlumaczenia = plik.endsWith(u"kurs.rwp", Qt::CaseInsensitive);
    const PlikTresci tresc = czytajPlik(plik, GdyBrak::NieZnaleziono);
    if (!tresc.tresc)
        return blok;
    const QList<QByteArrayView> &wiersze = tresc.wiersze();
    qsizetype i = wiersze.indexOf(QByteArrayView(naglowek));
    if (i < 0)
        return blok;
    for (++i; i < wiersze.size(); ++i) {
        const QByteArrayView wiersz = wiersze[i];
        if (wiersz.startsWith("***") || (doTlumaczenia && wiersz.startsWith("<TLUMACZENIE:>")))
            break;
        blok.append(tekst(wiersz));
    }
    return blok;
}

QString CzytajTlumaczenieBloku(const QString &plik, QStringView Elementy)
{
    QString tlumaczenie;
    const std::optional<int> numer = platform::toInt(Elementy.chopped(Elementy.isEmpty() ? 0 : 1));
    if (!numer)
        return tlumaczenie;
    const PlikTresci tresc = czytajPlik(plik, GdyBrak::Cicho);
    if (!tresc.tresc)
        return tlumaczenie;
    const QList<QByteArrayView> &wiersze = tresc.wiersze();
    const QByteArray naglowek = "***" + QByteArray::number(*numer);
    qsizetype i = wiersze.indexOf(QByteArrayView(naglowek));
    if (i < 0)
        return tlumaczenie;
    for (++i; i < wiersze.size() && !wiersze[i].startsWith("***"); ++i) {
        if (!wiersze[i].startsWith("<TLUMACZENIE:>"))
            continue;
        for (++i; i < wiersze.size() && !wiersze[i].startsWith("***"); ++i)
            tlumaczenie += tekst(wiersze[i]);
        break;
    }
    return tlumaczenie;
}
