#pragma once

#include "common/platform/controls.h"
#include "common/widgets/hover.h"

// A picture that reports the mouse entering and leaving it.
class TMImage : public HoverEvents<TMImage, platform::Picture> {
    Q_OBJECT
public:
    explicit TMImage(QWidget *parent = nullptr) : HoverEvents(parent) {}

Q_SIGNALS:
    void OnMouseEnter(QWidget *sender);
    void OnMouseLeave(QWidget *sender);
};
