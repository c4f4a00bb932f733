/*
 * Turns mouse events, key presses and direct calls into one sequence of drag signals on a label. A
 * press goes through rozpocznij, moves re-centre the label and report the pointer, and the release
 * reports the drop; PrzeciagnijDo runs the same sequence in a single call. m_przeciagana links the
 * three mouse handlers, so a move or release without an accepted press goes to QLabel. The
 * switches for dragging and clicking together decide whether the label is offered as pressable.
 */
#include "common/widgets/etykieta_przeciagana.h"

#include <QFocusEvent>
#include <QKeyEvent>
#include <QMouseEvent>
#include <QPainter>

TEtykietaPrzeciagana::TEtykietaPrzeciagana(QWidget *parent) : QLabel(parent)
{
    setCursor(Qt::PointingHandCursor);
    platform::PrzygotujDostepnosc();
    oznaczKlikalny();
}

void TEtykietaPrzeciagana::setPrzeciaganie(bool wlaczone)
{
    m_wlaczone = wlaczone;
    // Switching off in the middle of a drag ends it without OnEndDrag, as the later release finds
    // m_przeciagana false. Switching on never resumes a drag.
    m_przeciagana = m_przeciagana && wlaczone;
    setCursor(wlaczone ? Qt::PointingHandCursor : Qt::ArrowCursor);
    if (!wlaczone)
        setPodniesiona(false);
    oznaczNaciskanie();
}

void TEtykietaPrzeciagana::setKlikalna(bool klikalna)
{
    m_klikalna = klikalna;
    oznaczNaciskanie();
}

void TEtykietaPrzeciagana::oznaczNaciskanie()
{
    if (m_wlaczone || m_klikalna)
        oznaczKlikalny();
    else
        odznaczKlikalny();
}

void TEtykietaPrzeciagana::wysrodkujNa(QPoint punkt)
{
    // Halves are rounded down: a label 81 wide centred on x = 100 gets its left edge at 100 - 40 =
    // 60.
    move(punkt - QPoint(width() / 2, height() / 2));
}

void TEtykietaPrzeciagana::rozpocznij()
{
    raise();
    Q_EMIT OnStartDrag(this);
}

void TEtykietaPrzeciagana::PrzeciagnijDo(QPoint punkt)
{
    if (!m_wlaczone || !parentWidget())
        return;
    rozpocznij();
    wysrodkujNa(punkt + m_przesuniecie);
    // The signals carry the point itself, without the offset, so a screen tests where the pointer
    // is and not where the label's centre stands.
    Q_EMIT OnDragOver(this, punkt);
    Q_EMIT OnEndDrag(this, punkt);
}

void TEtykietaPrzeciagana::setPodniesiona(bool podniesiona)
{
    if (m_podniesiona == podniesiona)
        return;
    m_podniesiona = podniesiona;
    update();
}

void TEtykietaPrzeciagana::Nacisnij()
{
    if (!isVisible())
        return;
    // Dragging takes precedence: a label with both switches on reports OnPodniesienie only.
    if (m_wlaczone)
        Q_EMIT OnPodniesienie(this);
    else if (m_klikalna)
        Q_EMIT OnKlik(this);
}

QPoint TEtykietaPrzeciagana::punktWRodzicu(QMouseEvent *event) const
{
    return mapToParent(event->position().toPoint());
}

void TEtykietaPrzeciagana::mousePressEvent(QMouseEvent *event)
{
    if (!m_wlaczone || event->button() != Qt::LeftButton || !parentWidget()) {
        QLabel::mousePressEvent(event);
        return;
    }
    m_przeciagana = true;
    rozpocznij();
    wysrodkujNa(punktWRodzicu(event) + m_przesuniecie);
}

void TEtykietaPrzeciagana::mouseMoveEvent(QMouseEvent *event)
{
    if (m_przeciagana && (event->buttons() & Qt::LeftButton)) {
        // Mapped once, before the label moves. The event's position is relative to the label, so
        // mapping it again after the move would give a different point of the parent.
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
    // Cleared before the signal, so a handler that asks Przeciagana() already sees the drag
    // finished.
    m_przeciagana = false;
    Q_EMIT OnEndDrag(this, punktWRodzicu(event));
}

void TEtykietaPrzeciagana::hideEvent(QHideEvent *event)
{
    // A label hidden in the middle of a drag (its screen closed) starts afresh.
    m_przeciagana = false;
    QLabel::hideEvent(event);
}

void TEtykietaPrzeciagana::paintEvent(QPaintEvent *event)
{
    QLabel::paintEvent(event);
    QPainter painter(this);
    if (m_podniesiona)
        platform::RysujZnakPodniesienia(painter, rect());
    rysujFokus(painter);
}

void TEtykietaPrzeciagana::focusInEvent(QFocusEvent *event)
{
    QLabel::focusInEvent(event);
    fokusWszedl(*event);
}

void TEtykietaPrzeciagana::focusOutEvent(QFocusEvent *event)
{
    QLabel::focusOutEvent(event);
    fokusWyszedl(*event);
}

void TEtykietaPrzeciagana::keyPressEvent(QKeyEvent *event)
{
    if (!klawiszNaciska(*event))
        QLabel::keyPressEvent(event);
}
