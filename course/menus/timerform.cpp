/*
 * Counts a mock test down in a small frameless window. Showing it starts a one-second timer, each
 * tick takes a second off the three public fields and redraws them, and reaching zero leads
 * through a message and the result window to closing the exercise. The fields must be filled
 * before the window is shown. Key and close handling keep Alt+F4 from ending the countdown.
 */
#include "course/menus/timerform.h"

#include "course/hub/hub.h"
#include "course/launcher/uruchamianie.h"
#include "course/menus/ekrany.h"
#include "course/menus/menu_wspolne.h"
#include "course/menus/przeciaganie.h"
#include "course/menus/testwynikform.h"
#include "course/menus/uklad_informacji.h"

#include "common/platform/controls.h"
#include "common/platform/fonts.h"

#include <QCloseEvent>
#include <QKeyEvent>
#include <QLabel>
#include <QTimer>

TTimerForm::TTimerForm(QWidget *parent)
    : QWidget(parent, Qt::Window | Qt::FramelessWindowHint | Qt::WindowStaysOnTopHint)
{
    setWindowTitle(QStringLiteral("ORL & UMB Course"));
    setFixedSize(uklad_informacji::timer);
    Image1 = new platform::Picture(this);
    Image1->setGeometry(rect());
    lbl_timer = new QLabel(this);
    lbl_timer->setGeometry(uklad_informacji::timerCzas);
    lbl_timer->setAlignment(Qt::AlignCenter);
    QFont czcionka = platform::fontPt(QStringLiteral("Verdana"), 14);
    czcionka.setBold(true);
    lbl_timer->setFont(czcionka);
    Label2 = new platform::Label(this);
    Label2->setGeometry(uklad_informacji::timerPasek);
    Label2->setCursor(Qt::SizeAllCursor);
    UstawPrzeciaganie(*Label2, *this);
    Timer1 = new QTimer(this);
    Timer1->setInterval(1000);
    connect(Timer1, &QTimer::timeout, this, &TTimerForm::Timer1Timer);
}

void TTimerForm::showEvent(QShowEvent *event)
{
    ZaladujObraz(*Image1, pliki_informacji::timer);
    // Draws the starting time at once; otherwise the old text would stand until the first tick a
    // second later.
    pokazCzas();
    Timer1->start();
    QWidget::showEvent(event);
}

void TTimerForm::pokazCzas()
{
    lbl_timer->setText(QStringLiteral("%1:%2:%3")
                           .arg(Godziny)
                           .arg(Minuty, 2, 10, QChar(u'0'))
                           .arg(Sekundy, 2, 10, QChar(u'0')));
}

void TTimerForm::Timer1Timer()
{
    // Borrows as in subtraction: from 1:00:00 the seconds fall to -1 and become 59, the minutes do
    // the same, and the hour drops, giving 0:59:59. The zero check comes after the decrement, so
    // the count must start above 0:00:00.
    if (--Sekundy < 0) {
        Sekundy = 59;
        if (--Minuty < 0) {
            Minuty = 59;
            --Godziny;
        }
    }
    pokazCzas();
    if (Godziny != 0 || Minuty != 0 || Sekundy != 0)
        return;
    // Stopped before the message, so no further tick can take the count below zero while the
    // windows that follow are open.
    Timer1->stop();
    PokazInformacje(QStringLiteral("Time is over."));
    // Comes from the program, so closeEvent lets it through. The result window then finds the
    // timer hidden and does not close it again.
    close();
    TTestWynikForm &wynik = *Ekrany().TestWynikForm;
    // Must precede exec(), since the result window reads Tag while it is being shown.
    wynik.Tag = 1;
    wynik.exec();
    // Reached only once the result window has been closed; the exercise stays open behind it until
    // then. The pointer is read at this late point and may be null.
    if (EkranCwiczenia *ekran = Uruchamianie().AktualnyEkran)
        ekran->ekran().close();
}

void TTimerForm::closeEvent(QCloseEvent *event)
{
    // Alt+F4 of the window system does not end the countdown; the program closes it itself.
    if (event->spontaneous()) {
        event->ignore();
        return;
    }
    Timer1->stop();
    Image1->clear();
    QWidget::closeEvent(event);
}

void TTimerForm::keyPressEvent(QKeyEvent *event)
{
    // Accepting the event ends its journey here, so it is not passed on to a parent widget.
    if (event->key() == Qt::Key_Alt || event->key() == Qt::Key_F4) {
        event->accept();
        return;
    }
    QWidget::keyPressEvent(event);
}

bool TTimerForm::event(QEvent *event)
{
    // The shortcut would be taken before the key reaches the window.
    if (event->type() == QEvent::ShortcutOverride) {
        const auto *klawisz = static_cast<QKeyEvent *>(event);
        if (klawisz->key() == Qt::Key_Alt || klawisz->key() == Qt::Key_F4) {
            // Accepting a ShortcutOverride makes Qt deliver the key as an ordinary key press,
            // which keyPressEvent then swallows.
            event->accept();
            return true;
        }
    }
    return QWidget::event(event);
}
