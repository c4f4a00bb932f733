#pragma once

// A word label the learner drags with the mouse: pressing the left button on it starts the drag
// and brings it to the front, the label follows the mouse (its centre under the pointer, shifted
// by an offset) while the button is held, and releasing it drops it. The screen decides where a
// dropped label goes, from the point of the drop in the label's parent.

#include <QLabel>
#include <QPoint>

class TEtykietaPrzeciagana : public QLabel {
    Q_OBJECT
public:
    explicit TEtykietaPrzeciagana(QWidget *parent = nullptr);

    // Off: the label neither moves nor reports anything (after the check).
    void setPrzeciaganie(bool wlaczone);
    bool Przeciaganie() const { return m_wlaczone; }
    // Where the label's centre stands from the pointer while it is dragged.
    void setPrzesuniecie(QPoint przesuniecie) { m_przesuniecie = przesuniecie; }
    bool Przeciagana() const { return m_przeciagana; }

    // Centres the label on a point of its parent.
    void wysrodkujNa(QPoint punkt);

Q_SIGNALS:
    void OnStartDrag(TEtykietaPrzeciagana *etykieta);
    // The pointer moved while the label is dragged, at a point of the label's parent.
    void OnDragOver(TEtykietaPrzeciagana *etykieta, QPoint punkt);
    // The drop, at a point of the label's parent.
    void OnEndDrag(TEtykietaPrzeciagana *etykieta, QPoint punkt);

protected:
    void mousePressEvent(QMouseEvent *event) override;
    void mouseMoveEvent(QMouseEvent *event) override;
    void mouseReleaseEvent(QMouseEvent *event) override;
    void hideEvent(QHideEvent *event) override;

private:
    QPoint punktWRodzicu(QMouseEvent *event) const;

    bool m_wlaczone = true;
    bool m_przeciagana = false;
    QPoint m_przesuniecie;
};
