/*
 * Paints one of a fixed set of pale illustrations, picked by name, into a given rectangle. The
 * table in scenes() ties each name to its drawing function, and sceneNames(), isScene() and
 * drawScene() read that table, so a new entry is listed, accepted and drawn without other changes.
 * drawScene() derives the shades from the accent and hands them to the function with the rectangle
 * and the words. The functions place their shapes mainly at fixed pixel offsets from the
 * rectangle's edges or centre and do not clip, so a small rectangle is overdrawn rather than
 * scaled to. Later shapes cover earlier ones, so the order of drawing matters.
 */
#include "demo/lernika_scenes.h"

#include "demo/style.h"

#include <QPainter>
#include <QPainterPath>
#include <QtMath>

#include <functional>

namespace demo::lernika {

namespace {

// The scene's pale shades: a fill and an outline of the accent, a warm and a golden second
// colour; every one light enough for black text over it.
struct Shades {
    // The line shade also colours the words, while sun usually picks out the one element that
    // matters, such as the middle of the time line or the tallest step.
    QColor fill, line, warm, sun;
};

// Only fill and line follow the accent; warm and sun are the same at every level.
Shades shadesOf(const QColor &accent)
{
    // The values fill the struct in the order its fields are declared. All four are colours, so a
    // swapped pair would still compile and only show in the picture.
    return {mix(accent, Qt::white, 0.86), mix(accent, Qt::white, 0.79),
            mix(QColor(220, 120, 90), Qt::white, 0.78), mix(gold, Qt::white, 0.5)};
}

using Scene = std::function<void(QPainter &, const QRectF &, const QStringList &, const Shades &)>;

// The size is fixed and the text wraps instead of shrinking, so long words need a wide enough box.
// blocks() uses fitted() instead because its boxes get narrower as words are added.
void label(QPainter &p, const QRectF &where, const QString &words, int pixels, const QColor &c)
{
    text(p, where.toRect(), Qt::AlignCenter | Qt::TextWordWrap, words, font(pixels, true), c);
}

// A clock face at ten past eight: the time of a routine.
void clock(QPainter &p, const QRectF &a, const QStringList &, const Shades &s)
{
    const QPointF c = a.center();
    // Taken from the shorter side, so the face stays a circle and fits in any proportion: 300 by
    // 200 gives a radius of 72.
    const double r = std::min(a.width(), a.height()) * 0.36;
    p.setPen(QPen(s.line, 6));
    p.setBrush(s.fill);
    p.drawEllipse(c, r, r);
    for (int h = 0; h < 12; ++h) {
        const double angle = h * M_PI / 6;
        // Sine for x and minus cosine for y start at twelve and run clockwise, since y grows
        // downwards. Hour 3 gives an angle of a quarter turn and the direction (1, 0), straight
        // right.
        const QPointF dir(std::sin(angle), -std::cos(angle));
        p.setPen(QPen(s.line, h % 3 == 0 ? 6 : 3, Qt::SolidLine, Qt::RoundCap));
        p.drawLine(c + dir * r * 0.8, c + dir * r * 0.92);
    }
    const auto hand = [&](double turns, double length, double width) {
        const double angle = turns * 2 * M_PI;
        p.setPen(QPen(s.line, width, Qt::SolidLine, Qt::RoundCap));
        p.drawLine(c, c + QPointF(std::sin(angle), -std::cos(angle)) * r * length);
    };
    // The hour hand also moves with the minutes: ten past eight is 8 + 10/60, about 8.17 of 12
    // hours. The minute hand stands at 10 of 60, a sixth of a turn. Change both together or the
    // hands contradict each other.
    hand(8.17 / 12, 0.5, 9);
    hand(10.0 / 60, 0.75, 6);
    // The hub comes last to cover the place where the two hands meet.
    p.setBrush(s.sun);
    p.setPen(Qt::NoPen);
    p.drawEllipse(c, 9, 9);
}

// A calendar page with last weekend's days ticked off.
void calendar(QPainter &p, const QRectF &a, const QStringList &words, const Shades &s)
{
    const QRectF sheet(a.center().x() - 120, a.top() + 30, 240, 230);
    p.setPen(QPen(s.line, 4));
    p.setBrush(Qt::white);
    p.drawRoundedRect(sheet, 12, 12);
    const QRectF head(sheet.left(), sheet.top(), sheet.width(), 52);
    QPainterPath top;
    top.addRoundedRect(head, 12, 12);
    p.fillPath(top, s.fill);
    // The default is used only when the list has no first word; an empty string in that place
    // leaves the heading blank.
    label(p, head, words.value(0, QStringLiteral("last week")), 20, s.line);
    const double cell = sheet.width() / 7;
    // Three rows of seven days. i % 7 gives the column and i / 7 the row, so day 12 lands in
    // column 5 of row 1. The last row ends 208 pixels down the 230-pixel sheet.
    for (int i = 0; i < 21; ++i) {
        const QRectF box(sheet.left() + (i % 7) * cell + 6, head.bottom() + 12 + (i / 7) * 52,
                         cell - 12, 40);
        p.setPen(QPen(s.line, 2));
        // Days 0 to 11 are past: the whole first row and five of the second. The same limit
        // decides the stroke below, so the two must stay equal.
        p.setBrush(i < 12 ? s.fill : Qt::white);
        p.drawRoundedRect(box, 5, 5);
        if (i < 12) {
            p.setPen(QPen(s.warm, 4, Qt::SolidLine, Qt::RoundCap));
            p.drawLine(box.topLeft() + QPointF(6, 8), box.bottomRight() - QPointF(6, 8));
        }
    }
}

// A time line: the past behind, now in the middle, the future ahead.
void timeline(QPainter &p, const QRectF &a, const QStringList &words, const Shades &s)
{
    const double y = a.center().y();
    const double left = a.left() + 24, right = a.right() - 24;
    p.setPen(QPen(s.line, 8, Qt::SolidLine, Qt::RoundCap));
    // The shaft stops 10 pixels short of the tip, so its round cap stays hidden inside the
    // arrowhead and the point remains sharp.
    p.drawLine(QPointF(left, y), QPointF(right - 10, y));
    QPainterPath head;
    head.moveTo(right, y);
    head.lineTo(right - 26, y - 18);
    head.lineTo(right - 26, y + 18);
    head.closeSubpath();
    p.fillPath(head, s.line);
    const QStringList names = words.isEmpty() ? QStringList{QStringLiteral("then"),
                                                            QStringLiteral("now"),
                                                            QStringLiteral("later")}
                                              : words;
    for (qsizetype i = 0; i < names.size(); ++i) {
        // Spreads the dots evenly from left + 30 to right - 60, which keeps the last one clear of
        // the arrowhead. With left 24, right 376 and three words they stand at 54, 185 and 316.
        // The lower bound of 1 avoids dividing by zero for a single word, which then sits at the
        // left end.
        const double x = left + 30 + (right - left - 90) * double(i) / std::max<qsizetype>(1, names.size() - 1);
        p.setPen(QPen(s.line, 4));
        // The middle word is the golden one. With an even count it is the later of the two middle
        // words: index 2 of four.
        p.setBrush(i == names.size() / 2 ? s.sun : s.fill);
        p.drawEllipse(QPointF(x, y), 18, 18);
        // Odd words go above the line and even ones below, so neighbouring labels do not run into
        // each other when the dots are close.
        label(p, QRectF(x - 60, y + (i % 2 ? -80 : 30), 120, 44), names[i], 18, s.line);
    }
}

// Three steps of growing height: big, bigger, the biggest.
void steps(QPainter &p, const QRectF &a, const QStringList &words, const Shades &s)
{
    const double base = a.bottom() - 40, width = 70;
    for (int i = 0; i < 3; ++i) {
        // Heights of 60, 130 and 200 pixels, measured up from the common base.
        const double height = 60 + i * 70;
        // Three bars of 70 and two gaps of 15 make 240 pixels, so the first starts 120 left of the
        // centre and the group is centred.
        const QRectF bar(a.center().x() - 1.5 * width - 15 + i * (width + 15), base - height,
                         width, height);
        p.setPen(QPen(s.line, 4));
        p.setBrush(i == 2 ? s.sun : s.fill);
        p.drawRoundedRect(bar, 8, 8);
        // value() gives an empty string for a missing word, so fewer than three words leave the
        // remaining steps unlabelled.
        label(p, QRectF(bar.left() - 15, bar.top() - 40, bar.width() + 30, 34),
              words.value(i), 16, s.line);
    }
    // The ground line is drawn after the bars so that it covers their rounded lower edges.
    p.setPen(QPen(s.line, 5, Qt::SolidLine, Qt::RoundCap));
    p.drawLine(QPointF(a.left() + 30, base), QPointF(a.right() - 30, base));
}

// Word blocks standing side by side, a word on each.
void blocks(QPainter &p, const QRectF &a, const QStringList &words, const Shades &s)
{
    const QStringList shown = words.isEmpty() ? QStringList{QStringLiteral("A"), QStringLiteral("B"),
                                                            QStringLiteral("C")}
                                              : words;
    // At least 1, because an empty list was replaced above; the division below relies on that.
    const qsizetype n = shown.size();
    // Blocks shrink to leave 20 pixels free at each side but never grow beyond 110. In an area 400
    // wide, three words would allow 112 and get 110, while five get 62.4.
    const double gap = 12, width = std::min(110.0, (a.width() - 40 - gap * (n - 1)) / n);
    const double left = a.center().x() - (n * width + (n - 1) * gap) / 2;
    for (qsizetype i = 0; i < n; ++i) {
        const QRectF block(left + i * (width + gap), a.center().y() - 40 + (i % 2) * 30, width,
                           width * 0.8);
        p.setPen(QPen(s.line, 4));
        p.setBrush(i % 2 ? s.sun : s.fill);
        p.drawRoundedRect(block, 10, 10);
        text(p, block.toRect(), Qt::AlignCenter | Qt::TextWordWrap, shown[i],
             fitted(shown[i], 22, true, block.width() - 10), s.line);
    }
}

// A table with a box on it and a ball under it.
void places(QPainter &p, const QRectF &a, const QStringList &, const Shades &s)
{
    // top is the upper edge of the table board. The box stands on it, and the legs, ball and floor
    // are measured down from it, so moving it moves the whole scene.
    const double top = a.center().y() - 10, left = a.center().x() - 120;
    p.setPen(QPen(s.line, 5, Qt::SolidLine, Qt::RoundCap));
    p.setBrush(s.fill);
    p.drawRoundedRect(QRectF(left, top, 240, 18), 4, 4);
    p.drawLine(QPointF(left + 20, top + 18), QPointF(left + 20, top + 130));
    p.drawLine(QPointF(left + 220, top + 18), QPointF(left + 220, top + 130));
    p.setPen(QPen(s.line, 4));
    p.setBrush(s.sun);
    p.drawRect(QRectF(left + 40, top - 80, 90, 80));
    p.drawLine(QPointF(left + 40, top - 80), QPointF(left + 85, top - 100));
    p.setBrush(s.warm);
    // The ball's lowest point is top + 128, plus 2 for half the outline, which brings it down to
    // the floor line at top + 131.
    p.drawEllipse(QPointF(left + 150, top + 100), 28, 28);
    p.setPen(QPen(s.line, 5, Qt::SolidLine, Qt::RoundCap));
    p.drawLine(QPointF(a.left() + 20, top + 131), QPointF(a.right() - 20, top + 131));
}

// Signs: a round one that forbids and a triangle that warns, each with its word.
void signs(QPainter &p, const QRectF &a, const QStringList &words, const Shades &s)
{
    const QPointF round(a.center().x() - 80, a.center().y() - 20);
    p.setPen(QPen(s.warm, 14));
    p.setBrush(Qt::white);
    p.drawEllipse(round, 62, 62);
    // The ring's pen is 14 wide and reaches 7 pixels inwards, leaving a white disc of radius 55;
    // the label box is as wide as that disc.
    label(p, QRectF(round.x() - 55, round.y() - 20, 110, 40), words.value(0), 18, s.line);
    const QPointF tip(a.center().x() + 85, a.center().y() - 90);
    QPainterPath triangle;
    triangle.moveTo(tip);
    triangle.lineTo(tip + QPointF(70, 125));
    triangle.lineTo(tip + QPointF(-70, 125));
    triangle.closeSubpath();
    p.setPen(QPen(s.sun, 12, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
    p.setBrush(Qt::white);
    p.drawPath(triangle);
    // The word starts 60 pixels below the tip, because the triangle is too narrow for it higher
    // up.
    label(p, QRectF(tip.x() - 50, tip.y() + 60, 100, 50), words.value(1), 16, s.line);
    // The third word is a caption under both signs.
    label(p, QRectF(a.left(), a.bottom() - 70, a.width(), 40), words.value(2), 18, s.line);
}

// The sun behind a cloud with rain falling from it.
void weather(QPainter &p, const QRectF &a, const QStringList &, const Shades &s)
{
    const QPointF c = a.center();
    // The sun is painted before the cloud so that the cloud hides part of it.
    const QPointF sun = c + QPointF(55, -40);
    p.setPen(Qt::NoPen);
    p.setBrush(s.sun);
    p.drawEllipse(sun, 50, 50);
    p.setPen(QPen(s.sun, 6, Qt::SolidLine, Qt::RoundCap));
    for (int i = 0; i < 8; ++i) {
        const double angle = i * M_PI / 4;
        const QPointF dir(std::cos(angle), std::sin(angle));
        p.drawLine(sun + dir * 60, sun + dir * 76);
    }
    p.setPen(QPen(s.line, 4));
    p.setBrush(s.fill);
    QPainterPath cloud;
    const auto puff = [&](QPointF at, double rx, double ry) {
        QPainterPath part;
        part.addEllipse(at, rx, ry);
        // The puffs are merged into one path before drawing. Drawn one by one, each would show its
        // own outline inside the cloud.
        cloud = cloud.united(part);
    };
    puff(c + QPointF(-70, 0), 55, 45);
    puff(c + QPointF(-10, -25), 60, 55);
    puff(c + QPointF(55, 5), 50, 40);
    QPainterPath bottom;
    bottom.addRoundedRect(QRectF(c.x() - 120, c.y(), 220, 45), 20, 20);
    p.drawPath(cloud.united(bottom));
    p.setPen(QPen(s.line, 5, Qt::SolidLine, Qt::RoundCap));
    for (int i = 0; i < 5; ++i) {
        // Every second drop starts 22 pixels lower, which breaks up the row.
        const QPointF drop(c.x() - 90 + i * 42, c.y() + 70 + (i % 2) * 22);
        p.drawLine(drop, drop + QPointF(-8, 24));
    }
}

// Two gears turning each other: a form built of its parts (the passive, set constructions).
void gears(QPainter &p, const QRectF &a, const QStringList &, const Shades &s)
{
    const auto gear = [&](QPointF c, double r, int teeth, const QColor &fill) {
        QPainterPath path;
        for (int i = 0; i < teeth * 2; ++i) {
            // Each tooth and each gap takes an equal share of the circle: with 10 teeth, 20
            // sectors of 18 degrees. Even sectors lie at the outer radius, odd ones at the inner.
            const double angle = i * M_PI / teeth;
            const double radius = i % 2 ? r : r * 1.22;
            // Half a sector to each side of its middle. One sector ends at the angle where the
            // next begins, so the line joining them is a straight radial tooth flank.
            const double half = M_PI / teeth / 2;
            const QPointF a1 = c + QPointF(std::cos(angle - half), std::sin(angle - half)) * radius;
            const QPointF a2 = c + QPointF(std::cos(angle + half), std::sin(angle + half)) * radius;
            if (i == 0)
                path.moveTo(a1);
            else
                path.lineTo(a1);
            path.lineTo(a2);
        }
        path.closeSubpath();
        // Under the path's default odd-even fill, this inner circle becomes a hole, not a second
        // filled disc.
        path.addEllipse(c, r * 0.35, r * 0.35);
        p.setPen(QPen(s.line, 4, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
        p.setBrush(fill);
        p.drawPath(path);
    };
    gear(a.center() + QPointF(-55, -30), 70, 10, s.fill);
    gear(a.center() + QPointF(80, 75), 48, 8, s.sun);
}

// Earphones on their band.
void headphones(QPainter &p, const QRectF &a, const QStringList &, const Shades &s)
{
    const QPointF c = a.center() + QPointF(0, 20);
    p.setPen(QPen(s.line, 16, Qt::SolidLine, Qt::RoundCap));
    p.setBrush(Qt::NoBrush);
    // Qt counts arc angles in sixteenths of a degree, anticlockwise from three o'clock, so this is
    // the upper half of the circle. Its ends reach the top of the ear pads, which are drawn later
    // and cover them.
    p.drawArc(QRectF(c.x() - 110, c.y() - 130, 220, 220), 0, 180 * 16);
    p.setPen(QPen(s.line, 4));
    p.setBrush(s.fill);
    p.drawRoundedRect(QRectF(c.x() - 135, c.y() - 20, 55, 90), 18, 18);
    p.drawRoundedRect(QRectF(c.x() + 80, c.y() - 20, 55, 90), 18, 18);
    // Sound waves of radius 22, 44 and 66 round one centre, each spanning 40 degrees above and
    // below the right-hand direction. The largest stays clear of the right pad, which begins at
    // 80.
    p.setPen(QPen(s.sun, 5, Qt::SolidLine, Qt::RoundCap));
    for (int i = 1; i <= 3; ++i)
        p.drawArc(QRectF(c.x() - 22 * i, c.y() + 10 - 22 * i, 44 * i, 44 * i), -40 * 16, 80 * 16);
}

// Two speech bubbles, a question and its answer.
void speech(QPainter &p, const QRectF &a, const QStringList &words, const Shades &s)
{
    // The last parameter hides the outer list of the same name: inside the lambda, words is the
    // text of this one bubble.
    const auto bubble = [&](const QRectF &box, bool tailLeft, const QColor &fill,
                            const QString &words) {
        QPainterPath path;
        path.addRoundedRect(box, 22, 22);
        QPainterPath tail;
        const double x = tailLeft ? box.left() + 40 : box.right() - 40;
        // The tail starts 2 pixels inside the box so that the two shapes overlap and their union
        // has no line between them.
        tail.moveTo(x - 14, box.bottom() - 2);
        tail.lineTo(x + (tailLeft ? -26 : 26), box.bottom() + 34);
        tail.lineTo(x + 14, box.bottom() - 2);
        tail.closeSubpath();
        p.setPen(QPen(s.line, 4, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
        p.setBrush(fill);
        p.drawPath(path.united(tail));
        label(p, box.adjusted(12, 8, -12, -8), words, 18, s.line);
    };
    // The left tail ends 174 pixels below the top of the area and the second bubble starts at 190,
    // so they stay apart even where the bubbles overlap sideways.
    bubble(QRectF(a.left() + 20, a.top() + 40, 220, 100), true, s.fill,
           words.value(0, QStringLiteral("...?")));
    bubble(QRectF(a.right() - 240, a.top() + 190, 220, 100), false, s.sun,
           words.value(1, QStringLiteral("...!")));
}

// An envelope with a written sheet standing out of it.
void letter(QPainter &p, const QRectF &a, const QStringList &words, const Shades &s)
{
    const QRectF sheet(a.center().x() - 100, a.top() + 20, 200, 190);
    p.setPen(QPen(s.line, 4));
    p.setBrush(Qt::white);
    p.drawRoundedRect(sheet, 6, 6);
    label(p, QRectF(sheet.left() + 14, sheet.top() + 12, sheet.width() - 28, 30),
          words.value(0), 16, s.line);
    p.setPen(QPen(s.fill, 6, Qt::SolidLine, Qt::RoundCap));
    for (int i = 0; i < 4; ++i)
        p.drawLine(QPointF(sheet.left() + 22, sheet.top() + 60 + i * 24),
                   QPointF(sheet.right() - 22 - (i == 3 ? 60 : 0), sheet.top() + 60 + i * 24));
    // Drawn over the sheet, whose last 60 pixels disappear behind it; that makes the letter appear
    // to stand in the envelope.
    const QRectF envelope(a.center().x() - 140, a.top() + 150, 280, 160);
    p.setPen(QPen(s.line, 4, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
    p.setBrush(s.fill);
    p.drawRoundedRect(envelope, 8, 8);
    QPainterPath flap;
    flap.moveTo(envelope.topLeft());
    flap.lineTo(envelope.center() + QPointF(0, 20));
    flap.lineTo(envelope.topRight());
    // The flap is an open path of two strokes. With a brush set, Qt would close and fill it as a
    // triangle.
    p.setBrush(Qt::NoBrush);
    p.drawPath(flap);
    p.setPen(Qt::NoPen);
    p.setBrush(s.warm);
    p.drawRect(QRectF(envelope.right() - 60, envelope.bottom() - 50, 36, 30));
}

// A shopping basket with fruit in it.
void shop(QPainter &p, const QRectF &a, const QStringList &, const Shades &s)
{
    const QPointF c = a.center() + QPointF(0, 30);
    p.setPen(QPen(s.line, 10, Qt::SolidLine, Qt::RoundCap));
    p.setBrush(Qt::NoBrush);
    p.drawArc(QRectF(c.x() - 90, c.y() - 150, 180, 190), 20 * 16, 140 * 16);
    const QColor fruit[] = {s.warm, s.sun, s.warm, s.fill};
    // The fruit is painted before the basket, whose filled front then hides whatever lies below
    // the rim at c.y - 10.
    for (int i = 0; i < 4; ++i) {
        p.setPen(QPen(s.line, 3));
        p.setBrush(fruit[i]);
        p.drawEllipse(QPointF(c.x() - 75 + i * 50, c.y() - 22 - (i % 2) * 14), 30, 30);
    }
    QPainterPath basket;
    basket.moveTo(c.x() - 135, c.y() - 10);
    basket.lineTo(c.x() + 135, c.y() - 10);
    basket.lineTo(c.x() + 105, c.y() + 100);
    basket.lineTo(c.x() - 105, c.y() + 100);
    basket.closeSubpath();
    p.setPen(QPen(s.line, 5, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
    p.setBrush(s.fill);
    p.drawPath(basket);
    p.setPen(QPen(s.line, 3));
    // Four slats divide the rim and the bottom into five equal parts, 270 / 5 = 54 above and 210 /
    // 5 = 42 below, so they lean inwards with the sides.
    for (int i = 1; i < 5; ++i)
        p.drawLine(QPointF(c.x() - 135 + i * 54, c.y() - 10),
                   QPointF(c.x() - 105 + i * 42, c.y() + 100));
}

// A stack of books with an open one on top.
void books(QPainter &p, const QRectF &a, const QStringList &words, const Shades &s)
{
    const QColor covers[] = {s.fill, s.sun, s.warm};
    for (int i = 0; i < 3; ++i) {
        // Each book moves 8 pixels right and loses 16 in width, which keeps the stack centred on
        // one line. The step of 42 leaves 4 pixels between books 38 high.
        const QRectF book(a.center().x() - 120 + i * 8, a.bottom() - 70 - i * 42, 230 - i * 16,
                          38);
        p.setPen(QPen(s.line, 4));
        p.setBrush(covers[i]);
        p.drawRoundedRect(book, 6, 6);
        p.setPen(QPen(Qt::white, 4));
        p.drawLine(QPointF(book.left() + 14, book.center().y()),
                   QPointF(book.right() - 14, book.center().y()));
    }
    // Repeats the offset of the third book, the top of the stack, and goes 110 higher. The spine
    // of the open book then lies 10 pixels above that book, so a change to the stack must be made
    // here too.
    const double top = a.bottom() - 70 - 2 * 42 - 110;
    const QPointF middle(a.center().x(), top + 100);
    // One page is described to the right of the spine, and side mirrors it to the left.
    for (int side : {-1, 1}) {
        QPainterPath pageShape;
        pageShape.moveTo(middle);
        pageShape.quadTo(middle + QPointF(side * 60, -20), middle + QPointF(side * 120, -6));
        pageShape.lineTo(middle + QPointF(side * 120, -96));
        pageShape.quadTo(middle + QPointF(side * 60, -110), middle + QPointF(0, -90));
        pageShape.closeSubpath();
        p.setPen(QPen(s.line, 4, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
        p.setBrush(Qt::white);
        p.drawPath(pageShape);
        p.setPen(QPen(s.fill, 5, Qt::SolidLine, Qt::RoundCap));
        for (int l = 0; l < 3; ++l)
            p.drawLine(middle + QPointF(side * 20, -70 + l * 20),
                       middle + QPointF(side * 100, -76 + l * 20));
    }
    label(p, QRectF(a.left(), a.top() + 4, a.width(), 40), words.value(0), 18, s.line);
}

// The name is kept as a bare pointer, so it must outlive the table, as a string literal does.
struct NamedScene {
    const char *name;
    Scene draw;
};

// The table is built at the first call and lives until the program ends, so the reference stays
// valid.
const QList<NamedScene> &scenes()
{
    static const QList<NamedScene> all{
        {"clock", clock},   {"calendar", calendar}, {"timeline", timeline},
        {"steps", steps},   {"blocks", blocks},     {"places", places},
        {"signs", signs},   {"weather", weather},   {"gears", gears},
        {"headphones", headphones}, {"speech", speech}, {"letter", letter},
        {"shop", shop},     {"books", books},
    };
    return all;
}

}  // namespace

// The comparison is exact and case-sensitive, as in drawScene(), so a name accepted here is also
// drawn there.
bool isScene(const QString &scene)
{
    return sceneNames().contains(scene);
}

// Names come in table order, in a new list at each call.
QStringList sceneNames()
{
    QStringList names;
    for (const NamedScene &s : scenes())
        names.append(QLatin1String(s.name));
    return names;
}

// An unknown name draws nothing and reports nothing; isScene() tells beforehand whether a name
// will work.
void drawScene(QPainter &p, const QRect &area, const QString &scene, const QStringList &words,
               const QColor &accent)
{
    for (const NamedScene &s : scenes())
        if (scene == QLatin1String(s.name)) {
            // The scenes change pen, brush, font and smoothing freely and restore none of them;
            // this pair gives the caller its painter back unchanged.
            p.save();
            p.setRenderHint(QPainter::Antialiasing, true);
            s.draw(p, QRectF(area), words, shadesOf(accent));
            p.restore();
            return;
        }
}

}  // namespace demo::lernika
