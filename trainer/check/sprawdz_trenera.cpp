/*
 * Checks an installation folder of the trainer and reports what the program would reject, skip or
 * show incompletely. SprawdzTrenera points the global settings at the folder, runs the program's
 * own loaders with their messages captured, and then goes through the files again so that findings
 * carry a file and a line number. The group numbers collected by sprawdzGrupy feed sprawdzBaze,
 * which also needs the loaded base to look up recordings. Files are read through czytaj, which
 * checks the code page and leaves it to the caller to judge a missing file.
 */
#include "trainer/check/sprawdz_trenera.h"

#include "trainer/core/baza_slow.h"
#include "trainer/core/ustawienia.h"

#include "common/platform/messages.h"
#include "common/platform/paths.h"
#include "common/platform/text.h"
#include "common/platform/textfile.h"

#include <QDir>
#include <QFileInfo>
#include <QHash>

using sprawdzanie::Raport;

namespace {

// One file as read: miejsce is the path under which it was found, used as the place in reports,
// and bajty is the content without a byte order mark.
struct Plik {
    QString miejsce;
    QByteArray bajty;
};

// A file of the installation: read and checked for its code page; nothing when it is missing.
std::optional<Plik> czytaj(Raport &r, const QString &nazwa, platform::CodePage kodowanie,
                           std::optional<platform::CodePage> drugie = std::nullopt)
{
    const std::optional<QString> znaleziony = sprawdzanie::ZnajdzPlik(r, QString(), nazwa, nazwa, 0);
    if (!znaleziony)
        return std::nullopt;
    const std::optional<QByteArray> bajty = sprawdzanie::CzytajBajty(r, *znaleziony);
    if (!bajty) {
        r.blad(*znaleziony, 0, QStringLiteral("the file cannot be read"));
        return std::nullopt;
    }
    r.przeczytany(*znaleziony);
    sprawdzanie::SprawdzKodowanie(r, *znaleziony, *bajty, kodowanie, drugie);
    // The program leaves a byte order mark out (reported above), and so do the checks of lines.
    return Plik{*znaleziony, platform::withoutByteOrderMark(*bajty).toByteArray()};
}

QStringList wiersze(const Plik &p)
{
    return platform::splitLines(platform::decode(p.bajty));
}

QByteArrayView przytnij(QByteArrayView w)
{
    // The cast to uchar keeps bytes above 127 out of the trimming: as a signed char they would be
    // negative and pass for control characters.
    while (!w.isEmpty() && uchar(w.front()) <= ' ')
        w = w.sliced(1);
    while (!w.isEmpty() && uchar(w.back()) <= ' ')
        w.chop(1);
    return w;
}

// Columns a to b (1-based) of a trimmed line, as far as the line reaches.
QString kolumny(QByteArrayView w, int a, int b)
{
    if (w.size() < a)
        return {};
    // For a line of 8 characters, columns 5 to 10 give min(10, 8) - 4 = 4 characters, columns 5 to
    // 8. Latin-1 turns each byte into one character, so columns stay aligned with bytes whatever
    // the code page.
    return QString::fromLatin1(w.sliced(a - 1, std::min<qsizetype>(b, w.size()) - (a - 1)));
}

bool cyfraLubOdstep(QByteArrayView w, int kolumna)
{
    // A line that ends before the column passes, as a missing column is treated like a blank.
    if (w.size() < kolumna)
        return true;
    const char c = w[kolumna - 1];
    return c == ' ' || c == '\t' || (c >= '0' && c <= '9');
}

void sprawdzProfil(Raport &r)
{
    const std::optional<Plik> p = czytaj(r, QStringLiteral("prof_vc.txt"),
                                         platform::CodePage::Windows1250);
    if (!p) {
        r.blad(QStringLiteral("prof_vc.txt"), 0,
               QStringLiteral("the file is missing; the program says \"Brak plików systemowych "
                              "programu!\" and ends"));
        return;
    }
    const QStringList w = wiersze(*p);
    const QString numer = w.size() >= 2 ? platform::trimmed(w[1]) : QString();
    // An empty or missing second line stands for language 1, and so does 0. Text that is no number
    // is looked up as 0 and reported when Profil has no such language.
    const std::optional<int> jezyk = numer.isEmpty() ? 1 : platform::toInt(numer);
    if (!Profil(jezyk == 0 ? 1 : jezyk.value_or(0)))
        r.blad(p->miejsce, 2,
               QStringLiteral("line 2 is the language number, 1 to 6; \"%1\" ends the program")
                   .arg(numer));
}

// The word-group names: the group numbers they give, with their lines.
QHash<int, int> sprawdzGrupy(Raport &r)
{
    QHash<int, int> grupy;
    const std::optional<Plik> p = czytaj(r, QStringLiteral("gt_s.txt"),
                                         platform::CodePage::Windows1250);
    if (!p)
        return grupy;
    const QStringList w = wiersze(*p);
    const int pojemnosc = Baza().GrupySlow.capacity();
    int liczba = 0;
    for (qsizetype i = 0; i < w.size(); ++i) {
        const QString wiersz = platform::trimmed(w[i]);
        const int nr = int(i + 1);
        if (wiersz.size() < 8)
            continue;
        // The equality holds once, so the overflow is reported at the first surplus line. Later
        // lines are still checked, but their numbers no longer enter grupy.
        if (++liczba == pojemnosc + 1)
            r.blad(p->miejsce, nr,
                   QStringLiteral("the program holds %1 groups; this one and those after it are "
                                  "left out")
                       .arg(pojemnosc));
        const QStringList pola = wiersz.split(u'=');
        // Four pieces mean at least three "=" signs: "12=x=name=" splits into "12", "x", "name"
        // and an empty piece, while "12=x=name" gives three and is reported. The number is still
        // taken from such a line.
        if (pola.size() < 4) {
            r.blad(p->miejsce, nr,
                   QStringLiteral("a group line is \"number=...=name=\"; the name (field 3) is "
                                  "not closed by \"=\""));
        }
        const std::optional<int> numer = platform::toInt(platform::trimmed(pola.first()));
        if (!numer) {
            r.blad(p->miejsce, nr,
                   QStringLiteral("field 1 (\"%1\") is not a group number").arg(pola.first()));
            continue;
        }
        // The first line with a number wins; the map keeps that line so that a repeat can point
        // back to it.
        if (grupy.contains(*numer))
            r.ostrzezenie(p->miejsce, nr,
                          QStringLiteral("group %1 is named again; the lists show the name at "
                                         "line %2")
                              .arg(*numer)
                              .arg(grupy[*numer]));
        else if (liczba <= pojemnosc)
            grupy.insert(*numer, nr);
    }
    return grupy;
}

// Walks the base files of the profile in order as one numbered sequence. The column checks come
// before WczytajHaslo and explain why a line may be refused; the field checks come after it and
// concern accepted entries. A refused line takes no number, which keeps n in step with the base
// SprawdzTrenera has already loaded.
void sprawdzBaze(Raport &r, const QHash<int, int> &grupy)
{
    const UstawieniaTrenera &t = Trener();
    const ProfilJezyka *profil = Profil(t.Jezyk);
    if (!profil)
        return;
    const BazaTrenera &b = Baza();
    int n = 0;  // entries loaded so far, as the program numbers them
    QHash<int, bool> zgloszoneGrupy;
    bool jestPlik = false;
    for (const QString &nazwa : profil->PlikiBazy) {
        const std::optional<Plik> p =
            czytaj(r, nazwa, profil->StronaKodowa, platform::CodePage::Windows1250);
        if (!p)
            continue;
        jestPlik = true;
        const QList<QByteArrayView> linie = platform::splitByteLines(p->bajty);
        for (qsizetype i = 0; i < linie.size(); ++i) {
            const int nr = int(i + 1);
            // Columns are counted on the trimmed line, so leading blanks do not shift them;
            // WczytajHaslo below is given the line untouched.
            const QByteArrayView w = przytnij(linie[i]);
            if (w.size() < 8)
                continue;
            // The limit covers the files of the profile together. It is tested before a line is
            // read, so entry number MaksHasel is still checked and the next line of 8 characters
            // or more ends the whole check.
            if (n == MaksHasel) {
                r.blad(p->miejsce, nr,
                       QStringLiteral("the program holds %1 entries; this line and the rest are "
                                      "left out")
                           .arg(MaksHasel));
                return;
            }
            const QString grupa = kolumny(w, 1, 2);
            const QString id = kolumny(w, 5, 10);
            if (!platform::toInt(platform::trimmed(grupa)))
                r.blad(p->miejsce, nr,
                       QStringLiteral("columns 1-2 are the group number; \"%1\" is none, the "
                                      "line is left out")
                           .arg(grupa));
            if (!platform::toInt(platform::trimmed(id)))
                r.blad(p->miejsce, nr,
                       QStringLiteral("columns 5-9 are the entry number; \"%1\" is none, the "
                                      "line is left out")
                           .arg(platform::trimmed(id)));
            if (!cyfraLubOdstep(w, 4))
                r.blad(p->miejsce, nr,
                       QStringLiteral("column 4 is the recording kind, a digit or a blank; "
                                      "\"%1\" is neither")
                           .arg(kolumny(w, 4, 4)));
            if (!cyfraLubOdstep(w, 12))
                r.blad(p->miejsce, nr,
                       QStringLiteral("column 12 is the word class, a digit or a blank; \"%1\" "
                                      "is neither")
                           .arg(kolumny(w, 12, 12)));
            const std::optional<_Haslo> h = WczytajHaslo(linie[i], profil->StronaKodowa);
            if (!h)
                continue;
            const qsizetype pierwszy = w.indexOf('=');
            const qsizetype pola = w.count('=');
            // One finding at most is made per line here, the gravest first. The word starts at
            // index 13 (column 14), so a first "=" at index 13 leaves no room for it: 13 is below
            // 14 and the message names column 14. With 7 signs in a line the last case reports 7
            // of the 10 fields.
            if (pierwszy < 0)
                r.blad(p->miejsce, nr,
                       QStringLiteral("entry %1: no \"=\"; the word (from column 14) ends with a "
                                      "blank and \"=\"")
                           .arg(h->Id));
            else if (pierwszy < 14)
                r.blad(p->miejsce, nr,
                       QStringLiteral("entry %1: the word starts in column 14 and ends with a "
                                      "blank before the first \"=\" (column %2)")
                           .arg(h->Id)
                           .arg(pierwszy + 1));
            else if (pola < 2)
                r.blad(p->miejsce, nr,
                       QStringLiteral("entry %1: the Polish translation (field 2) is not closed "
                                      "by \"=\"")
                           .arg(h->Id));
            else if (pola < 10)
                r.ostrzezenie(p->miejsce, nr,
                              QStringLiteral("entry %1: %2 of the 10 fields are closed by \"=\"; "
                                             "the others are empty%3")
                                  .arg(h->Id)
                                  .arg(pola)
                                  .arg(QStringLiteral(" (the level, field 10, counts as UMB)")));
            ++n;
            // Guards the lookup of the recording: n serves as a number in the loaded base and must
            // not run past its end.
            if (n <= b.LiczbaHasel()) {
                // Found as the trainer finds it (any letter case), with the warning for a name
                // whose case differs.
                const NazwaNagrania nagranie = NagranieHasla(n);
                if (!nagranie.nazwa.isEmpty() &&
                    !sprawdzanie::ZnajdzPlik(r, nagranie.folder, nagranie.nazwa, p->miejsce, nr))
                    r.ostrzezenie(p->miejsce, nr,
                                  QStringLiteral("entry %1: no recording \"%2\"; the entry is "
                                                 "shown without sound")
                                      .arg(h->Id)
                                      .arg(QString(nagranie.folder + u'/' + nagranie.nazwa)
                                               .replace(u'\\', u'/')));
            }
            // An unnamed group is reported once, at the first entry that uses it. Without gt_s.txt
            // the map is empty, so each group in use is reported.
            if (!grupy.contains(h->Grupa) && !zgloszoneGrupy.contains(h->Grupa)) {
                zgloszoneGrupy.insert(h->Grupa, true);
                r.ostrzezenie(p->miejsce, nr,
                              QStringLiteral("group %1 has no name in gt_s.txt; its lists have "
                                             "an empty label")
                                  .arg(h->Grupa));
            }
        }
    }
    // One readable file is enough. When there is none, the finding goes under the name of the
    // profile's first file, which therefore has to list at least one.
    if (!jestPlik)
        r.blad(profil->PlikiBazy.first(), 0,
               QStringLiteral("neither word base of the profile (%1) is there; the lists are "
                              "empty")
                   .arg(profil->PlikiBazy.join(QStringLiteral(", "))));
}

void sprawdzMalePliki(Raport &r)
{
    using platform::CodePage;
    if (!czytaj(r, QStringLiteral("voc.ini"), CodePage::Windows1250))
        r.blad(QStringLiteral("voc.ini"), 0,
               QStringLiteral("the file is missing; the program says \"Brak plików systemowych, "
                              "proszę powtórzyć instalację programu!\" and ends"));
    if (const std::optional<Plik> p = czytaj(r, QStringLiteral("ss.t"), CodePage::Windows1250)) {
        const QStringList w = wiersze(*p);
        int pary = 0;
        for (qsizetype i = 0; i < w.size(); ++i) {
            if (!w[i].contains(u'=')) {
                if (!platform::trimmed(w[i]).isEmpty())
                    r.ostrzezenie(p->miejsce, int(i + 1),
                                  QStringLiteral("a pair is \"typed=meant\"; the line has no "
                                                 "\"=\" and is skipped"));
                continue;
            }
            // Pairs are counted, not lines, and the equality gives a single warning at the first
            // surplus pair.
            if (++pary == 31)
                r.ostrzezenie(p->miejsce, int(i + 1),
                              QStringLiteral("the program takes 30 pairs; this one and those "
                                             "after it are ignored"));
        }
    }
    if (const std::optional<Plik> p = czytaj(r, QStringLiteral("ustaw.txt"), CodePage::Windows1250)) {
        const QStringList w = wiersze(*p);
        const QString linia35 = w.isEmpty() ? QString() : platform::trimmed(w.value(34, w.last()));
        if (w.size() < 35)
            r.ostrzezenie(p->miejsce, int(w.size()),
                          QStringLiteral("the file has %1 of its 48 lines; line 35 (the result "
                                         "announcement) is taken from the last one")
                              .arg(w.size()));
        else if (!linia35.isEmpty() && !platform::toInt(linia35))
            r.ostrzezenie(p->miejsce, 35,
                          QStringLiteral("line 35 is 1 to announce the result; \"%1\" counts as "
                                         "off")
                              .arg(linia35));
    }
    if (const std::optional<Plik> p = czytaj(r, QStringLiteral("ini.ini"), CodePage::Windows1250)) {
        const QStringList w = wiersze(*p);
        for (int n = 1; n <= 2; ++n)
            if (const QString v = platform::trimmed(w.value(n - 1)); v != u"0" && v != u"1")
                r.ostrzezenie(p->miejsce, n,
                              QStringLiteral("line %1 is 1 (on) or 0 (off); \"%2\" counts as on")
                                  .arg(n)
                                  .arg(v));
    }
}

}  // namespace

