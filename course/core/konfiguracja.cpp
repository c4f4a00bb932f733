/*
 * Holds the settings in one process-wide object, which a thread can replace with its own, and
 * moves them to and from orl.ini. Paths are resolved against the folders kept in that object, so
 * WczytajUstawienia fills in KatalogProgramu before it asks for any path. The reader finds values
 * by line number and the writer puts them back at the same positions, so the two must change
 * together.
 */
#include "course/core/konfiguracja.h"

#include "common/platform/messages.h"
#include "common/platform/paths.h"
#include "common/platform/text.h"
#include "common/platform/textfile.h"

#include <QDir>
#include <QLocale>

UstawieniaKursu &Ustawienia()
{
    static UstawieniaKursu ustawienia;
    return platform::ThreadOverride<UstawieniaKursu>::get(ustawienia);
}

const AdresyWww &Adresy()
{
    static const AdresyWww adresy;
    return adresy;
}

QString SciezkaProgramu(QStringView nazwa)
{
    return platform::resolvePath(Ustawienia().KatalogProgramu, nazwa);
}

QString SciezkaCD(QStringView nazwa)
{
    return platform::resolvePath(Ustawienia().KatalogCD, nazwa);
}

namespace {

const QString plikKonfiguracji = QStringLiteral("orl.ini");

// A line of orl.ini with its key dropped by position; missing lines read as empty.
QString wartosc(const QStringList &wiersze, int numer, int dlugoscKlucza)
{
    return numer <= wiersze.size() ? wiersze[numer - 1].mid(dlugoscKlucza) : QString();
}

}  // namespace

void WczytajKonfiguracje()
{
    UstawFormatyDanych();
    WczytajUstawienia();
}

void UstawFormatyDanych()
{
    QLocale::setDefault(QLocale::c());
}

void WczytajUstawienia()
{
    UstawieniaKursu &u = Ustawienia();
    // Back to the defaults first, so a second read keeps nothing from an earlier one.
    u = UstawieniaKursu{};
    u.KatalogProgramu = platform::withTrailingSlash(QDir::currentPath());

    // Line 2 of orl.ini names the media folder of the installation that wrote it; media are
    // always read from "on_cd" below the program folder.
    u.KatalogCD = platform::withTrailingSlash(SciezkaProgramu(u"on_cd"));

    const std::optional<QStringList> wiersze =
        platform::readTextLines(SciezkaProgramu(plikKonfiguracji));
    // A missing file only sets the flag; the function still runs on and fills in the tags.
    if (!wiersze) {
        platform::Komunikat(QStringLiteral("Brak plikow programu!"));
        u.ZakonczProgram = true;
    } else {
        u.DzwiekWlaczony = platform::trimmed(wartosc(*wiersze, 3, 6)) == u"1";
        // Text that is not a number counts as 0, so the box is not shown.
        u.PokazUmbInfo = platform::toInt(platform::trimmed(wartosc(*wiersze, 4, 8))).value_or(0);
    }

    u.Znaczniki.clear();
    for (const char16_t *znacznik :
         {u"<i>", u"</i>", u"<b>", u"</b>", u"<br>", u"<EXA>", u"</EXA>"})
        u.Znaczniki.append(QString::fromUtf16(znacznik));
    u.OpcjaDymkow = false;
}

bool ZapiszKonfiguracje()
{
    const UstawieniaKursu &u = Ustawienia();
    const QStringList wiersze{
        QStringLiteral("[program]"),
        QStringLiteral("CD=") + u.KatalogCD,
        u.DzwiekWlaczony ? QStringLiteral("Sound=1") : QStringLiteral("Sound=0"),
        QStringLiteral("Umbinfo=") + QString::number(u.PokazUmbInfo),
    };
    const QString sciezka = SciezkaProgramu(plikKonfiguracji);
    QString blad;
    if (platform::writeTextLinesLocked(sciezka, wiersze, platform::CodePage::Windows1250, &blad))
        return true;
    platform::Komunikat(QStringLiteral("Nie udało się zapisać pliku ") + sciezka + u": " + blad,
                        platform::Buttons::Ok, platform::Icon::Error);
    return false;
}
