#pragma once

#include <QEnterEvent>
#include <QEvent>

// Adds the mouse-enter and mouse-leave notifications to a control: Derived declares the signals
// OnMouseEnter(QWidget *sender) and OnMouseLeave(QWidget *sender), and they fire with the control
// as sender whenever the pointer enters or leaves it. Nothing else happens.
template <class Derived, class Base> class HoverEvents : public Base {
public:
    using Base::Base;

protected:
    void enterEvent(QEnterEvent *event) override
    {
        Base::enterEvent(event);
        Q_EMIT self()->OnMouseEnter(self());
    }
    void leaveEvent(QEvent *event) override
    {
        Base::leaveEvent(event);
        Q_EMIT self()->OnMouseLeave(self());
    }

private:
    Derived *self() { return static_cast<Derived *>(this); }
};
