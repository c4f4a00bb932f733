/*
 * Drags a label with the mouse inside its parent. A left press turns the drag on, moves then
 * recentre the label under the pointer, and the release ends it with the drop signal. Hiding the
 * label or switching dragging off also ends it, but without OnEndDrag.
 */
#include "common/widgets/etykieta_przeciagana.h"

#include <QMouseEvent>

TEtykietaPrzeciagana::TEtykietaPrzeciagana(QWidget *parent) : QLabel(parent)
{
    setCursor(Qt::PointingHandCursor);
}

void TEtykietaPrzeciagana::setPrzeciaganie(bool wlaczone)
{
    m_wlaczone = wlaczone;
    m_przeciagana = m_przeciagana && wlaczone;
    setCursor(wlaczone ? Qt::PointingHandCursor : Qt::ArrowCursor);
}

void TEtykietaPrzeciagana::wysrodkujNa(QPoint punkt)
{
    // A label of 100x30 centred on (200, 80) gets its corner at (150, 65).
    move(punkt - QPoint(width() / 2, height() / 2));
}

QPoint TEtykietaPrzeciagana::punktWRodzicu(QMouseEvent *event) const
{
    // The event's position is relative to the label, which itself moves; the parent's coordinates
    // stay steady.
    return mapToParent(event->position().toPoint());
}

void TEtykietaPrzeciagana::mousePressEvent(QMouseEvent *event)
{
    if (!m_wlaczone || event->button() != Qt::LeftButton || !parentWidget()) {
        QLabel::mousePressEvent(event);
        return;
    }
    m_przeciagana = true;
    raise();
    // Sent before the label is centred, so an offset set by the slot already counts for this
    // press.
    Q_EMIT OnStartDrag(this);
    wysrodkujNa(punktWRodzicu(event) + m_przesuniecie);
}

void TEtykietaPrzeciagana::mouseMoveEvent(QMouseEvent *event)
{
    if (m_przeciagana && (event->buttons() & Qt::LeftButton)) {
        const QPoint punkt = punktWRodzicu(event);
        wysrodkujNa(punkt + m_przesuniecie);
        Q_EMIT OnDragOver(this, punkt);
    }
    QLabel::mouseMoveEvent(event);
}

void TEtykietaPrzeciagana::mouseReleaseEvent(QMouseEvent *event)
{
    if (!m_przeciagana || event->button() != Qt::LeftButton) {
        QLabel::mouseReleaseEvent(event);
        return;
    }
    // Cleared before the signal, so the slot already finds the label not dragged.
    m_przeciagana = false;
    Q_EMIT OnEndDrag(this, punktWRodzicu(event));
}

void TEtykietaPrzeciagana::hideEvent(QHideEvent *event)
{
    // A label hidden in the middle of a drag (its screen closed) starts afresh.
    m_przeciagana = false;
    QLabel::hideEvent(event);
}
