/*
 * Paints the drill's full-screen pages and saves them as bitmaps. A loop turns each page number
 * into a pattern, an accent and a seed, and gives the output folder a callback that draws the
 * page. Each page is built in layers: gradient, pattern, bands, then the card. Patterns spill past
 * their visible area and rely on the later layers to cover them. The band painter is shared with
 * the list screen.
 */
#include "demo/wordelle_backgrounds.h"

#include "demo/demofolder.h"
#include "demo/style.h"

#include "trainer/drills/uklad_cwiczen.h"

#include <QPainter>
#include <QPainterPath>
#include <QRandomGenerator>

#include <cmath>
#include <numbers>

namespace demo {

namespace {

constexpr QSize screen(800, 600);
constexpr int backgroundCount = 18;
// The drill shows its section's plate on a pale band across the top, writes its word,
// question, answers and comment from y = 60 to 420 between x = 90 and 710 on the pale card, and its score
// at (20, 566) and the close button at (720, 556) on a pale band across the bottom; the
// loudspeaker, microphone and "Następne" buttons stand at y = 470 on the pattern.
constexpr int topBand = 40;
// demo/wordelle_drills.cpp holds its own copies of the screen size and both band edges, so a
// change here must be made there too.
constexpr int bottomBand = 552;
// Taken from the drill's own layout, so the painted card follows when that rectangle moves.
constexpr QRectF textCard(uklad_cwiczen::karta);

// The order matters: a page's index modulo patternCount is cast to this type. A new pattern needs
// a higher patternCount and its own case in background().
enum class Pattern { Dots, Waves, Leaves, Stripes, Bubbles, Hills };
constexpr int patternCount = 6;

const QColor accents[] = {
    slate,
    linkBlue,
    QColor(30, 128, 138),  // teal
    QColor(56, 138, 88),   // green
    QColor(128, 84, 140),  // plum
    QColor(196, 134, 52),  // amber
};
constexpr int accentCount = int(std::size(accents));

void dots(QPainter &p, const QColor &ink)
{
    p.setPen(Qt::NoPen);
    p.setBrush(ink);
    // Rows are 24 apart, so y / 24 grows by one per row and its parity staggers the dots: y = 54
    // gives 2 and starts at x = 24, y = 78 gives 3 and starts at x = 12.
    for (int y = topBand + 14; y < screen.height(); y += 24)
        for (int x = (y / 24) % 2 ? 12 : 24; x < screen.width(); x += 24)
            p.drawEllipse(QPointF(x, y), 2.6, 2.6);
}

void waves(QPainter &p, const QColor &ink)
{
    p.setPen(QPen(ink, 3, Qt::SolidLine, Qt::RoundCap));
    p.setBrush(Qt::NoBrush);
    for (int row = 0; row < 18; ++row) {
        // Adding the row number to the sine's argument shifts each wave by one radian against the
        // one above.
        const double base = topBand + 20 + row * 32;
        QPainterPath wave(QPointF(0, base));
        for (int x = 0; x <= screen.width(); x += 8)
            wave.lineTo(x, base + 7 * std::sin(x / 40.0 + row));
        p.drawPath(wave);
    }
}

void leaves(QPainter &p, const QColor &ink, QRandomGenerator &random)
{
    p.setPen(Qt::NoPen);
    for (int i = 0; i < 90; ++i) {
        const QPointF at(random.bounded(screen.width()), topBand + random.bounded(screen.height()));
        const double size = 10 + random.bounded(14);
        // Without the save and restore, each leaf's shift and rotation would add to those of the
        // leaves before it.
        p.save();
        p.translate(at);
        p.rotate(random.bounded(360));
        // A quadratic curve reaches half way to its control point, so size 20 gives a leaf 40 long
        // and 12 thick.
        QPainterPath leaf(QPointF(-size, 0));
        leaf.quadTo(0, -size * 0.6, size, 0);
        leaf.quadTo(0, size * 0.6, -size, 0);
        p.fillPath(leaf, ink);
        p.setPen(QPen(mix(ink, Qt::white, 0.5), 1));
        p.drawLine(QPointF(-size * 0.8, 0), QPointF(size * 0.8, 0));
        p.setPen(Qt::NoPen);
        p.restore();
    }
}

void stripes(QPainter &p, const QColor &ink)
{
    p.setPen(QPen(ink, 10));
    // Starting one screen height left of the edge fills the upper left corner: the first line ends
    // at (0, 0).
    for (int x = -screen.height(); x < screen.width(); x += 34)
        p.drawLine(QPointF(x, screen.height()), QPointF(x + screen.height(), 0));
}

void bubbles(QPainter &p, const QColor &ink, QRandomGenerator &random)
{
    for (int i = 0; i < 46; ++i) {
        const QPointF at(random.bounded(screen.width()), topBand + random.bounded(screen.height()));
        const double r = 8 + random.bounded(34);
        // The translucent filling lets overlapping bubbles show through each other.
        p.setBrush(QColor(ink.red(), ink.green(), ink.blue(), 70));
        p.setPen(QPen(ink, 2));
        p.drawEllipse(at, r, r);
    }
}

void hills(QPainter &p, const QColor &ink)
{
    p.setPen(Qt::NoPen);
    // Back to front: each layer's base lies 40 lower and its filling runs to the bottom edge,
    // covering the foot of the layer behind.
    for (int layer = 0; layer < 3; ++layer) {
        const double base = 470 + layer * 40;
        QPainterPath hill(QPointF(0, screen.height()));
        for (int x = 0; x <= screen.width(); x += 10)
            hill.lineTo(x, base - 50 * std::sin(x / (120.0 + 40 * layer) + layer * 1.7));
        hill.lineTo(screen.width(), screen.height());
        hill.closeSubpath();
        p.fillPath(hill, mix(ink, Qt::black, 0.08 * layer));
    }
}

QImage background(Pattern pattern, const QColor &accent, quint32 seed)
{
    QImage image = demo::canvas(screen, QImage::Format_RGB32);
    QPainter p(&image);
    prepare(p);

    QLinearGradient fill(0, 0, 0, screen.height());
    fill.setColorAt(0, mix(accent, paper, 0.86));
    fill.setColorAt(1, mix(accent, paper, 0.7));
    p.fillRect(demo::area(image), fill);

    const QColor ink = mix(accent, paper, 0.52);
    QRandomGenerator random(seed);
    switch (pattern) {
    case Pattern::Dots:
        dots(p, ink);
        break;
    case Pattern::Waves:
        waves(p, ink);
        break;
    case Pattern::Leaves:
        leaves(p, ink, random);
        break;
    case Pattern::Stripes:
        stripes(p, mix(accent, paper, 0.78));
        break;
    case Pattern::Bubbles:
        bubbles(p, ink, random);
        break;
    case Pattern::Hills:
        hills(p, mix(accent, paper, 0.5));
        break;
    }

    // Must follow the pattern, since stripes and large bubbles reach into the top band.
    drawScreenBands(p, accent);

    QLinearGradient cardFill(0, textCard.top(), 0, textCard.bottom());
    cardFill.setColorAt(0, QColor(252, 253, 254));
    cardFill.setColorAt(1, paper);
    card(p, textCard, 14, cardFill, mix(accent, paper, 0.5));
    return image;
}

}  // namespace

// Uses only fillRect, which leaves the caller's pen and brush as they were.
void drawScreenBands(QPainter &p, const QColor &accent)
{
    QLinearGradient bar(0, 0, 0, topBand);
    bar.setColorAt(0, QColor(252, 253, 254));
    bar.setColorAt(1, mix(accent, paper, 0.88));
    p.fillRect(QRect(0, 0, screen.width(), topBand), bar);
    p.fillRect(QRect(0, topBand, screen.width(), 3), accent);
    p.fillRect(QRect(0, topBand + 3, screen.width(), 1), gold);
    p.fillRect(QRect(0, bottomBand, screen.width(), screen.height() - bottomBand),
               mix(accent, paper, 0.9));
    p.fillRect(QRect(0, bottomBand, screen.width(), 2), accent);
}

void writeWordelleBackgrounds(DemoFolder &out)
{
    for (int number = 1; number <= backgroundCount; ++number) {
        const int index = number - 1;
        // The accent moves on by one after every six pages, so no pattern meets the same accent
        // twice: page 1 has dots in accents[0], page 7 dots in accents[1].
        const QColor &accent = accents[(index / patternCount + index) % accentCount];
        // The callback captures the loop's variables by reference, so it is valid only within this
        // pass.
        out.writeDrawn(QStringLiteral("tla_v/tlo_%1.bmp").arg(number), [&] {
            return background(Pattern(index % patternCount), accent, quint32(number) * 7919u)
                .convertToFormat(QImage::Format_RGB888);
        });
    }
    // The background the drill falls back on when tla_v/ lacks the one it drew: slate waves,
    // which no numbered background has.
    out.writeDrawn(QStringLiteral("Gfx_v/second.bmp"), [&] {
        // The seed has no effect here, as waves draw no random numbers.
        return background(Pattern::Waves, slate, 1u).convertToFormat(QImage::Format_RGB888);
    });
}

}  // namespace demo
