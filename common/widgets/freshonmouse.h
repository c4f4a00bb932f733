#pragma once

#include "common/platform/controls.h"
#include "common/widgets/hover.h"

// A label that reports the mouse entering and leaving it (the screens refresh its look on hover).
class TFreshOnMouse : public HoverEvents<TFreshOnMouse, platform::Label> {
    Q_OBJECT
public:
    explicit TFreshOnMouse(QWidget *parent = nullptr) : HoverEvents(parent) {}

Q_SIGNALS:
    void OnMouseEnter(QWidget *sender);
    void OnMouseLeave(QWidget *sender);
};
