#pragma once

#include "common/platform/dostepnosc.h"

#include <QFocusEvent>
#include <QImage>
#include <QKeyEvent>
#include <QLabel>
#include <QMetaMethod>
#include <QMouseEvent>
#include <QPainter>
#include <QPixmap>
#include <QWidget>

#include <concepts>
#include <utility>

class QPainter;

namespace platform {

// The mouse reactions every control of the screens shares. Derived declares the signals
// OnClick(QWidget *), OnDblClick(QWidget *), OnMouseDown(Qt::MouseButton, int, int),
// OnMouseUp(Qt::MouseButton, int, int) and OnMouseMove(Qt::MouseButtons, int, int).
//
// A click is a press and a release of the left button on the control. The second press of a
// double click reports OnDblClick and a mouse down, and its release no click; controls that count
// a double click as a second click override DblClick(). Moves are reported with or without a
// button held. Coordinates are the control's own.
//
// A control something listens to for clicks also works from the keyboard: Tab reaches it (a click
// of the mouse does not move the focus), it draws the focus mark while the keyboard put the focus
// there, and Enter or Space then clicks it. Its name and role reach the screen reader (Dostepny).
template <class Derived, class Base> class Control : public Base, public Dostepny {
public:
    template <class... Args>
    requires std::constructible_from<Base, Args...>
    explicit Control(Args &&...args) : Base(std::forward<Args>(args)...)
    {
        this->setMouseTracking(true);
        PrzygotujDostepnosc();
    }

    void Nacisnij() override { Click(); }

protected:
    QWidget *widzet() override { return this; }

    void connectNotify(const QMetaMethod &signal) override
    {
        Base::connectNotify(signal);
        if (signal == QMetaMethod::fromSignal(&Derived::OnClick) ||
            signal == QMetaMethod::fromSignal(&Derived::OnDblClick))
            oznaczKlikalny();
    }
    bool event(QEvent *event) override
    {
        // A control that holds the focus without the keyboard having put it there (the focus
        // fell to it when another control hid) passes every key on to its screen, as if it had
        // no focus at all.
        if ((event->type() == QEvent::KeyPress || event->type() == QEvent::KeyRelease) &&
            !m_fokusWidoczny) {
            event->ignore();
            return false;
        }
        const bool wynik = Base::event(event);
        if (event->type() == QEvent::Paint && m_fokusWidoczny && this->hasFocus()) {
            QPainter painter(this);
            rysujFokus(painter);
        }
        return wynik;
    }
    void focusInEvent(QFocusEvent *event) override
    {
        Base::focusInEvent(event);
        fokusWszedl(*event);
    }
    void focusOutEvent(QFocusEvent *event) override
    {
        Base::focusOutEvent(event);
        fokusWyszedl(*event);
    }
    void keyPressEvent(QKeyEvent *event) override
    {
        if (!klawiszNaciska(*event))
            Base::keyPressEvent(event);
    }

    virtual void Click() { Q_EMIT self()->OnClick(self()); }
    virtual void DblClick() { Q_EMIT self()->OnDblClick(self()); }
    virtual void MouseDown(Qt::MouseButton button, int x, int y)
    {
        Q_EMIT self()->OnMouseDown(button, x, y);
    }
    virtual void MouseUp(Qt::MouseButton button, int x, int y)
    {
        Q_EMIT self()->OnMouseUp(button, x, y);
    }
    virtual void MouseMove(Qt::MouseButtons buttons, int x, int y)
    {
        Q_EMIT self()->OnMouseMove(buttons, x, y);
    }

    void mousePressEvent(QMouseEvent *event) override
    {
        if (event->button() == Qt::LeftButton)
            m_leftPressed = true;
        const QPoint p = event->position().toPoint();
        MouseDown(event->button(), p.x(), p.y());
    }
    void mouseDoubleClickEvent(QMouseEvent *event) override
    {
        if (event->button() == Qt::LeftButton)
            DblClick();
        const QPoint p = event->position().toPoint();
        MouseDown(event->button(), p.x(), p.y());
    }
    void mouseReleaseEvent(QMouseEvent *event) override
    {
        const QPoint p = event->position().toPoint();
        if (event->button() == Qt::LeftButton && std::exchange(m_leftPressed, false) &&
            this->rect().contains(p))
            Click();
        MouseUp(event->button(), p.x(), p.y());
    }
    void mouseMoveEvent(QMouseEvent *event) override
    {
        const QPoint p = event->position().toPoint();
        MouseMove(event->buttons(), p.x(), p.y());
    }

private:
    Derived *self() { return static_cast<Derived *>(this); }

    bool m_leftPressed = false;
};

// A surface its owner paints: every paint event hands the owner an active painter through
// OnPaint, so the screen draws the paint box in its handler.
class PaintBox : public Control<PaintBox, QWidget> {
    Q_OBJECT
public:
    explicit PaintBox(QWidget *parent = nullptr);

Q_SIGNALS:
    void OnPaint(QPainter &painter);
    void OnClick(QWidget *sender);
    void OnDblClick(QWidget *sender);
    void OnMouseDown(Qt::MouseButton button, int x, int y);
    void OnMouseUp(Qt::MouseButton button, int x, int y);
    void OnMouseMove(Qt::MouseButtons buttons, int x, int y);

protected:
    void paintEvent(QPaintEvent *event) override;
};

// Shows a picture at its top-left corner (or stretched over the whole control). The picture is
// kept as loaded; with Transparent on, the pixels of its transparent colour (the colour of the
// bottom-left pixel) let the screen behind show through.
class Picture : public Control<Picture, QWidget> {
    Q_OBJECT
public:
    explicit Picture(QWidget *parent = nullptr);

    const QImage &picture() const { return m_picture; }
    // Copies the picture; with AutoSize on the control takes its size.
    void setPicture(const QImage &picture);
    // Loads a picture file (see loadBitmap). When the file cannot be read the control keeps its
    // picture and false is returned.
    bool loadFromFile(const QString &path);
    void clear() { setPicture({}); }

    bool autoSize() const { return m_autoSize; }
    void setAutoSize(bool on);
    bool stretch() const { return m_stretch; }
    void setStretch(bool on);
    bool transparent() const { return m_transparent; }
    void setTransparent(bool on);

    QSize sizeHint() const override;

Q_SIGNALS:
    void OnClick(QWidget *sender);
    void OnDblClick(QWidget *sender);
    void OnMouseDown(Qt::MouseButton button, int x, int y);
    void OnMouseUp(Qt::MouseButton button, int x, int y);
    void OnMouseMove(Qt::MouseButtons buttons, int x, int y);

protected:
    void paintEvent(QPaintEvent *event) override;

private:
    void refresh();

    QImage m_picture;
    QPixmap m_shown;
    bool m_autoSize = false;
    bool m_stretch = false;
    bool m_transparent = false;
};

// A text label that reports clicks and mouse moves like the other controls.
class Label : public Control<Label, QLabel> {
    Q_OBJECT
public:
    explicit Label(QWidget *parent = nullptr);
    explicit Label(const QString &text, QWidget *parent = nullptr);

Q_SIGNALS:
    void OnClick(QWidget *sender);
    void OnDblClick(QWidget *sender);
    void OnMouseDown(Qt::MouseButton button, int x, int y);
    void OnMouseUp(Qt::MouseButton button, int x, int y);
    void OnMouseMove(Qt::MouseButtons buttons, int x, int y);
};

}  // namespace platform