void SprawdzTrenera(Raport &r)
{
    // The working folder and the message handler belong to the whole process, so both are saved
    // here and put back at the end. Trener() and Baza() are not: after the call they still
    // describe the checked folder.
    const QString poprzedni = QDir::currentPath();
    QStringList powiedziane;
    // While the loaders run, their messages go into the list instead of a window and are answered
    // Ok. The lambda refers to a local list, so the old handler must be back before this function
    // returns.
    const platform::MessageHandler przedtem =
        platform::setMessageHandler([&powiedziane](const platform::Message &m) {
            powiedziane.append(m.text);
            return platform::Answer::Ok;
        });
    UstawieniaTrenera &t = Trener();
    t = UstawieniaTrenera{};
    t.KatalogProgramu = platform::withTrailingSlash(r.sciezka());
    QDir::setCurrent(t.KatalogProgramu);
    t.KatalogCD = platform::withTrailingSlash(SciezkaTrenera(u"On_Cd_v"));
    // The program's own loaders, as at start-up (ini.ini is only read: the checker writes
    // nothing).
    WczytajProfil();
    WczytajGrupy();
    WczytajBazeSlow();

    // The checks use what the loaders have just left in Trener() and Baza(), so they must follow
    // them, and sprawdzGrupy must run before sprawdzBaze.
    sprawdzMalePliki(r);
    sprawdzProfil(r);
    const QHash<int, int> grupy = sprawdzGrupy(r);
    sprawdzBaze(r, grupy);
    platform::setMessageHandler(przedtem);
    QDir::setCurrent(poprzedni);
}
