#include "course/app/start.h"

#include "common/widgets/podklad.h"
#include "course/app/ekrany.h"
#include "course/app/typy_cwiczen.h"
#include "course/core/konfiguracja.h"
#include "course/core/tresc.h"
#include "course/core/wczytywanie.h"
#include "course/hub/hub.h"
#include "course/launcher/uruchamianie.h"
#include "course/menus/menu_wspolne.h"
#include "course/menus/startform.h"

#include "common/help/pomoc.h"
#include "common/users/logowanie.h"
#include "common/users/uzytkownicy.h"

#include "common/platform/fonts.h"
#include "common/platform/messagebox.h"
#include "common/platform/messages.h"
#include "common/platform/scale.h"

#include <QApplication>
#include <QDir>

namespace {

// The help page about the window the learner is in.
QString KontekstPomocy()
{
    const QWidget *okno = QApplication::activeWindow();
    const StanUruchamiania &stan = Uruchamianie();
    if (okno && (okno == Ekrany().Form9 || okno == Ekrany().Form10))
        return QStringLiteral("logowanie.html");
    if (okno && stan.AktualnyEkran && okno == stan.AktualnyEkran->ekran().window() &&
        stan.AktualneCwiczenie >= 1 && stan.AktualneCwiczenie <= Tresc().Cwiczenia.count())
        return QStringLiteral("cwiczenia.html#t") +
               Tresc().Cwiczenia[stan.AktualneCwiczenie].Id.mid(4, 2);
    return QStringLiteral("menu.html");
}

// The size may change where starting again loses nothing: at the login and on the start screen.
bool WielkoscMoznaZmienic(const QWidget *okno)
{
    const EkranyKursu &e = Ekrany();
    const QWidget *modalne = QApplication::activeModalWidget();
    if (okno == e.Form9.made())
        return !modalne || modalne == okno;
    return okno == e.StartForm.made() && !modalne;
}

// The program's windows end as they do when the learner leaves, for a start at the new size.
void ZakonczDlaNowejWielkosci()
{
    const EkranyKursu &e = Ekrany();
    if (TForm9 *logowanie = e.Form9.made(); logowanie && logowanie->isVisible())
        logowanie->K_KoniecClick();
    else if (TStartForm *start = e.StartForm.made())
        start->close();
}

}  // namespace

bool PrzygotujProgram(const platform::DisplayMetrics &ekran)
{
    QGuiApplication::setApplicationDisplayName(QStringLiteral("ORL Course"));
    // Docks and task bars match the windows to the desktop entry by this name.
    QGuiApplication::setDesktopFileName(QStringLiteral("example.lernika.Lernika"));
    platform::installMessageBox();
    UstawWygladKomunikatow();
    platform::registerFontSubstitutions();
    UtworzEkrany();
    UstawTabliceTypow(SilnikTypu);
    UstawEkranyCwiczen(WszystkieEkranyCwiczen);
    // The program folder is the current directory.
    WlaczPomoc({ZnajdzPomoc(QStringLiteral("lernika"), QStringLiteral("LERNIKA_HELP"),
                            QDir::currentPath()),
                KontekstPomocy, [] {
                    return Uzytkownicy().KatalogUzytkownika.isEmpty()
                               ? Ustawienia().KatalogProgramu
                               : Uzytkownicy().KatalogUzytkownika;
                }});

    if (!platform::hasStandardDpi(ekran))
        platform::Komunikat(QStringLiteral(
            "Zalecamy aby czcionka w systemie była ustawiona jako: \"Mała czcionka\" (96 dpi). "
            "Niektóre elementy programu mogą wyświetlać się niepoprawnie."));
    if (!platform::isLargeEnough(ekran)) {
        platform::Komunikat(QStringLiteral(
            "Program należy uruchamiać w rozdzielczości 800x600 pikseli lub większej."));
        PorzucWczytywanieKursu();
        return false;
    }
    for (const QString &blad : platform::startScale().setting.problems)
        platform::Komunikat(blad);
    platform::watchScaleKeys(WielkoscMoznaZmienic, ZakonczDlaNowejWielkosci);

    Ekrany().PodkladForm->PokazNaCalymEkranie();
    // orl.ini and the content files; the course read ahead, when it was started, is taken over.
    WczytajKurs();
    UsunPozostalosciZapisow(Ustawienia().KatalogProgramu);
    if (Ustawienia().ZakonczProgram)
        return false;
    // The learner logs in, or ends the program there.
    Ekrany().Form9->exec();
    return !Ekrany().Form9->ZakonczProgram();
}

int UruchomProgram()
{
    int wynik = 0;
    if (PrzygotujProgram(platform::primaryDisplay())) {
        TStartForm &start = *Ekrany().StartForm;
        platform::centreOnScreen(start);
        // Shown, it takes the keys the login had, as every screen does (UstawEkranMenu).
        start.show();
        wynik = QApplication::exec();
    }
    platform::stopWatchingScaleKeys();
    ZwolnijEkrany();
    return wynik;
}
