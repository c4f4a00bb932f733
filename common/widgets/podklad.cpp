/*
 * Builds a black, disabled, frameless window kept below the others, and ties its geometry to the
 * primary screen. The constructor fixes the look and flags; PokazNaCalymEkranie may be called
 * repeatedly and follows whichever screen is primary at that call.
 */
#include "common/widgets/podklad.h"

#include <QGuiApplication>
#include <QScreen>

TPodkladForm::TPodkladForm(const QString &tytul, QWidget *parent)
    : QWidget(parent, Qt::Window | Qt::FramelessWindowHint | Qt::WindowStaysOnBottomHint |
                          Qt::WindowDoesNotAcceptFocus)
{
    setWindowTitle(tytul);
    setAutoFillBackground(true);
    QPalette tlo = palette();
    // Without a colour group this sets all of them, so the window stays black although it is
    // disabled below.
    tlo.setColor(QPalette::Window, Qt::black);
    setPalette(tlo);
    setEnabled(false);
}

void TPodkladForm::PokazNaCalymEkranie()
{
    if (QScreen *ekran = QGuiApplication::primaryScreen()) {
        if (ekran != m_ekran) {
            // Drops the link to the previous screen, whose changes would otherwise still resize
            // the backdrop. Calls for the same screen skip this block and so add no second
            // connection.
            disconnect(m_zmianaEkranu);
            m_ekran = ekran;
            m_zmianaEkranu = connect(ekran, &QScreen::geometryChanged, this,
                                     [this](const QRect &obszar) { setGeometry(obszar); });
        }
        setGeometry(ekran->geometry());
    }
    // Full screen without being made the active window, as a backdrop takes no focus.
    setWindowState(Qt::WindowFullScreen);
    show();
}
