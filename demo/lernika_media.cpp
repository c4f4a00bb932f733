#include "demo/lernika_media.h"

#include "demo/demofolder.h"
#include "demo/lernika_icons.h"
#include "demo/lernika_info.h"
#include "demo/lernika_login.h"
#include "demo/lernika_media_window.h"
#include "demo/lernika_menus.h"
#include "demo/lernika_navi.h"
#include "demo/style.h"

#include "common/platform/wave.h"

#include <QPainter>
#include <QPainterPath>

#include <algorithm>
#include <cmath>
#include <functional>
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

// The side text of the UMB reading about working from home, with a recording of its first
// paragraph.
const QStringList remoteWorkText{
    "<B> Working from home: the new normal? </B> <BR> <BR>",
    "<HS_WAV_\"praca_wstep.wav\"> <I> Listen to the first paragraph. </I> <BR> <BR>",
    "[TAB=12] Five years ago, working from home was a privilege enjoyed by a few freelancers",
    "and senior managers. Today millions of office workers spend at least two days a week at",
    "their kitchen tables. Many of them have moved out of expensive city centres to smaller",
    "towns, since they no longer need to be near the office every day. <BR>",
    "[TAB=12] A recent survey of two thousand employees has attracted a lot of attention. It",
    "found that most people who work remotely feel less stressed and sleep better, mainly",
    "because they do not waste hours commuting. However, the same study showed that one in",
    "three remote workers feels lonely and misses chatting with colleagues over coffee. <BR>",
    "[TAB=12] Employers are divided. Some companies have closed their offices completely and",
    "saved a fortune on rent. Others worry that young employees learn less when they cannot",
    "watch experienced colleagues at work, and that <B> new ideas </B> are born in corridors",
    "rather than in video calls. <BR>",
    "[TAB=12] Working from home is clearly here to stay, but it is not a perfect solution for",
    "everyone. Perhaps the answer lies somewhere in the middle: a few days at home and a few",
    "days with the team. <BR> <BR>",
    "<I> Słowniczek: </I> <BR>",
    "commute [TAB=90] - dojeżdżać do pracy <BR>",
    "privilege [TAB=90] - przywilej <BR>",
    "rent [TAB=90] - czynsz <BR>",
};

// The telephone call of the ORL listening: its transcript, line by line, and what the recording
// says.
struct Line {
    const char *speaker;
    const char *words;
};
const Line phoneCall[] = {
    {"Mark", "Hello?"},
    {"Ola", "Hi, is that Mark?"},
    {"Mark", "Yes, speaking."},
    {"Ola", "It's Ola. Can I speak to Kasia, please?"},
    {"Mark", "I'm sorry, she's out. Can I take a message?"},
    {"Ola", "Yes, please. Tell her the concert starts at seven, not at eight."},
    {"Mark", "At seven. OK, I'll tell her. Bye, Ola!"},
};

QStringList phoneTranscript()
{
    QStringList text{"<B> A phone call </B> <BR> <BR>"};
    for (const Line &line : phoneCall)
        text << QStringLiteral("<B> %1: </B> %2 <BR>")
                    .arg(QLatin1String(line.speaker), QLatin1String(line.words));
    return text;
}

QString phoneRecording()
{
    QStringList words;
    for (const Line &line : phoneCall)
        words << QLatin1String(line.words);
    return words.join(u' ');
}

// The sample picture of the dance-class notice: a poster pinned to a board.
QImage dancePoster()
{
    const QSize size(320, 240);
    QImage image(size, QImage::Format_RGB32);
    image.fill(QColor(196, 160, 120));
    QPainter p(&image);
    prepare(p);
    const QColor accent(176, 60, 96);
    const QRectF sheet(26.5, 14.5, 267, 211);
    card(p, sheet, 3, QColor(255, 252, 244), QColor(160, 140, 120));
    p.setPen(Qt::NoPen);
    p.setBrush(QColor(200, 40, 40));
    p.drawEllipse(QPointF(sheet.center().x(), sheet.top() + 8), 4, 4);
    const QString heading = QStringLiteral("DANCE CLASSES");
    text(p, QRect(36, 28, 248, 40), Qt::AlignCenter, heading, fitted(heading, 28, true, 228),
         accent);
    text(p, QRect(36, 70, 248, 22), Qt::AlignCenter, QStringLiteral("Every Tuesday at 6 p.m."),
         font(16, true), ink);
    text(p, QRect(36, 94, 248, 20), Qt::AlignCenter, QStringLiteral("in the school hall"),
         font(14, false), ink);
    p.fillRect(QRectF(70, 124, 180, 1.5), gold);
    text(p, QRect(36, 134, 248, 22), Qt::AlignCenter, QStringLiteral("No experience needed!"),
         font(15, true), accent);
    text(p, QRect(36, 190, 248, 26), Qt::AlignCenter, QStringLiteral("♪  ♫  ♪  ♫  ♪"),
         font(20, false), muted);
    return image;
}

