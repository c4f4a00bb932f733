/*
 * Turns record texts into a table and works on the result. TabelaCwiczenia finds the text of an id
 * and hands the lookup to ZbudujTabele, which cuts texts with KawalkiRekordu and reads body pieces
 * with KomorkaZKawalka. The remaining functions take the built table to measure it, walk its input
 * cells or check it; SprawdzTabele is the one that changes it.
 */
#include "course/exercises/typing/wpis_tab/tabela.h"

#include "common/platform/text.h"

#include <QFontMetrics>

_Komorka KomorkaZKawalka(const QString &kawalek, int *pominiete)
{
    _Komorka k;
    const QString tekst = platform::trimmed(kawalek);
    if (!tekst.startsWith(u'$')) {
        k.odpowiedzi = {tekst};
        return k;
    }
    // Spaces around a "*" stay, so "$a * b" accepts "a " and " b". A lone "$" gives an input cell
    // whose single answer is empty.
    const QString reszta = tekst.mid(1);
    QStringList odpowiedzi;
    if (reszta.contains(u'*')) {
        odpowiedzi = QString(reszta + u'*').split(u'*');
        odpowiedzi.removeLast();  // what follows the last "*"
    } else {
        odpowiedzi = {reszta};
    }
    if (odpowiedzi.size() > MaksOdpowiedziKomorki) {
        if (pominiete)
            *pominiete += int(odpowiedzi.size()) - MaksOdpowiedziKomorki;
        odpowiedzi.resize(MaksOdpowiedziKomorki);
    }
    k.odpowiedzi = odpowiedzi;
    k.liczbaOdpowiedzi = int(odpowiedzi.size());
    return k;
}

QStringList KawalkiRekordu(const QString &tresc, int kolumny)
{
    QStringList kawalki;
    qsizetype od = 0;
    for (int c = 0; c < kolumny; ++c) {
        const qsizetype rowna = tresc.indexOf(u'=', od);
        if (rowna < 0) {
            kawalki.append(QString());
            // Later searches start at the end and find nothing, so the list still gets one piece
            // per column and can be indexed by column: "a=$b=c" in three columns gives "a", "$b"
            // and an empty piece.
            od = tresc.size();
            continue;
        }
        kawalki.append(tresc.mid(od, rowna - od));
        od = rowna + 1;
    }
    return kawalki;
}

int SzerokoscKolumny(const TabelaWpisu &t, const QFontMetrics &zwykla, const QFontMetrics &gruba)
{
    int w = 0;
    for (const auto &wiersz : t.komorki)
        for (const _Komorka &k : wiersz)
            for (const QString &o : k.odpowiedzi)
                w = std::max(w, zwykla.horizontalAdvance(o));
    for (const QString &n : t.naglowki)
        w = std::max(w, gruba.horizontalAdvance(n));
    return w + 2 * ZnakBledu;
}

std::optional<QPoint> NastepnaKomorka(const TabelaWpisu &t, int kolumna, int wiersz)
{
    const int n = t.kolumny * t.wiersze;
    const int start = wiersz * t.kolumny + kolumna;
    for (int krok = 1; krok <= n; ++krok) {
        // The last step returns to the start, so a lone input cell is its own successor. In a
        // table of 3 columns and 2 rows, (2, 1) is 5 and the first step gives 6 % 6 = 0, cell (0,
        // 0).
        const int i = (start + krok) % n;
        if (t.komorka(i % t.kolumny, i / t.kolumny).wejscie())
            return QPoint(i % t.kolumny, i / t.kolumny);
    }
    return std::nullopt;
}

std::optional<QPoint> PierwszaKomorka(const TabelaWpisu &t)
{
    for (int c = 0; c < t.kolumny && t.wiersze > 0; ++c)
        if (t.komorka(c, 0).wejscie())
            return QPoint(c, 0);
    return std::nullopt;
}

WynikTabeli SprawdzTabele(TabelaWpisu &t)
{
    WynikTabeli w;
    for (auto &wiersz : t.komorki) {
        for (_Komorka &k : wiersz) {
            if (!k.wejscie())
                continue;
            ++w.wszystkie;
            k.dopasowana = 0;
            for (int j = 0; j < k.odpowiedzi.size(); ++j)
                if (k.wpisane == k.odpowiedzi[j])
                    k.dopasowana = j + 1;
            // The mark overwrites the number of answers; as it is above 0, the cell still counts
            // as an input cell.
            if (k.dopasowana > 0)
                ++w.dobre;
            else
                k.liczbaOdpowiedzi = KomorkaBledna;
        }
    }
    return w;
}

TabelaWpisu TabelaCwiczenia(const QStringList &ids, QStringView liczby,
                            const platform::FixedTable<_TWpisTab, 300> &rekordy, BrakiTabeli *braki)
{
    auto tekstRekordu = [&rekordy](const QString &id) {
        QString tekst;
        for (int r = 1; r <= rekordy.count(); ++r)
            if (rekordy[r].Id == id)
                tekst = rekordy[r].Tresc;  // the last record of the id
        return tekst;
    };
    return ZbudujTabele(ids, PoleLiczba(2, liczby), PoleLiczba(3, liczby), tekstRekordu, braki);
}
