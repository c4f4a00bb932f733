/*
 * Shows a short text in a frameless modal window that is made once and reused from call to call.
 * The constructor lays out the controls, while the pictures are fetched on showing, the button's
 * from the image list that Form5 holds. The button and the closing keys all end the dialog through
 * accept.
 */
#include "trainer/core/form20.h"

#include "trainer/core/ekrany.h"
#include "trainer/core/form5.h"
#include "trainer/core/ustawienia.h"

#include "common/platform/dostepnosc.h"
#include "common/platform/bitmaps.h"
#include "common/platform/controls.h"
#include "common/platform/display.h"
#include "common/widgets/transparentbutton.h"

#include <QKeyEvent>
#include <QLabel>

namespace {

// Counted from 0 in PaskiPrzyciskow, so reordering that table would change this button's picture.
constexpr int ikonaZamknij = 3;  // anuluj
const QRect miejsceTekstu{20, 16, 360, 64};
constexpr QPoint miejsceZamknij{330, 84};

}  // namespace

TForm20::TForm20(QWidget *parent) : QDialog(parent, Qt::FramelessWindowHint)
{
    setWindowTitle(QStringLiteral("Info"));
    setFixedSize(400, 120);
    setModal(true);
    Image1 = new platform::Picture(this);
    Image1->setGeometry(rect());
    Label1 = new QLabel(this);
    Label1->setGeometry(miejsceTekstu);
    Label1->setWordWrap(true);
    Label1->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    QFont czcionka(QStringLiteral("Verdana"));
    czcionka.setPixelSize(13);
    Label1->setFont(czcionka);
    B_OK = PrzyciskTrenera(this, miejsceZamknij, QStringLiteral("Wyjście"));
    connect(B_OK, &TTransparentButton::OnClick, this, &QDialog::accept);
    platform::OglaszajJakoAlert(this);
}

void TForm20::showEvent(QShowEvent *event)
{
    UstawIkoneTrenera(*B_OK, ikonaZamknij);
    // The background is kept between showings; while none is held, each showing tries the load
    // again.
    if (Image1->picture().isNull())
        Image1->setPicture(platform::loadBitmap(SciezkaTrenera(u"Gfx_v\\info.bmp")));
    platform::centreOnScreen(*this);
    QDialog::showEvent(event);
}

void TForm20::keyPressEvent(QKeyEvent *event)
{
    const int klawisz = event->key();
    if (klawisz == Qt::Key_Escape ||
        ((klawisz == Qt::Key_Return || klawisz == Qt::Key_Enter) && B_OK->isVisible())) {
        accept();
        return;
    }
    QDialog::keyPressEvent(event);
}

void PokazKomunikatTrenera(const QString &tekst)
{
    // The one shared window still holds the previous text, so the label is set before exec blocks.
    TForm20 *okno = EkranyTrenera().Form20;
    okno->Label1->setText(tekst);
    okno->exec();
}
