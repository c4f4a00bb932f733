#include "demo/lernika_media.h"

#include "demo/content.h"
#include "demo/demofolder.h"
#include "demo/lernika_content.h"
#include "demo/lernika_icons.h"
#include "demo/lernika_info.h"
#include "demo/lernika_login.h"
#include "demo/lernika_media_window.h"
#include "demo/lernika_menus.h"
#include "demo/lernika_navi.h"
#include "demo/style.h"
#include "demo/voices.h"

#include "course/markup/narzedzia.h"

#include "common/platform/wave.h"

#include <QDir>
#include <QFileInfo>
#include <QPainter>
#include <QPainterPath>
#include <QProcess>
#include <QTemporaryDir>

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
    QImage image = demo::canvas(QSize(width, height), QImage::Format_RGB32);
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

// A poster pinned to a board: its heading, lines under it and a last line in the accent colour.
QImage poster(const QString &heading, const QStringList &lines, const QString &accentLine)
{
    const QSize size(320, 240);
    QImage image = demo::canvas(size, QImage::Format_RGB32);
    image.fill(QColor(196, 160, 120));
    QPainter p(&image);
    prepare(p);
    const QColor accent(176, 60, 96);
    const QRectF sheet(26.5, 14.5, 267, 211);
    card(p, sheet, 3, QColor(255, 252, 244), QColor(160, 140, 120));
    p.setPen(Qt::NoPen);
    p.setBrush(QColor(200, 40, 40));
    p.drawEllipse(QPointF(sheet.center().x(), sheet.top() + 8), 4, 4);
    text(p, QRect(36, 28, 248, 40), Qt::AlignCenter, heading, fitted(heading, 28, true, 228),
         accent);
    int y = 70;
    for (qsizetype i = 0; i < lines.size(); ++i) {
        const bool first = i == 0;
        text(p, QRect(36, y, 248, first ? 22 : 20), Qt::AlignCenter, lines[i],
             first ? font(16, true) : font(14, false), ink);
        y += first ? 24 : 22;
    }
    p.fillRect(QRectF(70, y + 8, 180, 1.5), gold);
    text(p, QRect(36, y + 18, 248, 22), Qt::AlignCenter, accentLine, font(15, true), accent);
    text(p, QRect(36, 190, 248, 26), Qt::AlignCenter, QStringLiteral("♪  ♫  ♪  ♫  ♪"),
         font(20, false), muted);
    return image;
}

// The posters of plakaty.txt: "file=heading=lines separated by |=accent line=".
void writePosters(DemoFolder &out)
{
    const QString file = QStringLiteral("lernika/plakaty.txt");
    const std::optional<QList<ContentLine>> lines = readContent(out, file);
    for (const ContentLine &line : lines.value_or(QList<ContentLine>())) {
        const QStringList f = closedFields(line.text);
        if (f.size() != 4 || !f[0].endsWith(QStringLiteral(".jpg"))) {
            out.fail(contentPlace(file, line.number) +
                     QStringLiteral(": expected \"file.jpg=heading=lines=accent line=\""));
            continue;
        }
        out.writeDrawn(f[0], [&] { return poster(f[1], f[2].split(u'|'), f[3]); });
    }
}

// The side texts and transcripts of cw/Dane, as the content holds them.
void writeSideTexts(DemoFolder &out)
{
    const QDir folder(contentRoot() + QStringLiteral("/lernika/cw/Dane"));
    for (const QString &name : folder.entryList({QStringLiteral("*.txt")}, QDir::Files))
        installContent(out, QStringLiteral("lernika"), QStringLiteral("cw/Dane/") + name);
}

