/*
 * Opens the about screen and the test, film and exam screens, so that callers need not know the
 * window classes.
 */
#include "course/menus/ekrany_informacyjne.h"

#include "course/menus/aboutform.h"
#include "course/menus/ekrany.h"
#include "course/menus/oegzform.h"
#include "course/menus/wybfilmform.h"
#include "course/menus/wybtestform.h"

#include "common/platform/messages.h"

namespace {

void pokaz(QWidget *ekran)
{
    // Without a screen the call does nothing.
    if (!ekran)
        return;
    ekran->show();
    ekran->raise();
    ekran->activateWindow();
}

}  // namespace

void PokazOProgramie(const QString &tlo, const QString &strona)
{
    // This screen needs its page loaded first, so it brings itself up.
    Ekrany().AboutForm->Pokaz(tlo, strona);
}
void PokazWyborTestu()
{
    pokaz(Ekrany().WybTestForm);
}
void PokazWyborFilmu()
{
    pokaz(Ekrany().WybFilmForm);
}
void PokazInformacjeOEgzaminie()
{
    pokaz(Ekrany().OEgzForm);
}
