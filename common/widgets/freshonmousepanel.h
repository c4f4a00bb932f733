#pragma once

#include "common/platform/controls.h"
#include "common/widgets/hover.h"

// A picture that reports the mouse entering and leaving it (the screens refresh its look on hover).
class TFreshOnMouseImage : public HoverEvents<TFreshOnMouseImage, platform::Picture> {
    Q_OBJECT
public:
    explicit TFreshOnMouseImage(QWidget *parent = nullptr) : HoverEvents(parent) {}

Q_SIGNALS:
    void OnMouseEnter(QWidget *sender);
    void OnMouseLeave(QWidget *sender);
};
