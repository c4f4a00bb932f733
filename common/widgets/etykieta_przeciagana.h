#pragma once

// A word label the learner drags with the mouse: pressing the left button on it starts the drag
// and brings it to the front, the label follows the mouse (its centre under the pointer, shifted
// by an offset) while the button is held, and releasing it drops it. The screen decides where a
// dropped label goes, from the point of the drop in the label's parent.
//
// From the keyboard Tab reaches the label while it can be dragged, the focus mark shows, and
// Space or Enter picks it up (OnPodniesienie): the screen's keys then carry it to a place, and
// PrzeciagnijDo drops it there as the mouse would. A screen reader reads its text and presses it.

#include "common/platform/dostepnosc.h"

#include <QLabel>
#include <QPoint>

class TEtykietaPrzeciagana : public QLabel, public platform::Dostepny {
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

    // The whole drag of the mouse at once, ending at a point of the parent: started, the label
    // brought there (its centre at the point and the offset), moved over it and dropped on it.
    void PrzeciagnijDo(QPoint punkt);

    // Pressed without being dragged (a word that plays when clicked): Tab reaches the label
    // while it cannot be dragged, and Space, Enter or a screen reader's press report OnKlik.
    void setKlikalna(bool klikalna);

    // Picked up from the keyboard: drawn with the carrying mark until it is dropped or put back.
    void setPodniesiona(bool podniesiona);
    bool Podniesiona() const { return m_podniesiona; }

    void Nacisnij() override;

Q_SIGNALS:
    void OnStartDrag(TEtykietaPrzeciagana *etykieta);
    // The pointer moved while the label is dragged, at a point of the label's parent.
    void OnDragOver(TEtykietaPrzeciagana *etykieta, QPoint punkt);
    // The drop, at a point of the label's parent.
    void OnEndDrag(TEtykietaPrzeciagana *etykieta, QPoint punkt);
    // Space or Enter on the label, or a screen reader's press, while it can be dragged.
    void OnPodniesienie(TEtykietaPrzeciagana *etykieta);
    // The same while it cannot be dragged but is pressed (setKlikalna).
    void OnKlik(TEtykietaPrzeciagana *etykieta);

protected:
    QWidget *widzet() override { return this; }
    void mousePressEvent(QMouseEvent *event) override;
    void mouseMoveEvent(QMouseEvent *event) override;
    void mouseReleaseEvent(QMouseEvent *event) override;
    void hideEvent(QHideEvent *event) override;
    void paintEvent(QPaintEvent *event) override;
    void focusInEvent(QFocusEvent *event) override;
    void focusOutEvent(QFocusEvent *event) override;
    void keyPressEvent(QKeyEvent *event) override;

private:
    QPoint punktWRodzicu(QMouseEvent *event) const;
    void rozpocznij();
    void oznaczNaciskanie();

    bool m_wlaczone = true;
    bool m_przeciagana = false;
    bool m_podniesiona = false;
    bool m_klikalna = false;
    QPoint m_przesuniecie;
};
