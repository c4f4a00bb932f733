#include "course/core/tresc.h"

#include "course/core/konfiguracja.h"

#include "common/platform/messages.h"
#include "common/platform/text.h"
#include "common/platform/textfile.h"

#include <QFile>

TresciKursu &Tresc()
{
    static TresciKursu tresc;
    return tresc;
}

namespace {

// What the learner is told when a content file is missing.
enum class GdyBrak {
    Cicho,          // optional file: nothing
    NieZnaleziono,  // "Nie znaleziono pliku " + the path
};

struct PlikTresci {
    QString sciezka;
    std::optional<QStringList> wiersze;
};

PlikTresci czytajPlik(QStringView nazwa, GdyBrak gdyBrak)
{
    PlikTresci plik{SciezkaProgramu(nazwa), std::nullopt};
    plik.wiersze = platform::readTextLines(plik.sciezka);
    if (!plik.wiersze && gdyBrak == GdyBrak::NieZnaleziono)
        platform::Komunikat(QStringLiteral("Nie znaleziono pliku ") + plik.sciezka);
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
    explicit Pola(QStringView tekst) : m_reszta(tekst) {}

    QStringView nastepne()
    {
        const qsizetype rownasie = m_reszta.indexOf(u'=');
        if (rownasie < 0)
            return {};
        const QStringView pole = m_reszta.first(rownasie);
        m_reszta = m_reszta.sliced(rownasie + 1);
        return pole;
    }
    QString tekst() { return nastepne().toString(); }
    QString przyciety() { return platform::trimmed(nastepne()); }
    // Integer fields that hold no decimal integer count as 0.
    int liczba() { return platform::toInt(nastepne()).value_or(0); }
    int liczbaPrzycieta() { return platform::toInt(platform::trimmed(nastepne())).value_or(0); }
    void pomin(int ile)
    {
        for (int i = 0; i < ile; ++i)
            nastepne();
    }

private:
    QStringView m_reszta;
};

// Fills a table with one record per line of the file, up to its capacity.
template <typename Rekord, int N, typename Wypelnij>
void wczytajWiersze(QStringView nazwa, GdyBrak gdyBrak, platform::FixedTable<Rekord, N> &tabela,
                    Wypelnij wypelnij)
{
    tabela.clear();
    const PlikTresci plik = czytajPlik(nazwa, gdyBrak);
    if (!plik.wiersze)
        return;
    for (const QString &wiersz : *plik.wiersze) {
        if (tabela.isFull()) {
            zglosPrzepelnienie(plik.sciezka, N);
            return;
        }
        Rekord rekord;
        wypelnij(rekord, wiersz);
        tabela.append(std::move(rekord));
    }
}

// Item files: a 5-character id, one separator character, then the payload.
template <typename Rekord, int N, typename Wypelnij>
void wczytajPlikId(QStringView nazwa, platform::FixedTable<Rekord, N> &tabela, Wypelnij wypelnij)
{
    wczytajWiersze(nazwa, GdyBrak::NieZnaleziono, tabela,
                   [&](Rekord &rekord, const QString &wiersz) {
                       rekord.Id = wiersz.left(5);
                       wypelnij(rekord, QStringView(wiersz).mid(6));
                   });
}

}  // namespace

void WczytajKursUni()
{
    auto &units = Tresc().Units;
    units.clear();
    const PlikTresci plik = czytajPlik(u"cw\\kurs.uni", GdyBrak::Cicho);
    if (!plik.wiersze) {
        platform::Komunikat(QStringLiteral("Brak pliku kurs.uni !!!"));
        return;
    }
    const QStringList &wiersze = *plik.wiersze;
    bool przepelniony = false;
    bool bezDzialu = false;
    for (qsizetype i = 0; i < wiersze.size(); ++i) {
        if (platform::trimmed(wiersze[i]) == u"***") {
            _1Unit unit;
            if (++i < wiersze.size())
                unit.Tytul = platform::trimmed(wiersze[i]);
            przepelniony |= !units.append(std::move(unit));
            if (przepelniony)
                break;
        } else if (units.isEmpty()) {
            // Lines before the first "***" belong to no section.
            bezDzialu |= !platform::trimmed(wiersze[i]).isEmpty();
        } else {
            _1Unit &unit = units[units.count()];
            const qsizetype rownasie = wiersze[i].indexOf(u'=');
            const QString pozycja =
                rownasie < 0 ? QString() : platform::trimmed(QStringView(wiersze[i]).first(rownasie));
            if (unit.Pozycje.append(pozycja))
                unit.Liczba = unit.Pozycje.count();
            else
                przepelniony = true;
        }
    }
    if (bezDzialu)
        platform::Komunikat(QStringLiteral("Plik ") + plik.sciezka +
                            QStringLiteral(": wiersze przed pierwszym \"***\" nie należą do "
                                           "żadnego działu i zostały pominięte."));
    if (przepelniony)
        zglosPrzepelnienie(plik.sciezka, units.capacity());
}

