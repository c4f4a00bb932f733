/*
 * Paints small icons in code at fixed pixel sizes. Each drawing function takes a transparent
 * pixmap from the helper, paints on it and returns it by value; nothing is cached, so each call
 * paints afresh. QPixmap needs a running QGuiApplication.
 */
#include "course/exercises/typing/dialogi/obrazki_nagrywania.h"

#include "common/platform/fonts.h"

#include <QPainter>
#include <QPainterPath>

namespace {

QPixmap przezroczysty(QSize rozmiar)
{
    QPixmap obraz(rozmiar);
    // A new QPixmap has undefined pixels, so the area around the shapes must be cleared.
    obraz.fill(Qt::transparent);
    return obraz;
}

}  // namespace

QPixmap PrzyciskNagrywania(bool wlaczony)
{
    QPixmap obraz = przezroczysty({22, 22});
    QPainter p(&obraz);
    p.setRenderHint(QPainter::Antialiasing);
    p.setPen(QPen(QColor(90, 90, 90), 1.5));
    p.setBrush(QColor(245, 245, 245));
    p.drawEllipse(QRectF(1, 1, 20, 20));
    p.setPen(Qt::NoPen);
    p.setBrush(wlaczony ? QColor(230, 20, 20) : QColor(130, 60, 60));
    p.drawEllipse(QRectF(6, 6, 10, 10));
    return obraz;
}

QPixmap Mikrofon(bool nagrywa)
{
    QPixmap obraz = przezroczysty({24, 24});
    QPainter p(&obraz);
    p.setRenderHint(QPainter::Antialiasing);
    const QColor kolor = nagrywa ? QColor(220, 30, 30) : QColor(60, 70, 90);
    p.setPen(Qt::NoPen);
    p.setBrush(kolor);
    p.drawRoundedRect(QRectF(8, 2, 8, 13), 4, 4);
    p.setPen(QPen(kolor, 2));
    p.setBrush(Qt::NoBrush);
    // Angles are in sixteenths of a degree, counter-clockwise from three o'clock: 200° plus a 140°
    // sweep ends at 340°, the bottom of the ellipse.
    p.drawArc(QRectF(5, 6, 14, 12), 200 * 16, 140 * 16);
    p.drawLine(QPointF(12, 18), QPointF(12, 21));
    p.drawLine(QPointF(8, 22), QPointF(16, 22));
    return obraz;
}

QPixmap Pytajnik()
{
    QPixmap obraz = przezroczysty({60, 21});
    QPainter p(&obraz);
    p.setRenderHint(QPainter::Antialiasing);
    p.setPen(QPen(QColor(102, 153, 204), 1));
    p.setBrush(QColor(255, 248, 214));
    // The half-pixel offset centres the 1-pixel outline on whole pixels, which keeps it sharp.
    p.drawRoundedRect(QRectF(0.5, 0.5, 59, 20), 4, 4);
    QFont czcionka = platform::fontPt(QStringLiteral("Arial"), 10);
    czcionka.setBold(true);
    p.setFont(czcionka);
    p.setPen(QColor(40, 80, 150));
    p.drawText(QRect(0, 0, 60, 21), Qt::AlignCenter, QStringLiteral("? ? ?"));
    return obraz;
}

QPixmap IkonaMowcy(int rola)
{
    QPixmap obraz = przezroczysty({20, 20});
    QPainter p(&obraz);
    p.setRenderHint(QPainter::Antialiasing);
    p.setPen(Qt::NoPen);
    // Every role other than 1 gets the pink.
    p.setBrush(rola == 1 ? QColor(40, 90, 170) : QColor(190, 60, 110));
    p.drawEllipse(QRectF(6, 1, 8, 8));
    QPainterPath ramiona;
    ramiona.moveTo(2, 19);
    // The curve peaks at y 13 (19 / 4 + 11 * 3 / 4), below the head, which ends at y 9.
    ramiona.cubicTo(2, 11, 18, 11, 18, 19);
    ramiona.closeSubpath();
    p.drawPath(ramiona);
    return obraz;
}
