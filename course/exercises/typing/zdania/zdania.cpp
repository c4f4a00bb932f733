/*
 * Holds the rules of sentence building apart from the screen: choosing and shuffling sentences,
 * moving words between row and bin, laying out tiles, and judging answers. The functions keep no
 * state and work on the lists passed in. Positions given to the moves and returned by the searches
 * count from 1, with 0 for nothing found. The row is expected to end with the filler tile that the
 * shuffling appends, since a drop always lands before some tile.
 */
#include "course/exercises/typing/zdania/zdania.h"

#include "course/core/tresc.h"

#include "common/platform/random.h"

#include <QFontMetrics>

QList<_ZdaniaWp> ZdaniaCwiczenia(const QStringList &ids, const QList<_Zdania> &wiersze)
{
    QList<_ZdaniaWp> zdania;
    for (const QString &id : ids) {
        _ZdaniaWp z;
        z.id = id;
        // The search runs on after a match, so a later row overwrites an earlier one. An id with
        // no row still yields an entry, with its texts empty.
        for (const _Zdania &w : wiersze) {
            if (w.Pole1 != id)
                continue;
            z.nagranie = w.Pole2;
            z.zdanie = w.Pole3;
            z.tlumaczenie = w.Pole4;
        }
        zdania.append(z);
    }
    return zdania;
}

void PotasujZdania(QList<_ZdaniaWp> &zdania)
{
    const int n = int(zdania.size());
    for (int i = 0; i < n; ++i) {
        const int a = platform::randomInt(0, n - 1), b = platform::randomInt(0, n - 1);
        if (a != b)
            zdania.swapItemsAt(a, b);
    }
}

QList<_ZdaniaWp> ZbudujZdania(const QStringList &ids, const QList<_Zdania> &wiersze)
{
    QList<_ZdaniaWp> zdania = ZdaniaCwiczenia(ids, wiersze);
    if (zdania.size() > MaksZdan)
        zdania.resize(MaksZdan);
    PotasujZdania(zdania);
    return zdania;
}

QStringList PotasowaneWyrazy(const QString &zdanie)
{
    QStringList wyrazy = zdanie.split(u' ');
    const QString wzor = zdanie.trimmed().toLower();
    const int n = int(wyrazy.size());
    // Only an order that can differ from the sentence is sought. The joined words are compared
    // trimmed, so the empty words of surplus blanks change it only by standing between two words:
    // it can differ when two words differ, or when a word repeated can be parted by an empty one.
    QStringList pelne;
    for (const QString &w : wyrazy)
        if (!w.isEmpty())
            pelne.append(w.toLower());
    const bool puste = pelne.size() < n;
    const qsizetype wszystkie = pelne.size();
    pelne.removeDuplicates();
    const bool rozne = pelne.size() >= 2 || (wszystkie >= 2 && puste);
    // Two words swapped twice in a round would always stand as they were: they swap once.
    const int zamiany = n == 2 ? 1 : n;
    // Without this test the loop below would never end for a sentence such as "no no". With two
    // blanks between the words it can end, because the empty word may move to the front.
    if (rozne) {
        do {
            for (int i = 0; i < zamiany; ++i) {
                const int a = platform::randomInt(0, n - 1);
                int b = a;
                while (b == a)
                    b = platform::randomInt(0, n - 1);
                wyrazy.swapItemsAt(a, b);
            }
        } while (wyrazy.join(u' ').trimmed().toLower() == wzor);
    }
    // Added after the shuffling, so it stays last and gives a place to drop a word at the end of
    // the sentence.
    wyrazy.append(Wypelniacz);
    return wyrazy;
}

void PrzeniesWyraz(QStringList &wiersz, int d, int t)
{
    if (d < 1 || d > wiersz.size() || t < 1 || t > wiersz.size() || t == d || t == d + 1)
        return;
    const QString slowo = wiersz.takeAt(d - 1);
    // Taking the word out shifts the tiles after it one place left, hence the extra 1 when moving
    // right. In A B C D, moving 1 onto 3 leaves B C D and inserts at index 1: B A C D.
    wiersz.insert(t < d ? t - 1 : t - 2, slowo);
}

bool DoKosza(QStringList &wiersz, QStringList &kosz, int d)
{
    if (d < 1 || d > wiersz.size() || kosz.size() >= MaksKosza)
        return false;
    kosz.append(wiersz.takeAt(d - 1));
    return true;
}

void ZKosza(QStringList &wiersz, QStringList &kosz, int b, int t)
{
    // As t cannot exceed the row's size, the word always goes before an existing tile and the
    // filler stays last.
    if (b < 1 || b > kosz.size() || t < 1 || t > wiersz.size())
        return;
    wiersz.insert(t - 1, kosz.takeAt(b - 1));
}

QString OdpowiedzZWiersza(const QStringList &wiersz)
{
    return wiersz.join(u' ').trimmed();
}

bool PoprawneZdanie(const QString &odpowiedz, const QString &zdanie)
{
    return odpowiedz.trimmed() == zdanie.trimmed();
}

QList<QRect> UlozKafelki(const QStringList &wyrazy, const QFontMetrics &metryka, int szerokosc)
{
    QList<QRect> kafelki;
    int x = 0, y = 0;
    for (const QString &w : wyrazy) {
        const int zOdstepem = metryka.horizontalAdvance(w + QStringLiteral("  "));
        // The two blanks count towards the fit: at x 700 in a width of 760, a word taking 65 with
        // its blanks wraps even if it takes 50 alone.
        if (x + zOdstepem > szerokosc) {
            x = 0;
            y += 20;
        }
        kafelki.append(QRect(x, y, metryka.horizontalAdvance(w), metryka.height()));
        x += zOdstepem;
    }
    return kafelki;
}

int KafelekPod(const QList<QRect> &kafelki, const QStringList &wyrazy, QPoint punkt)
{
    for (int i = 0; i < kafelki.size() && i < wyrazy.size(); ++i)
        if (kafelki[i].contains(punkt) && !wyrazy[i].trimmed().isEmpty())
            return i + 1;
    return 0;
}

int KafelekUpuszczenia(const QList<QRect> &kafelki, QPoint punkt)
{
    for (int i = 0; i < kafelki.size(); ++i)
        if (kafelki[i].contains(punkt))
            return i + 1;
    return 0;
}

int NastepneNierozwiazane(const QList<bool> &rozwiazane, int biezace)
{
    const int n = int(rozwiazane.size());
    for (int krok = 1; krok <= n; ++krok) {
        // The modulo wraps past the end and reaches the current sentence last: with 4 sentences
        // and biezace 2 the order is 3, 4, 1, 2.
        const int k = (biezace - 1 + krok) % n + 1;
        if (!rozwiazane[k - 1])
            return k;
    }
    return 0;
}
