/*
 * Paints the pictures the vocabulary and picture comprehension exercises use and hands them to a
 * DemoFolder. Two public functions drive it; both split content lines with closedFields, and the
 * text found there chooses the drawing: a file's base name picks a scene's wall and floor, a word
 * picks a shape, and the underscore-separated parts of a name make up a comprehension picture.
 * Backgrounds and scenes take their rectangles from the layout constants of the exercise headers,
 * so picture and screen agree on positions. The helpers share no state except the painter they are
 * given, whose pen and brush they leave changed, so the order of drawing calls matters.
 */
#include "demo/lernika_vocabulary.h"

#include "demo/content.h"
#include "demo/demofolder.h"
#include "demo/lernika_content.h"
#include "demo/style.h"

#include "course/exercises/vocabulary/prezentacje/prezentacja.h"
#include "course/exercises/vocabulary/slowka/lista_slow.h"

#include <QBuffer>
#include <QPainter>
#include <QPainterPath>
#include <QSet>

#include <algorithm>

namespace demo {

namespace {

// Stands for transparency in questionMark, whose final format has no alpha channel; the exact
// value counts, not just the hue.
const QColor magenta(255, 0, 255);
constexpr int bannerHeight = 36;
// A y coordinate, not a height: on the 600 pixel page the bar covers rows 560 to 599, so it is 40
// pixels tall.
constexpr int bottomBar = 560;

// Encodes the image in memory at JPEG quality 90, so the caller gets bytes rather than a file. The
// buffer writes into `bytes` without owning it, so `bytes` is declared first and outlives it.
QByteArray jpegOf(const QImage &image)
{
    QByteArray bytes;
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::WriteOnly);
    image.save(&buffer, "JPG", 90);
    return bytes;
}

// Draws the parts both full-screen backgrounds share, in coordinates of an 800 by 600 page. The
// title keeps 20 pixels free on either side, and the thin rule goes on after the bottom bar
// because it covers the bar's first row.
void screenFrame(QPainter &p, const QString &title)
{
    banner(p, 800, bannerHeight);
    raisedText(p, QRect(20, 0, 760, bannerHeight), Qt::AlignLeft | Qt::AlignVCenter, title,
               font(20, true));
    p.fillRect(QRect(0, bottomBar, 800, 600 - bottomBar), band);
    p.fillRect(QRect(0, bottomBar, 800, 1), rule);
}

// The presentation's background: the frame of the picture, and the column of the panel and the
// buttons right of it.
QImage presentationBackground()
{
    QImage image = page({800, 600});
    QPainter p(&image);
    prepare(p);
    screenFrame(p, QStringLiteral("Słownictwo"));
    const QRect picture = uklad_prezentacji::obraz;
    // Grown by 3 pixels on each side, so a margin of the card stays visible around the picture
    // placed on it.
    card(p, QRectF(picture).adjusted(-3, -3, 3, 3), 4, QColor(250, 250, 250), rule);
    // The half-pixel origin suits a one-pixel outline: centred on x = 680.5 it fills pixel column
    // 680 instead of blurring over two.
    card(p, QRectF(680.5, 80.5, 114, 472), 8, Qt::white, rule);
    return image.convertToFormat(QImage::Format_RGB888);
}

// Draws a ruled note panel of whatever size is asked for, so the narrow and the wide panel come
// from the same code. The first line lies one panelWiersz below y = 4 and the rest follow at that
// step, which must be positive or the loop would not end. Lines keep 4 pixels free at both ends:
// at a width of 100 they run from x = 4 to 95. The pen is changed to the rule colour before the
// outline is drawn.
QImage sidePanel(QSize size)
{
    QImage image = demo::canvas(size, QImage::Format_RGB32);
    image.fill(QColor(255, 253, 240));
    QPainter p(&image);
    p.setPen(QColor(236, 228, 200));
    for (int y = 4 + uklad_prezentacji::panelWiersz; y < size.height();
         y += uklad_prezentacji::panelWiersz)
        p.drawLine(4, y, size.width() - 5, y);
    p.setPen(rule);
    outline(p, image);
    return image.convertToFormat(QImage::Format_RGB888);
}

// The question mark: a yellow tile, its bottom-left pixel the transparent colour.
QImage questionMark()
{
    QImage image = demo::canvas(QSize(24, 22), QImage::Format_RGB32);
    // Fills everything first, so the corners left outside the rounded tile keep the transparent
    // colour.
    image.fill(magenta);
    QPainter p(&image);
    prepare(p);
    p.setPen(QPen(QColor(190, 140, 20), 1));
    p.setBrush(QColor(255, 214, 90));
    p.drawRoundedRect(QRectF(1.5, 1.5, 21, 19), 4, 4);
    text(p, QRect(0, 0, 24, 22), Qt::AlignCenter, QStringLiteral("?"), font(15, true),
         QColor(120, 70, 0));
    // Painting ends before the pixel below is written straight into the image.
    p.end();
    // With its one-pixel pen the tile covers x 1 to 22 and y 1 to 20, so this corner is already
    // clear of it; writing it again keeps the key colour exact if the tile is ever enlarged.
    image.setPixelColor(0, image.height() - 1, magenta);
    return image.convertToFormat(QImage::Format_RGB888);
}

// The word list's background: a dark strip under the white instruction and the list's card.
QImage wordListBackground()
{
    QImage image = page({800, 600});
    QPainter p(&image);
    prepare(p);
    screenFrame(p, QStringLiteral("Lista słówek"));
    // Starts 2 pixels below the banner and is 56 pixels tall, covering rows 38 to 93.
    p.fillRect(QRect(0, bannerHeight + 2, 800, 56), QColor(40, 110, 120));
    const QRect list = uklad_listy::lista;
    // The card is wider than the list by 12 pixels at each side and 8 above and below, so the
    // list's rows do not touch its border.
    card(p, QRectF(list).adjusted(-12, -8, 12, 8), 8, Qt::white, rule);
    return image.convertToFormat(QImage::Format_RGB888);
}

// ---- the scenes ------------------------------------------------------------------------------

void box(QPainter &p, const QRectF &r, const QColor &fill, double radius = 4)
{
    // The outline is derived from the fill, so callers choose one colour only. The pen is 2 wide
    // and centred on the edge, so it reaches 1 pixel outside `r`. Pen and brush stay set
    // afterwards, and some callers draw on with them.
    p.setPen(QPen(fill.darker(150), 2));
    p.setBrush(fill);
    p.drawRoundedRect(r, radius, radius);
}

// Draws a dark tyre and a light hub on top of it, the hub 2.5 times smaller: radius 16 gives a hub
// of 6.4. Being sized by one radius, it stays round whatever the proportions of the spot.
void wheel(QPainter &p, QPointF centre, double radius)
{
    p.setPen(QPen(QColor(30, 30, 30), 2));
    p.setBrush(QColor(50, 50, 50));
    p.drawEllipse(centre, radius, radius);
    p.setBrush(QColor(180, 180, 180));
    p.drawEllipse(centre, radius / 2.5, radius / 2.5);
}

// Draws the thing a word names so that it fills its spot.
void drawThing(QPainter &p, const QString &word, const QRectF &r)
{
    // Positions are mostly shares of the spot's width and height, measured from its top-left
    // corner, so a shape stretches with its spot. Pen widths, corner radii and some insets are
    // fixed pixels and do not scale. The word must match exactly, including case.
    const double w = r.width(), h = r.height();
    const QPointF o = r.topLeft();
    if (word == u"fridge") {
        box(p, r, QColor(235, 240, 245), 8);
        // Uses the dark outline pen the box above left in the painter.
        p.drawLine(o + QPointF(0, h * 0.35), o + QPointF(w, h * 0.35));
        box(p, QRectF(o + QPointF(w * 0.8, h * 0.12), QSizeF(6, h * 0.15)), QColor(150, 160, 170),
            2);
        box(p, QRectF(o + QPointF(w * 0.8, h * 0.45), QSizeF(6, h * 0.25)), QColor(150, 160, 170),
            2);
    } else if (word == u"cooker") {
        box(p, r, QColor(220, 220, 225));
        // Four rings in two columns and two rows: i % 2 picks the column, i / 2 the row. For i = 3
        // the centre is at 0.75 of the width and 0.24 of the height.
        for (int i = 0; i < 4; ++i) {
            p.setBrush(QColor(40, 40, 40));
            p.drawEllipse(
                QPointF(o.x() + w * (0.25 + 0.5 * (i % 2)), o.y() + h * (0.12 + 0.12 * (i / 2))),
                w * 0.1, h * 0.05);
        }
        box(p, QRectF(o + QPointF(w * 0.1, h * 0.4), QSizeF(w * 0.8, h * 0.5)), QColor(70, 70, 80));
    } else if (word == u"sink") {
        box(p, QRectF(o + QPointF(0, h * 0.35), QSizeF(w, h * 0.65)), QColor(200, 170, 130));
        p.setBrush(QColor(190, 210, 225));
        p.drawEllipse(QRectF(o + QPointF(w * 0.15, h * 0.38), QSizeF(w * 0.7, h * 0.25)));
        p.setPen(QPen(QColor(140, 150, 160), 6, Qt::SolidLine, Qt::RoundCap));
        p.drawLine(o + QPointF(w * 0.5, h * 0.38), o + QPointF(w * 0.5, h * 0.1));
        p.drawLine(o + QPointF(w * 0.5, h * 0.1), o + QPointF(w * 0.68, h * 0.18));
    } else if (word == u"kettle") {
        p.setPen(QPen(QColor(120, 20, 20), 2));
        p.setBrush(QColor(200, 50, 50));
        p.drawEllipse(QRectF(o + QPointF(w * 0.15, h * 0.25), QSizeF(w * 0.7, h * 0.7)));
        p.setBrush(Qt::NoBrush);
        // Qt counts arc angles in sixteenths of a degree, counterclockwise from three o'clock, so
        // 0 to 180 * 16 is the upper half: the handle.
        p.drawArc(QRectF(o + QPointF(w * 0.3, h * 0.02), QSizeF(w * 0.4, h * 0.45)), 0, 180 * 16);
        p.drawLine(o + QPointF(w * 0.18, h * 0.5), o + QPointF(0, h * 0.3));
    } else if (word == u"chair") {
        p.setPen(QPen(QColor(110, 70, 30), 6, Qt::SolidLine, Qt::RoundCap));
        p.drawLine(o + QPointF(w * 0.2, 0), o + QPointF(w * 0.2, h));
        p.drawLine(o + QPointF(w * 0.8, h * 0.55), o + QPointF(w * 0.8, h));
        p.drawLine(o + QPointF(w * 0.2, h * 0.55), o + QPointF(w * 0.85, h * 0.55));
        p.drawLine(o + QPointF(w * 0.2, h * 0.1), o + QPointF(w * 0.2, h * 0.5));
    } else if (word == u"car") {
        box(p, QRectF(o + QPointF(0, h * 0.35), QSizeF(w, h * 0.45)), QColor(220, 60, 50), 12);
        box(p, QRectF(o + QPointF(w * 0.2, h * 0.05), QSizeF(w * 0.55, h * 0.4)),
            QColor(220, 60, 50), 10);
        box(p, QRectF(o + QPointF(w * 0.27, h * 0.12), QSizeF(w * 0.18, h * 0.25)),
            QColor(190, 220, 240), 3);
        box(p, QRectF(o + QPointF(w * 0.5, h * 0.12), QSizeF(w * 0.18, h * 0.25)),
            QColor(190, 220, 240), 3);
        // The wheels come last, over the body. Their lowest point is 0.82 + 0.17 = 0.99 of the
        // height, so they stay inside the spot.
        wheel(p, o + QPointF(w * 0.22, h * 0.82), h * 0.17);
        wheel(p, o + QPointF(w * 0.78, h * 0.82), h * 0.17);
    } else if (word == u"bus") {
        box(p, QRectF(o, QSizeF(w, h * 0.82)), QColor(250, 190, 40), 10);
        // Each window is 0.18 of the width and the step is 0.23, which leaves gaps of 0.05; the
        // fourth ends at 0.06 + 0.69 + 0.18 = 0.93.
        for (int i = 0; i < 4; ++i)
            box(p, QRectF(o + QPointF(w * (0.06 + 0.23 * i), h * 0.12), QSizeF(w * 0.18, h * 0.3)),
                QColor(190, 220, 240), 3);
        wheel(p, o + QPointF(w * 0.2, h * 0.82), h * 0.14);
        wheel(p, o + QPointF(w * 0.8, h * 0.82), h * 0.14);
    } else if (word == u"tree") {
        // The trunk is drawn first and starts at 0.55 of the height, while the crown reaches down
        // to 0.62 and hides the trunk's top.
        box(p, QRectF(o + QPointF(w * 0.42, h * 0.55), QSizeF(w * 0.16, h * 0.45)),
            QColor(120, 80, 40), 2);
        p.setPen(QPen(QColor(40, 110, 40), 2));
        p.setBrush(QColor(70, 160, 70));
        p.drawEllipse(QRectF(o, QSizeF(w, h * 0.62)));
    } else if (word == u"house") {
        box(p, QRectF(o + QPointF(w * 0.1, h * 0.4), QSizeF(w * 0.8, h * 0.6)),
            QColor(240, 220, 180), 0);
        // The roof's base at 0.42 lies just below the wall's top at 0.4, so the roof, drawn later,
        // covers the seam.
        QPainterPath roof;
        roof.moveTo(o + QPointF(0, h * 0.42));
        roof.lineTo(o + QPointF(w * 0.5, 0));
        roof.lineTo(o + QPointF(w, h * 0.42));
        roof.closeSubpath();
        p.setPen(QPen(QColor(120, 40, 30), 2));
        p.setBrush(QColor(190, 70, 50));
        p.drawPath(roof);
        box(p, QRectF(o + QPointF(w * 0.42, h * 0.65), QSizeF(w * 0.16, h * 0.35)),
            QColor(120, 80, 50), 0);
        box(p, QRectF(o + QPointF(w * 0.17, h * 0.55), QSizeF(w * 0.16, h * 0.16)),
            QColor(190, 220, 240), 0);
        box(p, QRectF(o + QPointF(w * 0.67, h * 0.55), QSizeF(w * 0.16, h * 0.16)),
            QColor(190, 220, 240), 0);
    } else if (word == u"lamp") {
        p.setPen(QPen(QColor(60, 60, 70), 6));
        p.drawLine(o + QPointF(w * 0.5, h * 0.15), o + QPointF(w * 0.5, h));
        // Drawn after the pole, whose upper end at 0.15 of the height disappears under the shade's
        // edge at 0.16.
        box(p, QRectF(o + QPointF(0, 0), QSizeF(w, h * 0.16)), QColor(255, 230, 120), 6);
    } else if (word == u"board") {
        box(p, r, QColor(150, 110, 70), 2);
        box(p, r.adjusted(8, 8, -8, -8), QColor(40, 90, 60), 0);
        p.setPen(QPen(QColor(230, 230, 230), 2));
        p.drawLine(o + QPointF(w * 0.15, h * 0.35), o + QPointF(w * 0.6, h * 0.35));
        p.drawLine(o + QPointF(w * 0.15, h * 0.55), o + QPointF(w * 0.45, h * 0.55));
    } else if (word == u"desk") {
        box(p, QRectF(o, QSizeF(w, h * 0.22)), QColor(190, 140, 80), 2);
        p.setPen(QPen(QColor(110, 80, 40), 8));
        p.drawLine(o + QPointF(w * 0.08, h * 0.22), o + QPointF(w * 0.08, h));
        p.drawLine(o + QPointF(w * 0.92, h * 0.22), o + QPointF(w * 0.92, h));
    } else if (word == u"clock") {
        p.setPen(QPen(QColor(60, 60, 60), 4));
        p.setBrush(Qt::white);
        p.drawEllipse(r.adjusted(4, 4, -4, -4));
        p.setPen(QPen(QColor(30, 30, 30), 3, Qt::SolidLine, Qt::RoundCap));
        // One hand points straight up and the other right, so the clock shows three o'clock.
        p.drawLine(r.center(), r.center() + QPointF(0, -h * 0.3));
        p.drawLine(r.center(), r.center() + QPointF(w * 0.22, 0));
    } else if (word == u"book") {
        box(p, r, QColor(60, 100, 180), 3);
        p.fillRect(QRectF(o, QSizeF(8, h)), QColor(30, 60, 120));
    } else if (word == u"window") {
        box(p, r, QColor(245, 245, 245), 2);
        box(p, r.adjusted(8, 8, -8, -8), QColor(170, 210, 240), 0);
        // The bars take the frame's colour and start at the edge of the pane, 8 pixels in, so they
        // join the frame.
        p.setPen(QPen(QColor(245, 245, 245), 6));
        p.drawLine(QPointF(r.center().x(), o.y() + 8), QPointF(r.center().x(), r.bottom() - 8));
        p.drawLine(QPointF(o.x() + 8, r.center().y()), QPointF(r.right() - 8, r.center().y()));
    } else {
        // A word without a shape of its own still gets a plain tile, so its spot in the scene is
        // not left blank.
        box(p, r, mix(QColor(120, 160, 200), Qt::white, 0.3), 8);
    }
}

// The colours of a scene's backdrop and the height at which its floor starts, looked up by the
// scene's name.
struct SceneLook {
    // Compared as Latin-1 text in scene(), so a name here has to stay within that character set.
    const char *name;
    QColor wall, floor;
    double horizon;  // share of the height where the floor begins
};
// A name must equal the picture's file name up to its first dot; that is what
// writeVocabularyPictures passes to scene().
const SceneLook scenes[] = {
    {"kuchnia", QColor(250, 238, 210), QColor(200, 180, 150), 0.72},
    {"ulica", QColor(180, 215, 240), QColor(150, 150, 155), 0.68},
    {"klasa", QColor(215, 235, 215), QColor(200, 165, 120), 0.75},
};

// A scene: wall and floor, a light band under the instruction, and every word's thing at its
// spot.
QImage scene(const QString &name, const QList<QStringList> &rows)
{
    // The image is just the picture's rectangle, not the whole screen, so the spots in the rows
    // count from the picture's own corner.
    const QSize size = uklad_prezentacji::obraz.size();
    // These neutral greys remain when the name matches no entry of the table.
    SceneLook look{"", QColor(235, 235, 240), QColor(200, 200, 205), 0.7};
    for (const SceneLook &s : scenes)
        if (name == QLatin1String(s.name))
            look = s;
    QImage image = demo::canvas(size, QImage::Format_RGB32);
    QPainter p(&image);
    prepare(p);
    // The fraction is cut off: a height of 401 with a share of 0.72 gives 288. The floor takes
    // whatever rows remain, so no gap opens between the two fills.
    const int horizon = int(size.height() * look.horizon);
    p.fillRect(QRect(0, 0, size.width(), horizon), look.wall);
    p.fillRect(QRect(0, horizon, size.width(), size.height() - horizon), look.floor);
    // An alpha of 200 out of 255 lets the wall show through faintly. Things are drawn afterwards,
    // so one placed in the top 56 pixels covers the band.
    p.fillRect(QRect(0, 0, size.width(), 56), QColor(255, 255, 255, 200));
    for (const QStringList &row : rows) {
        // Field 3 is the word and fields 7 to 10 are the spot's x, y, width and height. Rows must
        // therefore have at least 11 fields, which the caller checks; text that is not a number
        // becomes 0. Later rows are painted over earlier ones.
        const QRect spot(row[7].toInt(), row[8].toInt(), row[9].toInt(), row[10].toInt());
        drawThing(p, row[3], spot);
    }
    return image;
}

// ---- the pictures of picture comprehension ------------------------------------------------------

void figure(QPainter &p, QPointF feet, const QColor &clothes, bool dress, bool hood)
{
    // Everything is measured upwards from `feet`, with negative y as up: legs to 30, clothes to
    // about 70, and a head centred at 84 with radius 12. The figure is thus 96 pixels tall, or 99
    // with a hood, at a fixed size.
    p.setPen(QPen(QColor(60, 40, 30), 3, Qt::SolidLine, Qt::RoundCap));
    p.drawLine(feet + QPointF(-8, 0), feet + QPointF(-4, -30));
    p.drawLine(feet + QPointF(8, 0), feet + QPointF(4, -30));
    p.setPen(Qt::NoPen);
    p.setBrush(clothes);
    if (dress) {
        QPainterPath d;
        // The dress is a trapezoid, 32 pixels wide at the hem and 16 at the shoulders.
        d.moveTo(feet + QPointF(-16, -28));
        d.lineTo(feet + QPointF(16, -28));
        d.lineTo(feet + QPointF(8, -70));
        d.lineTo(feet + QPointF(-8, -70));
        d.closeSubpath();
        p.drawPath(d);
    } else {
        p.drawRoundedRect(QRectF(feet + QPointF(-12, -72), QSizeF(24, 44)), 6, 6);
    }
    p.setBrush(QColor(240, 200, 160));
    p.drawEllipse(feet + QPointF(0, -84), 12, 12);
    if (hood) {
        p.setBrush(clothes.darker(120));
        // The upper half of a circle around the head's centre but 3 pixels larger in radius, so it
        // covers the top of the head and leaves the lower face free.
        p.drawChord(QRectF(feet + QPointF(-15, -99), QSizeF(30, 30)), 0, 180 * 16);
    }
}

// An apple is one circle; a pear is a wide ellipse with a smaller one overlapping it above. The
// pear reaches 20 pixels below `centre`, the apple 14.
void fruit(QPainter &p, QPointF centre, bool pear)
{
    p.setPen(QPen(QColor(60, 60, 20), 1));
    p.setBrush(pear ? QColor(170, 200, 60) : QColor(210, 40, 40));
    if (pear) {
        p.drawEllipse(centre + QPointF(0, 6), 13, 14);
        p.drawEllipse(centre + QPointF(0, -8), 8, 9);
    } else {
        p.drawEllipse(centre, 14, 14);
    }
}

// A picture of what its name says, part by part ("kot_kanapa": a cat on a sofa).
QImage comprehensionPicture(const QString &name)
{
    const QSize size(175, 200);
    QImage image = demo::canvas(size, QImage::Format_RGB32);
    QPainter p(&image);
    prepare(p);
    // The parts act as a set of keywords that can be combined freely; one that no check below
    // knows adds nothing to the picture.
    QStringList parts = name.split(u'_');
    // What stands behind is drawn first: the furniture and the garden, then who is on them.
    std::stable_sort(parts.begin(), parts.end(), [](const QString &a, const QString &b) {
        const auto behind = [](const QString &part) {
            return part == u"kanapa" || part == u"drzewo" || part == u"ogrod";
        };
        // True only when `a` is scenery and `b` is not, so equal kinds compare as equivalent and
        // the stable sort keeps their order from the name. "kot_kanapa" becomes kanapa, kot, and
        // the cat ends up on top of the sofa.
        return behind(a) && !behind(b);
    });
    // Weather is looked up before the loop because it decides the sky, which has to lie under
    // everything else; these two words have no branch in the loop.
    const bool rain = parts.contains(u"deszcz"), sun = parts.contains(u"slonce");
    const bool outside = rain || sun || parts.contains(u"ogrod") || parts.contains(u"drzewo") ||
                         parts.contains(u"pilka") || parts.contains(u"rower");
    // Rain wins over sun for the sky's colour, though with both words the sun is still drawn. A
    // name with no outdoor word gets a room's wall and floor.
    p.fillRect(demo::area(image), outside ? (rain ? QColor(170, 180, 195) : QColor(190, 225, 250))
                                          : QColor(245, 235, 215));
    p.fillRect(QRect(0, 150, 175, 50), outside ? QColor(110, 180, 90) : QColor(200, 170, 130));
    if (sun) {
        p.setPen(Qt::NoPen);
        p.setBrush(QColor(255, 210, 40));
        p.drawEllipse(QPointF(140, 35), 20, 20);
    }
    if (rain) {
        p.setPen(Qt::NoPen);
        p.setBrush(QColor(120, 125, 140));
        p.drawEllipse(QRectF(20, 10, 80, 35));
        p.drawEllipse(QRectF(70, 5, 80, 40));
        p.setPen(QPen(QColor(40, 90, 200), 2));
        // Eight slanted drops 15 pixels apart, every second one 10 lower: the last runs from (135,
        // 65) to (131, 78).
        for (int i = 0; i < 8; ++i)
            p.drawLine(QPointF(30 + 15 * i, 55 + 10 * (i % 2)),
                       QPointF(26 + 15 * i, 68 + 10 * (i % 2)));
    }
    for (const QString &part : parts) {
        if (part == u"kanapa") {
            box(p, QRectF(20, 110, 135, 45), QColor(190, 60, 60), 10);
            box(p, QRectF(20, 90, 135, 30), QColor(170, 50, 50), 10);
        } else if (part == u"kot" || part == u"pies") {
            const bool cat = part == u"kot";
            // With a tree in the name the animal moves up into the crown, which spans x 80 to 170
            // and y 20 to about 107; otherwise it lies at the height of the sofa.
            const QPointF c(parts.contains(u"drzewo") ? QPointF(120, 70) : QPointF(85, 100));
            p.setPen(Qt::NoPen);
            p.setBrush(cat ? QColor(130, 130, 140) : QColor(150, 100, 50));
            p.drawEllipse(QRectF(c + QPointF(-30, 0), QSizeF(60, 30)));
            p.drawEllipse(c + QPointF(-28, -5), 15, 14);
            if (cat) {
                QPainterPath ears;
                // Two open triangles in one path: filling closes each of them by itself, and
                // without a pen no edge shows.
                ears.moveTo(c + QPointF(-40, -12));
                ears.lineTo(c + QPointF(-36, -26));
                ears.lineTo(c + QPointF(-30, -16));
                ears.moveTo(c + QPointF(-24, -16));
                ears.lineTo(c + QPointF(-18, -26));
                ears.lineTo(c + QPointF(-15, -12));
                p.drawPath(ears);
            } else {
                p.drawEllipse(c + QPointF(-42, -2), 6, 12);
            }
        } else if (part == u"drzewo") {
            // drawThing knows its shapes by English words, while the parts of the name are Polish.
            drawThing(p, QStringLiteral("tree"), QRectF(80, 20, 90, 140));
        } else if (part == u"ogrod") {
            for (int i = 0; i < 5; ++i) {
                p.setPen(Qt::NoPen);
                // The green value grows by 30 with each flower, from 80 to 200. Six flowers would
                // still fit at 230, but a seventh would reach 260, beyond the limit of 255.
                p.setBrush(QColor(230, 80 + 30 * i, 120));
                p.drawEllipse(QPointF(20 + 32 * i, 170), 7, 7);
            }
        } else if (part == u"chlopiec" || part == u"dziewczynka") {
            const bool girl = part == u"dziewczynka";
            // A hood named together with a child is worn by that child; the branch for "kaptur" at
            // the end then stays out.
            figure(p, QPointF(60, 175), girl ? QColor(230, 90, 150) : QColor(50, 110, 200), girl,
                   parts.contains(u"kaptur"));
        } else if (part == u"pilka") {
            p.setPen(QPen(Qt::black, 2));
            p.setBrush(Qt::white);
            p.drawEllipse(QPointF(115, 165), 14, 14);
            p.setBrush(Qt::black);
            p.drawEllipse(QPointF(115, 165), 5, 5);
        } else if (part == u"rower") {
            wheel(p, QPointF(100, 165), 16);
            wheel(p, QPointF(150, 165), 16);
            p.setPen(QPen(QColor(200, 40, 40), 3));
            p.drawLine(QPointF(100, 165), QPointF(125, 140));
            p.drawLine(QPointF(125, 140), QPointF(150, 165));
        } else if (part == u"jablka" || part == u"gruszki") {
            box(p, QRectF(15, 130, 145, 14), QColor(160, 110, 60), 2);
            // Only "trzy" changes the count; without it two are drawn. Three fruits sit at x = 50,
            // 88 and 126, all within the shelf that spans 15 to 160.
            const int count = parts.contains(u"trzy") ? 3 : 2;
            for (int i = 0; i < count; ++i)
                fruit(p, QPointF(50 + 38 * i, 112), part == u"gruszki");
        } else if (part == u"parasol") {
            figure(p, QPointF(85, 180), QColor(80, 80, 90), false, false);
            p.setPen(QPen(QColor(40, 40, 40), 2));
            p.drawLine(QPointF(85, 60), QPointF(85, 120));
            p.setBrush(QColor(230, 60, 60));
            // The canopy is the upper half of the ellipse, from y = 40 to 65. It is painted after
            // the stick, whose top at y = 60 it hides.
            p.drawChord(QRectF(35, 40, 100, 50), 0, 180 * 16);
        } else if (part == u"kaptur" && !parts.contains(u"chlopiec") &&
                   !parts.contains(u"dziewczynka")) {
            // Reached only when no child is named, so that the hood has someone to wear it.
            figure(p, QPointF(85, 180), QColor(60, 140, 90), false, true);
        }
    }
    return image.convertToFormat(QImage::Format_RGB888);
}

// What a picture that is missing shows: a card with its number.
QImage placeholderPicture(int n)
{
    // The same 175 by 200 size as comprehensionPicture, so either kind fits the same place on the
    // screen.
    QImage image = demo::canvas(QSize(175, 200), QImage::Format_RGB32);
    image.fill(QColor(235, 238, 244));
    QPainter p(&image);
    prepare(p);
    text(p, demo::area(image), Qt::AlignCenter, QString::number(n), font(60, true), rule);
    return image.convertToFormat(QImage::Format_RGB888);
}

}  // namespace

