/*
 * Runs the frameless score window and lends its colours to other result windows through
 * UstawOknoWyniku. The caller fills in the two texts before showing it; showEvent then completes
 * the percentage, places the window and remembers which window was active. Pressing the exit or
 * Escape accepts the dialog, and hideEvent gives activation back to the remembered window.
 */
#include "course/menus/scoreform.h"

#include "course/menus/ekrany.h"
#include "course/menus/mainform.h"
#include "course/menus/mediaform.h"
#include "course/menus/menu_wspolne.h"
#include "course/menus/przeciaganie.h"
#include "course/menus/uklad_informacji.h"

#include "common/platform/dostepnosc.h"
#include "common/platform/controls.h"
#include "common/platform/fonts.h"
#include "common/widgets/transparentbutton.h"

#include <QApplication>
#include <QLabel>

bool OknoMediowWidoczne()
{
    // The media form may not exist yet; that counts as not visible.
    const TMultimediaForm *media = Ekrany().MultimediaForm;
    return media && media->isVisible();
}

// The plain windows of results: a light face under a dark caption band.
void UstawOknoWyniku(QDialog &okno, platform::Label &pasek)
{
    okno.setWindowTitle(QStringLiteral("ORL & UMB Course"));
    okno.setModal(true);
    okno.setAutoFillBackground(true);
    QPalette paleta = okno.palette();
    paleta.setColor(QPalette::Window, QColor(242, 246, 248));
    paleta.setColor(QPalette::WindowText, QColor(30, 40, 50));
    okno.setPalette(paleta);
    // A child widget does not paint its palette's Window colour unless auto-fill is on, so without
    // this the band would stay invisible.
    pasek.setAutoFillBackground(true);
    QPalette paletaPaska = pasek.palette();
    paletaPaska.setColor(QPalette::Window, QColor(38, 112, 122));
    paletaPaska.setColor(QPalette::WindowText, Qt::white);
    pasek.setPalette(paletaPaska);
    pasek.setCursor(Qt::SizeAllCursor);
}

TScoreForm::TScoreForm(QWidget *parent) : QDialog(parent, Qt::FramelessWindowHint)
{
    setFixedSize(uklad_informacji::wynik);
    Label1 = new platform::Label(this);
    Label1->setGeometry(uklad_informacji::wynikPasek);
    UstawOknoWyniku(*this, *Label1);
    lbl_wynik = new QLabel(this);
    lbl_wynik->setGeometry(uklad_informacji::wynikProcent);
    lbl_wynik->setAlignment(Qt::AlignCenter);
    QFont duza = platform::fontPt(QStringLiteral("Verdana"), 20);
    duza.setBold(true);
    lbl_wynik->setFont(duza);
    lbl_score = new QLabel(this);
    lbl_score->setGeometry(uklad_informacji::wynikZdanie);
    lbl_score->setWordWrap(true);
    lbl_score->setAlignment(Qt::AlignLeft | Qt::AlignVCenter);
    lbl_score->setFont(platform::fontPt(QStringLiteral("Verdana"), 9));
    btn_exit = PrzyciskMenu(this, uklad_informacji::wynikZamknij, QStringLiteral("Koniec"));
    connect(btn_exit, &TTransparentButton::OnClick, this, &QDialog::accept);
    WyjscieKlawiszemEscape(*this, *btn_exit);
    // The window has no system frame, so this band is what the learner drags it by.
    UstawPrzeciaganie(*Label1, *this);
    platform::OglaszajJakoAlert(this);
}

QPoint TScoreForm::Miejsce(const QRect &obszarMenu, bool mediaWidoczne)
{
    const QSize rozmiar = uklad_informacji::wynik;
    // For a menu area of 800 by 600 at (100, 50), a window of 300 by 200 would go to (350, 250),
    // before the shift to the left beside the media window.
    QPoint miejsce = obszarMenu.topLeft() + QPoint((obszarMenu.width() - rozmiar.width()) / 2,
                                                   (obszarMenu.height() - rozmiar.height()) / 2);
    if (mediaWidoczne)
        miejsce.rx() -= uklad_informacji::przesuniecieObokMediow;
    return miejsce;
}

void TScoreForm::showEvent(QShowEvent *event)
{
    // The sign is appended to whatever the label holds, so the bare number has to be set before
    // each show: "75" becomes "75 %".
    lbl_wynik->setText(lbl_wynik->text() + QStringLiteral(" %"));
    const QWidget *menu = Ekrany().MainForm;
    // Without a main form the window is centred on an 800 by 600 area at the screen's origin.
    move(Miejsce(menu ? menu->geometry() : QRect(QPoint(0, 0), QSize(800, 600)),
                 OknoMediowWidoczne()));
    UstawIkone(*btn_exit, uklad_informacji::ikonaKoniecJasne);
    // Taken while the earlier window is still the active one, before this dialog gets activated.
    m_poprzednie = QApplication::activeWindow();
    QDialog::showEvent(event);
}

void TScoreForm::hideEvent(QHideEvent *event)
{
    QDialog::hideEvent(event);
    // The QPointer turns null if that window was destroyed meanwhile, and a window that has been
    // hidden is not activated.
    if (m_poprzednie && m_poprzednie != this && m_poprzednie->isVisible())
        m_poprzednie->activateWindow();
    m_poprzednie = nullptr;
}
