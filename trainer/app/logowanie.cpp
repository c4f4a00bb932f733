/*
 * Ties the shared login windows to the trainer. WariantLogowaniaTrenera hands them the program
 * folder, the pictures of Form5 and ZalogujUcznia as the callback for a chosen learner. That
 * callback sets the learner's folder, gives the first-login hint and then loads his results and
 * review schedule. The configuration has to be read and Form5 prepared before the variant is
 * built.
 */
#include "trainer/app/logowanie.h"

#include "trainer/core/ekrany.h"
#include "trainer/core/form20.h"
#include "trainer/core/form5.h"
#include "trainer/core/ustawienia.h"
#include "trainer/core/wyniki.h"
#include "trainer/review/harmonogram.h"

#include "common/help/pomoc.h"
#include "common/platform/filelock.h"
#include "common/platform/messages.h"
#include "common/platform/paths.h"
#include "common/platform/textfile.h"
#include "common/users/uzytkownicy.h"

QString PoradaPierwszegoLogowania()
{
    if (JestPomoc())
        return QStringLiteral("Porady jak korzystać i uczyć się z programu znajdziesz w Pomocy. "
                              "W każdej chwili możesz wywołać Pomoc wciskając klawisz F1.");
    // Without the help installed the hint says what to do instead.
    return QStringLiteral(
        "Dwukrotnie kliknij listę słówek, aby ją przejrzeć z nagraniami i tłumaczeniami, a potem "
        "ćwicz ją w jednym z trzech ćwiczeń. Wynik każdego ćwiczenia zostanie zapamiętany.");
}

bool ZalogujUcznia(const _Uzytkownik &uczen)
{
    const UstawieniaTrenera &t = Trener();
    if (!UstawKatalogUzytkownika(t.KatalogProgramu, uczen.Numer))
        return false;
    const QString plik = platform::resolvePath(Uzytkownicy().KatalogUzytkownika, u"usr_ini.ini");
    // The hint is recorded as given under the file's lock, so that two windows of one learner
    // opened together show it once; it is shown after the lock is let go.
    QString blad;
    bool poradaDana = false;
    {
        platform::SharedFileLock blokada(plik);
        // A lock that cannot be had does not stop the login: poradaDana stays false, so the hint
        // is shown, followed by the reason it could not be recorded.
        if (!blokada.lock()) {
            blad = blokada.failureText();
        } else {
            const std::optional<QStringList> wiersze = platform::readTextLines(plik);
            // A missing file, an empty one and a first line of "0" all count as a hint not yet
            // given; a first line of "1" suppresses it.
            poradaDana = wiersze && !wiersze->isEmpty() && wiersze->first() != u"0";
            if (!poradaDana)
                platform::writeTextLines(plik, {QStringLiteral("1")},
                                         platform::CodePage::Windows1250, &blad);
        }
    }
    if (!poradaDana) {
        PokazKomunikatTrenera(PoradaPierwszegoLogowania());
        if (!blad.isEmpty())
            platform::Komunikat(QStringLiteral("Nie można zapisać pliku %1: %2").arg(plik, blad));
    }
    // The results and the schedule are read from the learner's folder, so this must come after
    // UstawKatalogUzytkownika has succeeded.
    WczytajWyniki(platform::resolvePath(Uzytkownicy().KatalogUzytkownika, u"stat.txt"));
    Powtorki().Ustaw(Uzytkownicy().KatalogUzytkownika, t.Jezyk);
    return true;
}

WariantLogowania WariantLogowaniaTrenera()
{
    return WariantWordelle(Trener().KatalogProgramu, EkranyTrenera().Form5->MyImageList1,
                           ZalogujUcznia, [](QWidget *) {
                               PokazKomunikatTrenera(QStringLiteral(
                                   "Wpisany identyfikator już istnieje. Proszę wprowadzić inny."));
                           });
}
