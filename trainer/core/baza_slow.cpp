#include "trainer/core/baza_slow.h"

#include "trainer/core/ustawienia.h"

#include "common/platform/messages.h"
#include "common/platform/readahead.h"
#include "common/platform/text.h"
#include "common/platform/textfile.h"

#include <QByteArray>
#include <QFile>
#include <QList>
#include <QStringList>

#include <array>
#include <optional>
#include <utility>

namespace {

QByteArrayView przytnij(QByteArrayView tekst)
{
    qsizetype poczatek = 0, koniec = tekst.size();
    while (poczatek < koniec && quint8(tekst[poczatek]) <= ' ')
        ++poczatek;
    while (koniec > poczatek && quint8(tekst[koniec - 1]) <= ' ')
        --koniec;
    return tekst.sliced(poczatek, koniec - poczatek);
}

// Columns a..b (1-based, inclusive) of the line, as much of them as it has.
QByteArrayView kolumny(QByteArrayView wiersz, qsizetype a, qsizetype b)
{
    if (a > wiersz.size())
        return {};
    return wiersz.sliced(a - 1, std::min(b, wiersz.size()) - a + 1);
}

// One column holding a digit or a blank; anything else counts as 0.
int cyfra(QByteArrayView wiersz, qsizetype kolumna)
{
    if (kolumna > wiersz.size())
        return 0;
    const char c = wiersz[kolumna - 1];
    return c >= '0' && c <= '9' ? c - '0' : 0;
}

// A field trimmed of blanks and control characters (the same bytes in every code page) and
// decoded.
QString pole(QByteArrayView bajty, platform::CodePage strona)
{
    return platform::decode(przytnij(bajty), strona);
}

std::optional<int> liczba(QByteArrayView bajty)
{
    return platform::toInt(bajty);
}

using TabelaHasel = platform::FixedTable<_Haslo, MaksHasel>;

// What a load of the word base reports beside its entries.
struct WynikWczytania {
    int liczbaPierwszegoPliku = 0;
    QStringList komunikaty;
};

// Reads the files (real paths, the first file first) into the table, emptied first. Touches
// nothing of the program's own, so that it may run on a thread of its own.
WynikWczytania wczytajHasla(const QStringList &sciezki, platform::CodePage obca,
                            TabelaHasel &hasla)
{
    hasla.clear();
    WynikWczytania wynik;
    for (qsizetype plik = 0; plik < sciezki.size(); ++plik) {
        const QString &sciezka = sciezki[plik];
        QFile plikBazy(sciezka);
        if (plikBazy.open(QIODevice::ReadOnly)) {
            const QByteArray tresc = plikBazy.readAll();
            int bledne = 0;
            for (const QByteArrayView w :
                 platform::splitByteLines(platform::withoutByteOrderMark(tresc))) {
                if (hasla.isFull())
                    break;
                if (std::optional<_Haslo> haslo = WczytajHaslo(w, obca))
                    hasla.append(std::move(*haslo));
                else if (const QByteArrayView p = przytnij(w);
                         p.size() >= 8 && (!liczba(kolumny(p, 1, 2)) || !liczba(kolumny(p, 5, 10))))
                    ++bledne;
            }
            if (bledne > 0)
                wynik.komunikaty.append(QStringLiteral("Plik %1: pominięto wiersze bez poprawnego "
                                                       "numeru grupy lub hasła (%2).")
                                            .arg(sciezka)
                                            .arg(bledne));
        }
        if (plik == 0)
            wynik.liczbaPierwszegoPliku = hasla.count();
    }
    return wynik;
}

// What a load on a thread of its own makes, apart from the program's tables until it is taken
// over.
struct WczytaneHasla {
    TabelaHasel hasla;
    WynikWczytania wynik;
};

struct Wczytywanie {
    platform::ReadAhead<WczytaneHasla> wTle;
    QStringList komunikaty;  // waiting to be shown
};

Wczytywanie &wczytywanie()
{
    static Wczytywanie w;
    return w;
}

// The files of the word base of the trainer's language, the first first.
QStringList sciezkiBazy()
{
    QStringList sciezki;
    if (const ProfilJezyka *profil = Profil(Trener().Jezyk))
        for (const QString &plik : profil->PlikiBazy)
            sciezki.append(SciezkaTrenera(plik));
    return sciezki;
}

}  // namespace

