/*
 * Plays a left-button drag into Qt's window-system interface, each event handled before the next
 * is sent.
 */
#include "tests/support/pointer_ahead.h"

#include <QWidget>
#include <QWindow>
#include <qpa/qwindowsysteminterface.h>

namespace okno {

void przeciagnijPrzedOknem(QWidget *window, QPoint od, const QList<QPoint> &droga)
{
    QWindow *w = window->window()->windowHandle();
    if (!w)
        qFatal("the window is not shown");
    // Taken once, before the press, so a window that moves during the drag does not shift the
    // later positions.
    const QPoint kat = window->window()->mapToGlobal(QPoint(0, 0));
    const QPoint wOknie = window->mapTo(window->window(), od);
    auto zglos = [w, kat, wOknie](QPoint przesuniecie, Qt::MouseButtons wcisniete,
                                  Qt::MouseButton przycisk, QEvent::Type rodzaj) {
        // Offsets add to the press point, not to each other: from (5,5), steps (10,0) and (20,0)
        // give (15,5) and (25,5).
        const QPoint lokalny = wOknie + przesuniecie;
        QWindowSystemInterface::handleMouseEvent<QWindowSystemInterface::SynchronousDelivery>(
            w, lokalny, kat + lokalny, wcisniete, przycisk, rodzaj);
    };
    zglos({}, Qt::LeftButton, Qt::LeftButton, QEvent::MouseButtonPress);
    for (const QPoint krok : droga)
        zglos(krok, Qt::LeftButton, Qt::NoButton, QEvent::MouseMove);
    // With an empty way the release falls on the press point, a plain click.
    zglos(droga.isEmpty() ? QPoint() : droga.last(), Qt::NoButton, Qt::LeftButton,
          QEvent::MouseButtonRelease);
}

}  // namespace okno
