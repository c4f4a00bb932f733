/*
 * Paints the pictures of the dialogue exercises and hands them to the DemoFolder: strips of mouth
 * frames, speech bubbles, a default background and a background for each exercise of type 40 or
 * 41. writeBubblePictures chooses files and speakers and passes every picture to writeDrawn as a
 * lambda. bubbleScreen builds the room and calls drawSpeaker, which ends with the same drawMouth
 * that paints the strips, so face and strip agree in size and colour. The course must be loaded
 * first, because the exercise backgrounds come from its lists.
 */
#include "demo/lernika_bubbles.h"

#include "demo/demofolder.h"
#include "demo/lernika_content.h"
#include "demo/style.h"

#include "course/exercises/typing/dial_dymki/dymki.h"

#include <QPainter>
#include <QPainterPath>

namespace demo {

namespace {

namespace d = uklad_dymkow;

const QColor skin(241, 204, 176);
const QColor skinEdge(206, 160, 130);
const QColor lips(178, 74, 82);
constexpr int bannerHeight = 36;
constexpr int bottomBar = 556;

// Tests the third character of the name after the last backslash, so a name starting "xxm" means a
// man. The test is case-sensitive, and a shorter name counts as a woman.
bool isMan(const QString &stripFile)
{
    return stripFile.section(u'\\', -1).mid(2, 1) == u"m";
}

// One frame of a mouth, open by `opening` pixels, on the face's skin.
void drawMouth(QPainter &p, const QRectF &box, int opening, bool woman)
{
    p.fillRect(box, skin);
    const QPointF c = box.center();
    const QColor lip = woman ? QColor(196, 62, 86) : lips;
    p.setPen(QPen(lip.darker(130), 1));
    p.setBrush(lip);
    // The lips narrow as they open: opening 0 gives a width of 30 and a half-height of 3.5,
    // opening 12 gives 22.8 and 9.5.
    const double width = 30 - opening * 0.6;
    p.drawEllipse(c, width / 2, 3.5 + opening / 2.0);
    if (opening > 0) {
        p.setPen(Qt::NoPen);
        p.setBrush(QColor(86, 28, 36));
        p.drawEllipse(c, width / 2 - 3, opening / 2.0);
        // The teeth take 2.5 pixels from the top of the cavity; at opening 3 they would fill
        // nearly all of its height.
        if (opening >= 6) {
            p.setBrush(Qt::white);
            p.drawRect(QRectF(c.x() - width / 2 + 5, c.y() - opening / 2.0, width - 10, 2.5));
        }
    }
}

// The array takes its size from klatkiUst: a larger count would leave the added frames at 0,
// closed, and a smaller one would not compile.
constexpr int openings[d::klatkiUst] = {0, 3, 6, 9, 12};

QImage mouthStrip(bool woman)
{
    QImage strip =
        demo::canvas(QSize(d::usta.width() * d::klatkiUst, d::usta.height()), QImage::Format_RGB32);
    QPainter p(&strip);
    prepare(p);
    for (int f = 0; f < d::klatkiUst; ++f)
        drawMouth(p, QRectF(QPointF(d::usta.width() * f, 0), d::usta), openings[f], woman);
    p.end();
    return strip.convertToFormat(QImage::Format_RGB888);
}

// A speaker from the shoulders up, the mouth (closed) in the box the screen animates.
void drawSpeaker(QPainter &p, QPoint mouth, bool man, const QColor &clothes)
{
    // The face is laid out from the mouth box: cx is its middle, my its top edge. Moving the box
    // moves the whole speaker except the foot of the body, which stays at bottomBar.
    const double cx = mouth.x() + d::usta.width() / 2.0;
    const double my = mouth.y();
    const QColor hair = man ? QColor(92, 62, 40) : QColor(150, 88, 40);
    p.setPen(QPen(hair.darker(120), 1));
    p.setBrush(hair);
    if (!man) {
        // Long hair behind the head, down to the shoulders.
        QPainterPath back;
        back.addRoundedRect(QRectF(cx - 76, my - 112, 152, 200), 70, 70);
        p.drawPath(back);
    }
    // Shoulders and neck.
    QPainterPath body;
    body.moveTo(cx - 120, bottomBar);
    body.cubicTo(cx - 120, my + 92, cx - 90, my + 80, cx - 24, my + 74);
    body.lineTo(cx + 24, my + 74);
    body.cubicTo(cx + 90, my + 80, cx + 120, my + 92, cx + 120, bottomBar);
    body.closeSubpath();
    p.setPen(QPen(clothes.darker(130), 1));
    p.setBrush(clothes);
    p.drawPath(body);
    p.setPen(QPen(skinEdge, 1));
    p.setBrush(skin);
    // The neck overlaps its neighbours so that no gap shows: it ends at my + 78, below the collar
    // at my + 74, and starts above the chin at my + 64, where the head covers it.
    p.drawRect(QRectF(cx - 20, my + 40, 40, 38));
    // The head: flat skin around the mouth, so the animated frames sit in it seamlessly.
    p.drawEllipse(QPointF(cx, my - 18), 64, 82);
    p.drawEllipse(QPointF(cx - 64, my - 22), 9, 15);
    p.drawEllipse(QPointF(cx + 64, my - 22), 9, 15);
    p.setPen(QPen(hair.darker(120), 1));
    p.setBrush(hair);
    if (man) {
        QPainterPath cap;
        // The first curve runs over the crown from temple to temple, the second returns lower
        // across the forehead, and the hair is the area between them.
        cap.moveTo(cx - 64, my - 40);
        cap.cubicTo(cx - 70, my - 130, cx + 70, my - 130, cx + 64, my - 40);
        cap.cubicTo(cx + 50, my - 80, cx - 40, my - 90, cx - 64, my - 40);
        p.drawPath(cap);
    } else {
        QPainterPath fringe;
        fringe.moveTo(cx - 64, my - 40);
        fringe.cubicTo(cx - 70, my - 122, cx + 70, my - 122, cx + 64, my - 40);
        fringe.cubicTo(cx + 52, my - 74, cx - 6, my - 90, cx - 64, my - 40);
        p.drawPath(fringe);
    }
    // Eyes, brows and nose.
    for (int side : {-1, 1}) {
        const QPointF eye(cx + side * 24, my - 44);
        p.setPen(QPen(QColor(60, 50, 50), 1));
        p.setBrush(Qt::white);
        p.drawEllipse(eye, 10, 6);
        p.setBrush(QColor(70, 96, 130));
        p.drawEllipse(eye, 4.5, 4.5);
        p.setPen(QPen(hair.darker(140), man ? 3.5 : 2.2, Qt::SolidLine, Qt::RoundCap));
        p.drawLine(eye + QPointF(-11, -12), eye + QPointF(11, side < 0 ? -14 : -14));
    }
    p.setPen(QPen(skinEdge, 2, Qt::SolidLine, Qt::RoundCap));
    p.drawLine(QPointF(cx, my - 36), QPointF(cx - 5, my - 12));
    p.drawLine(QPointF(cx - 5, my - 12), QPointF(cx + 4, my - 11));
    // Drawn last, because it fills its box with skin and would otherwise be painted over. Opening
    // 0 matches the first frame of the strip.
    drawMouth(p, QRectF(mouth, d::usta), 0, !man);
}

// The screen of a dialogue: a room behind the two speakers of the section.
QImage bubbleScreen(const QString &title, const UstaDzialu &speakers, const QColor &accent)
{
    QImage image = page({800, 600});
    QPainter p(&image);
    prepare(p);
    banner(p, 800, bannerHeight);
    raisedText(p, QRect(20, 0, 760, bannerHeight), Qt::AlignLeft | Qt::AlignVCenter, title,
               fitted(title, 20, true, 760));
    // The wall with a window, the floor, and a table between the speakers.
    const QRectF room(10.5, 96.5, 779, bottomBar - 104);
    QPainterPath roomPath = card(p, room, 10, QColor(236, 230, 214), rule);
    p.save();
    p.setClipPath(roomPath);
    p.fillRect(QRectF(room.left(), 430, room.width(), room.bottom() - 430), QColor(205, 186, 156));
    p.setPen(QPen(QColor(180, 190, 205), 3));
    p.setBrush(QColor(208, 228, 244));
    p.drawRect(QRectF(640, 130, 120, 150));
    p.drawLine(QPointF(700, 130), QPointF(700, 280));
    p.drawLine(QPointF(640, 205), QPointF(760, 205));
    p.restore();
    // The name of the left strip alone decides; the right speaker is drawn as the other sex, which
    // counts on each pair being a man and a woman.
    const bool leftMan = isMan(speakers.lewe);
    p.save();
    // The bodies run down to 556, but the room ends at 96.5 + 452 = 548.5, so the clip cuts them
    // there. It must be lifted before the bottom bar is painted, which lies outside it.
    p.setClipPath(roomPath);
    drawSpeaker(p, speakers.lewePolozenie, leftMan, mix(accent, Qt::white, 0.15));
    drawSpeaker(p, speakers.prawePolozenie, !leftMan, QColor(84, 120, 170));
    p.restore();
    p.fillRect(QRect(0, bottomBar, 800, 600 - bottomBar), band);
    p.fillRect(QRect(0, bottomBar, 800, 1), rule);
    p.end();
    return image.convertToFormat(QImage::Format_RGB888);
}

// A bubble: a white rounded body over the text box and a tail pointing down at `tailX`.
QImage bubble(QSize size, int tailX, bool tailLeans)
{
    QImage image = demo::canvas(size, QImage::Format_ARGB32_Premultiplied);
    image.fill(Qt::transparent);
    QPainter p(&image);
    p.setRenderHint(QPainter::Antialiasing);
    // The lowest 24 pixels are kept for the tail. Its base starts at body - 4, inside the rounded
    // body, so united gives one outline with no line between the two.
    const double body = size.height() - 24;
    QPainterPath path;
    path.addRoundedRect(QRectF(1.5, 1.5, size.width() - 3, body - 2), 18, 18);
    QPainterPath tail;
    tail.moveTo(tailX - 14, body - 4);
    tail.lineTo(tailX + (tailLeans ? -8 : 8), size.height() - 2);
    tail.lineTo(tailX + 14, body - 4);
    tail.closeSubpath();
    path = path.united(tail);
    p.setPen(QPen(QColor(120, 130, 150), 2));
    p.setBrush(Qt::white);
    p.drawPath(path);
    p.end();
    // RGB888 holds no alpha, so flatten has to come before the conversion.
    return flatten(image).convertToFormat(QImage::Format_RGB888);
}

}  // namespace

void writeBubblePictures(DemoFolder &out)
{
    // The strips of every section that has its speakers.
    for (int section = 1; section <= 20; ++section) {
        const std::optional<UstaDzialu> speakers = UstaWDziale(section);
        if (!speakers)
            continue;
        for (const QString &file : {speakers->lewe, speakers->prawe}) {
            const bool woman = !isMan(file);
            // The lambda holds `woman` by reference, so it must run before this turn of the loop
            // ends.
            out.writeDrawn(QStringLiteral("Gfx/usta/") + file.section(u'\\', -1),
                           [&] { return mouthStrip(woman); });
        }
    }
    // The left speaker stands at about 280, the right one at about 515.
    out.writeDrawn(QStringLiteral("Gfx/tla/chmurka_2.bmp"),
                   [&] { return bubble(d::dymekMaly, 282 - d::lewaDymkaLewego, false); });
    // The tail is set by its place on the screen, so the bubble's left edge is subtracted: with an
    // edge at 100, 282 becomes tailX 182. The large left bubble has an edge of its own.
    out.writeDrawn(QStringLiteral("Gfx/tla/chmurka_2_big.bmp"),
                   [&] { return bubble(d::dymekDuzy, 282 - d::lewaDymkaLewegoDuzego, false); });
    // The tails lean towards each other: the tip is at 290 for the left speaker and at 508 for the
    // right one.
    out.writeDrawn(QStringLiteral("Gfx/tla/chmurka_1.bmp"),
                   [&] { return bubble(d::dymekMaly, 516 - d::lewaDymkaPrawego, true); });
    out.writeDrawn(QStringLiteral("Gfx/tla/chmurka_1_big.bmp"),
                   [&] { return bubble(d::dymekDuzy, 516 - d::lewaDymkaPrawego, true); });

    // Counts on section 1 having speakers, as the optional is not tested.
    const UstaDzialu standard = *UstaWDziale(1);
    out.writeDrawn(QStringLiteral("Gfx/tla/dymki_tlo.bmp"), [&] {
        return bubbleScreen(QStringLiteral("Dialog"), standard, QColor(30, 128, 138));
    });

    // Each dialogue on the speakers of its section.
    const QList<lernika::Section> &sections = lernika::sections();
    for (const lernika::Exercise &exercise : lernika::exercises()) {
        // The type is the fifth and sixth character: ABCD40 gives "40" and the file ABCD.bmp,
        // which ABCD41 would share.
        const QString type = exercise.id.mid(4, 2);
        if (type != u"40" && type != u"41")
            continue;
        // Section numbers are the list index plus 1. The last section that lists the exercise
        // wins; 0 remains when none does.
        int section = 0;
        for (int s = 0; s < sections.size(); ++s)
            if (sections[s].exercises.contains(exercise.id))
                section = s + 1;
        const UstaDzialu speakers = UstaDoDzialu(section);
        const bool orl = exercise.id.startsWith(u'O') || exercise.id.startsWith(u'T');
        out.writeDrawn("on_cd/gfx/cwiczenia/" + exercise.id.left(4) + ".bmp", [&] {
            return bubbleScreen(exercise.title, speakers,
                                orl ? QColor(30, 128, 138) : QColor(128, 74, 142));
        });
    }
}

}  // namespace demo