BazaTrenera &Baza()
{
    static BazaTrenera baza;
    Wczytywanie &w = wczytywanie();
    if (std::optional<WczytaneHasla> nowe = w.wTle.take()) {
        baza.BazaSlow.swap(nowe->hasla);
        baza.LiczbaHaselPierwszegoPliku = nowe->wynik.liczbaPierwszegoPliku;
        w.komunikaty += nowe->wynik.komunikaty;
    }
    return baza;
}

std::optional<_Haslo> WczytajHaslo(QByteArrayView surowy, platform::CodePage obca)
{
    using platform::CodePage;
    const QByteArrayView wiersz = przytnij(surowy);
    if (wiersz.size() < 8)
        return std::nullopt;
    const std::optional<int> grupa = liczba(kolumny(wiersz, 1, 2));
    // The entry number stands in columns 5 to 9; column 10 is normally blank, and a line that
    // puts a blank before the number and the number in columns 6 to 10 reads the same.
    const std::optional<int> id = liczba(kolumny(wiersz, 5, 10));
    if (!grupa || !id || *id < 1)
        return std::nullopt;

    _Haslo h;
    h.Grupa = *grupa;
    h.Id = *id;
    h.RodzajNagrania = cyfra(wiersz, 4);
    h.Klasa = cyfra(wiersz, 12);
    if (h.Klasa == 0)
        h.Klasa = 4;

    // Field 1 runs from column 14 to two characters before the first "="; fields 2 to 10 each
    // end at the next "=". A field without its closing "=" is empty.
    std::array<QByteArrayView, 10> pola{};
    const qsizetype pierwszy = wiersz.indexOf('=');
    if (pierwszy >= 0) {
        pola[0] = pierwszy - 1 >= 14 ? kolumny(wiersz, 14, pierwszy - 1) : QByteArrayView();
        qsizetype poczatek = pierwszy + 1;
        for (size_t n = 1; n < pola.size(); ++n) {
            const qsizetype rowna = wiersz.indexOf('=', poczatek);
            if (rowna < 0)
                break;
            pola[n] = wiersz.sliced(poczatek, rowna - poczatek);
            poczatek = rowna + 1;
        }
    }
    const auto surowe = [&](int n) { return pola[size_t(n - 1)]; };
    h.Obcy = pole(surowe(1), obca);
    h.Polski = pole(surowe(2), CodePage::Windows1250);
    h.Pole3 = pole(surowe(3), CodePage::Windows1250);
    h.Alternatywy = pole(surowe(4), obca);
    h.Komentarz = pole(surowe(5), obca);
    const QByteArrayView nagranie = przytnij(surowe(6));
    const std::optional<int> numer = liczba(nagranie);
    if ((h.RodzajNagrania == 0 || h.RodzajNagrania == 2) && (!numer || *numer < 1))
        h.Nagranie.clear();
    else
        h.Nagranie = platform::decode(nagranie, CodePage::Windows1250);
    const QByteArrayView rodzaj = przytnij(surowe(9));
    if (rodzaj == "z") {
        h.TlumaczenieZdania = h.Pole3;
        h.Dystraktory = pole(surowe(8), obca);
    } else if (rodzaj == "q") {
        h.TlumaczenieZdania = h.Pole3;
    }
    h.Poziom = liczba(przytnij(surowe(10))).value_or(0);
    return h;
}

void ZacznijWczytywanieBazy()
{
    // A load still running is taken over first, so that the two never overlap.
    Baza();
    wczytywanie().wTle.start([sciezki = sciezkiBazy(), strona = Trener().StronaKodowa] {
        WczytaneHasla nowe;
        nowe.wynik = wczytajHasla(sciezki, strona, nowe.hasla);
        return nowe;
    });
}

void PokazKomunikatyBazy()
{
    Baza();
    for (const QString &tekst : std::exchange(wczytywanie().komunikaty, {}))
        platform::Komunikat(tekst);
}