void WczytajKursKor()
{
    auto &cwiczenia = Tresc().Cwiczenia;
    cwiczenia.clear();
    const PlikTresci plik = czytajPlik(u"cw\\kurs.kor", GdyBrak::NieZnaleziono);
    if (!plik.wiersze)
        return;
    const QStringList &wiersze = *plik.wiersze;
    // A record cut short by the end of the file keeps empty fields, as a read past the end does.
    auto nastepny = [&](qsizetype &i) {
        return ++i < wiersze.size() ? platform::trimmed(wiersze[i]) : QString();
    };
    for (qsizetype i = 0; i < wiersze.size(); ++i) {
        const QString &wiersz = wiersze[i];
        if (wiersz.startsWith(u'*') || platform::trimmed(wiersz).isEmpty())
            continue;
        if (cwiczenia.isFull()) {
            zglosPrzepelnienie(plik.sciezka, cwiczenia.capacity());
            return;
        }
        _Cwiczenia rekord;
        rekord.Id = platform::trimmed(wiersz);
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
                   [](_TPolecenia &r, QStringView wiersz) {
                       Pola p(wiersz);
                       r.Numer = p.liczba();
                       r.Kod = p.tekst();
                       if (r.Kod.isEmpty())
                           r.Kod = QStringLiteral("0");
                       r.Tekst = p.tekst();
                       r.Tekst2 = p.tekst();
                   });
}

void WczytajKursRmc()
{
    wczytajPlikId(u"cw\\kurs.rmc", Tresc().MCRozum,
                  [](_MCRozum &r, QStringView tresc) { r.Tresc = tresc.toString(); });
}

void WczytajKursRtf()
{
    wczytajPlikId(u"cw\\kurs.rtf", Tresc().TFRozum,
                  [](_TFRozum &r, QStringView tresc) { r.Tresc = Pola(tresc).tekst(); });
}

void WczytajKursRdf()
{
    wczytajPlikId(u"cw\\kurs.rdf", Tresc().DefRozum, [](_TDefRozum &r, QStringView tresc) {
        Pola p(tresc);
        r.Pole1 = p.tekst();
        r.Pole2 = p.tekst();
    });
}

void WczytajKursRdd()
{
    wczytajPlikId(u"cw\\kurs.rdd", Tresc().DDRozum, [](_TDDRozum &r, QStringView tresc) {
        Pola p(tresc);
        r.Tresc = p.tekst();
        r.Liczba = p.liczba();
    });
}

void WczytajKursUst()
{
    wczytajPlikId(u"cw\\kurs.ust", Tresc().Ustawiania, [](_Ustawiania &r, QStringView tresc) {
        Pola p(tresc);
        r.Tresc = p.tekst();
        r.Liczba = p.liczba();
    });
}

void WczytajKursWpt()
{
    wczytajPlikId(u"cw\\kurs.wpt", Tresc().WpisTab,
                  [](_TWpisTab &r, QStringView tresc) { r.Tresc = tresc.toString(); });
}

void WczytajKursZdn()
{
    wczytajPlikId(u"cw\\kurs.zdn", Tresc().ZdaniaNagrywanie,
                  [](_ZdaniaNagrywanie &r, QStringView tresc) {
                      Pola p(tresc);
                      r.Pole1 = p.tekst();
                      r.Pole2 = p.tekst();
                  });
}

void WczytajKursPod()
{
    wczytajPlikId(u"cw\\kurs.pod", Tresc().PytOdp, [](_PytOdp &r, QStringView tresc) {
        Pola p(tresc);
        r.Pole1 = p.tekst();
        r.Pole2 = p.tekst();
        r.Pole3 = p.tekst();
    });
}

void WczytajKursBad()
{
    wczytajPlikId(u"cw\\kurs.bad", Tresc().Bady, [](_Bady &r, QStringView tresc) {
        Pola p(tresc);
        r.Pole1 = p.tekst();
        r.Pole2 = p.tekst();
        r.Liczba = p.liczbaPrzycieta();
    });
}

void WczytajKursKrz()
{
    wczytajWiersze(u"cw\\kurs.krz", GdyBrak::Cicho, Tresc().Krzyzowki,
                   [](_Krzyzowki &r, QStringView wiersz) {
                       Pola p(wiersz);
                       r.Pole1 = p.przyciety();
                       r.Liczba = p.liczbaPrzycieta();
                       r.Pole3 = p.przyciety();
                       r.Pole4 = p.przyciety();
                   });
}

