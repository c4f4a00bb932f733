#include "common/platform/controls.h"

#include "common/platform/bitmaps.h"

#include <QPainter>

namespace platform {

PaintBox::PaintBox(QWidget *parent) : Control(parent) {}

void PaintBox::paintEvent(QPaintEvent *)
{
    QPainter painter(this);
    // Pictures drawn larger than their pixels are smoothed.
    painter.setRenderHint(QPainter::SmoothPixmapTransform);
    Q_EMIT OnPaint(painter);
}

Picture::Picture(QWidget *parent) : Control(parent) {}

void Picture::setPicture(const QImage &picture)
{
    m_picture = picture;
    refresh();
}

bool Picture::loadFromFile(const QString &path)
{
    const QImage picture = loadBitmap(path);
    if (picture.isNull())
        return false;
    setPicture(picture);
    return true;
}

void Picture::setAutoSize(bool on)
{
    m_autoSize = on;
    refresh();
}

void Picture::setStretch(bool on)
{
    // Stretching matters only while painting, so the pixmap needs no rebuilding.
    m_stretch = on;
    update();
}

void Picture::setTransparent(bool on)
{
    if (m_transparent == on)
        return;
    m_transparent = on;
    refresh();
}

QSize Picture::sizeHint() const
{
    return m_picture.isNull() ? QWidget::sizeHint() : logicalSize(m_picture);
}

void Picture::refresh()
{
    if (m_picture.isNull())
        m_shown = QPixmap();
    else
        m_shown = m_transparent ? transparentPixmap(m_picture) : QPixmap::fromImage(m_picture);
    if (m_autoSize && !m_picture.isNull())
        resize(logicalSize(m_picture));
    update();
}

void Picture::paintEvent(QPaintEvent *)
{
    if (m_shown.isNull())
        return;
    QPainter painter(this);
    // Drawn larger than its pixels (a scaled screen without a double-size copy), the picture is
    // smoothed, its transparent part already taken out at its own size.
    painter.setRenderHint(QPainter::SmoothPixmapTransform);
    if (m_stretch)
        painter.drawPixmap(rect(), m_shown);
    else
        painter.drawPixmap(0, 0, m_shown);
}

Label::Label(QWidget *parent) : Control(parent) {}

Label::Label(const QString &text, QWidget *parent) : Control(text, parent) {}

}  // namespace platform
