#pragma once

#include "common/platform/controls.h"
#include "common/widgets/hover.h"

// A paint box that reports the mouse entering and leaving it.
class TFresh_Pb : public HoverEvents<TFresh_Pb, platform::PaintBox> {
    Q_OBJECT
public:
    explicit TFresh_Pb(QWidget *parent = nullptr) : HoverEvents(parent) {}

Q_SIGNALS:
    void OnMouseEnter(QWidget *sender);
    void OnMouseLeave(QWidget *sender);
};