// Fields 4 to 6 of a line may name up to three pictures; empty ones are skipped and shorter lines
// are accepted. A name that recurs is passed on again, which is harmless to the result because the
// drawing depends on the name alone. The lambdas borrow `f` and `n` by reference, so they are
// valid only while writeDrawn runs. Numbered placeholders 1 to 3 follow.
void writeComprehensionPictures(DemoFolder &out)
{
    for (const QString &line : lernika::itemLines(lernika::Source::Roz)) {
        const QStringList f = closedFields(line);
        for (int n = 4; n < f.size() && n < 7; ++n)
            if (!f[n].isEmpty())
                out.writeDrawn(QStringLiteral("Rozumienia_gfx/") + f[n] + QStringLiteral(".bmp"),
                               [&] { return comprehensionPicture(f[n]); });
    }
    for (int n = 1; n <= 3; ++n)
        out.writeDrawn(QStringLiteral("Rozumienia_gfx/tmp_%1.bmp").arg(n),
                       [&] { return placeholderPicture(n); });
}

// Writes the fixed backgrounds and icon first, then one JPEG for each distinct file the
// presentations name. The word rows are gathered once up front, since each presentation picks its
// own from the same list.
void writeVocabularyPictures(DemoFolder &out)
{
    out.writeDrawn(QStringLiteral("Gfx/tla/Prez_tlo.bmp"),
                   [&] { return presentationBackground(); });
    out.writeDrawn(QStringLiteral("Gfx/tla/Prez_panel.bmp"),
                   [&] { return sidePanel(uklad_prezentacji::panel); });
    out.writeDrawn(QStringLiteral("Gfx/tla/Prez_panel_big.bmp"),
                   [&] { return sidePanel(uklad_prezentacji::panelSzeroki); });
    out.writeDrawn(QStringLiteral("Gfx/ikonki/ZnakZap.bmp"), [&] { return questionMark(); });
    out.writeDrawn(QStringLiteral("Gfx/tla/Slowka_tlo.bmp"), [&] { return wordListBackground(); });

    // Each picture a presentation names, with the things of its words.
    QList<QStringList> rows;
    // Lines with fewer than 11 fields are dropped here, because scene() reads up to index 10
    // without checking.
    for (const QString &line : lernika::itemLines(lernika::Source::Pre))
        if (const QStringList f = closedFields(line); f.size() >= 11)
            rows.append(f);
    // Exercises may share a picture file. The first one to name it decides which words are drawn
    // in it, and later ones are skipped.
    QSet<QString> written;
    for (const lernika::Exercise &e : lernika::exercises()) {
        // The two characters at index 4 and 5 of the id hold the type: "03" there gives 3. A short
        // id or one with other characters gives 0, which the range check below rejects.
        const int type = e.id.mid(4, 2).toInt();
        // value() yields an empty string when there is no second text, and such an exercise is
        // passed over.
        const QString file = e.texts.value(1);
        if (type < 1 || type > 4 || file.isEmpty() || written.contains(file))
            continue;
        written.insert(file);
        QList<QStringList> words;
        // The first field of a row is matched against the exercise's elements. Words keep the
        // order of the content lines, which is also the order they are painted in.
        for (const QStringList &row : rows)
            if (e.elements.contains(row[0]))
                words.append(row);
        // The part before the first dot names the scene, so "kuchnia.jpg" selects "kuchnia". The
        // bytes are JPEG whatever extension the file name carries.
        out.writeBytes(QStringLiteral("Gfx/prezentacje/") + file,
                       jpegOf(scene(file.section(u'.', 0, 0), words)));
    }
}

}  // namespace demo