void WczytajSlowka()
{
    wczytajWiersze(u"slowka.txt", GdyBrak::Cicho, Tresc().Slowka,
                   [](_Slowka &r, QStringView wiersz) {
                       Pola p(wiersz);
                       r.Pole1 = p.przyciety();
                       r.Pole2 = p.przyciety();
                       r.Pole3 = p.przyciety();
                       p.pomin(3);
                       r.Pole7 = p.przyciety();
                   });
}

void WczytajKursZd1()
{
    wczytajWiersze(u"cw\\kurs.zd1", GdyBrak::NieZnaleziono, Tresc().Zdania,
                   [](_Zdania &r, QStringView wiersz) {
                       Pola p(wiersz);
                       r.Pole1 = p.przyciety();
                       r.Pole2 = p.przyciety();
                       r.Pole3 = p.przyciety();
                       r.Pole4 = p.przyciety();
                   });
}

void WczytajKursZd2()
{
    wczytajWiersze(u"cw\\kurs.zd2", GdyBrak::NieZnaleziono, Tresc().ZdaniaNowe,
                   [](_ZdaniaNowe &r, QStringView wiersz) {
                       Pola p(wiersz);
                       r.Pole1 = p.przyciety();
                       r.Pole2 = p.przyciety();
                       r.Pole3 = p.przyciety();
                       r.Pole4 = p.przyciety();
                       r.Pole5 = p.przyciety();
                       r.Pole6 = p.przyciety();
                       r.Pole7 = p.przyciety();
                   });
}

void WczytajKursAdd()
{
    wczytajWiersze(u"cw\\kurs.add", GdyBrak::NieZnaleziono, Tresc().Akapity,
                   [](_Akapity &r, QStringView wiersz) {
                       Pola p(wiersz);
                       r.Pole1 = p.przyciety();
                       r.Pole2 = p.przyciety();
                   });
}

void WczytajKursDia()
{
    wczytajWiersze(u"cw\\kurs.dia", GdyBrak::NieZnaleziono, Tresc().Dialogi,
                   [](_Dialogi &r, QStringView wiersz) {
                       Pola p(wiersz);
                       r.Pole1 = p.przyciety();
                       r.Pole2 = p.przyciety();
                       r.Liczba3 = p.liczbaPrzycieta();
                       r.Pole4 = p.przyciety();
                       r.Pole5 = p.przyciety();
                       r.Pole6 = p.przyciety();
                       r.Liczba7 = p.liczbaPrzycieta();
                   });
}

void WczytajKursRoz()
{
    wczytajWiersze(u"cw\\kurs.roz", GdyBrak::NieZnaleziono, Tresc().Rozumienia,
                   [](_Rozumienia &r, QStringView wiersz) {
                       Pola p(wiersz);
                       r.Pole1 = p.przyciety();
                       r.Pole2 = p.przyciety();
                       r.Pole3 = p.przyciety();
                       r.Pole4 = p.przyciety();
                       for (int i = 0; i < 3; ++i)
                           r.Odpowiedzi[i] = p.przyciety();
                   });
}

void WczytajKursPre()
{
    wczytajWiersze(u"cw\\kurs.pre", GdyBrak::NieZnaleziono, Tresc().Prezentacje,
                   [](_Prezentacje &r, QStringView wiersz) {
                       Pola p(wiersz);
                       for (QString *pole : {&r.Pole1, &r.Pole2, &r.Pole3, &r.Pole4, &r.Pole5})
                           *pole = p.przyciety();
                       for (int *liczba : {&r.Liczba6, &r.Liczba7, &r.Liczba8, &r.Liczba9,
                                           &r.Liczba10, &r.Liczba11})
                           *liczba = p.liczbaPrzycieta();
                   });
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

QStringList CzytajBlok(const QString &plik, QStringView Elementy)
{
    QStringList blok;
    const std::optional<int> numer = platform::toInt(Elementy.chopped(Elementy.isEmpty() ? 0 : 1));
    if (!numer)
        return blok;
    const QString naglowek = QStringLiteral("***") + QString::number(*numer);
    // The dictation file closes a block at its translation, which the dictation reads itself;
    // a block without a translation still ends at the next header.
    const bool doTlumaczenia = plik.endsWith(u"kurs.rwp", Qt::CaseInsensitive);
    const PlikTresci tresc = czytajPlik(plik, GdyBrak::NieZnaleziono);
    if (!tresc.wiersze)
        return blok;
    const QStringList &wiersze = *tresc.wiersze;
    qsizetype i = wiersze.indexOf(naglowek);
    if (i < 0)
        return blok;
    for (++i; i < wiersze.size(); ++i) {
        const QString &wiersz = wiersze[i];
        if (wiersz.startsWith(u"***") || (doTlumaczenia && wiersz.startsWith(u"<TLUMACZENIE:>")))
            break;
        blok.append(wiersz);
    }
    return blok;
}
