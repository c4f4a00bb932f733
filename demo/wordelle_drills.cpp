#include "demo/wordelle_drills.h"

#include "demo/demofolder.h"
#include "demo/style.h"
#include "demo/wordelle_backgrounds.h"
#include "demo/wordelle_buttons.h"
#include "demo/wordelle_screens.h"

#include "trainer/drills/uklad_cwiczen.h"

#include <QPainter>
#include <QPainterPath>

namespace demo {

namespace {

using namespace demo::wordelle;
namespace c = uklad_cwiczen;

constexpr QSize screen(800, 600);
constexpr int topBand = 40;
constexpr int bottomBand = 552;
constexpr QSize actionSize(260, 70);
constexpr QSize recorderSize(56, 56);

const QColor red(176, 74, 66);
const QColor green(56, 138, 88);
const QColor amber(196, 134, 52);

enum class Icon { List, Listen, Type, Gap };

struct Action {
    const char *file;
    const char *caption;
    const char *line;  // under the caption; the typing drill's names the language
    Icon icon;
    const QColor &accent;
};

const Action actions[] = {
    {"but_v/pokaz_liste.bmp", "Pokaż listę", "Czytaj i słuchaj", Icon::List, slate},
    {"but_v/cw_rozumienie.bmp", "Rozumienie tekstu", "Wybierz polskie znaczenie", Icon::Listen,
     orlAccent},
    {"but_v/cw_wpisywanie.bmp", "Wpisywanie tłumaczenia", "Wpisz słowo po angielsku", Icon::Type,
     linkBlue},
    {"but_v/cw_zdania.bmp", "Zdania - wybór", "Wybierz brakującą część", Icon::Gap, amber},
};

// A white symbol filling about the square `box`.
void drawIcon(QPainter &p, Icon icon, const QRectF &box)
{
    const double a = box.width();
    const double x = box.left(), y = box.top();
    p.setBrush(Qt::NoBrush);
    p.setPen(QPen(Qt::white, a * 0.1, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
    switch (icon) {
    case Icon::List:
        for (int row = 0; row < 3; ++row) {
            const double ry = y + a * (0.2 + 0.3 * row);
            p.drawPoint(QPointF(x + a * 0.1, ry));
            p.drawLine(QPointF(x + a * 0.32, ry), QPointF(x + a * (row == 2 ? 0.7 : 0.92), ry));
        }
        return;
    case Icon::Listen:
        drawSpeaker(p, box, Qt::white);
        return;
    case Icon::Type: {
        // A pencil lying across the square, its point down to the left over a line.
        p.save();
        p.translate(box.center());
        p.rotate(-40);
        p.setPen(Qt::NoPen);
        p.setBrush(Qt::white);
        p.drawRect(QRectF(-a * 0.22, -a * 0.11, a * 0.6, a * 0.22));
        p.drawPolygon(QPolygonF({{-a * 0.26, -a * 0.11}, {-a * 0.44, 0}, {-a * 0.26, a * 0.11}}));
        p.restore();
        p.drawLine(QPointF(x + a * 0.1, y + a * 0.95), QPointF(x + a * 0.9, y + a * 0.95));
        return;
    }
    case Icon::Gap:
        p.drawLine(QPointF(x, y + a * 0.3), QPointF(x + a * 0.26, y + a * 0.3));
        p.drawLine(QPointF(x + a * 0.74, y + a * 0.3), QPointF(x + a, y + a * 0.3));
        p.drawLine(QPointF(x, y + a * 0.75), QPointF(x + a, y + a * 0.75));
        p.setPen(QPen(Qt::white, 1.6));
        p.drawRoundedRect(QRectF(x + a * 0.38, y + a * 0.08, a * 0.24, a * 0.44), 2, 2);
        return;
    }
}

// A large white card: the accent disc with its symbol, the caption, a line under it and a
// chevron at the right.
QImage actionCard(const Action &action, const QString &line)
{
    QImage image = canvas(actionSize);
    QPainter p(&image);
    prepare(p);
    const QRectF face(0.5, 0.5, actionSize.width() - 1, actionSize.height() - 5);
    QLinearGradient fill(0, face.top(), 0, face.bottom());
    fill.setColorAt(0, QColor(255, 255, 255));
    fill.setColorAt(1, mix(action.accent, paper, 0.93));
    card(p, face, 12, fill, mix(action.accent, paper, 0.35));

    const QRectF disc(12, face.center().y() - 22, 44, 44);
    p.setPen(Qt::NoPen);
    p.setBrush(accentFill(action.accent, disc.top(), disc.bottom()));
    p.drawEllipse(disc);
    drawIcon(p, action.icon, disc.adjusted(11, 11, -11, -11));

    // One caption size on every card, the size at which the longest fits clear of the chevron.
    const QRect words(66, 10, 162, 26);
    QFont captionFont = font(16, true);
    for (const Action &a : actions) {
        const QFont f = fitted(QString::fromUtf8(a.caption), 16, true, words.width());
        if (f.pixelSize() < captionFont.pixelSize())
            captionFont = f;
    }
    const QString caption = QString::fromUtf8(action.caption);
    text(p, words, Qt::AlignLeft | Qt::AlignVCenter, caption, captionFont, ink);
    text(p, QRect(66, 36, 168, 20), Qt::AlignLeft | Qt::AlignVCenter, line,
         fitted(line, 12, false, 168), muted);

    const double cy = face.center().y();
    p.setPen(QPen(action.accent, 3, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
    p.setBrush(Qt::NoBrush);
    p.drawPolyline(QPolygonF({{241, cy - 7}, {248, cy}, {241, cy + 7}}));
    return image;
}

// A pale card with a title strip over the place of a label the screen writes into.
void titledCard(QPainter &p, const QRectF &where, const QString &title)
{
    QLinearGradient fill(0, where.top(), 0, where.bottom());
    fill.setColorAt(0, QColor(253, 254, 255));
    fill.setColorAt(1, paper);
    card(p, where, 12, fill, mix(slate, paper, 0.5));
    const QRect heading = where.toRect().adjusted(16, 4, -16, 0);
    text(p, QRect(heading.left(), heading.top(), heading.width(), 24),
         Qt::AlignLeft | Qt::AlignVCenter, title, font(14, true), slate);
    p.fillRect(QRectF(where.left() + 16, where.top() + 29, 44, 2), gold);
}

// The list screen, in the family of the drill backgrounds: a slate-tinted page with dots, pale
// bands at the top and the bottom, a white card under the list and cards for the drill buttons
// and the translation on the right.
QImage listScreen()
{
    QImage image = demo::canvas(screen, QImage::Format_RGB32);
    QPainter p(&image);
    prepare(p);
    QLinearGradient fill(0, 0, 0, screen.height());
    fill.setColorAt(0, mix(slate, paper, 0.86));
    fill.setColorAt(1, mix(slate, paper, 0.7));
    p.fillRect(demo::area(image), fill);
    p.setPen(Qt::NoPen);
    p.setBrush(mix(slate, paper, 0.52));
    for (int y = topBand + 14; y < screen.height(); y += 24)
        for (int x = (y / 24) % 2 ? 12 : 24; x < screen.width(); x += 24)
            p.drawEllipse(QPointF(x, y), 2.6, 2.6);

    // The screen writes the hint for the kind of list into the top band itself.
    drawScreenBands(p, slate);

    QLinearGradient white(0, c::lista.top(), 0, c::lista.bottom());
    white.setColorAt(0, QColor(253, 254, 255));
    white.setColorAt(1, paper);
    card(p, QRectF(c::lista).adjusted(-10, -10, 10, 10), 14, white, mix(slate, paper, 0.5));

    // The drill buttons and the translation share one column of cards.
    const QRectF translation = QRectF(c::tlumaczenie).adjusted(-10, -34, 10, 10);
    const QRectF drills(translation.left(), c::cwiczenie1.y() - 48, translation.width(),
                        c::cwiczenie2.y() - c::cwiczenie1.y() + actionSize.height() + 58);
    titledCard(p, drills, QStringLiteral("Ćwiczenia"));
    titledCard(p, translation, QStringLiteral("Tłumaczenie"));
    return image;
}

// The option marker: a blue disc with a white chevron, level with the option's text.
QImage optionMarker()
{
    QImage image = canvas(QSize(20, c::opcja.height()));
    QPainter p(&image);
    prepare(p);
    const QRectF disc(2, demo::area(image).height() / 2.0 - 8, 16, 16);
    p.setPen(Qt::NoPen);
    p.setBrush(accentFill(linkBlue, disc.top(), disc.bottom()));
    p.drawEllipse(disc);
    const QPointF m = disc.center();
    p.setPen(QPen(Qt::white, 2, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
    p.drawPolyline(QPolygonF({m + QPointF(-2, -4), m + QPointF(2.5, 0), m + QPointF(-2, 4)}));
    return image;
}

QRectF placeIn(QPoint spot, const QRect &panel)
{
    return QRectF(spot - panel.topLeft(), recorderSize);
}

// The recording panel: its caption, the place of the record button, an arrow to the place of
// the play-back button (outlined while there is nothing to play) and a short hint.
QImage recordingPanel()
{
    const QRect &panel = c::panelNagrywania;
    QImage image = canvas(panel.size());
    QPainter p(&image);
    prepare(p);
    const QRectF face(0.5, 0.5, panel.width() - 1, panel.height() - 4);
    QLinearGradient fill(0, face.top(), 0, face.bottom());
    fill.setColorAt(0, QColor(255, 255, 255));
    fill.setColorAt(1, mix(red, paper, 0.94));
    card(p, face, 12, fill, mix(red, paper, 0.45));
    text(p, QRect(12, 2, 200, 18), Qt::AlignLeft | Qt::AlignVCenter,
         QStringLiteral("Twoje nagranie"), font(12, true), ink);

    const QRectF record = placeIn(c::nagraj, panel);
    const QRectF play = placeIn(c::odtworz, panel);
    QPainterPath spot;
    spot.addRoundedRect(play.adjusted(0.5, 0.5, -0.5, -0.5), 10, 10);
    p.strokePath(spot, QPen(mix(green, paper, 0.5), 1.2, Qt::DashLine));

    const double y = record.center().y();
    const double from = record.right() + 10, to = play.left() - 10;
    p.setPen(QPen(mix(muted, paper, 0.3), 2, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
    p.drawLine(QPointF(from, y), QPointF(to, y));
    p.drawPolyline(QPolygonF({{to - 6, y - 5}, {to, y}, {to - 6, y + 5}}));

    const QRect hint(int(play.right()) + 8, 20, panel.width() - int(play.right()) - 16, 56);
    text(p, hint, Qt::AlignLeft | Qt::AlignVCenter | Qt::TextWordWrap,
         QStringLiteral("Trzymaj przycisk i mów"), font(11, false), muted);
    return image;
}

enum class Key { Record, Recording, Play };

// The record and play-back buttons: a coloured tile with a symbol over its word. While the
// learner records, the tile is pressed in, ringed in gold and shows a lit dot.
QImage recorderKey(Key key)
{
    QImage image = canvas(recorderSize);
    QPainter p(&image);
    prepare(p);
    const bool pressed = key == Key::Recording;
    const QColor &tone = key == Key::Play ? green : red;
    const QRectF tile(1, 1, recorderSize.width() - 2, recorderSize.height() - 2);
    QPainterPath path;
    path.addRoundedRect(tile, 10, 10);
    QLinearGradient fill(0, tile.top(), 0, tile.bottom());
    fill.setColorAt(0, pressed ? mix(tone, Qt::black, 0.3) : mix(tone, Qt::white, 0.25));
    fill.setColorAt(1, pressed ? mix(tone, Qt::black, 0.05) : mix(tone, Qt::black, 0.1));
    p.fillPath(path, fill);
    p.strokePath(path, pressed ? QPen(gold, 2.5) : QPen(mix(tone, Qt::black, 0.35), 1));

    const double shift = pressed ? 1 : 0;
    const QRectF symbol(recorderSize.width() / 2.0 - 12 + shift, 6 + shift, 24, 24);
    if (key == Key::Play) {
        p.setPen(Qt::NoPen);
        p.setBrush(Qt::white);
        p.drawPolygon(
            QPolygonF({symbol.topLeft() + QPointF(5, 1), symbol.bottomLeft() + QPointF(5, -1),
                       QPointF(symbol.right() - 1, symbol.center().y())}));
    } else {
        drawMicrophone(p, symbol, Qt::white);
    }
    if (pressed) {
        p.setPen(QPen(Qt::white, 1.5));
        p.setBrush(QColor(255, 70, 60));
        p.drawEllipse(QPointF(tile.right() - 9, tile.top() + 9), 4.5, 4.5);
    }
    const QString word = key == Key::Play ? QStringLiteral("Odtwórz") : QStringLiteral("Nagraj");
    text(p, QRect(int(2 + shift), int(34 + shift), recorderSize.width() - 4, 16), Qt::AlignCenter,
         word, fitted(word, 11, true, recorderSize.width() - 8), Qt::white);
    return image;
}

// The small loudspeaker before every entry of the list.
QImage listSpeaker()
{
    QImage image = canvas(QSize(18, 16));
    QPainter p(&image);
    prepare(p);
    drawSpeaker(p, QRectF(1, 0, 16, 16), mix(orlAccent, Qt::black, 0.15));
    return image;
}

}  // namespace

void writeWordelleDrillPictures(DemoFolder &out, const QString &typeIn)
{
    out.writeDrawn(QStringLiteral("Gfx_v/lista.bmp"),
                   [&] { return listScreen().convertToFormat(QImage::Format_RGB888); });
    for (const Action &action : actions)
        writeOverlay(out, QString::fromLatin1(action.file), [&] {
            return actionCard(action,
                              action.icon == Icon::Type ? typeIn : QString::fromUtf8(action.line));
        });
    writeOverlay(out, QStringLiteral("but_v/glosnik_maly.bmp"), [] { return listSpeaker(); });
    writeOverlay(out, QStringLiteral("Gfx_v/wyr.bmp"), [] { return optionMarker(); });
    writeOverlay(out, QStringLiteral("Gfx_v/tlo_nagraj.bmp"), [] { return recordingPanel(); });
    writeOverlay(out, QStringLiteral("but_v/k_nagraj.bmp"),
                 [] { return recorderKey(Key::Record); });
    writeOverlay(out, QStringLiteral("but_v/k_nagrajb.bmp"),
                 [] { return recorderKey(Key::Recording); });
    writeOverlay(out, QStringLiteral("but_v/k_odtworz.bmp"), [] { return recorderKey(Key::Play); });
}

}  // namespace demo
