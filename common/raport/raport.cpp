/*
 * Turns a school folder's learner list and result histories into a class report, written as an
 * HTML page and a CSV table. The reading functions fetch shared files under a lock and add
 * whatever went wrong to a list of notes instead of stopping. Uruchom checks the command line,
 * gets a filled Raport from the caller's function, and passes that one object to Html and Csv
 * before writing both outputs. Html draws its charts through the two Svg functions, fed by
 * SrednieKlasy and SrednieDni for the class and by each learner's own figures below.
 */
#include "common/raport/raport.h"

#include "common/platform/codepage.h"
#include "common/platform/filelock.h"
#include "common/platform/paths.h"
#include "common/platform/safefile.h"
#include "common/platform/text.h"
#include "common/platform/textfile.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QMap>
#include <QTextStream>

#include <algorithm>
#include <cstdio>

namespace raport {

namespace {

// These colours go into the SVG charts only. The style sheet inside Html repeats the same three
// values as literals, so a change of palette has to be made in both places.
const QString akcent = QStringLiteral("#1f7a80");
const QString tusz = QStringLiteral("#263242");
const QString linie = QStringLiteral("#d5dbe4");

// Text that comes from files or titles goes through here before it enters the page, so that a name
// with < or & shows as written and does not break the markup.
QString h(const QString &tekst)
{
    return tekst.toHtmlEscaped();
}

// QString::number writes a dot whatever the system locale, which SVG needs: a decimal comma would
// split one coordinate into two.
QString liczba(double x)
{
    return QString::number(x, 'f', 1);
}

// The opening of a chart: its svg element and the lines of 0, 50 and 100 % with their labels
// left of the plot (odstepPodpisu pixels from it, each number followed by przyrostek).
QString poczatekWykresu(int szerokosc, int wysokosc, int rozmiarPisma, int lewo, int prawo, int gora,
                        double wys, int odstepPodpisu, QStringView przyrostek)
{
    // The returned text has an open svg element. The caller adds its own shapes and must close it
    // on each of its return paths.
    QString svg = QStringLiteral("<svg xmlns=\"http://www.w3.org/2000/svg\" width=\"%1\" height=\"%2\" "
                                 "viewBox=\"0 0 %1 %2\" font-family=\"Verdana, sans-serif\" "
                                 "font-size=\"%3\">")
                      .arg(szerokosc)
                      .arg(wysokosc)
                      .arg(rozmiarPisma);
    for (int p = 0; p <= 100; p += 50) {
        // SVG's y grows downwards, so 100 % lies at gora and 0 % at gora + wys. With gora 8 and
        // wys 172 the three lines fall at 180, 94 and 8.
        const double y = gora + wys * (100 - p) / 100.0;
        // The arguments are filled into this fragment before it is joined to svg, so a percent
        // sign already in svg is never taken for a placeholder. The label, which may itself end in
        // a percent sign, goes in last for the same reason.
        svg += QStringLiteral("<line x1=\"%1\" y1=\"%2\" x2=\"%3\" y2=\"%2\" stroke=\"%4\"/>"
                              "<text x=\"%5\" y=\"%6\" text-anchor=\"end\" fill=\"%7\">%8</text>")
                   .arg(lewo)
                   .arg(liczba(y))
                   .arg(szerokosc - prawo)
                   .arg(linie)
                   .arg(lewo - odstepPodpisu)
                   .arg(liczba(y + 3))
                   .arg(tusz)
                   .arg(QString::number(p) + przyrostek);
    }
    return svg;
}

QString poleCsv(const QString &tekst)
{
    // A field without a separator, quote or line break goes out as it is. Otherwise it is wrapped
    // in quotes and its inner quotes are doubled: a"b;c becomes "a""b;c".
    if (!tekst.contains(u';') && !tekst.contains(u'"') && !tekst.contains(u'\n') &&
        !tekst.contains(u'\r'))
        return tekst;
    QString cytat = tekst;
    cytat.replace(u'"', QStringLiteral("\"\""));
    return u'"' + cytat + u'"';
}

}  // namespace

Odczyt CzytajWspolny(const QString &sciezka, int czekajMs)
{
    // A missing file returns at once with Jest false, Czytelny still true and no data, so callers
    // treat it as empty and not as an error. No lock is attempted for it.
    Odczyt odczyt;
    odczyt.Jest = QFileInfo::exists(sciezka);
    if (!odczyt.Jest)
        return odczyt;
    // The lock object is declared before the file, so it is destroyed after it: the file is closed
    // first. A failed lock only sets Uwaga and the read goes on.
    platform::SharedFileLock blokada(sciezka);
    if (!blokada.lock(czekajMs))
        odczyt.Uwaga = sciezka + QStringLiteral(": odczytany bez blokady (") +
                       blokada.failureText() + u')';
    QFile plik(sciezka);
    if (!plik.open(QIODevice::ReadOnly)) {
        odczyt.Czytelny = false;
        return odczyt;
    }
    odczyt.Dane = plik.readAll();
    // readAll reports no failure itself, so the file's error state is checked after it. When a
    // read breaks off, Dane may hold a part of the file while Czytelny is false.
    odczyt.Czytelny = plik.error() == QFileDevice::NoError;
    return odczyt;
}

QList<historia::Wpis> CzytajHistorieUcznia(const QString &folderUcznia, int czekajMs,
                                           QStringList &uwagi)
{
    // The file name is resolved against the folder as given, so the folder has to end in a
    // separator.
    const QString plik = platform::resolvePath(folderUcznia, QStringView(historia::NazwaPliku));
    const Odczyt odczyt = CzytajWspolny(plik, czekajMs);
    if (!odczyt.Uwaga.isEmpty())
        uwagi << odczyt.Uwaga;
    if (!odczyt.Czytelny)
        uwagi << plik + QStringLiteral(": nie można odczytać historii");
    // Parsing goes ahead even after a failed read, on whatever bytes arrived; the note added above
    // tells the reader that the history may be incomplete. A missing file gives empty data and no
    // note.
    historia::Historia h = historia::CzytajHistorieZDanych(odczyt.Dane);
    if (!h.UszkodzoneWiersze.isEmpty())
        uwagi << plik + QStringLiteral(": pominięto uszkodzone wiersze ") +
                     historia::ListaWierszy(h.UszkodzoneWiersze);
    // A member of a local object is not moved implicitly on return, so without std::move the whole
    // list would be copied.
    return std::move(h.Wpisy);
}

std::optional<QList<UczenListy>> CzytajListeUczniow(const QString &katalog, int czekajMs,
                                                    QStringList &uwagi)
{
    // The list file is found whatever the letter case of its name.
    QString sciezka = QDir(katalog).filePath(QStringLiteral("usr.t"));
    // With no match the default path stays, and CzytajWspolny then reports a missing file, which
    // ends in an empty list. If several names differ only in letter case, the last one listed is
    // used.
    for (const QFileInfo &plik : QDir(katalog).entryInfoList(QDir::Files))
        if (plik.fileName().compare(QStringLiteral("usr.t"), Qt::CaseInsensitive) == 0)
            sciezka = plik.filePath();
    const Odczyt odczyt = CzytajWspolny(sciezka, czekajMs);
    if (!odczyt.Uwaga.isEmpty())
        uwagi << odczyt.Uwaga;
    // Unlike a history, a list that cannot be read gives no result at all, so the caller can tell
    // it from a folder with no learners.
    if (!odczyt.Czytelny)
        return std::nullopt;
    QList<UczenListy> lista;
    // This is a view into odczyt.Dane, so odczyt must stay alive and unchanged until the loop
    // ends.
    QByteArrayView dane = odczyt.Dane;
    // The mark decides how every line is decoded, so it must be tested before the next line strips
    // it. Without a mark the bytes go through platform::decode.
    const bool utf8 = dane.startsWith(platform::byteOrderMark);
    dane = platform::withoutByteOrderMark(dane);
    for (const QByteArrayView wiersz : platform::splitByteLines(dane)) {
        const QString tekst = platform::trimmed(utf8 ? QString::fromUtf8(wiersz) : platform::decode(wiersz));
        // The first equals sign splits the line, so a name may contain more of them: 3=A=B gives
        // number 3 and name A=B. Lines without one, blank lines included, are skipped.
        const qsizetype rownasie = tekst.indexOf(u'=');
        if (rownasie < 0)
            continue;
        const std::optional<int> numer = platform::toInt(QStringView(tekst).left(rownasie));
        // Numbers below 1 are dropped as well as text that is no number. Repeated numbers are not
        // merged; each line gives its own entry, in file order.
        if (!numer || *numer < 1)
            continue;
        lista.append({*numer, platform::trimmed(QStringView(tekst).mid(rownasie + 1))});
    }
    return lista;
}

QList<std::optional<int>> SrednieKlasy(const Raport &raport)
{
    // The result has one entry per name in NazwyGrup, in the same order, because the chart pairs
    // it with Skroty by index. A learner without an average in a group is left out, not counted as
    // 0: averages of 80, none and 60 give 70.
    QList<std::optional<int>> srednie;
    for (qsizetype g = 0; g < raport.NazwyGrup.size(); ++g) {
        double suma = 0;
        int ile = 0;
        for (const UczenRaportu &uczen : raport.Uczniowie)
            if (g < uczen.Grupy.size() && uczen.Grupy[g].Srednia) {
                suma += *uczen.Grupy[g].Srednia;
                ++ile;
            }
        // A group in which nobody has an average stays empty, which also avoids dividing by zero.
        srednie.append(ile ? std::optional<int>(platform::roundHalfEven(suma / ile)) : std::nullopt);
    }
    return srednie;
}

QByteArray Csv(const Raport &raport)
{
    // The heading follows NazwyGrup while the rows follow each learner's Grupy, two columns per
    // group in both. The columns line up only if the two lists have the same groups in the same
    // order.
    QStringList naglowek{QStringLiteral("Numer"), QStringLiteral("Uczeń")};
    for (qsizetype g = 0; g < raport.NazwyGrup.size(); ++g) {
        int razem = 0;
        // The group's total is taken from the first learner and stands for the whole class; with
        // no learners the heading says 0.
        if (!raport.Uczniowie.isEmpty() && g < raport.Uczniowie.first().Grupy.size())
            razem = raport.Uczniowie.first().Grupy[g].Wszystkie;
        naglowek << raport.NazwyGrup[g] + QStringLiteral(": zrobione (z ") + QString::number(razem) + u')'
                 << raport.NazwyGrup[g] + QStringLiteral(": średnia");
    }
    naglowek << QStringLiteral("Wyniki w historii") << QStringLiteral("Ostatnio");
    QString tekst;
    const auto wiersz = [&tekst](const QStringList &pola) {
        QStringList cytowane;
        for (const QString &pole : pola)
            cytowane << poleCsv(pole);
        tekst += cytowane.join(u';') + QStringLiteral("\r\n");
    };
    wiersz(naglowek);
    for (const UczenRaportu &uczen : raport.Uczniowie) {
        QStringList pola{QString::number(uczen.Numer), uczen.Nazwa};
        QDate ostatnio;
        for (const historia::WierszGrupy &g : uczen.Grupy) {
            pola << QString::number(g.Wykonane) << (g.Srednia ? QString::number(*g.Srednia) : QString());
            // The last column is the latest valid date over all the learner's groups. It stays
            // empty when no group has one.
            if (g.Ostatnio.isValid() && (!ostatnio.isValid() || g.Ostatnio > ostatnio))
                ostatnio = g.Ostatnio;
        }
        pola << QString::number(uczen.Historia.size())
             << (ostatnio.isValid() ? platform::formatDate(ostatnio) : QString());
        wiersz(pola);
    }
    return QByteArray(platform::byteOrderMark) + tekst.toUtf8();
}

QString SvgWynikiWCzasie(const QList<historia::Wpis> &wpisy, int szerokosc, int wysokosc)
{
    const int lewo = 34, prawo = 8, gora = 8, dol = 20;
    // The margins leave room for the percentages on the left and the dates below. At 560 by 200
    // the plot is 518 wide and 172 high.
    const double w = szerokosc - lewo - prawo, wys = wysokosc - gora - dol;
    QString svg = poczatekWykresu(szerokosc, wysokosc, 10, lewo, prawo, gora, wys, 4, u"%");
    if (wpisy.isEmpty())
        return svg + QStringLiteral("<text x=\"%1\" y=\"%2\" text-anchor=\"middle\" fill=\"%3\">"
                                    "brak wyników</text></svg>")
                         .arg(lewo + w / 2)
                         .arg(gora + wys / 2)
                         .arg(tusz);
    // Sorting works on a copy, as the input is const. It is stable, so results with the same time
    // keep their order and the line through them is drawn the same way each time.
    QList<historia::Wpis> posortowane = wpisy;
    std::stable_sort(posortowane.begin(), posortowane.end(),
                     [](const historia::Wpis &a, const historia::Wpis &b) { return a.Kiedy < b.Kiedy; });
    const qint64 od = posortowane.first().Kiedy.toSecsSinceEpoch();
    // The span is at least one day (86400 seconds), so a single result, or several at the same
    // moment, does not divide by zero; such points sit at the left edge.
    const qint64 rozpietosc = std::max<qint64>(posortowane.last().Kiedy.toSecsSinceEpoch() - od, 86400);
    QString punkty;
    punkty.reserve(posortowane.size() * 14);
    QString kropki;
    // Beyond 80 results the dots would cover one another, so only the line is drawn. With a single
    // result there is no line to see, and its dot is what shows it.
    const bool zKropkami = posortowane.size() <= 80;
    for (const historia::Wpis &wpis : posortowane) {
        // Time is spread evenly over the width: in a 518-wide plot starting at 34, a result one
        // day into a two-day span lands at 34 + 518 / 2 = 293.
        const double x = lewo + w * static_cast<double>(wpis.Kiedy.toSecsSinceEpoch() - od) / rozpietosc;
        const double y = gora + wys * (100 - wpis.Procent) / 100.0;
        punkty += liczba(x) + u',' + liczba(y) + u' ';
        if (zKropkami)
            kropki += QStringLiteral("<circle cx=\"%1\" cy=\"%2\" r=\"2.5\"/>").arg(liczba(x), liczba(y));
    }
    svg += QStringLiteral("<polyline fill=\"none\" stroke=\"%1\" stroke-width=\"1.2\" points=\"%2\"/>")
               .arg(akcent, punkty.trimmed());
    if (zKropkami)
        svg += QStringLiteral("<g fill=\"%1\">").arg(akcent) + kropki + QStringLiteral("</g>");
    svg += QStringLiteral("<text x=\"%1\" y=\"%2\" fill=\"%3\">%4</text>"
                          "<text x=\"%5\" y=\"%2\" text-anchor=\"end\" fill=\"%3\">%6</text></svg>")
               .arg(lewo)
               .arg(wysokosc - 5)
               .arg(tusz)
               .arg(platform::formatDate(posortowane.first().Kiedy.date()))
               .arg(szerokosc - prawo)
               .arg(platform::formatDate(posortowane.last().Kiedy.date()));
    return svg;
}

QString SvgSlupki(const QList<std::optional<int>> &wartosci, const QStringList &podpisy,
                  int szerokosc, int wysokosc)
{
    const int lewo = 28, prawo = 4, gora = 14, dol = 18;
    const double w = szerokosc - lewo - prawo, wys = wysokosc - gora - dol;
    QString svg = poczatekWykresu(szerokosc, wysokosc, 9, lewo, prawo, gora, wys, 3, u"");
    // Counting at least one slot keeps the step finite when there are no values; the chart then
    // shows only its scale.
    const qsizetype n = std::max<qsizetype>(wartosci.size(), 1);
    const double krok = w / n;
    for (qsizetype i = 0; i < wartosci.size(); ++i) {
        const double x = lewo + krok * i;
        // A group without a value keeps its slot and caption but gets no bar, whereas an average
        // of 0 gets a bar of no height with the number 0 above the base line.
        if (wartosci[i]) {
            // At 420 by 200 the plot is 168 high, so an average of 75 gives a bar of 126 whose top
            // is at 14 + 168 - 126 = 56, with its number at 53. The bar takes the middle 70 % of
            // its slot.
            const double wysSlupka = wys * *wartosci[i] / 100.0;
            svg += QStringLiteral("<rect x=\"%1\" y=\"%2\" width=\"%3\" height=\"%4\" fill=\"%5\"/>"
                                  "<text x=\"%6\" y=\"%7\" text-anchor=\"middle\" fill=\"%8\">%9</text>")
                       .arg(liczba(x + krok * 0.15))
                       .arg(liczba(gora + wys - wysSlupka))
                       .arg(liczba(krok * 0.7))
                       .arg(liczba(wysSlupka))
                       .arg(akcent)
                       .arg(liczba(x + krok / 2))
                       .arg(liczba(gora + wys - wysSlupka - 3))
                       .arg(tusz)
                       .arg(*wartosci[i]);
        }
        if (i < podpisy.size())
            svg += QStringLiteral("<text x=\"%1\" y=\"%2\" text-anchor=\"middle\" fill=\"%3\">%4</text>")
                       .arg(liczba(x + krok / 2))
                       .arg(wysokosc - 5)
                       .arg(tusz)
                       .arg(h(podpisy[i]));
    }
    return svg + QStringLiteral("</svg>");
}

QList<historia::Wpis> SrednieDni(const QList<historia::Wpis> &wpisy)
{
    // The map is ordered by date, so the days come out in order, and a new day starts from a zero
    // sum and count. A day exists only once a result is added, so the count is never 0 in the
    // division below.
    QMap<QDate, std::pair<qint64, int>> dni;
    for (const historia::Wpis &w : wpisy) {
        auto &[suma, ile] = dni[w.Kiedy.date()];
        suma += w.Procent;
        ++ile;
    }
    QList<historia::Wpis> srednie;
    // Only the time and the percentage are filled in, which is all SvgWynikiWCzasie uses. These
    // entries have no key, so they must not be counted as exercises.
    for (auto d = dni.constBegin(); d != dni.constEnd(); ++d)
        srednie.append({QDateTime(d.key(), QTime(12, 0)), QString(),
                        platform::roundHalfEven(static_cast<double>(d->first) / d->second), 0});
    return srednie;
}

QByteArray Html(const Raport &raport)
{
    QString s;
    // This is only a guess at the final size to save reallocations; a longer page still grows as
    // needed.
    s.reserve(64 * 1024 + raport.Uczniowie.size() * 16 * 1024);
    s += QStringLiteral("<!DOCTYPE html>\n<html lang=\"pl\"><head><meta charset=\"utf-8\"><title>") +
         h(raport.Tytul) +
         QStringLiteral("</title><style>"
                        "body{font-family:Verdana,sans-serif;font-size:13px;color:#263242;"
                        "background:#f4f6fa;margin:0}"
                        "header{background:#1f7a80;color:#fff;padding:14px 24px}"
                        "header h1{margin:0;font-size:22px}main{padding:12px 24px}"
                        "table{border-collapse:collapse;background:#fff;margin:8px 0}"
                        "th{background:#1f7a80;color:#fff;font-size:11px;padding:4px 6px}"
                        "td{border:1px solid #d5dbe4;padding:3px 6px;text-align:center}"
                        "td.n{text-align:left}section{background:#fff;border:1px solid #d5dbe4;"
                        "border-radius:6px;padding:8px 12px;margin:12px 0;page-break-inside:avoid}"
                        "h2{font-size:16px;margin:6px 0}.uwagi{color:#8a4b00}"
                        ".wykresy{display:flex;gap:16px;flex-wrap:wrap}"
                        "</style></head><body><header><h1>") +
         h(raport.Tytul) + QStringLiteral("</h1><div>") + h(raport.Katalog) +
         QStringLiteral(" · ") + h(raport.Kiedy.toString(QStringLiteral("yyyy-MM-dd HH:mm"))) +
         QStringLiteral(" · uczniów: ") + QString::number(raport.Uczniowie.size()) +
         QStringLiteral("</div></header><main>");

    // The class: a row per learner.
    s += QStringLiteral("<h2>Klasa</h2><table><tr><th>Nr</th><th>Uczeń</th>");
    for (const QString &grupa : raport.NazwyGrup)
        s += QStringLiteral("<th>") + h(grupa) + QStringLiteral("</th>");
    s += QStringLiteral("<th>Wyniki</th></tr>");
    for (const UczenRaportu &uczen : raport.Uczniowie) {
        // The link target u plus the number must match the id given to the learner's section
        // further down, so the two have to be changed together.
        s += QStringLiteral("<tr><td>") + QString::number(uczen.Numer) +
             QStringLiteral("</td><td class=\"n\"><a href=\"#u") + QString::number(uczen.Numer) +
             QStringLiteral("\">") + h(uczen.Nazwa) + QStringLiteral("</a></td>");
        for (const historia::WierszGrupy &g : uczen.Grupy)
            s += QStringLiteral("<td>") + historia::TekstWykonanych(g) + QStringLiteral("<br>") +
                 historia::TekstSredniej(g.Srednia) + QStringLiteral("</td>");
        s += QStringLiteral("<td>") + QString::number(uczen.Historia.size()) + QStringLiteral("</td></tr>");
    }
    s += QStringLiteral("</table>");

    // The class's charts: its averages per group and every result of all over time.
    QList<historia::Wpis> wszystkie;
    // The joined histories serve both the daily averages and the list of failures. The chart gets
    // one point per day, as the results of a whole class would be too dense to read.
    for (const UczenRaportu &uczen : raport.Uczniowie)
        wszystkie += uczen.Historia;
    s += QStringLiteral("<section><h2>Klasa: średnie części i średni wynik dnia</h2>"
                        "<div class=\"wykresy\">") +
         SvgSlupki(SrednieKlasy(raport), raport.Skroty, 420, 200) +
         SvgWynikiWCzasie(SrednieDni(wszystkie), 560, 200) + QStringLiteral("</div></section>");

    // The exercises failed most often.
    const QList<historia::Niepowodzenie> nieudane = historia::NajczesciejNieudane(wszystkie, 10);
    s += QStringLiteral("<section><h2>Najczęściej nieudane (wynik poniżej ") +
         QString::number(historia::ProgNiepowodzenia) + QStringLiteral(" %)</h2>");
    if (nieudane.isEmpty()) {
        s += QStringLiteral("<p>Brak nieudanych wyników.</p>");
    } else {
        s += QStringLiteral("<table><tr><th>Ćwiczenie</th><th>Nazwa</th><th>Nieudane</th>"
                            "<th>Wszystkie</th><th>Uczniów</th></tr>");
        for (const historia::Niepowodzenie &n : nieudane) {
            // This counts learners, not results: any_of adds 1 at most per learner, so one who
            // failed the same exercise three times counts once. The limit is the same constant
            // that the heading shows.
            int uczniow = 0;
            for (const UczenRaportu &uczen : raport.Uczniowie)
                uczniow += std::any_of(uczen.Historia.begin(), uczen.Historia.end(),
                                       [&n](const historia::Wpis &w) {
                                           return w.Co == n.Id && w.Procent < historia::ProgNiepowodzenia;
                                       });
            s += QStringLiteral("<tr><td>") + h(n.Id) + QStringLiteral("</td><td class=\"n\">") +
                 h(raport.NazwyPozycji.value(n.Id)) + QStringLiteral("</td><td>") +
                 QString::number(n.Nieudane) + QStringLiteral("</td><td>") +
                 QString::number(n.Wszystkie) + QStringLiteral("</td><td>") +
                 QString::number(uczniow) + QStringLiteral("</td></tr>");
        }
        s += QStringLiteral("</table>");
    }
    s += QStringLiteral("</section>");

    // Each learner.
    for (const UczenRaportu &uczen : raport.Uczniowie) {
        // The learner's chart uses his own averages in the order of his groups, with the class's
        // captions, so that order must match Skroty.
        QList<std::optional<int>> srednie;
        for (const historia::WierszGrupy &g : uczen.Grupy)
            srednie.append(g.Srednia);
        s += QStringLiteral("<section id=\"u") + QString::number(uczen.Numer) +
             QStringLiteral("\"><h2>") + QString::number(uczen.Numer) + QStringLiteral(". ") +
             h(uczen.Nazwa) + QStringLiteral("</h2><div class=\"wykresy\">") +
             SvgSlupki(srednie, raport.Skroty, 420, 160) +
             SvgWynikiWCzasie(uczen.Historia, 560, 160) + QStringLiteral("</div>");
        const QList<historia::Niepowodzenie> jego = historia::NajczesciejNieudane(uczen.Historia, 3);
        if (!jego.isEmpty()) {
            QStringList teksty;
            // An item without a known name falls back to its key here, since the sentence has no
            // other way to identify it. The class table shows the key in a column of its own and
            // leaves the name empty.
            for (const historia::Niepowodzenie &n : jego)
                teksty << h(raport.NazwyPozycji.value(n.Id, n.Id)) + QStringLiteral(" (") +
                              QString::number(n.Nieudane) + QStringLiteral(" z ") +
                              QString::number(n.Wszystkie) + u')';
            s += QStringLiteral("<p>Najczęściej nieudane: ") + teksty.join(QStringLiteral(", ")) +
                 QStringLiteral("</p>");
        }
        s += QStringLiteral("</section>");
    }
    if (!raport.Uwagi.isEmpty()) {
        s += QStringLiteral("<section class=\"uwagi\"><h2>Uwagi</h2><ul>");
        for (const QString &uwaga : raport.Uwagi)
            s += QStringLiteral("<li>") + h(uwaga) + QStringLiteral("</li>");
        s += QStringLiteral("</ul></section>");
    }
    s += QStringLiteral("</main></body></html>\n");
    return s.toUtf8();
}

int Uruchom(const QStringList &argumenty, const QString &domyslnaNazwa,
            const std::function<std::optional<Raport>(const QString &katalog, QString *blad)> &czytaj)
{
    // The program name is used only in messages; without any argument a fixed word takes its
    // place.
    const QString program = argumenty.isEmpty() ? QStringLiteral("report")
                                                : QFileInfo(argumenty.first()).fileName();
    QTextStream bledy(stderr);
    // Help and version are recognised only as the sole argument. Together with others they start
    // with a dash in the folder's place and end as a wrong command line, status 2.
    if (argumenty.size() == 2 && (argumenty[1] == u"-h" || argumenty[1] == u"--help")) {
        QTextStream(stdout) << "Użycie: " << program << " KATALOG [PLIK]\n"
                            << "Zapisuje raport klasy z folderu instalacji KATALOG w plikach "
                            << "PLIK.html i PLIK.csv (domyślnie " << domyslnaNazwa
                            << " w bieżącym folderze). KATALOG jest tylko czytany.\n";
        return 0;
    }
    if (argumenty.size() == 2 && argumenty[1] == u"--version") {
        QTextStream(stdout) << program << " " << ORL_VERSION << "\n";
        return 0;
    }
    // A folder whose name starts with a dash is refused too; it can be given as ./-name.
    if (argumenty.size() < 2 || argumenty.size() > 3 || argumenty[1].startsWith(u'-')) {
        bledy << "Użycie: " << program << " KATALOG [PLIK]\n"
              << "Zapisuje raport klasy z folderu instalacji KATALOG w plikach PLIK.html i PLIK.csv"
              << " (domyślnie " << domyslnaNazwa << " w bieżącym folderze).\n";
        return 2;
    }
    const QString katalog = argumenty[1];
    if (!QFileInfo(katalog).isDir()) {
        bledy << program << ": " << katalog << ": nie ma takiego folderu\n";
        return 1;
    }
    QString blad;
    const std::optional<Raport> r = czytaj(katalog, &blad);
    if (!r) {
        bledy << program << ": " << katalog << ": " << blad << "\n";
        return 1;
    }
    // Notes go to the error stream and do not change the exit status: a report with skipped lines
    // still counts as written.
    for (const QString &uwaga : r->Uwagi)
        bledy << program << ": " << uwaga << "\n";
    const QString rdzen = argumenty.size() == 3 ? argumenty[2] : domyslnaNazwa;
    // Both documents are built in full before the first is written. HTML goes first, and a failed
    // write ends the run with status 1, so the CSV is not attempted after a failed HTML. The
    // endings are added to the given name, which should therefore come without one.
    for (const auto &[rozszerzenie, dane] :
         {std::pair{QStringLiteral(".html"), Html(*r)}, std::pair{QStringLiteral(".csv"), Csv(*r)}}) {
        QString powod;
        if (!platform::writeFileAtomically(rdzen + rozszerzenie, dane, &powod)) {
            bledy << program << ": " << rdzen + rozszerzenie << ": " << powod << "\n";
            return 1;
        }
    }
    QTextStream(stdout) << program << ": " << r->Uczniowie.size() << " uczniów; zapisano "
                        << rdzen << ".html i " << rdzen << ".csv\n";
    return 0;
}

}  // namespace raport