// The choice marks drawn before the options, and the sign beside a wrong choice. What is not
// drawn, the bottom-left pixel included, becomes the transparent colour.
QImage mark(QSize size, const std::function<void(QPainter &)> &draw)
{
    QImage drawn = demo::canvas(size, QImage::Format_ARGB32_Premultiplied);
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

// One picture of the little fish that swims to and fro in its bowl beside the sentence
// questions of picture 1207: frame i of n, the fish turning at either wall.
QImage fishFrame(int i, int n)
{
    const QSize size(160, 112);
    QImage image(size, QImage::Format_RGB32);
    image.fill(Qt::white);  // as the panel of the exercise picture under it
    QPainter p(&image);
    prepare(p);
    const QRectF bowl(8, 8, 144, 96);
    QLinearGradient water(0, bowl.top(), 0, bowl.bottom());
    water.setColorAt(0, QColor(200, 228, 246));
    water.setColorAt(1, QColor(120, 180, 222));
    p.setPen(QPen(slate, 2));
    p.setBrush(water);
    p.drawRoundedRect(bowl, 18, 18);
    // Weed and sand at the bottom.
    p.setPen(Qt::NoPen);
    p.setBrush(QColor(230, 206, 150));
    p.drawRoundedRect(QRectF(bowl.left() + 2, bowl.bottom() - 14, bowl.width() - 4, 12), 8, 8);
    const double t = double(i) / n;
    p.setPen(QPen(QColor(60, 140, 80), 3, Qt::SolidLine, Qt::RoundCap));
    for (int k = 0; k < 3; ++k) {
        QPainterPath weed;
        const double x = 28 + 48 * k;
        weed.moveTo(x, bowl.bottom() - 8);
        weed.cubicTo(x + 8 * std::sin(2 * std::numbers::pi * (t + k / 3.0)), 70, x - 6, 55,
                     x + 4 * std::sin(2 * std::numbers::pi * (t + k / 3.0)), 40);
        p.setBrush(Qt::NoBrush);
        p.drawPath(weed);
    }
    // There in the first half, back in the second.
    const bool right = t < 0.5;
    const double s = right ? t * 2 : (1 - t) * 2;
    const double x = 40 + 80 * (0.5 - 0.5 * std::cos(std::numbers::pi * s));
    const double y = 52 + 6 * std::sin(4 * std::numbers::pi * t);
    p.translate(x, y);
    if (!right)
        p.scale(-1, 1);
    p.setPen(QPen(QColor(170, 70, 10), 1.2));
    p.setBrush(QColor(250, 140, 40));
    const double wag = 4 * std::sin(8 * std::numbers::pi * t);
    p.drawPolygon(QPolygonF({{-12, 0}, {-22, -8 + wag}, {-22, 8 + wag}}));
    p.drawEllipse(QPointF(0, 0), 14, 9);
    p.setPen(Qt::NoPen);
    p.setBrush(Qt::white);
    p.drawEllipse(QPointF(7, -2), 3, 3);
    p.setBrush(ink);
    p.drawEllipse(QPointF(8, -2), 1.5, 1.5);
    return image;
}

// The fish as a looping film of two seconds (Motion JPEG in AVI), made by ffmpeg from its
// pictures.
void writeFishAnimation(DemoFolder &out)
{
    const QString name = QStringLiteral("Gfx/rybka.avi");
    QTemporaryDir work;
    if (!work.isValid()) {
        out.fail(QStringLiteral("no temporary folder for ") + out.path(name));
        return;
    }
    constexpr int rate = 12, frames = 24;
    for (int i = 0; i < frames; ++i)
        fishFrame(i, frames).save(
            work.filePath(QStringLiteral("f%1.png").arg(i, 2, 10, QChar(u'0'))));
    if (!out.makeFolder(QStringLiteral("Gfx")))
        return;
    QProcess ffmpeg;
    ffmpeg.setProcessChannelMode(QProcess::MergedChannels);
    ffmpeg.start(QStringLiteral("ffmpeg"),
                 {QStringLiteral("-y"), QStringLiteral("-loglevel"), QStringLiteral("error"),
                  QStringLiteral("-framerate"), QString::number(rate), QStringLiteral("-i"),
                  work.filePath(QStringLiteral("f%02d.png")), QStringLiteral("-c:v"),
                  QStringLiteral("mjpeg"), QStringLiteral("-q:v"), QStringLiteral("3"),
                  QStringLiteral("-pix_fmt"), QStringLiteral("yuvj420p"), QStringLiteral("-f"),
                  QStringLiteral("avi"), out.path(name)});
    const bool made = ffmpeg.waitForFinished(60000) &&
                      ffmpeg.exitStatus() == QProcess::NormalExit && ffmpeg.exitCode() == 0 &&
                      QFileInfo(out.path(name)).size() > 0;
    if (!made)
        out.fail(QStringLiteral("ffmpeg could not make the animation ") + out.path(name) +
                 QStringLiteral(": ") +
                 (ffmpeg.error() == QProcess::FailedToStart
                      ? QStringLiteral("ffmpeg is not installed (apt-get install ffmpeg)")
                      : QString::fromLocal8Bit(ffmpeg.readAll())));
}

}  // namespace

