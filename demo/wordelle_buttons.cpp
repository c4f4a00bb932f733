#include "demo/wordelle_buttons.h"

#include "demo/demofolder.h"
#include "demo/style.h"

#include <QFontMetricsF>
#include <QLinearGradient>
#include <QPainter>
#include <QPainterPath>

namespace demo {

namespace {

enum class Look {
    Label,       // rounded button with a word
    Speaker,     // round button with a loudspeaker
    Microphone,  // round button with a microphone
};

struct Button {
    const char *file;  // below but_v
    Look look;
    const char *label;
    QColor tone;
    int width;  // of one frame
    int height;
    int textPixels;
};

const QColor green(56, 138, 88);
const QColor red(176, 74, 66);
const QColor teal(30, 128, 138);
const QColor grey(128, 134, 144);

// Labelled buttons are 88 × 24 as the login windows place them. The close buttons are narrower:
// "Zamknij" also sits at (330, 84) of the 400 × 120 message box, and both it and the drill's
// "KONIEC" stand at (720, 556) near the screen's right edge. The big OK ends a drill.
constexpr int labelW = 88, labelH = 24;
constexpr int closeW = 66;
constexpr int roundSide = 33;

const Button buttons[] = {
    {"glosnik.bmp", Look::Speaker, "", teal, roundSide, roundSide, 0},
    {"mikrof.bmp", Look::Microphone, "", red, roundSide, roundSide, 0},
    {"ok.bmp", Look::Label, "OK", green, labelW, labelH, 12},
    {"anuluj.bmp", Look::Label, "Zamknij", red, closeW, labelH, 12},
    {"p_back.bmp", Look::Label, "Wstecz", linkBlue, labelW, labelH, 12},
    {"p_druku.bmp", Look::Label, "Drukuj", slate, labelW, labelH, 12},
    {"nowy_user.bmp", Look::Label, "Nowy", slate, labelW, labelH, 12},
    {"exit_szare.bmp", Look::Label, "KONIEC", grey, closeW, labelH, 12},
    {"ok_duzy.bmp", Look::Label, "OK", green, 120, 36, 17},
    {"next.bmp", Look::Label, "Następne", linkBlue, labelW, labelH, 12},
    {"yes.bmp", Look::Label, "Tak", green, labelW, labelH, 12},
    {"no.bmp", Look::Label, "Nie", red, labelW, labelH, 12},
};

QPainterPath shapeOf(const Button &button, const QRectF &box)
{
    QPainterPath path;
    if (button.look == Look::Label)
        path.addRoundedRect(box, 5, 5);
    else
        path.addEllipse(box);
    return path;
}

// The word or symbol of a button, in `colour`, centred in `box`.
void drawContent(QPainter &p, const Button &button, const QRectF &box, const QColor &colour)
{
    const QPointF c = box.center();
    const double a = box.height() * 0.68;
    const QRectF square(c.x() - a / 2, c.y() - a / 2, a, a);
    switch (button.look) {
    case Look::Speaker:
        drawSpeaker(p, square, colour);
        return;
    case Look::Microphone:
        drawMicrophone(p, square, colour);
        return;
    case Look::Label: {
        const QString label = QString::fromUtf8(button.label);
        QFont f = font(button.textPixels, true);
        while (f.pixelSize() > 9 && QFontMetricsF(f).horizontalAdvance(label) > box.width() - 8)
            f.setPixelSize(f.pixelSize() - 1);
        text(p, box.toRect(), Qt::AlignCenter, label, f, colour);
        return;
    }
    }
}

QImage strip(const Button &button)
{
    const QSize frame(button.width, button.height);
    return buttonStrip(frame, [&](bool lit) {
        return buttonFace(
            frame, button.tone, lit, [&](const QRectF &box) { return shapeOf(button, box); },
            [&](QPainter &p, const QRectF &box, const QColor &colour) {
                drawContent(p, button, box, colour);
            });
    });
}

}  // namespace

void writeWordelleButtons(DemoFolder &out)
{
    for (const Button &button : buttons) {
        const QString name = QStringLiteral("but_v/") + QLatin1String(button.file);
        out.writeSeeThrough(name, [&] { return strip(button); });
    }
}

}  // namespace demo
