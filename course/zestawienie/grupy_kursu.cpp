/*
 * Builds the learner's report groups from the course files and the progress records.
 * CzytajKursDoZestawienia parses the two files into sections and catalogue records, and GrupyKursu
 * joins them by exercise id into ten papers. OstatnieWyniki indexes the results by the id the
 * records keep, so the groups carry ids cut to that same length for the two to meet. The names,
 * short labels and section numbers are parallel lists: position g means the same paper in each.
 */
#include "course/zestawienie/grupy_kursu.h"

#include "common/platform/codepage.h"
#include "common/platform/paths.h"
#include "common/platform/text.h"
#include "common/platform/textfile.h"

namespace {

constexpr const char *slowaCzesci[] = {"Reading", "Writing", "Speaking", "Use of English",
                                       "Listening"};
constexpr const char *skrotyCzesci[] = {"R", "W", "S", "U", "L"};

// Field n (from 1) of a text of "="-closed fields, trimmed; empty when it has fewer.
QString pole(int n, QStringView wiersz)
{
    // For "a=b=" and n = 2 the first "=" is at 1, so the search goes on from 2, finds the next at
    // 3 and returns "b". A text after the last "=" is not closed and so is never returned.
    qsizetype poczatek = 0;
    for (int i = 1;; ++i) {
        const qsizetype rownasie = wiersz.indexOf(u'=', poczatek);
        if (rownasie < 0)
            return {};
        if (i == n)
            return platform::trimmed(wiersz.sliced(poczatek, rownasie - poczatek));
        poczatek = rownasie + 1;
    }
}

QString przyciety(QByteArrayView bajty)
{
    return platform::decode(platform::trimmedBytes(bajty));
}

}  // namespace

QList<int> NumeryCzesci()
{
    // As many numbers as NazwyCzesci has names, in the same order, since GrupyKursu takes both by
    // one index.
    return {1, 2, 3, 4, 5, 11, 12, 13, 14, 15};
}

QStringList NazwyCzesci()
{
    QStringList nazwy;
    for (const char *poziom : {"ORL", "UMB"})
        for (const char *slowo : slowaCzesci)
            nazwy << QLatin1String(poziom) + QStringLiteral(" – ") + QLatin1String(slowo);
    return nazwy;
}

QStringList SkrotyCzesci()
{
    QStringList skroty;
    for (const char *poziom : {"ORL", "UMB"})
        for (const char *skrot : skrotyCzesci)
            skroty << QLatin1String(poziom) + u' ' + QLatin1String(skrot);
    return skroty;
}

QList<historia::Grupa> GrupyKursu(const QList<DzialKursu> &dzialy,
                                  const QList<CwiczenieKursu> &cwiczenia)
{
    // Filled from the back, so that an earlier record overwrites a later one of the same id: with
    // records 3 and 7 alike, 3 stays.
    QHash<QString, qsizetype> pierwsze;
    for (qsizetype i = cwiczenia.size() - 1; i >= 0; --i)
        pierwsze.insert(cwiczenia[i].Id, i);
    const QStringList nazwy = NazwyCzesci();
    const QList<int> numery = NumeryCzesci();
    QList<historia::Grupa> grupy;
    for (qsizetype g = 0; g < numery.size(); ++g) {
        historia::Grupa grupa;
        grupa.Nazwa = nazwy[g];
        // Section numbers count from 1, list positions from 0: section 11 is dzialy[10]. Sections
        // 6 to 10 are passed over.
        const qsizetype dzial = numery[g] - 1;
        if (dzial < dzialy.size())
            for (const QString &id : dzialy[dzial].Pozycje) {
                const auto rekord = pierwsze.constFind(id);
                if (rekord == pierwsze.constEnd())
                    continue;
                const CwiczenieKursu &c = cwiczenia[*rekord];
                // The id is cut only here, after the lookup by its full form. A record without a
                // title shows its whole id instead.
                grupa.Pozycje.append({c.Id.left(DlugoscIdPostepu), c.Tytul.isEmpty() ? c.Id : c.Tytul});
            }
        // Appended even when it has no entries, so a paper keeps its place among the ten.
        grupy.append(std::move(grupa));
    }
    return grupy;
}

bool BezWyniku(QStringView id)
{
    // The fifth and sixth characters: "abcd21" gives "21". An id too short for them matches
    // neither code and counts as having a score.
    const QStringView typ = id.mid(4, 2);
    return typ == u"21" || typ == u"40";
}

QHash<QString, historia::Ostatni> OstatnieWyniki(const QList<_Postep> &postepy)
{
    QHash<QString, historia::Ostatni> ostatnie;
    // The program reads the last record of an id when several match.
    for (const _Postep &p : postepy)
        ostatnie.insert(p.Cwiczenie, {p.Wynik, p.Liczba, platform::fromDayNumber(p.Data).date(),
                                      !BezWyniku(p.Cwiczenie)});
    return ostatnie;
}

std::optional<KursDoZestawienia> CzytajKursDoZestawienia(const QString &katalog)
{
    const std::optional<platform::ByteFile> uni =
        platform::readByteFile(platform::resolvePath(katalog, u"cw\\kurs.uni"));
    const std::optional<platform::ByteFile> kor =
        platform::readByteFile(platform::resolvePath(katalog, u"cw\\kurs.kor"));
    // Both files are needed: sections alone have no titles, and the catalogue alone has no order
    // of papers.
    if (!uni || !kor)
        return std::nullopt;
    KursDoZestawienia kurs;
    // kurs.uni: "***", the section's title, then one "id=" line per entry.
    const QList<QByteArrayView> &u = uni->lines;
    for (qsizetype i = 0; i < u.size(); ++i) {
        if (platform::trimmedBytes(u[i]) == "***") {
            kurs.Dzialy.append(DzialKursu{});
            // Stepping over the title here keeps it from being taken as the section's first entry.
            ++i;  // the title
        } else if (!kurs.Dzialy.isEmpty()) {
            const qsizetype rownasie = u[i].indexOf('=');
            // A line without "=" still adds an entry, with an empty id, so entries keep their line
            // positions. Lines before the first "***" belong to no section and are dropped.
            kurs.Dzialy.last().Pozycje.append(rownasie < 0 ? QString() : przyciety(u[i].first(rownasie)));
        }
    }
    // kurs.kor: records of an id, its numbers, its texts, its items and a separator line; lines
    // beginning with "*" and empty lines between records are notes.
    const QList<QByteArrayView> &k = kor->lines;
    for (qsizetype i = 0; i < k.size(); ++i) {
        if (k[i].startsWith('*') || platform::trimmedBytes(k[i]).isEmpty())
            continue;
        CwiczenieKursu c;
        c.Id = przyciety(k[i]);
        // The texts stand two lines below the id. In a file cut off before them the title stays
        // empty.
        const QString teksty = i + 2 < k.size() ? przyciety(k[i + 2]) : QString();
        c.Tytul = pole(7, teksty);
        kurs.Cwiczenia.append(std::move(c));
        // With the loop's own step this moves five lines: an id at 10 has its texts at 12, and the
        // next record is looked for from 15.
        i += 4;
    }
    return kurs;
}
