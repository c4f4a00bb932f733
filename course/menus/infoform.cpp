/*
 * Shows a short message over a background picture in a modal window and waits until it is closed.
 * Pokaz sets the text and runs the dialog, showEvent loads the pictures, and both accept and
 * reject end in done, which drops the background again.
 */
#include "course/menus/infoform.h"

#include "course/menus/menu_wspolne.h"
#include "course/menus/uklad_informacji.h"

#include "common/platform/controls.h"
#include "common/platform/display.h"
#include "common/platform/fonts.h"
#include "common/widgets/transparentbutton.h"

#include <QKeyEvent>
#include <QLabel>

TInfoForm::TInfoForm(QWidget *parent) : QDialog(parent, Qt::FramelessWindowHint)
{
    setWindowTitle(QStringLiteral("ORL & UMB Course"));
    setFixedSize(uklad_informacji::info);
    setModal(true);
    img_tlo = new platform::Picture(this);
    img_tlo->setGeometry(rect());
    Label1 = new QLabel(this);
    Label1->setGeometry(uklad_informacji::infoTekst);
    Label1->setWordWrap(true);
    Label1->setAlignment(Qt::AlignCenter);
    QFont czcionka = platform::fontPt(QStringLiteral("Verdana"), 10);
    czcionka.setBold(true);
    Label1->setFont(czcionka);
    B_Zamknij = PrzyciskMenu(this, uklad_informacji::infoZamknij, QStringLiteral("Koniec"));
    connect(B_Zamknij, &TTransparentButton::OnClick, this, &QDialog::accept);
    WyjscieKlawiszemEscape(*this, *B_Zamknij);
}

// exec runs its own event loop, so the caller goes on only after the window has closed. The same
// object can be used for the next message.
void TInfoForm::Pokaz(const QString &tekst)
{
    Label1->setText(tekst);
    platform::centreOnScreen(*this);
    exec();
}

void TInfoForm::showEvent(QShowEvent *event)
{
    ZaladujObraz(*img_tlo, pliki_informacji::info);
    UstawIkone(*B_Zamknij, uklad_informacji::ikonaKoniecJasne);
    QDialog::showEvent(event);
}

void TInfoForm::keyPressEvent(QKeyEvent *event)
{
    // Handled before QDialog sees the key, so Enter closes the window whichever widget has the
    // focus and leaves the key unhandled.
    if (event->key() == Qt::Key_Return || event->key() == Qt::Key_Enter) {
        accept();
        return;
    }
    QDialog::keyPressEvent(event);  // Escape rejects, which closes as well
}

// The common end of the button, Enter and Escape, which is why the picture is dropped here and not
// in a close event.
void TInfoForm::done(int wynik)
{
    img_tlo->clear();
    QDialog::done(wynik);
}
