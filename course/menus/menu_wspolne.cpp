/*
 * Helpers the menu screens call while being built or shown: button icons from the hub's list,
 * Escape wired to the exit control, the level word used in file names, and one style sheet for
 * message boxes.
 */
#include "course/menus/menu_wspolne.h"

#include "course/hub/hub.h"
#include "course/launcher/uruchamianie.h"
#include "course/menus/ekrany.h"

#include "common/platform/messagebox.h"
#include "common/widgets/transparentbutton.h"

#include <QShortcut>

void UstawIkone(TTransparentButton &przycisk, int ikona)
{
    // A button that already has a list is skipped and a null Form5 makes the call do nothing, so
    // screens can repeat it at every show.
    if (!przycisk.ImageList() && Ekrany().Form5)
        UstawIkone(przycisk, &Ekrany().Form5->MyImageList1, ikona);
}

void WyjscieKlawiszemEscape(QWidget &ekran, platform::Dostepny &wyjscie)
{
    // The lambda keeps a reference to the exit control, so that control must live as long as the
    // screen.
    auto *skrot = new QShortcut(QKeySequence(Qt::Key_Escape), &ekran);
    skrot->setContext(Qt::WindowShortcut);
    // With auto-repeat, holding Escape down would press the exit again and again.
    skrot->setAutoRepeat(false);
    QObject::connect(skrot, &QShortcut::activated, &ekran, [&wyjscie] { wyjscie.Nacisnij(); });
}

QString SlowoPoziomu()
{
    return Uruchamianie().PoziomUmb ? QStringLiteral("umb") : QStringLiteral("orl");
}

void UstawWygladKomunikatow()
{
    platform::setMessageBoxStyleSheet(QStringLiteral(
        "#Komunikat { background-color: rgb(242, 246, 248); border: 3px solid rgb(38, 112, 122); }"
        "#Komunikat QLabel { color: rgb(30, 40, 50); font-family: Verdana; font-size: 10pt;"
        " font-weight: bold; }"
        "#Komunikat QPushButton { background-color: rgb(38, 112, 122); color: white;"
        " border: 1px solid rgb(38, 112, 122); padding: 5px 18px; min-width: 60px;"
        " font-family: Verdana; font-weight: bold; }"
        "#Komunikat QPushButton:hover { background-color: rgb(54, 140, 150); }"
        "#Komunikat QPushButton:default { border: 1px solid rgb(30, 40, 50); }"));
}
