/*
 * Paints four head-and-shoulders portraits from plain vector shapes and writes each as one full
 * picture plus six small overlays that animate the eyes and the mouth. A table ties each character
 * to its folder name, the two places where its overlays lie and the function that paints it. The
 * painting functions share a set of helpers for skin, eyes and lips and work from back to front,
 * so the order of their calls decides what covers what. The writer paints the whole portrait anew
 * for each state, compares it with the resting face to catch changes outside the overlay, then
 * cuts the overlay out of it.
 */
#include "demo/wordelle_characters.h"

#include "demo/demofolder.h"
#include "demo/style.h"
#include "demo/wordelle_screens.h"

#include <QPainter>
#include <QPainterPath>
#include <QRadialGradient>

namespace demo {

namespace {

using namespace demo::wordelle;

// The painting functions use fixed coordinates on this canvas: the clothes, for example, end at y
// = 315. Another size here would not scale them.
constexpr QSize portrait(270, 315);

enum class Eyes { Open, Half, Shut };
enum class Mouth { Shut, Half, Open };
// The index in these arrays plus one is the number in the file name. The first entry of each is
// the resting state, so up_1 and dn_1 show the face of full.bmp and laying them down undoes the
// other frames.
constexpr Eyes eyeStates[] = {Eyes::Open, Eyes::Half, Eyes::Shut};        // up_1 .. up_3
constexpr Mouth mouthStates[] = {Mouth::Shut, Mouth::Half, Mouth::Open};  // dn_1 .. dn_3

const QColor lightSkin(242, 204, 176);
const QColor warmSkin(230, 186, 150);
// Slightly off pure white. It serves the shirts, the pearls and the whites of the eyes, while the
// glint in the eye uses Qt::white and so stands out a little.
const QColor white(252, 252, 250);

// --- the pieces every face is made of ----------------------------------------------------------

void backdrop(QPainter &p, const QColor &tone, QPointF head)
{
    // This opaque fill covers the whole canvas, so it has to come before everything else in a
    // portrait.
    QLinearGradient fill(0, 0, 0, portrait.height());
    fill.setColorAt(0, mix(tone, paper, 0.55));
    fill.setColorAt(1, mix(tone, Qt::black, 0.1));
    p.fillRect(QRect(QPoint(), portrait), fill);
    // A soft light behind the head. Its alpha falls from 90 to 0 at 150 pixels from the centre,
    // and beyond that the gradient goes on with its last, fully transparent colour, so the far
    // corners keep the plain fill.
    QRadialGradient halo(head, 150);
    halo.setColorAt(0, QColor(255, 255, 255, 90));
    halo.setColorAt(1, QColor(255, 255, 255, 0));
    p.fillRect(QRect(QPoint(), portrait), halo);
}

// Skin shadows and outlines are mixed with one brown instead of black, so ears, neck, nose and
// eyelids match each other on both skin tones.
QColor shade(const QColor &skin, double share)
{
    return mix(skin, QColor(120, 60, 40), share);
}

// The darker sides make the flat rectangle look round. Call it before the clothes and the head,
// which hide its lower and upper ends.
void neck(QPainter &p, const QRectF &where, const QColor &skin)
{
    QLinearGradient fill(where.left(), 0, where.right(), 0);
    fill.setColorAt(0, shade(skin, 0.3));
    fill.setColorAt(0.5, shade(skin, 0.12));
    fill.setColorAt(1, shade(skin, 0.3));
    p.fillRect(where, fill);
}

// The centres lie 3 pixels inside the sides of the face and the half-width is 10, so each ear
// reaches 7 pixels past the side. Call it before head(), which paints over the inner part.
void ears(QPainter &p, const QRectF &face, double y, const QColor &skin)
{
    p.setPen(QPen(shade(skin, 0.4), 1));
    p.setBrush(shade(skin, 0.12));
    for (double x : {face.left() + 3, face.right() - 3})
        p.drawEllipse(QPointF(x, y), 10, 17);
}

// The light comes from the upper left, because the gradient's centre is moved by a tenth of the
// width and 0.12 of the height. For a face of 120 × 152 that is 12 left and 18 up, with a radius
// of 74. The chin lies 94 from that point, past the radius, and takes the darkest colour.
void head(QPainter &p, const QRectF &face, const QColor &skin)
{
    QRadialGradient fill(face.center() - QPointF(face.width() * 0.1, face.height() * 0.12),
                         face.width() * 0.62);
    fill.setColorAt(0, mix(skin, Qt::white, 0.18));
    fill.setColorAt(0.7, skin);
    fill.setColorAt(1, shade(skin, 0.22));
    p.setPen(QPen(shade(skin, 0.45), 1.2));
    p.setBrush(fill);
    p.drawEllipse(face);
}

// Two strokes: a ridge that bends 4 pixels to the left on its way down, and a shallow curve 18
// pixels wide for the tip. The tip's lowest point is 2.5 pixels below `length`, as a quadratic
// curve goes half way to its control point.
void nose(QPainter &p, QPointF top, double length, const QColor &skin)
{
    p.setBrush(Qt::NoBrush);
    p.setPen(QPen(shade(skin, 0.5), 1.8, Qt::SolidLine, Qt::RoundCap));
    QPainterPath ridge(top);
    ridge.quadTo(top + QPointF(-2, length * 0.6), top + QPointF(-4, length));
    p.drawPath(ridge);
    QPainterPath tip(top + QPointF(-9, length - 1));
    tip.quadTo(top + QPointF(0, length + 6), top + QPointF(9, length - 1));
    p.drawPath(tip);
}

// An almond eye: open, with the lid half down, or shut to a curved line with its lashes.
void eye(QPainter &p, QPointF c, double w, double h, const QColor &iris, const QColor &skin,
         Eyes state, bool lashes)
{
    const QPointF left(c.x() - w / 2, c.y()), right(c.x() + w / 2, c.y());
    QPainterPath upper(left);
    // A cubic with both control points at the same height reaches three quarters of the way to
    // them. With h = 12 the upper lid peaks 6.75 above the centre and the lower one 5.4 below it,
    // so the iris of radius 6 is cut slightly by the lower lid.
    upper.cubicTo(c.x() - w / 4, c.y() - h * 0.75, c.x() + w / 4, c.y() - h * 0.75, right.x(),
                  right.y());
    // Continuing a copy of the upper lid back to the left corner gives the outline exactly the
    // same upper edge as the line drawn along `upper` later.
    QPainterPath almond = upper;
    almond.cubicTo(c.x() + w / 4, c.y() + h * 0.6, c.x() - w / 4, c.y() + h * 0.6, left.x(),
                   left.y());
    const QColor line = mix(skin, QColor(40, 24, 20), 0.75);
    // Set before the save() further down so that restore() brings it back. Otherwise the outline
    // of the almond would be filled with the last brush and hide the iris.
    p.setBrush(Qt::NoBrush);
    // A shut eye has no white or iris to hide: the skin painted by head() stays as it is and gets
    // the lid line, a crease above it and perhaps lashes.
    if (state == Eyes::Shut) {
        QPainterPath lid(left);
        lid.quadTo(c.x(), c.y() + h * 0.45, right.x(), right.y());
        p.setPen(QPen(line, 1.8, Qt::SolidLine, Qt::RoundCap));
        p.drawPath(lid);
        p.setPen(QPen(shade(skin, 0.35), 0.9));
        QPainterPath crease(left + QPointF(2, -2));
        crease.quadTo(c.x(), c.y() - h * 0.55, right.x() - 2, right.y() - 2);
        p.drawPath(crease);
        if (lashes) {
            p.setPen(QPen(line, 1.2, Qt::SolidLine, Qt::RoundCap));
            // The path runs from left to right, so shares above one half put the lashes on the
            // right part of the lid, in both eyes alike.
            for (double t : {0.6, 0.75, 0.9}) {
                const QPointF at = lid.pointAtPercent(t);
                p.drawLine(at, at + QPointF(2, 3));
            }
        }
        return;
    }
    // The clip keeps iris, pupil and lowered lid inside the almond. It must be undone before the
    // outlines and lashes, which reach beyond that shape.
    p.save();
    p.setClipPath(almond);
    p.fillPath(almond, white);
    p.setPen(Qt::NoPen);
    p.setBrush(iris);
    p.drawEllipse(c, h * 0.5, h * 0.5);
    p.setBrush(QColor(20, 16, 14));
    p.drawEllipse(c, h * 0.24, h * 0.24);
    p.setBrush(Qt::white);
    p.drawEllipse(c + QPointF(-h * 0.16, -h * 0.18), h * 0.12, h * 0.12);
    // Gets its curve when the lid is half down and is not drawn in the open state. With h = 12 the
    // middle of the curve lies 0.6 above the eye's centre, so about the upper half of the eye is
    // covered.
    QPainterPath edge(left);
    if (state == Eyes::Half) {
        edge.quadTo(c.x(), c.y() - h * 0.1, right.x(), right.y());
        QPainterPath cover = edge;
        // The cover rises to 2 * h above the centre, well past the almond. The clip trims it, so
        // its upper edge needs no exact fit.
        cover.lineTo(right.x() + 2, c.y() - 2 * h);
        cover.lineTo(left.x() - 2, c.y() - 2 * h);
        cover.closeSubpath();
        p.fillPath(cover, shade(skin, 0.12));
    }
    p.restore();
    p.setPen(QPen(shade(skin, 0.4), 0.9));
    p.drawPath(almond);
    p.setPen(QPen(line, 1.8, Qt::SolidLine, Qt::RoundCap));
    p.drawPath(state == Eyes::Half ? edge : upper);
    if (lashes) {
        const QPainterPath &lid = state == Eyes::Half ? edge : upper;
        p.setPen(QPen(line, 1.2, Qt::SolidLine, Qt::RoundCap));
        for (double t : {0.65, 0.8, 0.95}) {
            const QPointF at = lid.pointAtPercent(t);
            p.drawLine(at, at + QPointF(2, -3));
        }
    }
}

// Both eyes and their brows; the brows come down a little as the lids close.
void eyes(QPainter &p, QPointF left, QPointF right, double w, double h, const QColor &iris,
          const QColor &skin, Eyes state, const QColor &browColour, double browGap,
          double browWidth, bool lashes)
{
    // Since the brows move with the lids, the overlay for the eyes has to take them in as well. A
    // wider `browGap` or a thicker brow can push them out of it, which checkChanges() reports.
    const double drop = state == Eyes::Open ? 0 : state == Eyes::Half ? 1 : 2;
    for (QPointF c : {left, right}) {
        eye(p, c, w, h, iris, skin, state, lashes);
        const double y = c.y() - browGap + drop;
        QPainterPath brow(QPointF(c.x() - w * 0.55, y + 2));
        brow.quadTo(c.x(), y - 3, c.x() + w * 0.55, y + 1);
        p.setPen(QPen(browColour, browWidth, Qt::SolidLine, Qt::RoundCap));
        p.setBrush(Qt::NoBrush);
        p.drawPath(brow);
    }
}

// Lips shut in a slight smile, or parted over the teeth and the tongue.
void mouth(QPainter &p, QPointF c, double w, double openHeight, const QColor &lips, Mouth state)
{
    // The corners of the mouth stay where they are in every state and `o` changes the height
    // alone.
    const double o = state == Mouth::Shut ? 0 : state == Mouth::Half ? openHeight / 2 : openHeight;
    const double l = c.x() - w / 2, r = c.x() + w / 2;
    QPainterPath outer(QPointF(l, c.y()));
    // With openHeight = 16 and the mouth open, the control points lie 13 above and 14 below the
    // centre, so the lips reach 9.75 up and 10.5 down. The character's `dn` place must have room
    // for that.
    outer.cubicTo(c.x() - w / 4, c.y() - 5 - o / 2, c.x() + w / 4, c.y() - 5 - o / 2, r, c.y());
    outer.cubicTo(c.x() + w / 4, c.y() + 6 + o / 2, c.x() - w / 4, c.y() + 6 + o / 2, l, c.y());
    p.fillPath(outer, lips);
    p.strokePath(outer, QPen(mix(lips, Qt::black, 0.25), 0.9));
    // The comparison is exact on purpose: a shut mouth sets `o` to 0 directly, with no rounding
    // involved.
    if (o == 0) {
        QPainterPath parting(QPointF(l + 1, c.y()));
        parting.quadTo(c.x(), c.y() + 2.5, r - 1, c.y());
        p.strokePath(parting, QPen(mix(lips, Qt::black, 0.5), 1.4, Qt::SolidLine, Qt::RoundCap));
        return;
    }
    // The opening takes 76 percent of the width, which leaves a rim of lip at both corners.
    const double il = c.x() - w * 0.38, ir = c.x() + w * 0.38;
    QPainterPath opening(QPointF(il, c.y()));
    opening.cubicTo(c.x() - w * 0.2, c.y() - o / 2, c.x() + w * 0.2, c.y() - o / 2, ir, c.y());
    opening.cubicTo(c.x() + w * 0.2, c.y() + o / 2 + 2, c.x() - w * 0.2, c.y() + o / 2 + 2, il,
                    c.y());
    p.fillPath(opening, QColor(84, 30, 34));
    p.save();
    p.setClipPath(opening);
    p.fillRect(QRectF(il, c.y() - o, ir - il, o * 0.62), white);
    p.setPen(Qt::NoPen);
    p.setBrush(QColor(206, 96, 106));
    // The ellipse reaches below the opening, and the clip cuts it so that the tongue seems to rise
    // from behind the lower lip.
    p.drawEllipse(QPointF(c.x(), c.y() + o * 0.55), w * 0.22, o * 0.3);
    // Ends the clip to the opening. A moustache painted after the mouth would otherwise be cut to
    // that shape.
    p.restore();
}

// --- the four characters ---------------------------------------------------------------------

// A businessman with a side parting, in a navy suit with a red tie.
void businessman(QPainter &p, Eyes e, Mouth m)
{
    // The pose is fixed and `e` and `m` go to eyes() and mouth() alone, so two states of a
    // portrait differ just where those two paint. The other characters keep to this as well.
    const QRectF face(75, 32, 120, 152);
    const QColor &skin = lightSkin;
    const QColor hair(62, 44, 32);
    backdrop(p, QColor(112, 132, 160), face.center());
    neck(p, QRectF(112, 165, 46, 50), skin);

    // The suit closes along the bottom of the canvas and begins at y = 204 below the head, which
    // hides the end of the neck at y = 215.
    QPainterPath suit(QPointF(0, 315));
    suit.lineTo(0, 272);
    suit.cubicTo(8, 228, 56, 212, 104, 204);
    suit.lineTo(166, 204);
    suit.cubicTo(214, 212, 262, 228, 270, 272);
    suit.lineTo(270, 315);
    suit.closeSubpath();
    p.fillPath(suit, QColor(40, 52, 84));
    p.setPen(Qt::NoPen);
    p.setBrush(white);
    p.drawPolygon(QPolygonF({{106, 204}, {164, 204}, {150, 262}, {135, 300}, {120, 262}}));
    p.setBrush(QColor(226, 230, 236));
    p.drawPolygon(QPolygonF({{108, 200}, {133, 214}, {118, 228}}));
    p.drawPolygon(QPolygonF({{162, 200}, {137, 214}, {152, 228}}));
    p.setBrush(QColor(172, 38, 50));
    p.drawPolygon(QPolygonF({{128, 212}, {142, 212}, {139, 225}, {131, 225}}));
    p.drawPolygon(QPolygonF({{131, 225}, {139, 225}, {145, 282}, {135, 296}, {125, 282}}));
    // The lapels come after the shirt and the tie because they overlap the shirt's slanted edges
    // and give the opening its final shape.
    p.setBrush(QColor(30, 40, 66));
    p.drawPolygon(QPolygonF({{98, 206}, {116, 206}, {134, 300}, {88, 246}}));
    p.drawPolygon(QPolygonF({{172, 206}, {154, 206}, {136, 300}, {182, 246}}));
    p.setBrush(gold);
    p.drawPolygon(QPolygonF({{196, 250}, {214, 246}, {212, 256}, {198, 258}}));

    ears(p, face, 112, skin);
    head(p, face, skin);
    // Hair is the part of an ellipse slightly larger than the head that lies above a hairline. The
    // `above` outline runs far outside the ellipse except along the hairline, so its lower curves
    // are the ones that shape the result.
    QPainterPath cap;
    cap.addEllipse(QRectF(71, 24, 128, 150));
    QPainterPath above(QPointF(60, 98));
    above.lineTo(80, 98);
    above.cubicTo(80, 70, 104, 60, 118, 58);
    above.cubicTo(150, 62, 186, 58, 190, 98);
    above.lineTo(210, 98);
    above.lineTo(210, 0);
    above.lineTo(60, 0);
    above.closeSubpath();
    p.fillPath(cap.intersected(above), hair);
    // The lighter stroke ends just above (118, 58), where the two curves of the hairline meet, and
    // so reads as the parting.
    p.setPen(QPen(mix(hair, Qt::white, 0.25), 1.5));
    p.drawLine(QPointF(116, 30), QPointF(118, 56));

    nose(p, QPointF(136, 98), 24, skin);
    eyes(p, {112, 92}, {158, 92}, 24, 12, QColor(70, 100, 140), skin, e, hair, 14, 3.5, false);
    mouth(p, {135, 140}, 42, 16, mix(skin, QColor(170, 80, 72), 0.5), m);
}

// A fair man with a moustache, in a green sweater over a collared shirt.
void man(QPainter &p, Eyes e, Mouth m)
{
    // This face is centred on x = 165, not on the middle of the canvas. Both overlay places in his
    // table row are centred there too, so the face cannot be moved without them.
    const QRectF face(115, 36, 100, 128);
    const QColor &skin = warmSkin;
    const QColor hair(206, 164, 86);
    backdrop(p, QColor(120, 150, 118), face.center());
    neck(p, QRectF(148, 150, 34, 45), skin);

    QPainterPath sweater(QPointF(8, 315));
    sweater.lineTo(12, 266);
    sweater.cubicTo(22, 220, 80, 200, 130, 192);
    sweater.lineTo(200, 192);
    sweater.cubicTo(250, 200, 264, 226, 268, 266);
    sweater.lineTo(270, 315);
    sweater.closeSubpath();
    p.fillPath(sweater, QColor(64, 104, 76));
    p.setPen(QPen(QColor(54, 90, 64), 2));
    for (int y = 228; y < 315; y += 12)
        p.drawLine(QPointF(30, y), QPointF(250, y));
    p.setPen(Qt::NoPen);
    // A dark triangle under a smaller white one: the border left showing between them is the
    // neckband of the sweater.
    p.setBrush(QColor(48, 80, 58));
    p.drawPolygon(QPolygonF({{134, 192}, {196, 192}, {165, 246}}));
    p.setBrush(white);
    p.drawPolygon(QPolygonF({{142, 192}, {188, 192}, {165, 232}}));
    p.setBrush(QColor(226, 232, 238));
    p.drawPolygon(QPolygonF({{142, 186}, {164, 200}, {148, 212}}));
    p.drawPolygon(QPolygonF({{188, 186}, {166, 200}, {182, 212}}));

    ears(p, face, 100, skin);
    head(p, face, skin);
    QPainterPath cap;
    cap.addEllipse(QRectF(112, 28, 106, 128));
    QPainterPath above(QPointF(100, 98));
    above.lineTo(118, 98);
    above.cubicTo(118, 64, 136, 54, 150, 54);
    above.cubicTo(180, 50, 212, 58, 212, 98);
    above.lineTo(230, 98);
    above.lineTo(230, 0);
    above.lineTo(100, 0);
    above.closeSubpath();
    p.fillPath(cap.intersected(above), hair);
    p.setPen(QPen(mix(hair, Qt::black, 0.2), 1.5));
    p.drawLine(QPointF(150, 32), QPointF(150, 52));

    nose(p, QPointF(166, 88), 16, skin);
    eyes(p, {149, 85}, {181, 85}, 18, 10, QColor(70, 120, 150), skin, e, mix(hair, Qt::black, 0.2),
         10, 3, false);
    mouth(p, {165, 121}, 28, 10, mix(skin, QColor(170, 80, 72), 0.5), m);
    // Painted after the mouth because the open lips rise to about y = 113.5 and would otherwise
    // cover its lower edge.
    QPainterPath moustache(QPointF(147, 117));
    moustache.quadTo(155, 105, 165, 109);
    moustache.quadTo(175, 105, 183, 117);
    moustache.quadTo(174, 113, 165, 114);
    moustache.quadTo(156, 113, 147, 117);
    p.fillPath(moustache, mix(hair, Qt::black, 0.15));
}

// A gentleman in a bowler hat, with grey sideburns, a waxed moustache and a bow tie.
void gentleman(QPainter &p, Eyes e, Mouth m)
{
    const QRectF face(73, 52, 124, 156);
    const QColor &skin = lightSkin;
    const QColor grey(150, 150, 156);
    backdrop(p, QColor(176, 150, 112), face.center());
    neck(p, QRectF(115, 190, 40, 35), skin);

    QPainterPath jacket(QPointF(0, 315));
    jacket.lineTo(2, 280);
    jacket.cubicTo(12, 240, 60, 226, 108, 220);
    jacket.lineTo(162, 220);
    jacket.cubicTo(210, 226, 258, 240, 268, 280);
    jacket.lineTo(270, 315);
    jacket.closeSubpath();
    p.fillPath(jacket, QColor(86, 86, 94));
    p.setPen(Qt::NoPen);
    p.setBrush(white);
    p.drawPolygon(QPolygonF({{110, 220}, {160, 220}, {148, 300}, {122, 300}}));
    p.setBrush(QColor(66, 66, 74));
    p.drawPolygon(QPolygonF({{102, 222}, {118, 222}, {128, 300}, {92, 262}}));
    p.drawPolygon(QPolygonF({{168, 222}, {152, 222}, {142, 300}, {178, 262}}));
    p.setBrush(QColor(28, 28, 32));
    p.drawPolygon(QPolygonF({{135, 228}, {116, 218}, {116, 238}}));
    p.drawPolygon(QPolygonF({{135, 228}, {154, 218}, {154, 238}}));
    p.drawEllipse(QPointF(135, 228), 5, 5);

    ears(p, face, 130, skin);
    head(p, face, skin);
    // Cutting the two rounded bars with the face ellipse makes the sideburns follow the outline of
    // the head instead of sticking out over the ears.
    QPainterPath cheeks;
    cheeks.addEllipse(face);
    QPainterPath sideburns;
    sideburns.addRoundedRect(QRectF(66, 76, 22, 46), 6, 6);
    sideburns.addRoundedRect(QRectF(182, 76, 22, 46), 6, 6);
    p.fillPath(cheeks.intersected(sideburns), grey);

    // The bowler: a dome over a narrow brim, a band and a sheen.
    const QColor felt(32, 32, 36);
    // The hat goes on after the head and hides its top. The band precedes the brim, whose ellipse
    // begins at y = 65 in the middle and covers the lower part of the band.
    QPainterPath crown(QPointF(82, 74));
    crown.cubicTo(78, 16, 192, 16, 188, 74);
    crown.closeSubpath();
    p.fillPath(crown, felt);
    p.fillRect(QRectF(82, 60, 106, 10), QColor(70, 30, 34));
    p.setBrush(felt);
    p.drawEllipse(QPointF(135, 74), 80, 9);
    p.setPen(QPen(QColor(90, 90, 100), 2, Qt::SolidLine, Qt::RoundCap));
    p.setBrush(Qt::NoBrush);
    // Qt counts arc angles in sixteenths of a degree, anticlockwise from three o'clock. This one
    // runs from 100 to 150 degrees, on the upper left of the dome.
    p.drawArc(QRectF(104, 36, 50, 40), 100 * 16, 50 * 16);

    nose(p, QPointF(136, 112), 26, skin);
    eyes(p, {111, 108}, {159, 108}, 24, 12, QColor(96, 80, 60), skin, e, grey, 15, 4, false);
    mouth(p, {135, 156}, 40, 14, mix(skin, QColor(170, 80, 72), 0.5), m);
    // As with the other moustache, it has to follow mouth(), since it lies partly over the upper
    // lip.
    QPainterPath moustache(QPointF(104, 142));
    moustache.quadTo(112, 150, 122, 144);
    moustache.quadTo(130, 138, 135, 143);
    moustache.quadTo(140, 138, 148, 144);
    moustache.quadTo(158, 150, 166, 142);
    moustache.quadTo(160, 154, 148, 150);
    moustache.quadTo(140, 147, 135, 149);
    moustache.quadTo(130, 147, 122, 150);
    moustache.quadTo(110, 154, 104, 142);
    p.fillPath(moustache, mix(grey, Qt::black, 0.25));
}

// A lady with long auburn hair, red lips, pearl earrings and a plum dress.
void lady(QPainter &p, Eyes e, Mouth m)
{
    const QRectF face(123, 60, 92, 120);
    const QColor &skin = lightSkin;
    const QColor hair(150, 66, 42);
    backdrop(p, QColor(190, 140, 160), face.center());

    // The mass of hair behind the head comes first, so neck, dress and face cover its middle. The
    // strands in front of the face are added after head().
    QPainterPath back(QPointF(108, 236));
    back.cubicTo(86, 150, 96, 40, 170, 38);
    back.cubicTo(244, 40, 254, 150, 232, 236);
    back.closeSubpath();
    p.fillPath(back, mix(hair, Qt::black, 0.15));
    neck(p, QRectF(154, 165, 30, 40), skin);

    QPainterPath dress(QPointF(20, 315));
    dress.lineTo(24, 268);
    dress.cubicTo(36, 226, 96, 210, 140, 204);
    dress.lineTo(198, 204);
    dress.cubicTo(244, 210, 262, 232, 266, 268);
    dress.lineTo(268, 315);
    dress.closeSubpath();
    p.fillPath(dress, umbAccent);
    // The neckline is a patch of shaded skin laid on the dress, not a hole in it, so it must
    // follow the dress.
    QPainterPath neckline(QPointF(132, 204));
    neckline.quadTo(169, 262, 206, 204);
    neckline.closeSubpath();
    p.fillPath(neckline, shade(skin, 0.12));
    p.setPen(QPen(QColor(200, 200, 210), 0.8));
    p.setBrush(white);
    for (int i = 0; i <= 10; ++i) {
        // Places eleven pearls on a quadratic curve from (146, 204) to (192, 204) with the control
        // point (169, 236). At i = 5, t is 0.5 and the pearl sits at (169, 220), the lowest point
        // of the necklace.
        const double t = i / 10.0;
        const QPointF at((1 - t) * (1 - t) * 146 + 2 * (1 - t) * t * 169 + t * t * 192,
                         (1 - t) * (1 - t) * 204 + 2 * (1 - t) * t * 236 + t * t * 204);
        p.drawEllipse(at, 3, 3);
    }

    ears(p, face, 124, skin);
    head(p, face, skin);
    p.setPen(QPen(QColor(210, 210, 220), 0.8));
    p.setBrush(white);
    // The ears end at y = 141, so pearls centred at 144 hang from the lobes. The x values repeat
    // the 3 pixel inset used by ears().
    p.drawEllipse(QPointF(face.left() + 3, 144), 4, 4);
    p.drawEllipse(QPointF(face.right() - 3, 144), 4, 4);
    p.setPen(Qt::NoPen);
    // The low alpha lets the skin's shading show through the blush.
    p.setBrush(QColor(232, 120, 130, 60));
    p.drawEllipse(QPointF(144, 128), 10, 6);
    p.drawEllipse(QPointF(194, 128), 10, 6);

    // Hair over the sides of the face and a fringe swept to the right.
    QPainterPath sides(QPointF(124, 150));
    sides.cubicTo(118, 110, 124, 70, 140, 62);
    sides.lineTo(200, 62);
    sides.cubicTo(214, 70, 220, 110, 214, 150);
    sides.lineTo(226, 150);
    sides.cubicTo(232, 90, 214, 48, 170, 46);
    sides.cubicTo(126, 48, 108, 90, 112, 150);
    sides.closeSubpath();
    p.fillPath(sides, hair);
    QPainterPath fringe(QPointF(126, 86));
    fringe.cubicTo(132, 60, 170, 50, 212, 72);
    fringe.cubicTo(190, 66, 168, 70, 150, 80);
    fringe.cubicTo(140, 84, 132, 86, 126, 86);
    fringe.closeSubpath();
    p.fillPath(fringe, hair);
    p.setPen(QPen(mix(hair, Qt::white, 0.25), 1.2));
    p.setBrush(Qt::NoBrush);
    QPainterPath shine(QPointF(140, 70));
    shine.quadTo(168, 56, 196, 64);
    p.drawPath(shine);

    nose(p, QPointF(170, 106), 20, skin);
    eyes(p, {155, 97}, {183, 97}, 18, 10, QColor(60, 110, 80), skin, e, mix(hair, Qt::black, 0.3),
         11, 2.5, true);
    mouth(p, {169, 145}, 26, 10, QColor(196, 44, 66), m);
}

// Both places are in the coordinates of the full portrait. `draw` must paint the same picture each
// time for the same states, because the portraits are compared pixel by pixel.
struct Character {
    const char *name;
    QRect up, dn;  // where the trainer lays the eyes and the mouth over full.bmp
    void (*draw)(QPainter &, Eyes, Mouth);
};

// The top-left corners are the trainer's; the sizes take in the eyes with their brows and the
// mouth in every state.
const Character characters[] = {
    {"biznesmen", {81, 66, 108, 44}, {81, 113, 108, 46}, businessman},
    {"niem", {123, 66, 84, 34}, {123, 99, 84, 36}, man},
    {"melonik", {73, 85, 124, 40}, {87, 129, 96, 44}, gentleman},
    {"lady", {131, 79, 76, 32}, {135, 126, 68, 34}, lady},
};

QImage drawn(const Character &character, Eyes e, Mouth m)
{
    QImage image(portrait, QImage::Format_ARGB32_Premultiplied);
    // A new QImage holds undefined pixels, so it is filled before painting. Opaque black also
    // keeps alpha out of the later comparison.
    image.fill(Qt::black);
    QPainter p(&image);
    prepare(p);
    character.draw(p, e, m);
    return image;
}

// An overlay keeps the ellipse inscribed in its place: its corners, the bottom-left one among
// them, are left out.
bool inOverlay(const QRect &place, int x, int y)
{
    // Measures from the pixel's centre, in units of half the width and half the height. For a
    // place of 108 × 44 at (81, 66), the corner pixel gives about 0.98 + 0.95 and is left out,
    // while (134, 66) in the middle of the top row gives about 0.95 and is kept.
    const double dx = (x + 0.5 - (place.left() + place.width() / 2.0)) / (place.width() / 2.0);
    const double dy = (y + 0.5 - (place.top() + place.height() / 2.0)) / (place.height() / 2.0);
    return dx * dx + dy * dy <= 1;
}

QImage overlay(const QImage &state, const QRect &place)
{
    // The copy starts at (0, 0), so the test below uses the place moved to the origin. It picks
    // the same pixels as the test in checkChanges(), which works in portrait coordinates.
    QImage cut = state.copy(place).convertToFormat(QImage::Format_ARGB32);
    for (int y = 0; y < cut.height(); ++y)
        for (int x = 0; x < cut.width(); ++x)
            if (!inOverlay(QRect(QPoint(), place.size()), x, y))
                cut.setPixel(x, y, qRgba(0, 0, 0, 0));
    return cut;
}

// Every pixel where a state differs from the resting face must lie under its overlay, or the
// animation would leave part of the face behind.
void checkChanges(DemoFolder &out, const Character &character, const QImage &rest,
                  const QImage &state, const QRect &place, const QString &frame)
{
    // Both images come from drawn() and have the same size, so one pair of bounds serves them.
    // Differences under the overlay are expected and pass.
    for (int y = 0; y < rest.height(); ++y)
        for (int x = 0; x < rest.width(); ++x)
            if (rest.pixel(x, y) != state.pixel(x, y) && !inOverlay(place, x, y)) {
                // The first arg() fills %1 and %2 together, and the next two fill the lowest
                // markers left, so x must come before y.
                out.fail(QStringLiteral("Anim/%1/%2: the face changes at (%3, %4), outside "
                                        "the overlay")
                             .arg(QLatin1String(character.name), frame)
                             .arg(x)
                             .arg(y));
                // One message for each state is enough: a feature that sticks out would otherwise
                // be reported for every pixel.
                return;
            }
}

}  // namespace

void writeWordelleCharacters(DemoFolder &out)
{
    for (const Character &character : characters) {
        const QString folder = QStringLiteral("Anim/%1/").arg(QLatin1String(character.name));
        // The reference for all checks of this character. It must use the same states as the first
        // entries of eyeStates and mouthStates.
        const QImage rest = drawn(character, Eyes::Open, Mouth::Shut);
        out.writeImage(folder + QStringLiteral("full.bmp"),
                       rest.convertToFormat(QImage::Format_RGB888));
        for (int k = 0; k < 3; ++k) {
            const QString up = QStringLiteral("up_%1.bmp").arg(k + 1);
            const QString dn = QStringLiteral("dn_%1.bmp").arg(k + 1);
            // Eyes and mouth vary one at a time, each with the other at rest, so three and three
            // pictures are enough and the two places can be animated independently.
            const QImage eyesState = drawn(character, eyeStates[k], Mouth::Shut);
            const QImage mouthState = drawn(character, Eyes::Open, mouthStates[k]);
            checkChanges(out, character, rest, eyesState, character.up, up);
            checkChanges(out, character, rest, mouthState, character.dn, dn);
            writeOverlay(out, folder + up, overlay(eyesState, character.up));
            writeOverlay(out, folder + dn, overlay(mouthState, character.dn));
        }
    }
}

}  // namespace demo
