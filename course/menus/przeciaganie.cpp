/*
 * Implements window dragging as an event filter that watches an area and the window it moves. A
 * press on the area stores two starting points, moves are computed from them, and a release or a
 * hide clears the pressed flag.
 */
#include "course/menus/przeciaganie.h"

#include <QEvent>
#include <QMouseEvent>
#include <QObject>
#include <QPoint>
#include <QWidget>

namespace {

class PrzeciaganieOkna : public QObject {
public:
    // The area owns the filter through the QObject parent, so the two go together; the window is
    // held by reference and must outlive the area's events.
    PrzeciaganieOkna(QWidget &obszar, QWidget &okno) : QObject(&obszar), m_okno(okno)
    {
        obszar.installEventFilter(this);
        okno.installEventFilter(this);
    }

protected:
    bool eventFilter(QObject *obiekt, QEvent *event) override
    {
        switch (event->type()) {
        case QEvent::MouseButtonPress:
        case QEvent::MouseButtonDblClick:
            // Of the window's own events only Hide counts here; mouse events may reach it from a
            // child that ignored them.
            if (obiekt != &m_okno) {
                const auto *mysz = static_cast<QMouseEvent *>(event);
                if (mysz->button() == Qt::LeftButton) {
                    m_wcisniety = true;
                    m_punkt = mysz->globalPosition().toPoint();
                    m_pozycja = m_okno.pos();
                }
            }
            break;
        case QEvent::MouseMove:
            if (obiekt != &m_okno) {
                const auto *mysz = static_cast<QMouseEvent *>(event);
                // Checking the held buttons as well stops a drag whose release never arrived.
                // Pressed at (500, 300) with the window at (240, 180), a pointer at (530, 290)
                // puts the window at (270, 170).
                if (m_wcisniety && (mysz->buttons() & Qt::LeftButton))
                    m_okno.move(m_pozycja + mysz->globalPosition().toPoint() - m_punkt);
            }
            break;
        case QEvent::MouseButtonRelease:
            if (obiekt != &m_okno && static_cast<QMouseEvent *>(event)->button() == Qt::LeftButton)
                m_wcisniety = false;
            break;
        case QEvent::Hide:
            m_wcisniety = false;
            break;
        default:
            break;
        }
        return false;  // the area still gets its own mouse events
    }

private:
    QWidget &m_okno;
    bool m_wcisniety = false;
    QPoint m_punkt;    // the pointer on the screen at the press
    QPoint m_pozycja;  // the window's place at the press
};

}  // namespace

void UstawPrzeciaganie(QWidget &obszar, QWidget &okno)
{
    new PrzeciaganieOkna(obszar, okno);
}
