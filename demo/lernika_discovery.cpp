/*
 * Paints three landscape photographs in code and a screen for each discovery exercise, and stores
 * them all as JPEG through a DemoFolder. Each scene is built from back to front with the shared
 * helpers for sky, sun, clouds and ridges, later shapes covering the lower edges of earlier ones.
 * The helpers leave their pen and brush set, and some shapes rely on that. The screens take titles
 * from the loaded course and the photograph's place from the layout of the exercise, so
 * loadCourse() has to come first.
 */
#include "demo/lernika_discovery.h"

#include "demo/demofolder.h"
#include "demo/lernika_content.h"
#include "demo/style.h"

#include "course/exercises/choice/odkrywanie/odkrywanie.h"

#include <QBuffer>
#include <QPainter>
#include <QPainterPath>
#include <QRadialGradient>

namespace demo {

namespace {

// The scenes also use 600 and 400 as plain numbers in their coordinates, so a change here means
// redrawing them.
constexpr QSize photoSize{600, 400};

// Encodes in memory at quality 90, since DemoFolder is given finished bytes for these pictures.
QByteArray jpegOf(const QImage &image)
{
    QByteArray bytes;
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::WriteOnly);
    image.save(&buffer, "JPG", 90);
    return bytes;
}

// Fills only down to the horizon. A new QImage starts with undefined pixels, so each scene must
// cover all the rest itself.
void sky(QPainter &p, const QColor &top, const QColor &horizon, double horizonY)
{
    QLinearGradient g(0, 0, 0, horizonY);
    g.setColorAt(0, top);
    g.setColorAt(1, horizon);
    p.fillRect(QRectF(0, 0, photoSize.width(), horizonY), g);
}

void sun(QPainter &p, QPointF centre, double radius, const QColor &colour)
{
    // The glow reaches three radii and fades to alpha 0 in the same colour, so it doesn't darken
    // towards its edge. A radius of 22 gives a glow of 66.
    QRadialGradient glow(centre, radius * 3);
    glow.setColorAt(0, QColor(colour.red(), colour.green(), colour.blue(), 170));
    glow.setColorAt(1, QColor(colour.red(), colour.green(), colour.blue(), 0));
    p.setPen(Qt::NoPen);
    p.setBrush(glow);
    p.drawEllipse(centre, radius * 3, radius * 3);
    p.setBrush(colour);
    p.drawEllipse(centre, radius, radius);
}

// A ridge of peaks through the given points, filled down to `bottom` with a shade from the
// lit top.
void ridge(QPainter &p, const QList<QPointF> &points, double bottom, const QColor &lit,
           const QColor &shade)
{
    // Points must run from left to right, starting at x 0 and ending at the full width; otherwise
    // the sides slope and bare background shows beside them.
    QPainterPath path;
    path.moveTo(0, bottom);
    for (const QPointF &pt : points)
        path.lineTo(pt);
    path.lineTo(photoSize.width(), bottom);
    path.closeSubpath();
    // The shading starts at the top of the picture, not at the peak: a peak at 50 over a bottom of
    // 240 is already about a fifth of the way to the shade.
    QLinearGradient g(0, 0, 0, bottom);
    g.setColorAt(0, lit);
    g.setColorAt(1, shade);
    p.setPen(Qt::NoPen);
    p.setBrush(g);
    p.drawPath(path);
}

// Four overlapping flat ellipses scaled by size. For size 26 at (300, 70) the second lies at
// (323.4, 59.6) with radii 31.2 and 23.4. They are slightly transparent, so overlaps look denser.
void cloud(QPainter &p, QPointF at, double size)
{
    p.setPen(Qt::NoPen);
    p.setBrush(QColor(255, 255, 255, 215));
    for (auto [dx, dy, r] : {std::tuple{0.0, 0.0, 1.0}, {0.9, -0.4, 1.2}, {1.9, 0.0, 0.9},
                             {1.0, 0.3, 1.0}})
        p.drawEllipse(at + QPointF(dx * size, dy * size), r * size, r * size * 0.75);
}

QImage mountainLake()
{
    QImage image(photoSize, QImage::Format_RGB32);
    QPainter p(&image);
    p.setRenderHint(QPainter::Antialiasing);
    sky(p, QColor(64, 92, 160), QColor(250, 180, 120), 230);
    sun(p, QPointF(430, 170), 22, QColor(255, 226, 150));
    ridge(p, {{0, 150}, {90, 70}, {170, 140}, {260, 50}, {350, 150}, {440, 90}, {600, 170}}, 240,
          QColor(120, 110, 150), QColor(70, 74, 110));
    // Snow on the two highest peaks.
    p.setBrush(QColor(246, 246, 252));
    // These tips repeat two points of the ridge above and must move with them. The caps have no
    // outline because ridge() has switched the pen off.
    for (auto [x, y] : {std::pair{260.0, 50.0}, {90.0, 70.0}}) {
        QPainterPath cap;
        cap.moveTo(x, y);
        cap.lineTo(x - 26, y + 30);
        cap.lineTo(x - 8, y + 24);
        cap.lineTo(x + 4, y + 34);
        cap.lineTo(x + 24, y + 28);
        cap.closeSubpath();
        p.drawPath(cap);
    }
    // Ends at 240 like the ridge behind it, which is the waterline where the lake begins.
    ridge(p, {{0, 200}, {120, 170}, {240, 205}, {380, 175}, {520, 200}, {600, 185}}, 240,
          QColor(58, 96, 70), QColor(36, 66, 50));
    // The lake mirrors the sky, darker, with a streak of the sun.
    QLinearGradient water(0, 240, 0, 400);
    water.setColorAt(0, QColor(220, 150, 110));
    // This stop lies at 296, as 0.35 of the 160 pixels of water is 56, so the warm reflection
    // stays near the far shore.
    water.setColorAt(0.35, QColor(70, 96, 150));
    water.setColorAt(1, QColor(30, 50, 90));
    p.fillRect(QRectF(0, 240, 600, 160), water);
    p.setPen(QPen(QColor(255, 230, 170, 150), 2));
    // Strokes are centred on x 430, the sun's own x, and widen towards the viewer, from 30 pixels
    // at height 250 to 62 at 362.
    for (int i = 0; i < 9; ++i)
        p.drawLine(QPointF(415 - i * 2, 250 + i * 14), QPointF(445 + i * 2, 250 + i * 14));
    // The near shore with dark firs.
    ridge(p, {{0, 350}, {140, 372}, {300, 360}, {600, 385}}, 400, QColor(40, 60, 40),
          QColor(20, 34, 24));
    // The shore's ridge() call has replaced the pen of the streak, so the firs are plain
    // silhouettes.
    p.setBrush(QColor(24, 44, 30));
    for (int x : {30, 62, 540, 572}) {
        QPainterPath fir;
        fir.moveTo(x, 250);
        fir.lineTo(x - 22, 372);
        fir.lineTo(x + 22, 372);
        fir.closeSubpath();
        p.drawPath(fir);
    }
    return image;
}

QImage seaside()
{
    QImage image(photoSize, QImage::Format_RGB32);
    QPainter p(&image);
    p.setRenderHint(QPainter::Antialiasing);
    sky(p, QColor(70, 140, 220), QColor(190, 226, 250), 210);
    sun(p, QPointF(110, 80), 26, QColor(255, 246, 200));
    cloud(p, QPointF(300, 70), 26);
    cloud(p, QPointF(470, 120), 18);
    QLinearGradient sea(0, 210, 0, 300);
    sea.setColorAt(0, QColor(30, 110, 170));
    sea.setColorAt(1, QColor(60, 170, 190));
    // Reaches to 310, past the end of its gradient, because the beach's edge dips to about 304 and
    // would otherwise leave a gap.
    p.fillRect(QRectF(0, 210, 600, 100), sea);
    p.setPen(QPen(QColor(255, 255, 255, 120), 2));
    // The rows lie at 230, 246, 262, 278 and 294; y / 16 is even and odd in turn, so every second
    // row starts 40 pixels further right.
    for (int y = 230; y < 300; y += 16)
        for (int x = (y / 16 % 2) * 40; x < 600; x += 90)
            p.drawLine(x, y, x + 30, y);
    // Sand with the wet edge, and a boat on the horizon.
    QPainterPath beach;
    beach.moveTo(0, 300);
    beach.cubicTo(200, 285, 400, 320, 600, 295);
    beach.lineTo(600, 400);
    beach.lineTo(0, 400);
    beach.closeSubpath();
    QLinearGradient sand(0, 290, 0, 400);
    sand.setColorAt(0, QColor(214, 196, 150));
    sand.setColorAt(1, QColor(240, 222, 176));
    // This pen draws the darker wet line where the sand meets the sea, so it has to be set before
    // the beach is drawn.
    p.setPen(QPen(QColor(190, 170, 130), 3));
    p.setBrush(sand);
    p.drawPath(beach);
    p.setPen(Qt::NoPen);
    p.setBrush(QColor(120, 60, 40));
    QPainterPath hull;
    hull.moveTo(420, 214);
    hull.lineTo(470, 214);
    hull.lineTo(460, 224);
    hull.lineTo(428, 224);
    hull.closeSubpath();
    p.drawPath(hull);
    p.setBrush(QColor(250, 250, 250));
    QPainterPath sail;
    sail.moveTo(446, 160);
    sail.lineTo(446, 212);
    sail.lineTo(474, 212);
    sail.closeSubpath();
    p.drawPath(sail);
    // A striped umbrella on the beach.
    p.setPen(QPen(QColor(90, 70, 50), 3));
    p.drawLine(QPointF(160, 300), QPointF(170, 372));
    // Qt measures pie angles in sixteenths of a degree, anticlockwise from three o'clock. Six
    // slices of 30 degrees make the upper half of the ellipse, with its flat edge at 305, and
    // cover the top of the pole, which starts at 300.
    for (int i = 0; i < 6; ++i) {
        p.setPen(Qt::NoPen);
        p.setBrush(i % 2 ? QColor(250, 250, 245) : QColor(220, 60, 60));
        p.drawPie(QRectF(100, 270, 120, 70), (i * 30) * 16, 30 * 16);
    }
    return image;
}

QImage countryside()
{
    QImage image(photoSize, QImage::Format_RGB32);
    QPainter p(&image);
    p.setRenderHint(QPainter::Antialiasing);
    sky(p, QColor(96, 160, 226), QColor(214, 236, 250), 240);
    cloud(p, QPointF(90, 60), 22);
    cloud(p, QPointF(380, 50), 30);
    // Both hills run down to 400, so between them they fill the picture below the sky.
    ridge(p, {{0, 200}, {150, 160}, {330, 210}, {480, 170}, {600, 190}}, 400, QColor(120, 176, 90),
          QColor(70, 130, 60));
    ridge(p, {{0, 290}, {200, 250}, {420, 300}, {600, 260}}, 400, QColor(150, 200, 90),
          QColor(90, 150, 60));
    // A farmhouse with a red roof, and round trees.
    p.setPen(QPen(QColor(120, 100, 80), 1));
    p.setBrush(QColor(244, 236, 220));
    p.drawRect(QRectF(380, 220, 90, 60));
    p.setBrush(QColor(180, 56, 44));
    QPainterPath roof;
    // The roof overhangs the wall by 10 pixels on each side and overlaps its top by 2, so no sky
    // shows between them.
    roof.moveTo(370, 222);
    roof.lineTo(425, 186);
    roof.lineTo(480, 222);
    roof.closeSubpath();
    p.drawPath(roof);
    p.setBrush(QColor(110, 160, 210));
    p.drawRect(QRectF(392, 236, 18, 16));
    p.drawRect(QRectF(440, 236, 18, 16));
    p.setBrush(QColor(120, 80, 50));
    p.drawRect(QRectF(416, 252, 16, 28));
    for (auto [x, y, r] : {std::tuple{140.0, 250.0, 34.0}, {196.0, 262.0, 26.0}, {540.0, 240.0, 30.0}}) {
        p.setPen(Qt::NoPen);
        p.setBrush(QColor(100, 70, 40));
        // The trunk starts at the centre of the crown and is 1.3 radii long, so 0.3 of a radius
        // shows below it: about 10 pixels for the tree of radius 34.
        p.drawRect(QRectF(x - 5, y, 10, r * 1.3));
        // The centre is shifted up and to the left, which lights the crown from that side.
        QRadialGradient leaves(QPointF(x - r / 3, y - r / 3), r * 1.4);
        leaves.setColorAt(0, QColor(90, 170, 70));
        leaves.setColorAt(1, QColor(40, 110, 40));
        p.setBrush(leaves);
        p.drawEllipse(QPointF(x, y), r, r);
    }
    // A path winding down to the front.
    QPainterPath path;
    // Starts 16 pixels wide just below the door and ends 60 wide at the lower edge. The second
    // curve runs back up, so its control points are in reverse order.
    path.moveTo(420, 282);
    path.cubicTo(380, 320, 470, 350, 330, 400);
    path.lineTo(390, 400);
    path.cubicTo(520, 350, 420, 320, 436, 282);
    path.closeSubpath();
    p.setBrush(QColor(214, 190, 140));
    p.drawPath(path);
    return image;
}

// The screen of a discovery exercise: its title in the banner and a frame round the photograph.
QImage discoveryScreen(const QString &title)
{
    QImage image = page({800, 600});
    QPainter p(&image);
    prepare(p);
    banner(p, 800, 36);
    raisedText(p, QRect(20, 0, 760, 36), Qt::AlignLeft | Qt::AlignVCenter, title,
               fitted(title, 20, true, 760));
    // Taken from the exercise's own layout, so the frame follows if the photograph is moved there.
    // The photograph itself is not painted here.
    const QRect photo = uklad_odkrywania::zdjecie;
    // The frame keeps clear of the instruction above it.
    card(p, QRectF(photo).adjusted(-8.5, -0.5, 8.5, 8.5), 4, QColor(60, 66, 78), rule);
    // The answer row under the photograph.
    fieldFrame(p, uklad_odkrywania::odpowiedz);
    // The band fills the last 44 of the 600 rows, with a one-pixel rule on its upper edge.
    p.fillRect(QRect(0, 556, 800, 44), band);
    p.fillRect(QRect(0, 556, 800, 1), rule);
    p.end();
    return image;
}

}  // namespace

// The three photographs are written whatever the course holds; the screens depend on its
// exercises.
void writeDiscoveryPictures(DemoFolder &out)
{
    out.writeBytes(QStringLiteral("Gfx/odkrywanki/foto1.jpg"), jpegOf(mountainLake()));
    out.writeBytes(QStringLiteral("Gfx/odkrywanki/foto2.jpg"), jpegOf(seaside()));
    out.writeBytes(QStringLiteral("Gfx/odkrywanki/foto3.jpg"), jpegOf(countryside()));
    for (const lernika::Exercise &exercise : lernika::exercises())
        if (exercise.id.mid(4, 2) == u"10")
            out.writeBytes("on_cd/gfx/cwiczenia/" + exercise.id.left(4) + ".jpg",
                           jpegOf(discoveryScreen(exercise.title)));
}

}  // namespace demo
