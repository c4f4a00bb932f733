#pragma once

#include "common/platform/controls.h"
#include "common/widgets/hover.h"

// A label that reports the mouse entering and leaving it.
class TMLabel : public HoverEvents<TMLabel, platform::Label> {
    Q_OBJECT
public:
    explicit TMLabel(QWidget *parent = nullptr) : HoverEvents(parent) {}

Q_SIGNALS:
    void OnMouseEnter(QWidget *sender);
    void OnMouseLeave(QWidget *sender);
};
