/*
 * Sets up a frameless black window that stays below the others and refuses the focus.
 */
#include "common/widgets/podklad.h"

TPodkladForm::TPodkladForm(const QString &tytul, QWidget *parent)
    : QWidget(parent, Qt::Window | Qt::FramelessWindowHint | Qt::WindowStaysOnBottomHint |
                          Qt::WindowDoesNotAcceptFocus)
{
    setWindowTitle(tytul);
    setAutoFillBackground(true);
    QPalette tlo = palette();
    // Sets the colour for every palette group, so the window stays black when disabled below.
    tlo.setColor(QPalette::Window, Qt::black);
    setPalette(tlo);
    setEnabled(false);
}
