/*
 * Clicks repeatedly from a timer while the left button is held: the press starts it with the
 * initial pause, and the release stops it.
 */
#include "common/widgets/fcsimage1.h"

#include <QTimer>

void TFCSImage1::MouseDown(Qt::MouseButton button, int x, int y)
{
    if (button == Qt::LeftButton) {
        if (!m_timer) {
            m_timer = new QTimer(this);
            connect(m_timer, &QTimer::timeout, this, [this] {
                // A control hidden or disabled under the held button never sees the release.
                if (!isVisible() || !isEnabled()) {
                    m_timer->stop();
                    return;
                }
                // With the default pauses the repeats come 250, 325 and 400 ms after the press.
                m_timer->setInterval(m_repeatpause);
                Click();
            });
        }
        m_timer->start(m_initRepeatpause);
    }
    HoverEvents::MouseDown(button, x, y);
}

void TFCSImage1::MouseUp(Qt::MouseButton button, int x, int y)
{
    // The timer is still null when no left press came before.
    if (button == Qt::LeftButton && m_timer)
        m_timer->stop();
    HoverEvents::MouseUp(button, x, y);
}
