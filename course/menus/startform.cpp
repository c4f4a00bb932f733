#include "course/menus/startform.h"

#include "course/core/konfiguracja.h"

#include <QCloseEvent>
#include <QCoreApplication>

TStartForm::TStartForm(QWidget *parent) : QWidget(parent, Qt::Window | Qt::FramelessWindowHint)
{
    setWindowTitle(QStringLiteral("ORL & UMB Course"));
    setFixedSize(800, 600);
    setAutoFillBackground(true);
    QPalette tlo = palette();
    tlo.setColor(QPalette::Window, QColor(0x1f, 0x3a, 0x5f));
    setPalette(tlo);
}

void TStartForm::closeEvent(QCloseEvent *event)
{
    ZapiszKonfiguracje();
    event->accept();
    QCoreApplication::quit();
}
