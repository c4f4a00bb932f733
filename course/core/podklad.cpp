/*
 * A plain window coloured through its palette, with no painting code; being disabled, it ignores
 * the mouse and keyboard.
 */
#include "course/core/podklad.h"

TPodkladForm::TPodkladForm(QWidget *parent)
    : QWidget(parent, Qt::Window | Qt::FramelessWindowHint | Qt::WindowStaysOnBottomHint |
                          Qt::WindowDoesNotAcceptFocus)
{
    setWindowTitle(QStringLiteral("ORL & UMB Course"));
    setAutoFillBackground(true);
    QPalette tlo = palette();
    tlo.setColor(QPalette::Window, Qt::black);
    setPalette(tlo);
    setEnabled(false);
}
