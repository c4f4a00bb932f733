#pragma once

#include "common/platform/controls.h"
#include "common/widgets/hover.h"

class QTimer;

// A picture button that repeats its click while the left button is held on it (the scroll
// arrows): the first repeat comes InitRepeatpause milliseconds after the press, the next ones
// every Repeatpause milliseconds, until the button is released. The release still clicks as usual,
// and a double click counts as two clicks.
class TFCSImage1 : public HoverEvents<TFCSImage1, platform::Picture> {
    Q_OBJECT
public:
    explicit TFCSImage1(QWidget *parent = nullptr) : HoverEvents(parent) {}

    int Repeatpause() const { return m_repeatpause; }
    void setRepeatpause(int ms) { m_repeatpause = ms; }
    int InitRepeatpause() const { return m_initRepeatpause; }
    void setInitRepeatpause(int ms) { m_initRepeatpause = ms; }

Q_SIGNALS:
    void OnMouseEnter(QWidget *sender);
    void OnMouseLeave(QWidget *sender);

protected:
    void DblClick() override { Click(); }
    void MouseDown(Qt::MouseButton button, int x, int y) override;
    void MouseUp(Qt::MouseButton button, int x, int y) override;

private:
    int m_repeatpause = 75;
    int m_initRepeatpause = 250;
    QTimer *m_timer = nullptr;  // made at the first press, a child of the control
};
