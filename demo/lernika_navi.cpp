#include "demo/lernika_navi.h"

#include "demo/demofolder.h"
#include "demo/style.h"

#include "course/widgets/navipanel_pliki.h"

#include <QLinearGradient>
#include <QPainter>
#include <QPainterPath>

#include <functional>

namespace demo {

namespace {

// The strip leaves out the colour of each picture's bottom-left pixel; nothing drawn may use it.

// Tabs 22x18 (the bottom row stays see-through), scroll arrows 14x14, exercise arrows 16x16. The
// strip puts the next-exercise arrow 95 pixels after the previous one's width and the tabs 130
// pixels from its origin, so an exercise arrow wider than 17 would touch the left scroll arrow.
// Ten tabs with both scroll arrows end about 420 pixels from the origin.
constexpr QSize tabSize(22, 18);
constexpr int scrollSide = 14;
constexpr int exerciseSide = 16;

const QColor teal(30, 128, 138);
const QColor amber(226, 148, 44);

QImage blank(QSize size)
{
    QImage image = demo::canvas(size, QImage::Format_ARGB32_Premultiplied);
    image.fill(Qt::transparent);
    return image;
}

// A tab: rounded at the top, open at the bottom, over rows 0 to 16.
QPainterPath tabShape(const QRectF &box)
{
    const double r = 4;
    QPainterPath path;
    path.moveTo(box.left(), box.bottom());
    path.lineTo(box.left(), box.top() + r);
    path.quadTo(box.topLeft(), QPointF(box.left() + r, box.top()));
    path.lineTo(box.right() - r, box.top());
    path.quadTo(box.topRight(), QPointF(box.right(), box.top() + r));
    path.lineTo(box.right(), box.bottom());
    path.closeSubpath();
    return path;
}

enum class TabLook { Normal, Disabled, Selected };

// The strip writes the tab's number over it in black, light grey (disabled) or mid grey
// (selected), about rows 5 to 12, so every face stays light there.
QImage tab(TabLook look)
{
    QImage image = blank(tabSize);
    QPainter p(&image);
    p.setRenderHint(QPainter::Antialiasing);
    const QRectF edge(0.5, 0.5, tabSize.width() - 1, tabSize.height() - 2);
    const QPainterPath shape = tabShape(edge);
    QLinearGradient fill(0, edge.top(), 0, edge.bottom());
    switch (look) {
    case TabLook::Normal:
        fill.setColorAt(0, QColor(250, 252, 255));
        fill.setColorAt(1, mix(slate, Qt::white, 0.72));
        p.fillPath(shape, fill);
        p.strokePath(shape, QPen(mix(slate, Qt::white, 0.1), 1));
        break;
    case TabLook::Disabled:
        p.fillPath(shape, QColor(238, 238, 238));
        p.strokePath(shape, QPen(QColor(196, 196, 196), 1));
        break;
    case TabLook::Selected:
        fill.setColorAt(0, Qt::white);
        fill.setColorAt(1, QColor(255, 246, 226));
        p.fillPath(shape, fill);
        p.strokePath(shape, QPen(amber, 1));
        p.setPen(Qt::NoPen);
        p.setBrush(amber);
        p.drawRoundedRect(QRectF(3, 1, tabSize.width() - 6, 2.5), 1, 1);
        break;
    }
    p.end();
    return flatten(image);
}

// A round button with a white symbol: a chevron to scroll the tabs, a triangle with a bar to go
// to the neighbouring exercise. `right` points the symbol to the right.
QImage roundArrow(int side, const QColor &base, bool right, bool toExercise)
{
    QImage image = blank(QSize(side, side));
    QPainter p(&image);
    p.setRenderHint(QPainter::Antialiasing);
    const QRectF edge(0.5, 0.5, side - 1, side - 1);
    QLinearGradient fill(0, edge.top(), 0, edge.bottom());
    fill.setColorAt(0, mix(base, Qt::white, 0.25));
    fill.setColorAt(1, mix(base, Qt::black, 0.12));
    p.setBrush(fill);
    p.setPen(QPen(mix(base, Qt::black, 0.38), 1));
    p.drawEllipse(edge);

    // Drawn pointing right, mirrored for the left.
    p.translate(side / 2.0, side / 2.0);
    if (!right)
        p.scale(-1, 1);
    const double s = side;
    if (toExercise) {
        p.setPen(Qt::NoPen);
        p.setBrush(Qt::white);
        p.drawPolygon(QPolygonF({{-s * 0.2, -s * 0.25}, {s * 0.14, 0}, {-s * 0.2, s * 0.25}}));
        p.drawRect(QRectF(s * 0.14, -s * 0.25, s * 0.11, s * 0.5));
    } else {
        p.setBrush(Qt::NoBrush);
        p.setPen(QPen(Qt::white, 2.2, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
        p.drawPolyline(QPolygonF({{-s * 0.1, -s * 0.22}, {s * 0.14, 0}, {-s * 0.1, s * 0.22}}));
    }
    p.end();
    return flatten(image);
}

QString demoName(const char *windowsName)
{
    return QString::fromLatin1(windowsName).replace(u'\\', u'/');
}

}  // namespace

void writeLernikaNavi(DemoFolder &out)
{
    const struct {
        const char *name;
        std::function<QImage()> draw;
    } pictures[] = {
        {navipanel_pliki::Zakladka, [] { return tab(TabLook::Normal); }},
        {navipanel_pliki::ZakladkaNieaktywna, [] { return tab(TabLook::Disabled); }},
        {navipanel_pliki::ZakladkaWybrana, [] { return tab(TabLook::Selected); }},
        {navipanel_pliki::PrzewinPrawo, [] { return roundArrow(scrollSide, slate, true, false); }},
        {navipanel_pliki::PrzewinLewo, [] { return roundArrow(scrollSide, slate, false, false); }},
        {navipanel_pliki::CwiczenieNastepne,
         [] { return roundArrow(exerciseSide, teal, true, true); }},
        {navipanel_pliki::CwiczeniePoprzednie,
         [] { return roundArrow(exerciseSide, teal, false, true); }},
    };
    for (const auto &picture : pictures)
        out.writeSeeThrough(demoName(picture.name), picture.draw);
}

}  // namespace demo
