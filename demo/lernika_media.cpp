#include "demo/lernika_media.h"

#include "demo/demofolder.h"
#include "demo/lernika_icons.h"
#include "demo/lernika_info.h"
#include "demo/lernika_login.h"
#include "demo/lernika_media_window.h"
#include "demo/lernika_menus.h"
#include "demo/lernika_navi.h"

#include "common/platform/wave.h"

#include <QPainter>
#include <QPainterPath>

#include <algorithm>
#include <cmath>
#include <numbers>
#include <vector>

namespace demo {

namespace {

// Pictures drawn over other pictures leave out the colour of their bottom-left pixel.
const QColor transparent(255, 0, 255);

QImage canvas(int width, int height)
{
    QImage image(width, height, QImage::Format_RGB32);
    image.fill(transparent);
    return image;
}

// The loudspeaker drawn at the recording spots of texts.
QImage loudspeaker()
{
    QImage image = canvas(18, 16);
    QPainter p(&image);
    p.setRenderHint(QPainter::Antialiasing, false);
    p.setPen(Qt::black);
    p.setBrush(QColor(40, 40, 40));
    p.drawRect(1, 5, 4, 6);
    p.drawPolygon(QPolygon({{5, 5}, {10, 1}, {10, 14}, {5, 10}}));
    p.setBrush(Qt::NoBrush);
    p.setPen(QPen(QColor(0, 90, 200), 1));
    p.drawArc(QRect(9, 4, 5, 8), -60 * 16, 120 * 16);
    p.drawArc(QRect(9, 1, 8, 14), -60 * 16, 120 * 16);
    return image;
}

// The arrows that scroll a text: a white triangle on a blue ring.
QImage arrow(bool up)
{
    QImage image = canvas(17, 17);
    QPainter p(&image);
    p.setRenderHint(QPainter::Antialiasing, false);
    p.setPen(QColor(0, 40, 110));
    p.setBrush(QColor(30, 90, 180));
    p.drawEllipse(0, 0, 16, 16);
    p.setPen(Qt::NoPen);
    p.setBrush(Qt::white);
    p.drawPolygon(up ? QPolygon({{8, 4}, {13, 11}, {3, 11}})
                     : QPolygon({{3, 5}, {13, 5}, {8, 12}}));
    return image;
}

// The reading text beside the first ORL reading exercise. Tags stand apart from the words: side
// texts are split at blanks only.
const QStringList gdanskText{
    "<B> A weekend in Gdańsk </B> <BR> <BR>",
    "<HS_WAV_\"gdansk_intro.wav\"> <I> Listen to the beginning of Anna's story. </I> <BR> <BR>",
    "[TAB=12] Last May Anna spent a long weekend in Gdańsk with her cousin Kasia. People say",
    "that the city is worth a visit in every season, and Anna agrees. They walked from the",
    "station to the old town, because the weather was warm and the streets were quiet in the",
    "early morning. <BR>",
    "[TAB=12] On Saturday they visited the museum by the river and a small gallery. A ticket",
    "to the museum costs [FUNT] 5 for students, which Anna thought was cheap. In the afternoon",
    "they climbed the tower of St Mary's Church. <B> The view from the top </B> was the best",
    "moment of the trip: the roofs, the cranes of the port and the sea far away. <BR>",
    "[TAB=12] On Sunday it rained, so they stayed in a café near the Long Market, drank hot",
    "chocolate and wrote postcards to their friends. In the evening they took the train back",
    "home, tired but happy. <BR> <BR>",
    "<I> Słowniczek: </I> <BR>",
    "crane [TAB=90] - dźwig <BR>",
    "postcard [TAB=90] - pocztówka <BR>",
    "tower [TAB=90] - wieża <BR>",
};

// The sound played when the course starts: a rising major arpeggio that rings out in a chord.
QList<qint16> startJingle(int rate)
{
    struct Note {
        double start;      // seconds
        double frequency;  // hertz
        double decay;      // seconds for the note to fall to about a third
        double gain;
    };
    const Note notes[] = {
        {0.00, 523.25, 0.30, 0.8},  {0.13, 659.26, 0.30, 0.8},  {0.26, 783.99, 0.30, 0.8},
        {0.39, 1046.50, 0.80, 0.9}, {0.39, 659.26, 0.90, 0.35}, {0.39, 783.99, 0.90, 0.35},
    };
    const double length = 2.4;
    const double fadeOut = 0.2;
    std::vector<double> mixed(size_t(length * rate), 0.0);
    for (const Note &note : notes) {
        for (size_t i = size_t(note.start * rate); i < mixed.size(); ++i) {
            const double t = double(i) / rate - note.start;
            const double envelope = (1 - std::exp(-t / 0.01)) * std::exp(-t / note.decay);
            const double phase = 2 * std::numbers::pi * note.frequency * t;
            mixed[i] += note.gain * envelope *
                        (std::sin(phase) + 0.25 * std::sin(2 * phase) + 0.08 * std::sin(3 * phase));
        }
    }
    double peak = 0;
    for (double v : mixed)
        peak = std::max(peak, std::abs(v));
    QList<qint16> samples;
    samples.reserve(qsizetype(mixed.size()));
    for (size_t i = 0; i < mixed.size(); ++i) {
        const double left = double(mixed.size() - i) / rate;
        const double fade = left < fadeOut ? left / fadeOut : 1.0;
        samples.append(qint16(std::lround(mixed[i] / peak * 0.6 * 32767 * fade)));
    }
    return samples;
}

// The style sheet of printed pages (the body carries the class "text").
const QStringList printStyle{
    "/* Printed exercise pages and side texts. */",
    "body, .text {",
    "  font-family: \"DejaVu Serif\", \"Liberation Serif\", \"Times New Roman\", serif;",
    "  font-size: 11pt;",
    "  color: #1a1a1a;",
    "  background-color: #ffffff;",
    "  margin: 0px;",
    "}",
    "h1 { font-size: 16pt; font-weight: bold; margin-top: 0px; margin-bottom: 8px; }",
    "h2 { font-size: 13pt; font-weight: bold; margin-top: 12px; margin-bottom: 6px; }",
    "h3 { font-size: 11pt; font-weight: bold; margin-top: 10px; margin-bottom: 4px; }",
    "p { margin-top: 0px; margin-bottom: 6px; }",
    "b, strong { font-weight: bold; color: #000000; }",
    "i, em { font-style: italic; }",
    "table { margin-top: 6px; margin-bottom: 6px; }",
    "td, th { padding: 2px; vertical-align: top; }",
    "th { font-weight: bold; text-align: left; }",
    "a { color: #1a1a1a; text-decoration: none; }",
};

}  // namespace

void writeLernikaMedia(DemoFolder &out)
{
    out.writeImage(QStringLiteral("Gfx/ikonki/glosnik.bmp"), loudspeaker());
    out.writeImage(QStringLiteral("Gfx/ikonki/strzalka_gora.bmp"), arrow(true));
    out.writeImage(QStringLiteral("Gfx/ikonki/strzalka_dol.bmp"), arrow(false));
    writeLernikaIcons(out);
    writeLernikaNavi(out);
    writeLernikaLogin(out);
    writeLernikaMenus(out);
    writeLernikaInfo(out);
    writeLernikaMediaWindow(out);

    constexpr int rate = 22050;
    out.writeBytes(QStringLiteral("Wav/start.wav"), platform::waveFile(startJingle(rate), rate));
    out.writeLines(QStringLiteral("htm/orl.css"), printStyle);

    out.writeLines(QStringLiteral("cw/Dane/gdansk.txt"), gdanskText);
    out.speak(QStringLiteral("on_cd/Sample/gdansk_intro.wav"),
              QStringLiteral("Last May Anna spent a long weekend in Gdansk with her cousin Kasia. "
                             "People say that the city is worth a visit in every season."));
}

}  // namespace demo
