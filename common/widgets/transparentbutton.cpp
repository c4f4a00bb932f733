/*
 * Draws one frame of a picture from a shared image list, chosen by the button's state: 0 at rest,
 * 1 under the mouse, 2 pressed. Mouse handlers set the state as far as the style allows, and
 * Klatka turns it into a frame number when painting. Size, and with tbs_DefPos also position, come
 * from the list through dopasuj, which runs again whenever the picture, style or list changes.
 */
#include "common/widgets/transparentbutton.h"

#include "common/widgets/myimagelist.h"

#include <QPainter>

TTransparentButton::TTransparentButton(QWidget *parent) : Control(parent)
{
    resize(TMyImageList::PozaLista, TMyImageList::PozaLista);
}

void TTransparentButton::setBitmapNormal(int index)
{
    m_bitmapNormal = index;
    // The index may be set before its picture exists: the list then answers PozaLista, giving a
    // 33x33 button until Zmieniono fits it again.
    dopasuj();
    update();
}

void TTransparentButton::setStan(int stan)
{
    m_stan = stan;
    update();
}

void TTransparentButton::setImageList(TMyImageList *list)
{
    // Cuts every link from the old list, so its changes no longer refit this button and setting
    // the same list twice does not connect it twice.
    if (m_imageList)
        disconnect(m_imageList, nullptr, this, nullptr);
    m_imageList = list;
    if (list)
        connect(list, &TMyImageList::Zmieniono, this, [this] {
            dopasuj();
            update();
        });
    dopasuj();
    update();
}

void TTransparentButton::setStyle(TTransparentButtonStyles style)
{
    m_style = style;
    dopasuj();
    update();
}

void TTransparentButton::setHideNormal(bool on)
{
    m_hideNormal = on;
    update();
}

int TTransparentButton::Klatka() const
{
    // Without tbs_Highlighted the pressed frame is second in the strip, not third: state 2 draws
    // frame 1. With the style, state 2 draws frame 2.
    if (m_stan == 2 && !m_style.testFlag(tbs_Highlighted))
        return 1;
    return m_stan;
}

QString TTransparentButton::NazwaDostepna() const
{
    QString nazwa = Control::NazwaDostepna();
    // A caption or hint of the button's own wins; the picture's description only fills an empty
    // name.
    if (nazwa.isEmpty() && m_imageList)
        nazwa = m_imageList->Opis(m_bitmapNormal);
    return nazwa;
}

void TTransparentButton::dopasuj()
{
    // Without a list the button keeps its present size, at first the one set by the constructor.
    if (!m_imageList)
        return;
    if (m_style.testFlag(tbs_DefPos))
        move(m_imageList->Lewa(m_bitmapNormal), m_imageList->Gora(m_bitmapNormal));
    resize(m_imageList->Szerokosc(m_bitmapNormal), m_imageList->Wysokosc(m_bitmapNormal));
}

void TTransparentButton::paintEvent(QPaintEvent *)
{
    // With m_hideNormal the button is invisible at rest but keeps its area, so the mouse can still
    // enter it and light it up.
    if (!m_imageList || (m_hideNormal && m_stan == 0))
        return;
    QPainter painter(this);
    m_imageList->Rysuj(painter, m_bitmapNormal, Klatka());
}

void TTransparentButton::enterEvent(QEnterEvent *)
{
    // A disabled button neither lights up nor reports the mouse.
    if (!isEnabled())
        return;
    if (m_style.testFlag(tbs_Highlighted))
        setStan(1);
    Q_EMIT OnMouseEnter(this);
}

void TTransparentButton::leaveEvent(QEvent *)
{
    if (!isEnabled())
        return;
    if (m_style.testFlag(tbs_Highlighted))
        setStan(0);
    Q_EMIT OnMouseLeave(this);
}

void TTransparentButton::hideEvent(QHideEvent *event)
{
    // A button that hides with its screen (its click closed the screen) never hears the mouse
    // leave: it starts again unlit, and lights up when the mouse comes over it.
    m_stan = 0;
    Control::hideEvent(event);
}

void TTransparentButton::MouseDown(Qt::MouseButton button, int x, int y)
{
    if (button == Qt::LeftButton && m_style.testFlag(tbs_Pressed))
        setStan(2);
    Control::MouseDown(button, x, y);
}

void TTransparentButton::MouseUp(Qt::MouseButton button, int x, int y)
{
    // Release returns to state 0 even with the pointer still over the button; the highlight comes
    // back at the next enter event.
    if (button == Qt::LeftButton && m_style.testFlag(tbs_Pressed))
        setStan(0);
    Control::MouseUp(button, x, y);
}
