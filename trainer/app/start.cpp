/*
 * Runs the trainer from start-up to exit. UruchomTrenera calls PrzygotujTrenera, which installs
 * the message box and the help, creates the screens, checks the display and runs the login; the
 * main screen opens and the event loop starts if that succeeds. Both outcomes then pass through
 * the same release of the screens. The scale keys are watched from just before the login, and two
 * callbacks decide whether the size may change and how to leave.
 */
#include "trainer/app/start.h"

#include "trainer/app/ekrany.h"
#include "trainer/core/animka.h"
#include "trainer/core/baza_slow.h"
#include "trainer/core/ekrany.h"
#include "trainer/core/mainform.h"
#include "trainer/core/ustawienia.h"
#include "trainer/drills/form4.h"
#include "trainer/drills/form50.h"

#include "common/help/pomoc.h"
#include "common/platform/fonts.h"
#include "common/platform/messagebox.h"
#include "common/platform/messages.h"
#include "common/platform/scale.h"
#include "common/users/logowanie.h"
#include "common/users/uzytkownicy.h"
#include "common/widgets/podklad.h"

#include <QApplication>

namespace {

// The help page about the window the learner is in.
QString KontekstPomocy()
{
    const QWidget *okno = QApplication::activeWindow();
    const EkranyWordelle &e = EkranyTrenera();
    if (!okno)
        return {};
    if (okno == e.Form9 || okno == e.Form10)
        return QStringLiteral("logowanie.html");
    if (okno == e.Form4 || okno == e.Form6)
        return QStringLiteral("cwiczenia.html");
    if (okno == e.Form50)
        return QStringLiteral("listy.html#lista");
    if (okno == e.AnimkaForm)
        return QStringLiteral("wyniki.html");
    return QStringLiteral("listy.html");
}

// The size may change where starting again loses nothing: at the login and on the main screen
// (whose results are written first).
bool WielkoscMoznaZmienic(const QWidget *okno)
{
    const EkranyWordelle &e = EkranyTrenera();
    const QWidget *modalne = QApplication::activeModalWidget();
    // The login runs modally, so it is itself the active modal window; another modal window above
    // it rules the change out.
    if (okno == e.Form9.made())
        return !modalne || modalne == okno;
    return okno == e.Main_Form.made() && !modalne;
}

void ZakonczDlaNowejWielkosci()
{
    const EkranyWordelle &e = EkranyTrenera();
    // The login is left through its own K_KoniecClick. On the main screen ZakonczBezPytania may
    // refuse, and then the restart request is withdrawn, or the program would start again when the
    // learner later left.
    if (TForm9 *logowanie = e.Form9.made(); logowanie && logowanie->isVisible())
        logowanie->K_KoniecClick();
    else if (TMain_Form *glowny = e.Main_Form.made(); glowny && !glowny->ZakonczBezPytania())
        platform::clearRestartRequest();
}

}  // namespace

bool PrzygotujTrenera(const QString &katalogProgramu, const platform::DisplayMetrics &ekran)
{
    QGuiApplication::setApplicationDisplayName(QStringLiteral("ORL & UMB Vocabulary Trainer"));
    // Docks and task bars match the windows to the desktop entry by this name.
    QGuiApplication::setDesktopFileName(QStringLiteral("example.lernika.Wordelle"));
    platform::installMessageBox();
    platform::registerFontSubstitutions();
    WlaczPomoc({ZnajdzPomoc(QStringLiteral("wordelle"), QStringLiteral("WORDELLE_HELP"),
                            katalogProgramu),
                KontekstPomocy,
                [] {
                    // The folder is chosen at each call: before a login no learner's folder is set
                    // and the program folder serves instead.
                    return Uzytkownicy().KatalogUzytkownika.isEmpty()
                               ? Trener().KatalogProgramu
                               : Uzytkownicy().KatalogUzytkownika;
                },
                PomocDlaJezyka});
    if (!UtworzEkranyTrenera(katalogProgramu))
        return false;

    if (!platform::hasStandardDpi(ekran))
        platform::Komunikat(QStringLiteral(
            "Zalecamy aby czcionka w systemie była ustawiona jako: \"Mała czcionka\" (96 dpi). "
            "Niektóre elementy programu mogą wyświetlać się niepoprawnie."));
    if (!platform::isLargeEnough(ekran)) {
        platform::Komunikat(QStringLiteral("Program wymaga rozdzielczości minimum 800x600."));
        return false;
    }
    for (const QString &blad : platform::startScale().setting.problems)
        platform::Komunikat(blad);
    // The request to end is looked at after the display and scale messages, so the user still sees
    // those.
    if (Trener().ZakonczProgram)
        return false;

    EkranyTrenera().PodkladForm->PokazNaCalymEkranie();
    platform::watchScaleKeys(WielkoscMoznaZmienic, ZakonczDlaNowejWielkosci);
    TForm9 &logowanie = *EkranyTrenera().Form9;
    logowanie.exec();
    return !logowanie.ZakonczProgram();
}

int UruchomTrenera()
{
    int wynik = 0;
    // The program folder is the executable's.
    if (PrzygotujTrenera(QCoreApplication::applicationDirPath(), platform::primaryDisplay())) {
        PokazKomunikatyBazy();
        EkranyTrenera().Main_Form->show();
        wynik = QApplication::exec();
    }
    // The key callbacks look at the screens, so the watching stops before the screens are deleted.
    // This also runs when the preparation failed part way.
    platform::stopWatchingScaleKeys();
    ZwolnijEkranyTrenera();
    return wynik;
}