namespace {

// The narrator's recordings of the dialogue lines, the women of the demo dialogues in one voice
// and the men in another, the questions and replies of the sentence questions, and the model
// recordings of the sentences the learner records, all from the items.
QList<Recording> spokenItems()
{
    // Two speakers of one sex still sound apart: the first role and the others by accent.
    const auto voiceOf = [](bool woman, bool firstRole) {
        if (woman)
            return firstRole ? QStringLiteral("en-us+f3") : QStringLiteral("en-gb+f4");
        return firstRole ? QStringLiteral("en-gb") : QStringLiteral("en-us");
    };
    static const QStringList women{QStringLiteral("Anna"), QStringLiteral("Kate"),
                                   QStringLiteral("Emma"), QStringLiteral("Lucy"),
                                   QStringLiteral("Sarah")};
    QList<Recording> recordings;
    for (const QString &line : lernika::itemLines(lernika::Source::Dia)) {
        const QStringList f = closedFields(line);
        if (f.size() < 6)
            continue;
        QString text = f[4];
        text.remove(u'<');
        text.remove(u'>');
        text.remove(QStringLiteral("[WYBIERZ]"));
        text.truncate(text.indexOf(u'#') < 0 ? text.size() : text.indexOf(u'#'));
        recordings.append({QStringLiteral("on_cd/Dialogi_wav/") + f[1] + QStringLiteral(".wav"),
                           text, voiceOf(women.contains(f[3]), f[2] == u"1")});
    }
    // The words of the presentations and the word list, below Bsslow\ as the programs name them.
    auto addWord = [&recordings](const QString &name, const QString &text) {
        QString path = SciezkaNagraniaSlowa(name);
        path.replace(u'\\', u'/');
        Recording r;
        r.relative = QStringLiteral("Bsslow/") + path;
        r.text = text;
        recordings.append(r);
    };
    for (const QString &line : lernika::itemLines(lernika::Source::Pre)) {
        const QStringList f = closedFields(line);
        if (f.size() >= 4 && !f[2].isEmpty())
            addWord(f[2], f[3]);
    }
    for (const QString &line : lernika::itemLines(lernika::Source::Slowka)) {
        const QStringList f = closedFields(line);
        if (f.size() >= 7 && !f[6].isEmpty())
            addWord(f[6], f[1]);
    }
    // The sentences of picture comprehension, below rozumienia_wav\.
    for (const QString &line : lernika::itemLines(lernika::Source::Roz)) {
        const QStringList f = closedFields(line);
        if (f.size() < 4 || f[1].isEmpty())
            continue;
        Recording r;
        r.relative = QStringLiteral("rozumienia_wav/") + f[1] + QStringLiteral(".wav");
        r.text = f[3];
        recordings.append(r);
    }
    // The sentences to write or to put in order, below Zdania_wav\.
    for (const QString &line : lernika::itemLines(lernika::Source::Zd1)) {
        const QStringList f = closedFields(line);
        if (f.size() < 3 || f[1].isEmpty())
            continue;
        Recording r;
        r.relative = QStringLiteral("Zdania_wav/") + f[1] + QStringLiteral(".wav");
        r.text = f[2];
        recordings.append(r);
    }
    // The questions of the sentence-question exercises and the replies of type 36, below
    // ZdaniaNew_wav\ of the media root: the question in one voice, the reply in another.
    for (const QString &line : lernika::itemLines(lernika::Source::Zd2)) {
        const QStringList f = closedFields(line);
        if (f.size() < 3 || f[1].isEmpty())
            continue;
        recordings.append({QStringLiteral("on_cd/ZdaniaNew_wav/") + f[1] + QStringLiteral(".wav"),
                           f[2], QStringLiteral("en-gb")});
        if (f.size() >= 7 && !f[6].isEmpty())
            recordings.append(
                {QStringLiteral("on_cd/ZdaniaNew_wav/") + f[6] + QStringLiteral(".wav"), f[4],
                 QStringLiteral("en-us+f3")});
    }
    for (const QString &line : lernika::itemLines(lernika::Source::Zdn)) {
        const QStringList f = closedFields(line);
        if (f.size() < 2)
            continue;
        recordings.append(
            {QStringLiteral("on_cd/Sample/") + f[0].section(u' ', 1) + QStringLiteral(".wav"),
             f[1]});
    }
    return recordings;
}

}  // namespace

void writeLernikaMedia(DemoFolder &out)
{
    out.writeDrawn(QStringLiteral("Gfx/ikonki/glosnik.bmp"), [] { return loudspeaker(); });
    out.writeDrawn(QStringLiteral("Gfx/ikonki/strzalka_gora.bmp"), [] { return arrow(true); });
    out.writeDrawn(QStringLiteral("Gfx/ikonki/strzalka_dol.bmp"), [] { return arrow(false); });
    writeLernikaIcons(out);
    writeLernikaNavi(out);
    writeLernikaLogin(out);
    writeLernikaMenus(out);
    writeLernikaInfo(out);
    writeLernikaMediaWindow(out);

    constexpr int rate = 22050;
    out.writeBytes(QStringLiteral("Wav/start.wav"), platform::waveFile(startJingle(rate), rate));

    out.writeSeeThrough(QStringLiteral("Gfx/znaczki/zaznaczony.bmp"),
                        [] { return choiceMark(true); });
    out.writeSeeThrough(QStringLiteral("Gfx/znaczki/pusty.bmp"), [] { return choiceMark(false); });
    out.writeSeeThrough(QStringLiteral("Gfx/znaczki/wykrzyknik.bmp"), [] { return wrongSign(); });

    writeFishAnimation(out);

    // Side texts, transcripts, the recordings the course names and the posters of its samples.
    writeSideTexts(out);
    if (const std::optional<Voices> voices = Voices::read(out, QStringLiteral("lernika/glosy.txt")))
        speakAll(out, readRecordings(out, QStringLiteral("lernika/nagrania.txt"), *voices) +
                          spokenItems());
    writePosters(out);
}

}  // namespace demo
