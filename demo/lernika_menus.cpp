#include "demo/lernika_menus.h"

#include "demo/demofolder.h"
#include "demo/style.h"

#include "course/core/konfiguracja.h"
#include "course/widgets/uklad_menu.h"

#include <QFontMetricsF>
#include <QLinearGradient>
#include <QPainter>
#include <QPainterPath>

#include <functional>

namespace demo {

namespace {

namespace m = uklad_menu;

// The palette of the login windows and the icons: slate bars with a gold rule, pale pages, dark
// slate text. Each level has an accent of its own.
const QColor green(56, 138, 88);
const QColor red(176, 74, 66);

// Small pictures leave out the colour of their bottom-left pixel; nothing drawn may use it.

const QSize screen(800, 600);
constexpr int bannerHeight = 96;  // the banner of the paper menu and the browser
constexpr int footerTop = 524;

struct Level {
    const char *code;  // "ORL", "UMB"
    const char *word;  // in the picture names
    const char *name;
    const char *line;  // under the name on the start screen
    QColor accent;
};

const Level orl{"ORL", "orl", "poziom podstawowy", "Pięć części egzaminu i testy próbne",
                QColor(30, 128, 138)};
const Level umb{"UMB", "umb", "poziom rozszerzony", "Trudniejsze teksty, zadania i testy",
                QColor(128, 74, 142)};

struct Paper {
    const char *word;  // in the picture names
    const char *title;
    const char *subtitle;
    const char *letter;  // on the paper's tile in the menu
    const char *about;   // on the browser's "about this paper" tile
    QRect menuArea;
};

const Paper papers[] = {
    {"reading", "Czytanie", "Rozumienie tekstów pisanych", "C",
     "Jakie teksty i zadania czekają na ciebie i jak czytać, by szybko znaleźć odpowiedź.",
     m::menuReading},
    {"writing", "Pisanie", "Wypowiedź pisemna", "P",
     "Jakie formy pisemne trzeba znać i na co zwraca uwagę egzaminator.", m::menuWriting},
    {"speaking", "Mówienie", "Wypowiedź ustna", "M",
     "Jak przebiega rozmowa na egzaminie i jak się do niej przygotować.", m::menuSpeaking},
    {"use", "Środki językowe", "Gramatyka i słownictwo", "Ś",
     "Jakie zadania sprawdzają gramatykę i słownictwo i jak je rozwiązywać.", m::menuUoe},
    {"listening", "Słuchanie", "Rozumienie ze słuchu", "S",
     "Jak wyglądają zadania ze słuchu i jak słuchać nagrań, by niczego nie przeoczyć.",
     m::menuListening},
};

// The pale band along the bottom that holds the address and the back button.
void footer(QPainter &p)
{
    p.fillRect(QRect(0, footerTop, screen.width(), screen.height() - footerTop), band);
    p.fillRect(QRect(0, footerTop, screen.width(), 1), rule);
}

// A small globe followed by the underlined address, in `where` (the clickable area).
void address(QPainter &p, const QRect &where, const QString &url, Qt::Alignment alignment)
{
    const QFont f = font(14, true);
    const QString label = shown(url);
    const double globe = 14;
    const double gap = 7;
    const double width = globe + gap + QFontMetricsF(f).horizontalAdvance(label);
    const double left =
        alignment & Qt::AlignHCenter ? where.center().x() + 0.5 - width / 2 : where.left() + 2.0;
    const double cy = where.top() + where.height() / 2.0;

    p.setBrush(Qt::NoBrush);
    p.setPen(QPen(linkBlue, 1.4));
    const QRectF ball(left, cy - globe / 2, globe, globe);
    p.drawEllipse(ball);
    p.drawEllipse(ball.adjusted(globe * 0.28, 0, -globe * 0.28, 0));
    p.drawLine(QPointF(ball.left(), cy), QPointF(ball.right(), cy));

    const QRectF words(left + globe + gap, where.top(), width - globe - gap + 2, where.height());
    QFont underlined = f;
    underlined.setUnderline(true);
    p.setFont(underlined);
    p.setPen(linkBlue);
    p.drawText(words, Qt::AlignLeft | Qt::AlignVCenter, label);
}

// The level's code and name on an accent plate, at the right of a banner.
void levelBadge(QPainter &p, const Level &level)
{
    levelPlate(p, QRectF(578, 20, 186, 56), level.accent, QLatin1String(level.code),
               QString::fromUtf8(level.name));
}

// A round-ended button face with a word, for the parts of a picture that act as buttons.
void pill(QPainter &p, const QRectF &where, const QBrush &fill, const QColor &textColour,
          const QString &label, int pixels)
{
    QPainterPath path;
    path.addRoundedRect(where, where.height() / 2, where.height() / 2);
    p.fillPath(path, fill);
    text(p, where.toRect(), Qt::AlignCenter, label, fitted(label, pixels, true, where.width() - 16),
         textColour);
}

// The big level card of the start screen.
void levelCard(QPainter &p, const QRect &where, const Level &level)
{
    const QRectF box = QRectF(where).adjusted(0.5, 0.5, -0.5, -0.5);
    const QPainterPath path = card(p, box, 14, Qt::white, rule);
    const QRectF top(box.left(), box.top(), box.width(), 124);
    p.save();
    p.setClipPath(path);
    p.fillRect(top, accentFill(level.accent, top.top(), top.bottom()));
    p.fillRect(QRectF(top.left(), top.bottom(), top.width(), 3), gold);
    p.restore();
    p.strokePath(path, QPen(rule, 1));

    raisedText(p, top.toRect().adjusted(0, 4, 0, 0), Qt::AlignCenter, QLatin1String(level.code),
               font(64, true));
    text(p, QRect(where.left(), where.top() + 138, where.width(), 26), Qt::AlignCenter,
         QString::fromUtf8(level.name), font(19, true), ink);
    const QString line = QString::fromUtf8(level.line);
    text(p, QRect(where.left() + 10, where.top() + 164, where.width() - 20, 20), Qt::AlignCenter,
         line, fitted(line, 13, false, where.width() - 24), muted);
    pill(p, QRectF(where.center().x() + 0.5 - 66, where.bottom() - 40, 132, 28),
         accentFill(level.accent, where.bottom() - 40, where.bottom() - 12), Qt::white,
         QStringLiteral("Wybierz  ›"), 14);
}

QImage startScreen()
{
    const AdresyWww addresses;
    QImage image = page(screen);
    QPainter p(&image);
    prepare(p);

    // The close button sits on the right of the bar.
    banner(p, screen.width(), 116);
    raisedText(p, QRect(0, 22, screen.width(), 50), Qt::AlignCenter,
               QStringLiteral("ORL & UMB Course"), font(38, true));
    text(p, QRect(0, 76, screen.width(), 24), Qt::AlignCenter,
         QStringLiteral("Kurs języka angielskiego przed egzaminem ORL i UMB"), font(16, false),
         onSlate);

    text(p, QRect(0, 146, screen.width(), 32), Qt::AlignCenter,
         QStringLiteral("Wybierz poziom egzaminu"), font(21, true), ink);
    levelCard(p, m::startOrl, orl);
    levelCard(p, m::startUmb, umb);
    pill(p, QRectF(m::startPostepy), QColor(38, 50, 66), Qt::white, QStringLiteral("Moje postępy"),
         14);
    text(p, QRect(0, 446, screen.width(), 22), Qt::AlignCenter,
         QStringLiteral("Poziom możesz zmienić w każdej chwili, wracając do tego ekranu."),
         font(13, false), muted);

    footer(p);
    const QFont caption = font(11, false);
    text(p, m::startWww.translated(0, -17).adjusted(0, 0, 0, -10), Qt::AlignCenter,
         QStringLiteral("Strona kursu"), caption, muted);
    text(p, m::startWww2.translated(0, -17).adjusted(0, 0, 0, -10), Qt::AlignCenter,
         QStringLiteral("Inne kursy wydawnictwa"), caption, muted);
    address(p, m::startWww, addresses.Producent, Qt::AlignHCenter);
    address(p, m::startWww2, addresses.ProducentDrugi, Qt::AlignHCenter);
    return image;
}

// The banner's title and the line under it, left of the level badge.
void bannerTitle(QPainter &p, const QString &title)
{
    raisedText(p, QRect(40, 12, 520, 44), Qt::AlignLeft | Qt::AlignVCenter, title,
               fitted(title, 30, true, 520));
}

QImage paperMenu(const Level &level)
{
    const AdresyWww addresses;
    QImage image = page(screen);
    QPainter p(&image);
    prepare(p);

    // The whole banner opens the page about the course.
    banner(p, screen.width(), bannerHeight);
    bannerTitle(p, QStringLiteral("ORL & UMB Course"));
    const QRectF info(41, 61, 17, 17);
    p.setPen(QPen(gold, 1.5));
    p.setBrush(Qt::NoBrush);
    p.drawEllipse(info);
    text(p, info.toRect().adjusted(0, 0, 1, 1), Qt::AlignCenter, QStringLiteral("i"),
         font(12, true), gold);
    text(p, QRect(66, 58, 120, 24), Qt::AlignLeft | Qt::AlignVCenter, QStringLiteral("O kursie"),
         font(15, true), gold);
    text(p, QRect(140, 58, 380, 24), Qt::AlignLeft | Qt::AlignVCenter,
         QStringLiteral("– jak korzystać z programu"), font(13, false), onSlate);
    levelBadge(p, level);

    text(p, QRect(m::menuReading.left(), 108, 300, 24), Qt::AlignLeft | Qt::AlignVCenter,
         QStringLiteral("Części egzaminu"), font(15, true), level.accent);
    text(p, QRect(m::menuExam.left(), 108, 300, 24), Qt::AlignLeft | Qt::AlignVCenter,
         QStringLiteral("Więcej"), font(15, true), slate);
    for (const Paper &paper : papers)
        tile(p, paper.menuArea, level.accent, QString::fromUtf8(paper.letter),
             QString::fromUtf8(paper.title), QString::fromUtf8(paper.subtitle));
    tile(p, m::menuExam, slate, QStringLiteral("✓"), QStringLiteral("Testy próbne"),
         QStringLiteral("Egzamin na czas"));
    tile(p, m::menuVideo, slate, QStringLiteral("▶"), QStringLiteral("Filmy"),
         QStringLiteral("Scenki z angielskim"));
    tile(p, m::menuAboutOrl, slate, QStringLiteral("?"), QStringLiteral("O egzaminie"),
         QStringLiteral("Części, czas i zasady"));

    // The music switch (a picture of its own) sits left of its caption.
    p.fillRect(QRect(m::menuReading.left(), 444, m::menuReading.width(), 1), rule);
    text(p, m::menuSoundCaption, Qt::AlignLeft | Qt::AlignVCenter, QStringLiteral("Muzyka"),
         font(16, true), ink);

    footer(p);
    address(p, m::menuKorvansite, addresses.Producent, Qt::AlignLeft);
    return image;
}

QImage browser(const Level &level, const Paper &paper)
{
    const AdresyWww addresses;
    QImage image = page(screen);
    QPainter p(&image);
    prepare(p);

    banner(p, screen.width(), bannerHeight);
    bannerTitle(p, QString::fromUtf8(paper.title));
    text(p, QRect(41, 56, 520, 24), Qt::AlignLeft | Qt::AlignVCenter,
         QString::fromUtf8(paper.subtitle), font(16, false), onSlate);
    levelBadge(p, level);

    // The list is painted straight onto this panel, so the panel stays plain white; the scroll
    // arrows sit inside it at its right.
    const QRect list = m::listaCwiczen;
    text(p, QRect(list.left() - 12, 110, 200, 24), Qt::AlignLeft | Qt::AlignVCenter,
         QStringLiteral("Ćwiczenia"), font(15, true), level.accent);
    text(p, QRect(list.left() + 120, 110, m::listaGora.x() + 15 - list.left() - 120, 24),
         Qt::AlignRight | Qt::AlignVCenter, QStringLiteral("Kliknij tytuł, aby zacząć"),
         font(12, false), muted);
    const QRectF panel(list.left() - 11.5, list.top() - 9.5, m::listaGora.x() + 27.0 - list.left(),
                       list.height() + 16);
    card(p, panel, 8, Qt::white, rule);
    const QRectF stat =
        QRectF(m::listaStat).adjusted(-11.5, -3.5, panel.right() - m::listaStat.right() - 1, 3.5);
    QPainterPath statPath;
    statPath.addRoundedRect(stat, 6, 6);
    p.fillPath(statPath, QColor(232, 237, 244));
    p.strokePath(statPath, QPen(rule, 1));

    // About this paper.
    const QRect about = m::listaOPaperze;
    card(p, QRectF(about).adjusted(0.5, 0.5, -0.5, -0.5), 14,
         accentFill(level.accent, about.top(), about.bottom()), mix(level.accent, Qt::black, 0.2));
    const QRectF ring(about.center().x() + 0.5 - 28, about.top() + 24, 56, 56);
    p.setPen(Qt::NoPen);
    p.setBrush(QColor(255, 255, 255, 235));
    p.drawEllipse(ring);
    text(p, ring.toRect(), Qt::AlignCenter, QStringLiteral("i"), font(34, true), level.accent);
    const QString heading = QStringLiteral("O tej części egzaminu");
    raisedText(p, QRect(about.left() + 12, about.top() + 96, about.width() - 24, 26),
               Qt::AlignCenter, heading, fitted(heading, 18, true, about.width() - 28));
    text(p, QRect(about.left() + 22, about.top() + 130, about.width() - 44, 100),
         Qt::AlignHCenter | Qt::AlignTop | Qt::TextWordWrap, QString::fromUtf8(paper.about),
         font(14, false), QColor(244, 246, 250));
    pill(p, QRectF(about.center().x() + 0.5 - 75, about.bottom() - 52, 150, 32), Qt::white,
         level.accent, QStringLiteral("Czytaj więcej  ›"), 14);

    footer(p);
    address(p, m::listaKorvansite, addresses.Producent, Qt::AlignLeft);
    return image;
}

QImage umbInfoBox()
{
    QImage image = page(m::umbInfo);
    QPainter p(&image);
    prepare(p);
    const int width = m::umbInfo.width();

    // The close button sits on the right of the bar.
    banner(p, width, 30);
    raisedText(p, QRect(14, 0, 400, 30), Qt::AlignLeft | Qt::AlignVCenter,
               QStringLiteral("Poziom rozszerzony – UMB"), font(15, true));
    text(p, QRect(10, 38, width - 20, 18), Qt::AlignCenter,
         QStringLiteral("UMB to trudniejsze teksty, bogatsze słownictwo i gramatyka."),
         font(12, false), ink);
    text(p, QRect(10, 56, width - 20, 18), Qt::AlignCenter,
         QStringLiteral("Jeśli dopiero zaczynasz, wybierz poziom podstawowy ORL."), font(12, false),
         ink);

    // Each half of the box chooses a level.
    p.fillRect(QRect(m::umbInfoUmb.left(), 84, 1, 36), rule);
    const auto button = [&](const QRect &half, const Level &level, const QString &label) {
        const QRectF face(half.center().x() + 0.5 - 95, 84, 190, 36);
        QPainterPath path;
        path.addRoundedRect(face, face.height() / 2, face.height() / 2);
        p.fillPath(path.translated(0, 2), QColor(40, 54, 80, 34));
        pill(p, face, accentFill(level.accent, face.top(), face.bottom()), Qt::white, label, 15);
    };
    button(m::umbInfoOrl, orl, QStringLiteral("Zostań przy ORL"));
    button(m::umbInfoUmb, umb, QStringLiteral("Przejdź do UMB  ›"));

    p.setRenderHint(QPainter::Antialiasing, false);
    p.setPen(slate);
    p.setBrush(Qt::NoBrush);
    outline(p, image);
    return image;
}

// A small picture drawn with smooth edges against the colour it will lie on; what is not drawn
// becomes the transparent colour.
QImage smallPicture(QSize size, const QColor &under, const std::function<void(QPainter &)> &draw)
{
    QImage drawn = demo::canvas(size, QImage::Format_ARGB32_Premultiplied);
    drawn.fill(Qt::transparent);
    {
        QPainter p(&drawn);
        prepare(p);
        draw(p);
    }
    const QImage straight = drawn.convertToFormat(QImage::Format_ARGB32);
    QImage out(drawn.size(), QImage::Format_RGB32);
    out.setDevicePixelRatio(drawn.devicePixelRatio());
    for (int y = 0; y < drawn.height(); ++y) {
        const auto *from = reinterpret_cast<const QRgb *>(straight.constScanLine(y));
        auto *to = reinterpret_cast<QRgb *>(out.scanLine(y));
        for (int x = 0; x < drawn.width(); ++x) {
            const int a = qAlpha(from[x]);
            if (a == 0) {
                to[x] = transparentColour;
                continue;
            }
            const auto blend = [a](int over, int below) {
                return (over * a + below * (255 - a)) / 255;
            };
            QRgb pixel =
                qRgb(blend(qRed(from[x]), under.red()), blend(qGreen(from[x]), under.green()),
                     blend(qBlue(from[x]), under.blue()));
            if (pixel == transparentColour)
                pixel = qRgb(254, 0, 255);
            to[x] = pixel;
        }
    }
    return out;
}

// The marks before the titles of the list: an open ring, and a green disc with a tick.
QImage exerciseMark(bool done)
{
    return smallPicture(m::znacznikCwiczenia, Qt::white, [done](QPainter &p) {
        if (!done) {
            p.setPen(QPen(QColor(128, 140, 160), 1.5));
            p.setBrush(QColor(236, 241, 247));
            p.drawEllipse(QRectF(1, 4.5, 7, 7));
            return;
        }
        p.setPen(Qt::NoPen);
        p.setBrush(green);
        p.drawEllipse(QRectF(0.25, 3.75, 8.5, 8.5));
        p.setPen(QPen(Qt::white, 1.3, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
        p.setBrush(Qt::NoBrush);
        p.drawPolyline(QPolygonF({{2.3, 8.1}, {3.9, 9.6}, {6.7, 6.1}}));
    });
}

enum class Switch { On, Off, Hover };

// The music switch: a note on a green key when on, greyed and struck through when off; the hover
// picture is the lit key with the gold rim of the lit icons.
QImage musicSwitch(Switch state, const QColor &under)
{
    return smallPicture(QSize(32, 32), under, [state](QPainter &p) {
        const QRectF outer(0, 0, 32, 32);
        const QRectF face =
            state == Switch::Hover ? QRectF(2.5, 2.5, 27, 27) : QRectF(1.5, 1.5, 29, 29);
        if (state == Switch::Hover) {
            QPainterPath rim;
            rim.addRoundedRect(outer, 9, 9);
            p.fillPath(rim, gold);
        }
        QPainterPath path;
        path.addRoundedRect(face, 7, 7);
        QLinearGradient fill(0, face.top(), 0, face.bottom());
        QColor noteColour = Qt::white;
        QColor edge;
        switch (state) {
        case Switch::On:
            fill.setColorAt(0, mix(green, Qt::white, 0.22));
            fill.setColorAt(1, mix(green, Qt::black, 0.12));
            edge = mix(green, Qt::black, 0.38);
            break;
        case Switch::Hover:
            fill.setColorAt(0, mix(green, Qt::white, 0.5));
            fill.setColorAt(1, mix(green, Qt::white, 0.12));
            edge = mix(green, Qt::black, 0.2);
            break;
        case Switch::Off:
            fill.setColorAt(0, QColor(240, 243, 247));
            fill.setColorAt(1, band);
            edge = QColor(150, 160, 176);
            noteColour = QColor(128, 138, 156);
            break;
        }
        p.fillPath(path, fill);
        p.strokePath(path, QPen(edge, 1));

        // Two quavers joined by a beam.
        p.setPen(Qt::NoPen);
        p.setBrush(noteColour);
        for (const QPointF head : {QPointF(11, 21.5), QPointF(20.5, 19.5)}) {
            p.save();
            p.translate(head);
            p.rotate(-22);
            p.drawEllipse(QRectF(-3.4, -2.5, 6.8, 5));
            p.restore();
        }
        p.setPen(QPen(noteColour, 1.7, Qt::SolidLine, Qt::FlatCap));
        p.drawLine(QPointF(13.6, 20.5), QPointF(13.6, 9));
        p.drawLine(QPointF(23.1, 18.5), QPointF(23.1, 7));
        p.setPen(Qt::NoPen);
        p.drawPolygon(QPolygonF({{12.75, 8.2}, {23.95, 6.2}, {23.95, 9.4}, {12.75, 11.4}}));

        if (state == Switch::Off) {
            p.setPen(QPen(red, 2.4, Qt::SolidLine, Qt::RoundCap));
            p.drawLine(QPointF(7, 25), QPointF(25, 7));
        }
    });
}

// 24-bit bitmaps, as the installed pictures are.
void save(DemoFolder &out, const QString &name, const std::function<QImage()> &draw,
          bool seeThrough = false)
{
    const auto flat = [&] { return draw().convertToFormat(QImage::Format_RGB888); };
    if (seeThrough)
        out.writeSeeThrough(name, flat);
    else
        out.writeDrawn(name, flat);
}

}  // namespace

void writeLernikaMenus(DemoFolder &out)
{
    // The program finds its files whatever the case of their names; the folders are the ones the
    // other pictures already use.
    save(out, QStringLiteral("Gfx/tla/main_glowny.bmp"), [] { return startScreen(); });
    for (const Level *level : {&orl, &umb}) {
        save(out, QStringLiteral("Gfx/tla/main_%1.bmp").arg(QLatin1String(level->word)),
             [&] { return paperMenu(*level); });
        for (const Paper &paper : papers)
            save(out,
                 QStringLiteral("Gfx/tla/main_%1_%2.bmp")
                     .arg(QLatin1String(paper.word), QLatin1String(level->word)),
                 [&] { return browser(*level, paper); });
    }
    save(out, QStringLiteral("Gfx/tla/umb_info.bmp"), [] { return umbInfoBox(); });

    save(
        out, QStringLiteral("Gfx/menu/cwicz.bmp"), [] { return exerciseMark(false); }, true);
    save(
        out, QStringLiteral("Gfx/menu/cwicz_done.bmp"), [] { return exerciseMark(true); }, true);
    // The switch lies on the same plain page on both menus (read at the screens' size).
    const QColor under = paperMenu(orl).pixelColor(m::menuSound + QPoint(16, 16));
    for (const auto &[name, state] : {std::pair{"Gfx/menu/dzwiek_wl.bmp", Switch::On},
                                      std::pair{"Gfx/menu/dzwiek_wyl.bmp", Switch::Off},
                                      std::pair{"Gfx/menu/dzwiek_om.bmp", Switch::Hover}})
        save(
            out, QLatin1String(name), [&] { return musicSwitch(state, under); }, true);
}

}  // namespace demo
