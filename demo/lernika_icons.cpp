/*
 * Draws the buttons listed in one table and writes them out as picture files. writeLernikaIcons
 * walks the table; strip asks for a button in its normal and its lit state, and drawFrame paints
 * each. Filled buttons go through the shared buttonFace with shapeOf as the border and drawContent
 * as the symbol or word, while outlined ones are painted directly in drawFrame. The position of a
 * row in the table matters as much as its content, so rows may not be reordered.
 */
#include "demo/lernika_icons.h"

#include "demo/demofolder.h"
#include "demo/style.h"

#include <QFontMetricsF>
#include <QLinearGradient>
#include <QPainter>
#include <QPainterPath>
#include <QSet>

#include <iterator>

namespace demo {

namespace {

// A strip leaves out the colour of its bottom-left pixel; nothing drawn may use it.

enum class Look {
    Label,    // rounded button with a word
    Round,    // round button with a letter or a short word
    Letter,   // rounded square with a capital letter (hangman keyboard)
    Speaker,  // round button with a loudspeaker
    Play,     // round media buttons
    Pause,
    Stop,
    SpeakerLabel,  // rounded button with a loudspeaker and a word
    Outline,       // white outline and word, for dark backgrounds
};

// Fill colours of the buttons, turned into RGB by toneColour; an Outline button is painted white
// and ignores its tone.
enum class Tone { Blue, Green, Red, Slate, Teal };

// One row of the table. The label is UTF-8 and must be decoded as such; it is empty for the looks
// that draw only a symbol, where drawContent never reads it.
struct Icon {
    const char *file;  // below Gfx/ikonki
    Look look;
    const char *label;
    Tone tone;
    int width;  // of one frame
    int height;
};

// Frame sizes: labelled buttons, round buttons and letters, and the small buttons of the bottom
// bar of an exercise screen (exit at x = 735 must end within 800).
constexpr int labelW = 88, labelH = 24;
constexpr int roundSide = 33;
constexpr int mediaSide = 22;  // the media window sets them 24 pixels apart
// With the exit button at x = 735, a width of 60 ends at 795; the ordinary labelW of 88 would
// reach 823 and leave the screen.
constexpr int barW = 60, barH = 22;

// The player's icon list: the row is the icon number buttons refer to.
const Icon icons[] = {
    {"Prez_play.bmp", Look::Speaker, "", Tone::Teal, roundSide, roundSide},
    {"Prez_nastep.bmp", Look::Label, "Następne", Tone::Blue, labelW, labelH},
    {"Prez_start.bmp", Look::Label, "Start", Tone::Green, labelW, labelH},
    {"Dial_playAll.bmp", Look::Round, "▶", Tone::Teal, roundSide, roundSide},
    {"Dial_playA.bmp", Look::Round, "A", Tone::Teal, roundSide, roundSide},
    {"Dial_playB.bmp", Look::Round, "B", Tone::Teal, roundSide, roundSide},
    {"Dial_playC.bmp", Look::Round, "C", Tone::Teal, roundSide, roundSide},
    {"Wpis_sprawdz.bmp", Look::Label, "Sprawdź", Tone::Green, labelW, labelH},
    {"Odkryw_powtorz.bmp", Look::Label, "Jeszcze raz", Tone::Blue, labelW, labelH},
    {"Odkryw_nastep.bmp", Look::Label, "Następne", Tone::Blue, labelW, labelH},
    {"Zdania_sprawdz.bmp", Look::Label, "Sprawdź", Tone::Green, labelW, labelH},
    {"Zdania_play.bmp", Look::Speaker, "", Tone::Teal, roundSide, roundSide},
    {"Roz_mc_sprawdz.bmp", Look::Label, "Sprawdź", Tone::Green, labelW, labelH},
    {"Roz_mc_powtorz.bmp", Look::Label, "Jeszcze raz", Tone::Blue, labelW, labelH},
    {"Roz_tf_sprawdz.bmp", Look::Label, "Sprawdź", Tone::Green, labelW, labelH},
    {"Roz_tf_powtorz.bmp", Look::Label, "Jeszcze raz", Tone::Blue, labelW, labelH},
    {"Roz_wpis_sprawdz.bmp", Look::Label, "Sprawdź", Tone::Green, labelW, labelH},
    {"Roz_wpis_powtorz.bmp", Look::Label, "Jeszcze raz", Tone::Blue, labelW, labelH},
    {"Roz_def_sprawdz.bmp", Look::Label, "Sprawdź", Tone::Green, labelW, labelH},
    {"Roz_def_powtorz.bmp", Look::Label, "Jeszcze raz", Tone::Blue, labelW, labelH},
    {"Roz_def_sprawdz.bmp", Look::Label, "Sprawdź", Tone::Green, labelW, labelH},
    {"Roz_def_powtorz.bmp", Look::Label, "Jeszcze raz", Tone::Blue, labelW, labelH},
    {"Dial_powtorz.bmp", Look::Label, "Jeszcze raz", Tone::Blue, labelW, labelH},
    {"Roz_all_multimedia.bmp", Look::Label, "Multimedia", Tone::Teal, labelW, labelH},
    {"wis_a.bmp", Look::Letter, "A", Tone::Slate, roundSide, roundSide},
    {"wis_b.bmp", Look::Letter, "B", Tone::Slate, roundSide, roundSide},
    {"wis_c.bmp", Look::Letter, "C", Tone::Slate, roundSide, roundSide},
    {"wis_d.bmp", Look::Letter, "D", Tone::Slate, roundSide, roundSide},
    {"wis_e.bmp", Look::Letter, "E", Tone::Slate, roundSide, roundSide},
    {"wis_f.bmp", Look::Letter, "F", Tone::Slate, roundSide, roundSide},
    {"wis_g.bmp", Look::Letter, "G", Tone::Slate, roundSide, roundSide},
    {"wis_h.bmp", Look::Letter, "H", Tone::Slate, roundSide, roundSide},
    {"wis_i.bmp", Look::Letter, "I", Tone::Slate, roundSide, roundSide},
    {"wis_j.bmp", Look::Letter, "J", Tone::Slate, roundSide, roundSide},
    {"wis_k.bmp", Look::Letter, "K", Tone::Slate, roundSide, roundSide},
    {"wis_l.bmp", Look::Letter, "L", Tone::Slate, roundSide, roundSide},
    {"wis_m.bmp", Look::Letter, "M", Tone::Slate, roundSide, roundSide},
    {"wis_n.bmp", Look::Letter, "N", Tone::Slate, roundSide, roundSide},
    {"wis_o.bmp", Look::Letter, "O", Tone::Slate, roundSide, roundSide},
    {"wis_p.bmp", Look::Letter, "P", Tone::Slate, roundSide, roundSide},
    {"wis_q.bmp", Look::Letter, "Q", Tone::Slate, roundSide, roundSide},
    {"wis_r.bmp", Look::Letter, "R", Tone::Slate, roundSide, roundSide},
    {"wis_s.bmp", Look::Letter, "S", Tone::Slate, roundSide, roundSide},
    {"wis_t.bmp", Look::Letter, "T", Tone::Slate, roundSide, roundSide},
    {"wis_u.bmp", Look::Letter, "U", Tone::Slate, roundSide, roundSide},
    {"wis_v.bmp", Look::Letter, "V", Tone::Slate, roundSide, roundSide},
    {"wis_w.bmp", Look::Letter, "W", Tone::Slate, roundSide, roundSide},
    {"wis_x.bmp", Look::Letter, "X", Tone::Slate, roundSide, roundSide},
    {"wis_y.bmp", Look::Letter, "Y", Tone::Slate, roundSide, roundSide},
    {"wis_z.bmp", Look::Letter, "Z", Tone::Slate, roundSide, roundSide},
    {"RozumBru_play.bmp", Look::Speaker, "", Tone::Teal, roundSide, roundSide},
    {"ok.bmp", Look::Label, "OK", Tone::Green, labelW, labelH},
    {"anuluj.bmp", Look::Label, "Anuluj", Tone::Red, labelW, labelH},
    {"nowy_user.bmp", Look::Label, "Nowy", Tone::Slate, labelW, labelH},
    {"Play.bmp", Look::Play, "", Tone::Teal, mediaSide, mediaSide},
    {"Pause.bmp", Look::Pause, "", Tone::Teal, mediaSide, mediaSide},
    {"Stop.bmp", Look::Stop, "", Tone::Teal, mediaSide, mediaSide},
    {"Dymki_start.bmp", Look::Label, "Start", Tone::Green, labelW, labelH},
    {"Dymki_pause.bmp", Look::Label, "Pauza", Tone::Blue, labelW, labelH},
    {"zda_next.bmp", Look::Label, "Następne", Tone::Blue, labelW, labelH},
    {"b_translation.bmp", Look::Label, "Tłumaczenie", Tone::Slate, labelW, labelH},
    {"cw_exit.bmp", Look::Label, "KONIEC", Tone::Red, barW, barH},
    {"cw_check.bmp", Look::Label, "Sprawdź", Tone::Green, barW, barH},
    {"cw_text.bmp", Look::Label, "Tekst", Tone::Slate, barW, barH},
    {"cw_play.bmp", Look::SpeakerLabel, "Odtwórz", Tone::Teal, barW, barH},
    {"ok_biale.bmp", Look::Outline, "OK", Tone::Slate, barW, barH},
    {"exit_biale.bmp", Look::Outline, "KONIEC", Tone::Slate, barW, barH},
    {"print.bmp", Look::Label, "Drukuj", Tone::Slate, labelW, labelH},
    {"back.bmp", Look::Label, "Wstecz", Tone::Blue, labelW, labelH},
};
// Catches a row added or dropped by accident, which would shift the number of every later icon.
// Counted from 0, wis_a.bmp is row 24 and back.bmp is row 68. A swap of two rows keeps the count
// and passes unnoticed.
static_assert(std::size(icons) == 69);

QColor toneColour(Tone tone)
{
    switch (tone) {
    case Tone::Blue:
        return QColor(52, 108, 168);
    case Tone::Green:
        return QColor(56, 138, 88);
    case Tone::Red:
        return QColor(176, 74, 66);
    case Tone::Slate:
        return QColor(84, 98, 120);
    case Tone::Teal:
        return QColor(30, 128, 138);
    }
    // Reached only by a value outside the enumeration. The switch has no default, so a compiler
    // can warn when a new tone lacks its colour.
    return Qt::gray;
}

// The border of a button inside the given box: an ellipse for the round looks, a rounded rectangle
// otherwise. The ellipse is a true circle only when the box is square, as the roundSide and
// mediaSide rows provide.
QPainterPath shapeOf(Look look, const QRectF &box)
{
    QPainterPath path;
    switch (look) {
    case Look::Round:
    case Look::Speaker:
    case Look::Play:
    case Look::Pause:
    case Look::Stop:
        path.addEllipse(box);
        break;
    case Look::Letter:
        path.addRoundedRect(box, 7, 7);
        break;
    // Label, SpeakerLabel and Outline share this radius of 5; a new look lands here too unless it
    // gets its own case.
    default:
        path.addRoundedRect(box, 5, 5);
        break;
    }
    return path;
}

// Sized in pixels rather than points, so the type keeps its proportion to the pixel sizes of the
// frames whatever the screen's resolution.
QFont boldFont(int pixels)
{
    QFont font(QStringLiteral("DejaVu Sans"));
    font.setPixelSize(pixels);
    font.setBold(true);
    return font;
}

// The starting type size; drawContent may still reduce it to make a word fit.
int textPixels(const Icon &icon)
{
    switch (icon.look) {
    case Look::Letter:
        return 17;
    case Look::Round:
        // Counts decoded characters, not bytes: "▶" is three bytes in UTF-8 but one character
        // here, so it gets 16 like "A".
        return QString::fromUtf8(icon.label).size() == 1 ? 16 : 12;
    default:
        // The 24-pixel labelled buttons start at 12, the 22-pixel ones of the bottom bar at 11.
        return icon.height >= labelH ? 12 : 11;
    }
}

// The symbol or word of a button, in `colour`, centred in `box`.
void drawContent(QPainter &p, const Icon &icon, const QRectF &box, const QColor &colour)
{
    const QPointF c = box.center();
    const double s = box.height();
    // Shapes are filled without an outline, which would make them larger than their measures. The
    // branches that write a word must set a pen again, because text is drawn with the pen.
    p.setPen(Qt::NoPen);
    p.setBrush(colour);
    switch (icon.look) {
    case Look::Play:
        // The tip reaches further from the centre (0.26) than the back edge (0.16), which puts the
        // triangle's centre of gravity almost on the button's. For s = 20 it runs from 3.2 left to
        // 5.2 right and is 10 high.
        p.drawPolygon(QPolygonF({{c.x() - s * 0.16, c.y() - s * 0.25},
                                 {c.x() + s * 0.26, c.y()},
                                 {c.x() - s * 0.16, c.y() + s * 0.25}}));
        return;
    case Look::Pause:
        // The bars span -0.19 to -0.05 and 0.05 to 0.19 of the height: symmetrical, and together
        // as wide as the Stop square.
        for (double left : {c.x() - s * 0.19, c.x() + s * 0.05})
            p.drawRect(QRectF(left, c.y() - s * 0.22, s * 0.14, s * 0.44));
        return;
    case Look::Stop:
        p.drawRect(QRectF(c.x() - s * 0.19, c.y() - s * 0.19, s * 0.38, s * 0.38));
        return;
    case Look::Speaker: {
        const double a = s * 0.68;
        drawSpeaker(p, QRectF(c.x() - a / 2, c.y() - a / 2, a, a), colour);
        return;
    }
    case Look::SpeakerLabel: {
        const double a = s * 0.8;
        const double gap = 3;
        QFont font = boldFont(textPixels(icon));
        // The word may use what the loudspeaker, the gap and 8 pixels of margin leave. In a box of
        // 56 by 18 the loudspeaker takes 14.4, leaving 30.6. The size never drops below 9, so a
        // word too long even then overruns the margin.
        while (font.pixelSize() > 9 &&
               QFontMetricsF(font).horizontalAdvance(QString::fromUtf8(icon.label)) >
                   box.width() - a - gap - 8)
            font.setPixelSize(font.pixelSize() - 1);
        const double textWidth = QFontMetricsF(font).horizontalAdvance(QString::fromUtf8(icon.label));
        // Loudspeaker, gap and word are centred as one group, so the width must be measured after
        // the font has its final size.
        const double left = c.x() - (a + gap + textWidth) / 2;
        drawSpeaker(p, QRectF(left, c.y() - a / 2, a, a), colour);
        p.setFont(font);
        p.setPen(colour);
        // Two spare pixels keep rounding from clipping the end of the word.
        p.drawText(QRectF(left + a + gap, box.top(), textWidth + 2, s),
                   Qt::AlignLeft | Qt::AlignVCenter, QString::fromUtf8(icon.label));
        return;
    }
    default: {
        // Long words get a smaller type rather than touching the border.
        QFont font = boldFont(textPixels(icon));
        // Stops at 9 pixels even if the word is still too wide. Single letters pass through the
        // same test.
        while (font.pixelSize() > 9 &&
               QFontMetricsF(font).horizontalAdvance(QString::fromUtf8(icon.label)) > box.width() - 10)
            font.setPixelSize(font.pixelSize() - 1);
        p.setFont(font);
        p.setPen(colour);
        p.drawText(box, Qt::AlignCenter, QString::fromUtf8(icon.label));
        return;
    }
    }
}

// Draws one frame on a see-through canvas; the outer pixel all round is left for the glow of
// the highlighted frame.
QImage drawFrame(const Icon &icon, bool lit)
{
    const QSize size(icon.width, icon.height);
    if (icon.look != Look::Outline)
        return buttonFace(
            size, toneColour(icon.tone), lit,
            [&](const QRectF &box) { return shapeOf(icon.look, box); },
            [&](QPainter &p, const QRectF &box, const QColor &colour) {
                drawContent(p, icon, box, colour);
            });

    // An outline for dark backgrounds: white line and word, filled white when lit.
    QImage image = demo::canvas(size, QImage::Format_ARGB32_Premultiplied);
    image.fill(Qt::transparent);
    QPainter p(&image);
    prepare(p);
    const QRectF whole(demo::area(image));
    // The 2-pixel line is centred on this edge, so it covers the second and third pixels from the
    // border and leaves the outermost free.
    const QRectF inside = whole.adjusted(2, 2, -2, -2);
    if (lit) {
        // Inset by 1, where the outer edge of the unlit line lies, so the button keeps its size
        // when highlighted. The word turns dark to show on the white.
        p.fillPath(shapeOf(icon.look, whole.adjusted(1, 1, -1, -1)), Qt::white);
        drawContent(p, icon, inside, QColor(34, 58, 92));
    } else {
        p.strokePath(shapeOf(icon.look, inside), QPen(Qt::white, 2));
        drawContent(p, icon, inside, Qt::white);
    }
    // The return value is made before the painter is destroyed, so painting has to end first.
    p.end();
    return image;
}

// The row's width is that of a single frame; buttonStrip asks for the frame in each state through
// the flag.
QImage strip(const Icon &icon)
{
    return buttonStrip({icon.width, icon.height}, [&](bool lit) { return drawFrame(icon, lit); });
}

}  // namespace

void writeLernikaIcons(DemoFolder &out)
{
    QSet<QString> written;
    for (const Icon &icon : icons) {
        const QString name = QStringLiteral("Gfx/ikonki/") + QLatin1String(icon.file);
        // The Roz_def pair stands in the table twice to keep the numbering, yet needs one file
        // each. The first row with a name decides the picture, so repeated rows must agree in
        // look, label, tone and size.
        if (written.contains(name))
            continue;
        written.insert(name);
        out.writeSeeThrough(name, [&] { return strip(icon); });
    }
}

}  // namespace demo
