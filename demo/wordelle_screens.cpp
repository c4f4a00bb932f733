#include "demo/wordelle_screens.h"

#include "demo/demofolder.h"
#include "demo/style.h"

#include "trainer/core/uklad_glowny.h"
#include "trainer/drills/uklad_cwiczen.h"

#include <QPainter>
#include <QPainterPath>

namespace demo {

namespace wordelle {

QImage canvas(QSize size)
{
    QImage image = demo::canvas(size, QImage::Format_ARGB32_Premultiplied);
    image.fill(Qt::transparent);
    return image;
}

void writeOverlay(DemoFolder &out, const QString &relative, const QImage &drawn)
{
    const QImage flat = flatten(drawn);
    if (flat.pixel(0, flat.height() - 1) != transparentColour)
        out.fail(relative +
                 QStringLiteral(": the bottom-left pixel is not the transparent colour"));
    else
        out.writeImage(relative, flat);
}

void writeOverlay(DemoFolder &out, const QString &relative, const std::function<QImage()> &draw)
{
    out.writeSeeThrough(relative, [&] { return flatten(draw()); });
}

}  // namespace wordelle

namespace {

using namespace demo::wordelle;
namespace g = uklad_glowny;

constexpr QSize screen(800, 600);
constexpr int titleHeight = 64;
constexpr int hintTop = 74;
constexpr int headingHeight = 34;  // the accent strip of a column's panel
constexpr int footerTop = 548;     // the band of the summary line and the close button
constexpr int arrowWidth = 16;

// The four sections in the order of uklad_glowny::kolumny; the code names the header picture.
struct Section {
    const char *code;
    const char *heading;
    const char *level;
    const QColor &accent;
};
const QColor reviewAccent(176, 128, 40);
const Section sections[] = {
    {"orl_v", "ORL – słówka", "poziom podstawowy", orlAccent},
    {"orl_s", "ORL – zdania", "poziom podstawowy", orlAccent},
    {"umb_v", "UMB – słówka", "poziom rozszerzony", umbAccent},
    {"umb_s", "UMB – zdania", "poziom rozszerzony", umbAccent},
};
static_assert(std::size(sections) == std::size(g::kolumny));

// A column's panel: the heading strip above the list, the list on white and, right of it, the
// gutter where the scroll arrows stand.
void columnPanel(QPainter &p, const QRect &column, const Section &section)
{
    const double gutterLeft = column.right() + 1 + g::odstepStrzalek / 2.0;
    const double right = column.right() + 1 + g::odstepStrzalek + arrowWidth + 8;
    const QRectF panel(column.left() - 12, column.top() - 6 - headingHeight,
                       right - (column.left() - 12), column.height() + 12 + headingHeight);
    QLinearGradient white(0, panel.top(), 0, panel.bottom());
    white.setColorAt(0, QColor(253, 254, 255));
    white.setColorAt(1, paper);
    const QPainterPath outline = card(p, panel, 10, white, mix(section.accent, paper, 0.45));

    p.save();
    p.setClipPath(outline);
    const QRectF strip(panel.left(), panel.top(), panel.width(), headingHeight);
    p.fillRect(strip, accentFill(section.accent, strip.top(), strip.bottom()));
    p.fillRect(QRectF(panel.left(), strip.bottom(), panel.width(), 2), gold);
    p.fillRect(QRectF(gutterLeft, strip.bottom() + 2, right - gutterLeft, panel.bottom()),
               mix(section.accent, paper, 0.9));
    p.restore();
    p.setPen(QPen(mix(section.accent, paper, 0.7), 1));
    p.drawLine(QPointF(gutterLeft, strip.bottom() + 2), QPointF(gutterLeft, panel.bottom()));

    const QRect words = strip.toRect().adjusted(14, 0, -12, 0);
    raisedText(p, words, Qt::AlignLeft | Qt::AlignVCenter, QString::fromUtf8(section.heading),
               font(17, true));
    text(p, words, Qt::AlignRight | Qt::AlignVCenter, QString::fromUtf8(section.level),
         font(11, false), QColor(236, 240, 246));
}

// The plate of the reviews due today: a gold edge and a clock face at its right; the program
// writes the entry's text and count on it.
void reviewsPlate(QPainter &p)
{
    const QRectF plate = QRectF(g::powtorki).adjusted(-8, -4, 8, 4);
    QLinearGradient white(0, plate.top(), 0, plate.bottom());
    white.setColorAt(0, QColor(255, 253, 244));
    white.setColorAt(1, QColor(252, 244, 214));
    card(p, plate, 8, white, mix(gold, slate, 0.35));
    const double r = 9;
    const QPointF centre(g::powtorki.right() - 12, g::powtorki.center().y() + 0.5);
    p.setPen(QPen(slate, 1.6));
    p.setBrush(Qt::white);
    p.drawEllipse(centre, r, r);
    p.setPen(QPen(slate, 1.8, Qt::SolidLine, Qt::RoundCap));
    p.drawLine(centre, centre + QPointF(0, -r + 3));
    p.drawLine(centre, centre + QPointF(r - 4, 1.5));
}

QImage mainScreen()
{
    QImage image = page(screen);
    QPainter p(&image);
    prepare(p);
    p.setPen(Qt::NoPen);
    p.setBrush(mix(slate, paper, 0.84));
    for (int y = titleHeight + 14; y < footerTop; y += 22)
        for (int x = (y / 22) % 2 ? 11 : 22; x < screen.width(); x += 22)
            p.drawEllipse(QPointF(x, y), 1.8, 1.8);

    banner(p, screen.width(), titleHeight);
    raisedText(p, QRect(24, 0, 560, titleHeight), Qt::AlignLeft | Qt::AlignVCenter,
               QStringLiteral("ORL & UMB Vocabulary Trainer"), font(26, true));
    text(p, QRect(600, 0, 176, titleHeight), Qt::AlignRight | Qt::AlignVCenter,
         QStringLiteral("Wordelle"), font(16, true), gold);
    // The hint stands left of the fifth entry, the reviews of the day.
    text(p, QRect(24, hintTop, g::powtorki.left() - 40, 30), Qt::AlignLeft | Qt::AlignVCenter,
         QStringLiteral("Kliknij listę, by zobaczyć swój wynik; kliknij ją dwukrotnie, by "
                        "zacząć naukę."),
         font(13, false), muted);
    reviewsPlate(p);

    for (size_t s = 0; s < std::size(sections); ++s)
        columnPanel(p, g::kolumny[s], sections[s]);

    // The summary line and the close button stand on a pale band.
    p.fillRect(QRect(0, footerTop, screen.width(), screen.height() - footerTop), band);
    p.fillRect(QRect(0, footerTop, screen.width(), 1), rule);
    // The learner's progress, a button of its own left of the close button.
    const QRectF postepy = QRectF(g::postepy).adjusted(0.5, 0.5, -0.5, -0.5);
    QPainterPath guzik;
    guzik.addRoundedRect(postepy, postepy.height() / 2, postepy.height() / 2);
    p.fillPath(guzik, accentFill(slate, postepy.top(), postepy.bottom()));
    text(p, g::postepy, Qt::AlignCenter, QStringLiteral("Moje postępy"), font(12, true),
         Qt::white);
    return image;
}

// A small slate key with a white chevron, as tall as the place the screen gives it.
QImage arrow(bool up)
{
    QImage image = canvas(QSize(arrowWidth, g::wysokoscStrzalki));
    QPainter p(&image);
    prepare(p);
    const QRectF key(0.5, 0.5, arrowWidth - 1, g::wysokoscStrzalki - 1);
    QPainterPath path;
    path.addRoundedRect(key, 4, 4);
    p.fillPath(path, accentFill(slate, key.top(), key.bottom()));
    p.strokePath(path, QPen(mix(slate, Qt::black, 0.3), 1));
    const double cx = key.center().x(), cy = key.center().y();
    const double tip = up ? -4 : 4;
    p.setPen(QPen(Qt::white, 2.2, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
    p.drawPolyline(QPolygonF({{cx - 4.5, cy - tip / 2}, {cx, cy + tip}, {cx + 4.5, cy - tip / 2}}));
    return image;
}

// The exit question. The program clears its text label, so the question is drawn here; the
// "Tak" and "Nie" buttons stand on the band below it.
QImage exitQuestion()
{
    QImage image = page(g::pytanie);
    QPainter p(&image);
    prepare(p);
    banner(p, g::pytanie.width(), 6);
    text(p, g::pytanieTekst, Qt::AlignCenter | Qt::TextWordWrap,
         QStringLiteral("Czy na pewno chcesz zakończyć pracę z programem?"), font(14, true), ink);
    const int footer = g::pytanieTak.y() - 8;
    p.fillRect(QRect(0, footer, g::pytanie.width(), g::pytanie.height() - footer), band);
    p.fillRect(QRect(0, footer, g::pytanie.width(), 1), rule);

    const QRectF badge(22, g::pytanieTak.y() + 2, 20, 20);
    p.setPen(Qt::NoPen);
    p.setBrush(accentFill(slate, badge.top(), badge.bottom()));
    p.drawEllipse(badge);
    text(p, badge.toRect(), Qt::AlignCenter, QStringLiteral("?"), font(13, true), Qt::white);

    p.setRenderHint(QPainter::Antialiasing, false);
    p.setPen(slate);
    p.setBrush(Qt::NoBrush);
    outline(p, image);
    return image;
}

// A section's name and level on one line of its plate, in the top band of the list and drill
// screens.
QImage sectionHeader(const Section &section)
{
    const QSize size = uklad_cwiczen::naglowek.size();
    QImage image = canvas(size);
    QPainter p(&image);
    prepare(p);
    const QRectF plate(1, 1, size.width() - 2, size.height() - 4);
    QPainterPath path;
    path.addRoundedRect(plate, 8, 8);
    p.fillPath(path, accentFill(section.accent, plate.top(), plate.bottom()));
    p.strokePath(path, QPen(mix(section.accent, Qt::white, 0.45), 1.5));
    const QRect words = plate.toRect().adjusted(12, 0, -12, 0);
    raisedText(p, words, Qt::AlignLeft | Qt::AlignVCenter, QString::fromUtf8(section.heading),
               font(17, true));
    text(p, words, Qt::AlignRight | Qt::AlignVCenter, QString::fromUtf8(section.level),
         font(11, false), QColor(236, 240, 246));
    return image;
}

}  // namespace

void writeWordelleMainScreen(DemoFolder &out)
{
    out.writeDrawn(QStringLiteral("Gfx_v/Main.bmp"),
                   [] { return mainScreen().convertToFormat(QImage::Format_RGB888); });
    out.writeDrawn(QStringLiteral("Gfx_v/pytanie.bmp"),
                   [] { return exitQuestion().convertToFormat(QImage::Format_RGB888); });
    writeOverlay(out, QStringLiteral("Gfx_v/strzalka_gora.bmp"), [] { return arrow(true); });
    writeOverlay(out, QStringLiteral("Gfx_v/strzalka_dol.bmp"), [] { return arrow(false); });
    for (const Section &section : sections)
        writeOverlay(out, QStringLiteral("Gfx_v/%1.bmp").arg(QLatin1String(section.code)),
                     [&] { return sectionHeader(section); });
    // The header of the reviews of the day on the list and drill screens.
    const Section reviews{"powtorki", "Powtórki na dziś", "ORL i UMB", reviewAccent};
    writeOverlay(out, QStringLiteral("Gfx_v/powtorki.bmp"), [&] { return sectionHeader(reviews); });
}

}  // namespace demo
