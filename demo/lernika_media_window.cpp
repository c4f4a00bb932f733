/*
 * Draws the window frames, balloons, translation window and film menus of the media screens, then
 * makes the films themselves. The film menus and the film pictures read one table of films, so
 * titles and numbering agree between them. For each film the sentence is spoken to a WAV file
 * first, since its length decides how many pictures are drawn; ffmpeg then joins pictures and
 * speech. Places and sizes come from uklad_mediow, and file names mostly from pliki_mediow. An
 * ffmpeg failure is reported through DemoFolder and does not stop the films after it.
 */
#include "demo/lernika_media_window.h"

#include "demo/demofolder.h"
#include "demo/style.h"

#include "course/core/konfiguracja.h"
#include "course/menus/uklad_mediow.h"

#include <QDir>
#include <QFileInfo>
#include <QFontMetricsF>
#include <QLinearGradient>
#include <QPainter>
#include <QPainterPath>
#include <QProcess>
#include <QTemporaryDir>

#include <cmath>
#include <numbers>

namespace demo {

namespace {

namespace u = uklad_mediow;

// The palette of the other demo pictures: slate bars with a gold rule, pale pages, dark text.
const QColor transparent(255, 0, 255);  // left out of pictures drawn over others

// The strings are plain char pointers holding UTF-8, so each use goes through QString::fromUtf8;
// read as Latin-1, the Polish letters would come out wrong.
struct Film {
    const char *title;     // Polish, as the menu and the film's window name it
    const char *subtitle;  // the film's English title, under it in the menu
    const char *sentence;  // what the film says
    // Reached in full at the bottom of the sky; the top of the gradient is a lighter shade of it.
    QColor sky;
    QColor ground;
};

// The order is the numbering: the entry at index 0 becomes video/1.mpg and the card with badge 1.
// ileFilmow fixes the size, so an extra entry does not compile, while a missing one would leave
// null strings for the drawing code.
const Film films[pliki_mediow::ileFilmow] = {
    {"Na dworcu", "At the railway station",
     "Excuse me, could you tell me when the next train to Oxford leaves? It leaves at half past "
     "ten from platform four.",
     QColor(120, 170, 220), QColor(110, 110, 120)},
    {"W restauracji", "Ordering a meal",
     "Good evening. I would like the vegetable soup and a glass of orange juice, please.",
     QColor(230, 170, 110), QColor(150, 90, 60)},
    {"Rozmowa o pracę", "A job interview",
     "Tell me something about yourself. Well, I have worked in a hotel for two years and I "
     "enjoy meeting people.",
     QColor(150, 200, 160), QColor(70, 120, 80)},
};

// Leaves its font and pen set on the painter, so code that strokes a shape afterwards must set its
// own pen.
void text(QPainter &p, const QRectF &where, int flags, const QString &s, const QFont &f,
          const QColor &colour)
{
    p.setFont(f);
    p.setPen(colour);
    p.drawText(where, flags, s);
}

// The slate caption bar with the gold rule, a title and the close cross at crossX.
void caption(QPainter &p, int width, int height, const QString &title, int crossX)
{
    QLinearGradient fill(0, 0, 0, height);
    fill.setColorAt(0, slate.lighter(118));
    fill.setColorAt(1, slate);
    p.fillRect(QRect(0, 0, width, height), fill);
    p.fillRect(QRect(0, height - 2, width, 2), gold);
    // The box starts at 10 and is crossX - 14 wide, so it ends 4 pixels before crossX. Its height
    // leaves out the gold rule, which keeps the title centred on the slate part.
    text(p, QRectF(10, 0, crossX - 14, height - 2), Qt::AlignLeft | Qt::AlignVCenter, title,
         font(12, true), Qt::white);
    // A square of 10 by 10, centred on the bar above the gold rule: with a height of 30 the middle
    // is at 14 and the cross runs from y = 9 to 19.
    const QRectF cross(crossX + 7, (height - 2) / 2.0 - 5, 10, 10);
    p.setPen(QPen(Qt::white, 2, Qt::SolidLine, Qt::RoundCap));
    p.drawLine(cross.topLeft(), cross.bottomRight());
    p.drawLine(cross.topRight(), cross.bottomLeft());
}

// The groove the position knob slides along.
void groove(QPainter &p, const QRect &bar)
{
    p.setPen(QPen(QColor(30, 38, 52), 1));
    p.setBrush(QColor(200, 210, 222));
    // Grows the bar by 2.5 pixels on each side. The half pixel puts the thin outline on pixel
    // centres, where it stays sharp even with antialiasing.
    p.drawRoundedRect(QRectF(bar).adjusted(-2.5, -2.5, 2.5, 2.5), 4, 4);
}

QImage filmFrame()
{
    QImage image = demo::canvas(u::film, QImage::Format_RGB32);
    QPainter p(&image);
    prepare(p);
    p.fillRect(demo::area(image), slate.darker(130));
    // The caption is as high as the distance to the top of the screen area, so its gold rule
    // touches the black screen with no gap.
    caption(p, u::film.width(), u::filmEkran.top(), QStringLiteral("Film"), u::filmWyjscieX);
    p.fillRect(u::filmEkran, Qt::black);
    groove(p, u::filmPasek);
    return image;
}

QImage recordingFrame()
{
    QImage image = demo::canvas(u::nagranie, QImage::Format_RGB32);
    QPainter p(&image);
    prepare(p);
    p.fillRect(demo::area(image), slate.darker(130));
    // The caption paints its gold rule over its own last two rows; the added 2 keeps the slate
    // part belkaTytulu high.
    caption(p, u::nagranie.width(), u::belkaTytulu + 2, QStringLiteral("Nagranie"),
            u::nagranieWyjscieX);
    groove(p, u::nagraniePasek);
    return image;
}

// A balloon with its tail up at the left, on the transparent colour.
QImage balloon(int height)
{
    QImage image = demo::canvas(QSize(u::dymekSzerokosc, height), QImage::Format_RGB32);
    image.fill(transparent);
    QPainter p(&image);
    p.setRenderHint(QPainter::Antialiasing, false);  // no fringe of the transparent colour
    const int tail = 14;
    // Ends 2 pixels short of the right and bottom edges to leave room for the 2-pixel outline. The
    // rounded corner also keeps the bottom-left pixel in the transparent colour.
    const QRectF body(1, tail, u::dymekSzerokosc - 3, height - tail - 2);
    QPainterPath path;
    path.addRoundedRect(body, 12, 12);
    QPainterPath point;
    // The base of the tail lies 2 pixels inside the body, so the two shapes overlap and united()
    // merges them into one outline. Merely touching or separately drawn shapes could show a line
    // across the joint.
    point.moveTo(18, tail + 2);
    point.lineTo(4, 0);
    point.lineTo(40, tail + 2);
    point.closeSubpath();
    path = path.united(point);
    p.setPen(QPen(slate, 2));
    p.setBrush(QColor(255, 252, 232));
    p.drawPath(path);
    return image;
}

QImage translationWindow()
{
    QImage image = demo::canvas(u::tlumaczenie, QImage::Format_RGB32);
    QPainter p(&image);
    prepare(p);
    QLinearGradient fill(0, 0, 0, demo::area(image).height());
    fill.setColorAt(0, paper);
    fill.setColorAt(1, paperBottom);
    p.fillRect(demo::area(image), fill);
    QLinearGradient bar(0, 0, 0, 34);
    bar.setColorAt(0, slate.lighter(118));
    bar.setColorAt(1, slate);
    p.fillRect(QRect(0, 0, demo::area(image).width(), 36), bar);
    p.fillRect(QRect(0, 36, demo::area(image).width(), 2), gold);
    text(p, QRectF(14, 0, 300, 36), Qt::AlignLeft | Qt::AlignVCenter, QStringLiteral("Tłumaczenie"),
         font(16, true), Qt::white);
    p.setPen(QPen(rule, 1));
    p.setBrush(Qt::white);
    // The white box reaches 8 pixels past the text area at the sides and 14 below it, but starts 2
    // pixels lower than the text area at the top.
    p.drawRoundedRect(QRectF(u::tlumaczenieTekst).adjusted(-8, 2, 8, 14), 6, 6);
    // The frame only: the page inside keeps its caption and its white text box.
    p.setBrush(Qt::NoBrush);
    p.setPen(QPen(slate, 1));
    outline(p, image);
    return image;
}

// The film menu of a level: the screen where a film opens at the left, the films at the right.
QImage filmMenu(bool umb)
{
    const QColor accent = umb ? QColor(128, 74, 142) : QColor(30, 128, 138);
    QImage image = demo::canvas(QSize(800, 600), QImage::Format_RGB32);
    QPainter p(&image);
    prepare(p);
    QLinearGradient fill(0, 0, 0, 600);
    fill.setColorAt(0, paper);
    fill.setColorAt(1, paperBottom);
    p.fillRect(demo::area(image), fill);

    QLinearGradient bar(0, 0, 0, 96);
    bar.setColorAt(0, slate.lighter(118));
    bar.setColorAt(1, slate);
    p.fillRect(QRect(0, 0, 800, 96), bar);
    p.fillRect(QRect(0, 96, 800, 2), gold);
    text(p, QRectF(40, 14, 600, 44), Qt::AlignLeft | Qt::AlignVCenter, QStringLiteral("Filmy"),
         font(32, true), Qt::white);
    text(p, QRectF(40, 56, 600, 26), Qt::AlignLeft | Qt::AlignVCenter,
         QStringLiteral("Filmy – ") + (umb ? QStringLiteral("UMB, poziom rozszerzony")
                                           : QStringLiteral("ORL, poziom podstawowy")),
         font(16, false), QColor(226, 232, 242));

    // The screen the film window covers while a film plays.
    const QRect screen(u::filmOkno, u::film);
    p.setPen(Qt::NoPen);
    p.setBrush(QColor(40, 54, 80, 40));
    // The shadow is the frame drawn next, moved down by 3: its top and bottom offsets of -6 and 6
    // become -3 and 9. It has to come first so that only its lower rim shows.
    p.drawRoundedRect(QRectF(screen).adjusted(-6, -3, 6, 9), 10, 10);
    p.setBrush(QColor(36, 44, 58));
    p.drawRoundedRect(QRectF(screen).adjusted(-6, -6, 6, 6), 10, 10);
    // Cuts the rectangle down to the rows of filmEkran within the film window. QRect::bottom() is
    // the last row inside, hence the 1: with a window 300 high and a screen ending at row 259, 300
    // - 259 - 1 = 40 rows go from the bottom.
    p.fillRect(
        screen.adjusted(0, u::filmEkran.top(), 0, -(u::film.height() - u::filmEkran.bottom() - 1)),
        QColor(20, 24, 32));
    const QPointF centre = QRectF(screen).center();
    QPainterPath play;
    // The triangle runs from 16 pixels left of the centre to 24 right of it. Its centre of mass is
    // then less than 3 pixels off the middle, so it looks centred; equal distances would make it
    // seem too far left.
    play.moveTo(centre + QPointF(-16, -22));
    play.lineTo(centre + QPointF(24, 0));
    play.lineTo(centre + QPointF(-16, 22));
    play.closeSubpath();
    p.fillPath(play, accent.lighter(140));
    text(p, QRectF(screen.left(), centre.y() + 34, screen.width(), 24), Qt::AlignCenter,
         QStringLiteral("Wybierz film z listy"), font(14, false), QColor(200, 208, 220));

    // Card places in the order of the films table. The loop below indexes this array up to
    // ileFilmow, so a larger count needs more places here.
    const QRect areas[] = {u::menuFilm1, u::menuFilm2, u::menuFilm3};
    for (int i = 0; i < pliki_mediow::ileFilmow; ++i) {
        // Half a pixel inwards on each side puts the 1-pixel border on pixel centres. The shadow,
        // badge and texts are all placed from this rectangle.
        const QRectF card = QRectF(areas[i]).adjusted(0.5, 0.5, -0.5, -0.5);
        QPainterPath shadow;
        shadow.addRoundedRect(card.translated(0, 3), 8, 8);
        p.fillPath(shadow, QColor(40, 54, 80, 34));
        p.setPen(QPen(rule, 1));
        p.setBrush(Qt::white);
        p.drawRoundedRect(card, 8, 8);
        const QRectF badge(card.left() + 8, card.top() + 7, 32, 32);
        p.setPen(Qt::NoPen);
        p.setBrush(accent);
        p.drawEllipse(badge);
        text(p, badge, Qt::AlignCenter, QString::number(i + 1), font(16, true), Qt::white);
        // Starts 50 pixels in, clear of the badge, which ends at 40, and leaves 6 free at the
        // right. The title takes rows 3 to 25 and the subtitle rows 23 to 41, so the card must be
        // at least 41 high.
        text(p, QRectF(card.left() + 50, card.top() + 3, card.width() - 56, 22),
             Qt::AlignLeft | Qt::AlignVCenter, QString::fromUtf8(films[i].title), font(15, true),
             ink);
        text(p, QRectF(card.left() + 50, card.top() + 23, card.width() - 56, 18),
             Qt::AlignLeft | Qt::AlignVCenter, QString::fromUtf8(films[i].subtitle),
             font(12, false), muted);
    }
    // The fourth place gets no card, so the hint for the learner stands there, wrapped to the
    // width of that place.
    text(p, QRectF(u::menuFilm4.left(), u::menuFilm4.top() + 10, u::menuFilm4.width(), 60),
         Qt::AlignLeft | Qt::AlignTop | Qt::TextWordWrap,
         QStringLiteral("Obejrzyj film, a potem spróbuj powtórzyć, co mówią bohaterowie."),
         font(13, false), muted);

    // The band along the bottom with the maker's address; the back button stands at its right.
    p.fillRect(QRect(0, 524, 800, 76), band);
    p.fillRect(QRect(0, 524, 800, 1), rule);
    QFont link = font(14, true);
    link.setUnderline(true);
    QString address = AdresyWww{}.Producent;
    address.remove(QStringLiteral("https://"));
    text(p, QRectF(u::menuFilmyKorvansite).adjusted(2, 0, 0, 0), Qt::AlignLeft | Qt::AlignVCenter,
         address, link, linkBlue);
    return image;
}

// One picture of a film: a little scene whose sun travels across the sky, the title at the top
// and the spoken sentence at the bottom.
QImage filmPicture(const Film &film, int frame, int frames)
{
    // A QImage made this way has undefined pixels. The sky covers rows 0 to 169 and the ground
    // rows 150 to 239, so together they must keep filling the whole picture.
    QImage image(320, 240, QImage::Format_RGB32);
    QPainter p(&image);
    prepare(p);
    // Runs from 0 on the first picture to 1 on the last; a film of a single picture would divide
    // by zero, so it stays at 0.
    const double t = frames > 1 ? double(frame) / (frames - 1) : 0;
    QLinearGradient sky(0, 0, 0, 170);
    sky.setColorAt(0, film.sky.lighter(130));
    sky.setColorAt(1, film.sky);
    p.fillRect(QRect(0, 0, 320, 170), sky);
    p.setPen(Qt::NoPen);
    p.setBrush(QColor(255, 226, 120));
    // The sun follows half a sine wave: it starts at (30, 70), stands highest at (160, 40) when t
    // is 0.5 and ends at (290, 70).
    p.drawEllipse(QPointF(30 + 260 * t, 70 - 30 * std::sin(std::numbers::pi * t)), 16, 16);
    p.fillRect(QRect(0, 150, 320, 90), film.ground);
    // Two figures talking.
    for (int i = 0; i < 2; ++i) {
        const double x = 120 + 80 * i;
        // Depends on the picture number and not on t, so the speed is the same in long and short
        // films: one swing takes about 16 pictures. The offset of 2 radians keeps the two figures
        // out of step.
        const double bob = 2 * std::sin(frame * 0.4 + i * 2);
        p.setBrush(i ? QColor(200, 80, 70) : QColor(60, 90, 170));
        p.drawRoundedRect(QRectF(x - 12, 118 + bob, 24, 44), 8, 8);
        p.setBrush(QColor(240, 200, 170));
        p.drawEllipse(QPointF(x, 106 + bob), 11, 11);
    }
    // Both bands are half transparent and come after the scene, so the texts stay readable over
    // whatever has moved behind them.
    p.fillRect(QRect(0, 0, 320, 26), QColor(0, 0, 0, 140));
    text(p, QRectF(8, 0, 304, 26), Qt::AlignLeft | Qt::AlignVCenter, QString::fromUtf8(film.title),
         font(13, true), Qt::white);
    p.fillRect(QRect(0, 182, 320, 58), QColor(0, 0, 0, 160));
    text(p, QRectF(8, 184, 304, 54), Qt::AlignCenter | Qt::TextWordWrap,
         QString::fromUtf8(film.sentence), font(11, false), gold.lighter(115));
    return image;
}

// Length in seconds of a 16-bit mono PCM recording espeak-ng wrote.
double speechSeconds(const QString &path)
{
    // An unreadable or too short file counts as 0 seconds, which still gives a short film of 15
    // pictures rather than none.
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        return 0;
    const QByteArray header = file.read(44);
    if (header.size() < 44)
        return 0;
    auto le32 = [&](int at) {
        // The cast to quint8 matters because char may be signed: a byte of 0xAC would otherwise
        // become negative and fill the higher bits. The bytes 44 AC 00 00 give 44100.
        return quint32(quint8(header[at])) | quint32(quint8(header[at + 1])) << 8 |
               quint32(quint8(header[at + 2])) << 16 | quint32(quint8(header[at + 3])) << 24;
    };
    // The byte rate stands at offset 28 of a WAV header.
    const quint32 bytesPerSecond = le32(28);
    // Takes all that follows the 44 header bytes as sound: a file of 132344 bytes at 44100 bytes
    // per second lasts 3 seconds. Extra chunks in the file would make the result too long.
    return bytesPerSecond ? double(file.size() - 44) / bytesPerSecond : 0;
}

// An MPEG-1 film of the scene with the spoken sentence as its sound.
void writeFilm(DemoFolder &out, int number, const Film &film)
{
    const QString name = QStringLiteral("video/%1.mpg").arg(number);
    // Holds the numbered pictures and deletes itself with them on every way out of the function,
    // so ffmpeg has to finish before the return.
    QTemporaryDir work;
    if (!work.isValid()) {
        out.fail(QStringLiteral("no temporary folder for ") + out.path(name));
        return;
    }
    const QString speechName = QStringLiteral("video/%1_speech.wav").arg(number);
    // The speech must be on disk before any picture is drawn, as its length is measured next.
    if (!out.speak(speechName, QString::fromUtf8(film.sentence)))
        return;
    const QString speech = out.path(speechName);
    constexpr int rate = 25;
    // The pictures run 0.6 seconds longer than the speech, so the sentence is not cut off at the
    // end. Rounding goes up: 6.01 seconds give 6.61 * 25 = 165.25, so 166 pictures.
    const int frames = int(std::ceil((speechSeconds(speech) + 0.6) * rate));
    // Names are padded to four digits and count from 0 without gaps, as the pattern f%04d.png
    // given to ffmpeg expects.
    for (int i = 0; i < frames; ++i)
        filmPicture(film, i, frames)
            .save(work.filePath(QStringLiteral("f%1.png").arg(i, 4, 10, QChar(u'0'))));

    QProcess ffmpeg;
    // Merges the error output into the standard output, so that the readAll() below picks up the
    // messages of ffmpeg.
    ffmpeg.setProcessChannelMode(QProcess::MergedChannels);
    // -y replaces a film left by an earlier run instead of asking. The frame rate stands before
    // the first -i because it describes the pictures being read, and must equal the rate used to
    // count them.
    ffmpeg.start(QStringLiteral("ffmpeg"), {QStringLiteral("-y"),
                                            QStringLiteral("-loglevel"),
                                            QStringLiteral("error"),
                                            QStringLiteral("-framerate"),
                                            QString::number(rate),
                                            QStringLiteral("-i"),
                                            work.filePath(QStringLiteral("f%04d.png")),
                                            QStringLiteral("-i"),
                                            speech,
                                            QStringLiteral("-c:v"),
                                            QStringLiteral("mpeg1video"),
                                            QStringLiteral("-q:v"),
                                            QStringLiteral("4"),
                                            QStringLiteral("-pix_fmt"),
                                            QStringLiteral("yuv420p"),
                                            QStringLiteral("-c:a"),
                                            QStringLiteral("mp2"),
                                            QStringLiteral("-ar"),
                                            QStringLiteral("44100"),
                                            QStringLiteral("-b:a"),
                                            QStringLiteral("128k"),
                                            QStringLiteral("-f"),
                                            QStringLiteral("mpeg"),
                                            out.path(name)});
    // The checks run in this order because the exit code means something only after a normal exit.
    // A program that never started or ran past two minutes fails at the first check, and an empty
    // file counts as a failure too.
    const bool made = ffmpeg.waitForFinished(120000) &&
                      ffmpeg.exitStatus() == QProcess::NormalExit && ffmpeg.exitCode() == 0 &&
                      QFileInfo(out.path(name)).size() > 0;
    // The speech file is only an input for ffmpeg, so it goes once the wait is over, whether or
    // not the film was made.
    QFile::remove(speech);
    if (!made)
        out.fail(QStringLiteral("ffmpeg could not make the film ") + out.path(name) +
                 QStringLiteral(": ") +
                 (ffmpeg.error() == QProcess::FailedToStart
                      ? QStringLiteral("ffmpeg is not installed (apt-get install ffmpeg)")
                      : QString::fromLocal8Bit(ffmpeg.readAll())));
}

}  // namespace

void writeLernikaMediaWindow(DemoFolder &out)
{
    // Every picture goes to the one Gfx folder, whatever the case of the names the screens use.
    const auto gfx = [](const char16_t *name) -> QString {
        // Replaces the first three characters of the name with Gfx, so gfx\tla\x.bmp becomes
        // Gfx/tla/x.bmp. This works only for names that start with that folder in some mix of
        // cases.
        QString path = QString::fromUtf16(name).replace(u'\\', u'/');
        return QStringLiteral("Gfx") + path.mid(3);
    };
    out.writeDrawn(gfx(pliki_mediow::ramkaFilmu), [&] { return filmFrame(); });
    out.writeDrawn(gfx(pliki_mediow::ramkaNagrania), [&] { return recordingFrame(); });
    // Each balloon name goes with the height at the same index, so the two arrays must keep the
    // same order. The lambda holds i by reference and must be called before the loop moves on.
    for (int i = 0; i < 3; ++i)
        out.writeDrawn(gfx(pliki_mediow::dymki[i]), [&] { return balloon(u::dymekWysokosci[i]); });
    out.writeDrawn(gfx(pliki_mediow::tloTlumaczenia), [&] { return translationWindow(); });
    out.writeDrawn(QStringLiteral("Gfx/tla/orl_films.bmp"), [&] { return filmMenu(false); });
    out.writeDrawn(QStringLiteral("Gfx/tla/umb_films.bmp"), [&] { return filmMenu(true); });
    for (int i = 0; i < pliki_mediow::ileFilmow; ++i)
        writeFilm(out, i + 1, films[i]);
}

}  // namespace demo