// The choice marks drawn before the options, and the sign beside a wrong choice. What is not
// drawn, the bottom-left pixel included, becomes the transparent colour.
QImage mark(QSize size, const std::function<void(QPainter &)> &draw)
{
    QImage drawn(size, QImage::Format_ARGB32_Premultiplied);
    drawn.fill(Qt::transparent);
    QPainter p(&drawn);
    prepare(p);
    draw(p);
    p.end();
    return flatten(drawn);
}

QImage choiceMark(bool selected)
{
    return mark(QSize(17, 16), [selected](QPainter &p) {
        const QPointF centre(8.5, 7.5);
        p.setPen(QPen(slate, 1.6));
        p.setBrush(Qt::white);
        p.drawEllipse(centre, 6.2, 6.2);
        if (selected) {
            p.setPen(Qt::NoPen);
            p.setBrush(linkBlue);
            p.drawEllipse(centre, 3.4, 3.4);
        }
    });
}

QImage wrongSign()
{
    return mark(QSize(15, 15), [](QPainter &p) {
        p.setPen(Qt::NoPen);
        p.setBrush(QColor(204, 40, 40));
        p.drawEllipse(QPointF(7.5, 7), 6.6, 6.6);
        p.setBrush(Qt::white);
        p.drawRoundedRect(QRectF(6.3, 2.4, 2.4, 6.2), 1.1, 1.1);
        p.drawEllipse(QPointF(7.5, 10.8), 1.35, 1.35);
    });
}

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

    const struct {
        const char *name;
        QImage image;
    } marks[] = {
        {"Gfx/znaczki/zaznaczony.bmp", choiceMark(true)},
        {"Gfx/znaczki/pusty.bmp", choiceMark(false)},
        {"Gfx/znaczki/wykrzyknik.bmp", wrongSign()},
    };
    for (const auto &m : marks) {
        if (m.image.pixel(0, m.image.height() - 1) != transparentColour)
            out.fail(QLatin1String(m.name) +
                     QStringLiteral(": the bottom-left pixel is not the transparent colour"));
        else
            out.writeImage(QLatin1String(m.name), m.image);
    }

    // Side texts, transcripts and the recordings of their spots; the recordings of the
    // "[HS_WAV_name]" spots in the questions and the samples of the exercises.
    out.writeLines(QStringLiteral("cw/Dane/gdansk.txt"), gdanskText);
    out.speak(QStringLiteral("on_cd/Sample/gdansk_intro.wav"),
              QStringLiteral("Last May Anna spent a long weekend in Gdansk with her cousin Kasia. "
                             "People say that the city is worth a visit in every season."));
    out.speak(QStringLiteral("on_cd/Sample/gdansk_station.wav"),
              QStringLiteral("They walked from the station to the old town, because the weather "
                             "was warm and the streets were quiet in the early morning."));
    out.writeLines(QStringLiteral("cw/Dane/praca_zdalna.txt"), remoteWorkText);
    out.speak(QStringLiteral("on_cd/Sample/praca_wstep.wav"),
              QStringLiteral("Five years ago, working from home was a privilege enjoyed by a few "
                             "freelancers and senior managers. Today millions of office workers "
                             "spend at least two days a week at their kitchen tables."));
    out.speak(QStringLiteral("on_cd/Sample/praca_ankieta.wav"),
              QStringLiteral("A recent survey of two thousand employees has attracted a lot of "
                             "attention. It found that most people who work remotely feel less "
                             "stressed and sleep better."));
    out.speak(QStringLiteral("on_cd/Sample/ogloszenia.wav"),
              QStringLiteral("Attention, please. The train to Warsaw will leave from platform "
                             "five, not from platform two. ... And a message for visitors: today "
                             "the city museum is open until six p.m."));
    out.writeLines(QStringLiteral("cw/Dane/telefon.txt"), phoneTranscript());
    out.speak(QStringLiteral("on_cd/Sample/telefon.wav"), phoneRecording());
    out.writeImage(QStringLiteral("on_cd/Sample/plakat_taniec.jpg"), dancePoster());
}

}  // namespace demo