void WczytajBazeSlow()
{
    // Read here, into the table the program has (a load still running is taken over first).
    BazaTrenera &baza = Baza();
    const WynikWczytania wynik = wczytajHasla(sciezkiBazy(), Trener().StronaKodowa, baza.BazaSlow);
    baza.LiczbaHaselPierwszegoPliku = wynik.liczbaPierwszegoPliku;
    wczytywanie().komunikaty += wynik.komunikaty;
    PokazKomunikatyBazy();
}

void WczytajGrupy()
{
    BazaTrenera &b = Baza();
    b.GrupySlow.clear();
    const std::optional<QStringList> wiersze = platform::readTextLines(SciezkaTrenera(u"gt_s.txt"));
    if (!wiersze)
        return;
    for (const QString &surowy : *wiersze) {
        const QString w = platform::trimmed(surowy);
        if (w.size() < 8)
            continue;
        const QStringList pola = w.split(u'=');
        // Field n is closed by the n-th "=".
        if (pola.size() < 4)
            continue;
        const std::optional<int> numer = platform::toInt(pola[0]);
        if (!numer)
            continue;
        if (!b.GrupySlow.append({*numer, platform::trimmed(pola[2])}))
            break;
    }
}

QString NazwaGrupy(int numer)
{
    for (const _GrupaSlow &g : Baza().GrupySlow)
        if (g.Numer == numer)
            return g.Nazwa;
    return {};
}

NazwaNagrania NagranieHasla(int n)
{
    const BazaTrenera &b = Baza();
    if (n < 1 || n > b.LiczbaHasel())
        return {};
    const _Haslo &h = b.BazaSlow[n];
    if (h.RodzajNagrania == 1)
        return h.Nagranie.isEmpty() ? NazwaNagrania{}
                                    : NazwaNagrania{QStringLiteral("Nagrania"), h.Nagranie};
    const std::optional<int> numer = platform::toInt(h.Nagranie);
    if (!numer || *numer < 1)
        return {};
    const QString d = QStringLiteral("%1").arg(*numer, 5, 10, QChar(u'0'));
    return {QStringLiteral("On_Cd_v"),
            QString(u"bsslow3\\D_" + d.left(2) + u"\\dd_" + d.left(3) + u'\\' + d + u".wav")};
}

QString SciezkaNagrania(int n)
{
    const NazwaNagrania nagranie = NagranieHasla(n);
    if (nagranie.nazwa.isEmpty())
        return {};
    if (nagranie.folder == u"Nagrania")
        return SciezkaTrenera(QString(nagranie.folder + u'\\' + nagranie.nazwa));
    return SciezkaCDTrenera(nagranie.nazwa);
}

int PozycjaWBazie(int id)
{
    const BazaTrenera &b = Baza();
    for (int i = 1; i <= b.LiczbaHasel(); ++i)
        if (b.BazaSlow[i].Id == id)
            return i;
    return 0;
}

QString PoprawOdstepy(const QString &s, const QString &sep)
{
    // Around blanks the first search finds one blank, every later one two in a row.
    const QString dalej = sep == u" " ? QStringLiteral("  ") : sep;
    qsizetype p = s.indexOf(sep);
    QString wynik;
    qsizetype start = 0;
    while (p >= 0) {
        const QString kawalek = platform::trimmed(QStringView(s).sliced(start, p - start));
        const QString znak = platform::trimmed(QStringView(s).sliced(p, 1));
        wynik = platform::trimmed(QString(wynik + kawalek + znak)) + u' ';
        start = p + 1;
        p = s.indexOf(dalej, start);
    }
    wynik += platform::trimmed(QStringView(s).sliced(start));
    return platform::trimmed(wynik);
}

QString NormalizujTekst(const QString &s)
{
    QString wynik = platform::trimmed(s);
    for (const char16_t *sep : {u" ", u",", u";", u".", u"!", u":", u"-"})
        wynik = PoprawOdstepy(wynik, QString::fromUtf16(sep));
    return wynik;
}

QString UsunZnaczniki(const QString &s)
{
    QString bez = s;
    bez.remove(u'<');
    bez.remove(u'>');
    return PoprawOdstepy(bez, QStringLiteral(" "));
}
