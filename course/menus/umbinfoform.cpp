/*
 * Runs the modal box that stands between the UMB choice on the start screen and the menu. Both
 * level areas end in wybierz, which turns the box off for later, opens the chosen level and closes
 * the box. The caller does nothing after exec(), so the level has to be opened from here.
 */
#include "course/menus/umbinfoform.h"

#include "course/core/konfiguracja.h"
#include "course/menus/ekrany.h"
#include "course/menus/mainform.h"
#include "course/menus/menu_wspolne.h"
#include "course/widgets/uklad_menu.h"

#include "common/platform/controls.h"
#include "common/platform/display.h"
#include "common/widgets/transparentbutton.h"

TUmbInfoForm::TUmbInfoForm(QWidget *parent) : QDialog(parent, Qt::FramelessWindowHint)
{
    setWindowTitle(QStringLiteral("ORL & UMB Course"));
    setFixedSize(uklad_menu::umbInfo);
    setModal(true);
    Image1 = new platform::Picture(this);
    Image1->setGeometry(rect());
    Label2 = ObszarKlikalny(this, uklad_menu::umbInfoOrl, QStringLiteral("Dalej na poziomie ORL"));
    Label3 = ObszarKlikalny(this, uklad_menu::umbInfoUmb, QStringLiteral("Dalej na poziomie UMB"));
    B_Zamknij = PrzyciskMenu(this, uklad_menu::umbInfoZamknij, QStringLiteral("Koniec"));
    connect(Label2, &platform::Label::OnClick, this, [this] { wybierz(false); });
    connect(Label3, &platform::Label::OnClick, this, [this] { wybierz(true); });
    // Leaving this way bypasses wybierz: no level opens and the flag stays set, so the next UMB
    // click brings the box up again.
    connect(B_Zamknij, &TTransparentButton::OnClick, this, &QDialog::reject);
    WyjscieKlawiszemEscape(*this, *B_Zamknij);
    platform::centreOnScreen(*this);
}

void TUmbInfoForm::showEvent(QShowEvent *event)
{
    ZaladujObraz(*Image1, pliki_menu::umbInfo);
    UstawIkone(*B_Zamknij, uklad_menu::ikonaZamknij);
    QDialog::showEvent(event);
}

void TUmbInfoForm::wybierz(bool umb)
{
    // The box has done its job: it is not shown again.
    Ustawienia().PokazUmbInfo = 0;
    Ekrany().MainForm->PokazPoziom(umb);
    // Ends the exec() in TStartForm::btn_umbClick, which does not look at the result.
    accept();
}
