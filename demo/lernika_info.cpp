#include "demo/lernika_info.h"
#include "demo/lernika_scenes.h"

#include "demo/content.h"
#include "demo/demofolder.h"
#include "demo/lernika_content.h"
#include "demo/style.h"

#include "course/core/konfiguracja.h"
#include "course/core/tresc.h"
#include "course/exercises/choice/bady/bady.h"
#include "course/exercises/choice/dd/kolumny.h"
#include "course/exercises/choice/def/definicje.h"
#include "course/exercises/choice/dialogi_dd/dialogi_dd.h"
#include "course/exercises/choice/dialogi_odp/odpowiedzi.h"
#include "course/exercises/choice/rozumienie/rozumienie.h"
#include "course/exercises/choice/tekst_opis/tekst_opis.h"
#include "course/exercises/choice/ustawianie/ustawianie.h"
#include "course/exercises/choice/zdania_pyt/zdania_pyt.h"
#include "course/exercises/typing/dialogi/dialog.h"
#include "course/exercises/typing/wpis/tekst_wpisu.h"
#include "course/exercises/typing/wpisywanie1/tekst_dyktanda.h"
#include "course/exercises/typing/zdania/zdania.h"
#include "course/exercises/typing/zdania_nagrywanie/zdania.h"
#include "course/exercises/vocabulary/krzyzowka/krzyzowka.h"
#include "course/exercises/vocabulary/memory/memory.h"
#include "course/exercises/vocabulary/wisielec/wisielec.h"

#include "common/platform/fonts.h"
#include "course/exercises/frame/uklad_ramki.h"
#include "course/menus/uklad_informacji.h"

#include <QBuffer>
#include <QDir>
#include <QFileInfo>
#include <QFontMetricsF>
#include <QHash>
#include <QLinearGradient>
#include <QPainter>
#include <QPainterPath>
#include <QRegularExpression>

#include <algorithm>
#include <functional>
#include <tuple>

namespace demo {

namespace {

namespace u = uklad_informacji;

// The look of the menu pictures: slate banner with a gold rule, pale page, level accents.

const QSize screen(800, 600);
constexpr int bannerHeight = 90;

struct Level {
    const char *code;
    const char *word;
    const char *name;
    QColor accent;
};
const Level levels[] = {{"ORL", "orl", "poziom podstawowy", QColor(30, 128, 138)},
                        {"UMB", "umb", "poziom rozszerzony", QColor(128, 74, 142)}};

// The underlined address after a small globe, at the left of its clickable area.
void address(QPainter &p, const QRect &where, const QString &url)
{
    const QFont f = font(14, true);
    const double globe = 14;
    const double left = where.left() + 2.0;
    const double cy = where.top() + where.height() / 2.0;
    p.setBrush(Qt::NoBrush);
    p.setPen(QPen(linkBlue, 1.4));
    const QRectF ball(left, cy - globe / 2, globe, globe);
    p.drawEllipse(ball);
    p.drawEllipse(ball.adjusted(globe * 0.28, 0, -globe * 0.28, 0));
    p.drawLine(QPointF(ball.left(), cy), QPointF(ball.right(), cy));
    QFont underlined = f;
    underlined.setUnderline(true);
    text(p, where.adjusted(int(globe) + 9, 0, 0, 0), Qt::AlignLeft | Qt::AlignVCenter, shown(url),
         underlined, linkBlue);
}

void footer(QPainter &p, int top)
{
    p.fillRect(QRect(0, top, screen.width(), screen.height() - top), band);
    p.fillRect(QRect(0, top, screen.width(), 1), rule);
}

void levelBadge(QPainter &p, const Level &level)
{
    levelPlate(p, QRectF(578, 17, 186, 56), level.accent, QLatin1String(level.code),
               QString::fromUtf8(level.name));
}

void bannerTitles(QPainter &p, const QString &title, const QString &subtitle)
{
    raisedText(p, QRect(40, 10, 520, 44), Qt::AlignLeft | Qt::AlignVCenter, title,
               fitted(title, 30, true, 520));
    text(p, QRect(41, 52, 520, 24), Qt::AlignLeft | Qt::AlignVCenter, subtitle, font(15, false),
         onSlate);
}

struct Topic {
    const char *word;  // in the picture names
    const char *title;
    const char *subtitle;
    const char *letter;
};
const Topic exam{"exam", "O egzaminie", "Egzamin – informacje ogólne", "?"};
const Topic topics[] = {
    {"reading", "Czytanie", "Rozumienie tekstów pisanych", "C"},
    {"writing", "Pisanie", "Wypowiedź pisemna", "P"},
    {"use", "Środki językowe", "Gramatyka i słownictwo", "Ś"},
    {"listening", "Słuchanie", "Rozumienie ze słuchu", "S"},
    {"speaking", "Mówienie", "Wypowiedź ustna", "M"},
};

// The about screen's background: the banner, the white page under the viewer and the bottom
// band with the buttons and the address.
QImage aboutScreen(const QString &title, const QString &subtitle, const Level *level)
{
    QImage image = page(screen);
    QPainter p(&image);
    prepare(p);
    banner(p, screen.width(), bannerHeight);
    bannerTitles(p, title, subtitle);
    if (level)
        levelBadge(p, *level);
    card(p, QRectF(u::aboutStrona).adjusted(-6.5, -4.5, 6.5, 4.5), 6, Qt::white, rule);
    footer(p, u::aboutStrona.bottom() + 8);
    address(p, u::aboutKorvansite, AdresyWww().Producent);
    return image;
}

QImage examMenu(const Level &level)
{
    QImage image = page(screen);
    QPainter p(&image);
    prepare(p);
    banner(p, screen.width(), bannerHeight);
    bannerTitles(p, QStringLiteral("O egzaminie"),
                 QStringLiteral("Wszystko o egzaminie i jego częściach"));
    levelBadge(p, level);
    tile(p, u::egzaminEgzamin, slate, QLatin1String(exam.letter),
         QStringLiteral("Egzamin ") + QLatin1String(level.code) + QStringLiteral(": jak wygląda"),
         QStringLiteral("Części, czas trwania, zasady oceniania i dobre rady na dzień egzaminu"));
    const QRect areas[] = {u::egzaminReading, u::egzaminWriting, u::egzaminUse, u::egzaminListening,
                           u::egzaminSpeaking};
    for (int i = 0; i < 5; ++i)
        tile(p, areas[i], level.accent, QString::fromUtf8(topics[i].letter),
             QString::fromUtf8(topics[i].title), QString::fromUtf8(topics[i].subtitle));
    footer(p, 524);
    address(p, u::egzaminKorvansite, AdresyWww().Producent);
    return image;
}

struct Test {
    const char *title;
    const char *letter;
    QRect area;
    int section;
};

QImage testMenu(const Level &level, bool umb)
{
    QImage image = page(screen);
    QPainter p(&image);
    prepare(p);
    banner(p, screen.width(), bannerHeight);
    bannerTitles(p, QStringLiteral("Testy próbne"),
                 QStringLiteral("Egzaminy próbne na czas – sprawdź się przed egzaminem"));
    levelBadge(p, level);
    const Test tests[] = {{"Czytanie", "C", u::testReading, 6},
                          {"Pisanie", "P", u::testWriting, 7},
                          {"Mówienie", "M", u::testSpeaking, 8},
                          {"Środki językowe", "Ś", u::testUse, 9},
                          {"Słuchanie", "S", u::testListening, 10}};
    // The countdowns of the tests, as the timer starts them.
    const int minutes[2][5] = {{75, 90, 15, 75, 40}, {75, 120, 15, 40, 45}};
    for (const Test &t : tests)
        tile(p, t.area, level.accent, QString::fromUtf8(t.letter), QString::fromUtf8(t.title),
             QStringLiteral("Czas: %1 minut").arg(minutes[umb][t.section - 6]));

    const QRect info = u::testOpis;
    const int margin = u::testOpisMargines;
    card(p, QRectF(info).adjusted(0.5, 0.5, -0.5, -0.5), 14, Qt::white, rule);
    text(p, QRect(info.left() + margin, info.top() + 16, info.width() - 2 * margin, 26),
         Qt::AlignLeft | Qt::AlignVCenter, QStringLiteral("Jak to działa?"), font(17, true),
         level.accent);
    text(p, QRect(info.left() + margin, info.top() + 48, info.width() - 2 * margin, 190),
         Qt::AlignLeft | Qt::AlignTop | Qt::TextWordWrap,
         QStringLiteral("Wybierz test po lewej. Zegar w prawym górnym rogu odmierza czas "
                        "jak na prawdziwym egzaminie. Przechodź między zadaniami zakładkami "
                        "z numerami. Gdy skończysz albo minie czas, zobaczysz wynik całego "
                        "testu. Wypracowania i odpowiedzi ustne porównaj z przykładem."),
         font(13, false), ink);
    p.fillRect(QRect(info.left() + margin, u::testKomisja.top() - 8, info.width() - 2 * margin, 1),
               rule);
    address(p, u::testKomisja, AdresyWww().KomisjaEgzaminacyjna);
    footer(p, 524);
    address(p, u::testKorvansite, AdresyWww().Producent);
    return image;
}

// A small window's face: a slate caption band over the pale page, framed.
QImage smallWindow(QSize size, int captionHeight, const QString &caption)
{
    QImage image = page(size);
    QPainter p(&image);
    prepare(p);
    banner(p, size.width(), captionHeight);
    text(p, QRect(10, 0, size.width() - 20, captionHeight), Qt::AlignLeft | Qt::AlignVCenter,
         caption, font(captionHeight >= 20 ? 12 : 10, true), Qt::white);
    p.setRenderHint(QPainter::Antialiasing, false);
    p.setPen(slate);
    p.setBrush(Qt::NoBrush);
    outline(p, image);
    return image;
}

// ---- The exercise screens ----------------------------------------------------------------

namespace r = uklad_ramki;

// The banner of an exercise screen ends above the instruction, which the program writes in
// black onto the plain page below it.
constexpr int screenBanner = r::polecenie.top() - 6;
// The question panel where the exercise gives no bounds of its own.
constexpr QRect questionPanel{20, 100, 337, 437};
// The scroll arrows sit 10 pixels right of a panel; they are 17 pixels wide.
constexpr int arrowGap = 10, arrowSide = 17;
constexpr int bottomBar = r::nawigacja.top() - 9;
constexpr int sideTextField = 4;  // Teksty 4 of the catalogue
// The banner's texts and badges end left of the corner where a mock test's timer stands.
constexpr int bannerRight = u::timerNaEkranie.left() - 12;
// The topic's symbol on a disc at the banner's right end, the level's code on a pill before it.
constexpr QRectF levelDisc(bannerRight - 31 + 0.5, 3.5, 31, 31);
constexpr QRectF levelPill(levelDisc.left() - 20 - 58, 9.5, 58, 20);

// The engines' default backgrounds: the multiple-choice screen and those still to come.
struct EngineScreen {
    const char *file;  // below Gfx/tla
    const char *title;
    bool sidePanel = true;  // the screen shows a side text beside its exercise
};
const EngineScreen engineScreens[] = {
    {"mc_tlo.bmp", "Wybór odpowiedzi"},
    {"roz_tf.bmp", "Prawda czy fałsz", false},
    {"dial_tlo.bmp", "Ćwiczenie"},  // shared by the definitions, dialogue and sentence screens
    {"dialodp_tlo.bmp", "Odpowiedzi w dialogu"},
};

// Every multiple-choice exercise has a picture of its own: the catalogue's title in the banner
// beside a symbol of its topic, and, where it has no side text, the symbol or a scene of shapes
// (lernika_scenes.h) and the title in the side panel. obrazki.txt gives some exercises their own
// symbol and scene; the others take their paper's, by the second letter of the id (Reading,
// Writing, Speaking, Use of English, Listening).
struct PaperPicture {
    const char *symbol;
    const char *scene;
};
PaperPicture paperPicture(const QString &id)
{
    switch (id.size() > 1 ? id.at(1).unicode() : 0) {
    case u'W':
        return {"✎", "letter"};
    case u'S':
        return {"☺", "speech"};
    case u'U':
        return {"✓", "blocks"};
    case u'L':
        return {"♫", "headphones"};
    default:
        return {"✉", "books"};
    }
}
QString paperSymbol(const QString &id)
{
    return QString::fromUtf8(paperPicture(id).symbol);
}
QString paperScene(const QString &id)
{
    return QLatin1String(paperPicture(id).scene);
}

// A white panel with room at its right for the scroll arrows.
void panel(QPainter &p, const QRect &area)
{
    const QRectF box(area.left() - 9.5, area.top() - 4.5,
                     area.width() + arrowGap + arrowSide + 17.0, area.height() + 9.0);
    card(p, box, 8, Qt::white, rule);
}

// What the picture of one exercise shows beyond its engine's default background.
struct Theme {
    QString title;
    QString symbol;
    const Level *level;
    bool sideText;       // the exercise fills the side panel itself
    bool panels = true;  // the question and side panels; a sorting table stands on the page
    QRect textPanel = {};    // where the exercise's text stands, when not in the question panel
    bool sidePanel = true;   // the side panel beside it
    QString scene = {};      // the scene of shapes an empty side panel shows (lernika_scenes.h)
    QStringList words = {};  // the words on the scene's shapes
};

// The screen of an exercise: the banner with the engine's title, the plain strip of the
// instruction, the white question and side-text panels and the bar of the buttons and the
// navigation strip. An exercise's picture adds its title, the level and the symbol of its topic
// to the banner, and the symbol, faint, to an empty side panel.
QImage exerciseScreen(const QString &engine, const Theme *theme, bool sidePanel = true,
                      bool panels = true)
{
    QImage image = page(screen);
    QPainter p(&image);
    prepare(p);
    banner(p, screen.width(), screenBanner);

    const QRect bannerArea(20, 0, bannerRight - 20, screenBanner);
    // Every exercise screen's banner: the engine's name in gold capitals, a rule, then the
    // exercise's title (the course's name on a screen shared by several exercises).
    const QFont label = font(12, true);
    const QString caps = engine.toUpper();
    text(p, bannerArea, Qt::AlignLeft | Qt::AlignVCenter, caps, label, gold);
    const int titleLeft =
        bannerArea.left() + int(QFontMetricsF(label).horizontalAdvance(caps)) + 24;
    p.fillRect(QRect(titleLeft - 12, 10, 1, screenBanner - 20), mix(slate, Qt::white, 0.4));
    if (!theme) {
        const QString course = QStringLiteral("ORL & UMB Course");
        const int width = bannerArea.right() - titleLeft;
        raisedText(p, QRect(titleLeft, 0, width, screenBanner), Qt::AlignLeft | Qt::AlignVCenter,
                   course, fitted(course, 19, true, width));
    } else {
        const int titleWidth = int(levelPill.left()) - 20 - titleLeft;
        raisedText(p, QRect(titleLeft, 0, titleWidth, screenBanner),
                   Qt::AlignLeft | Qt::AlignVCenter, theme->title,
                   fitted(theme->title, 19, true, titleWidth));

        // The level's code on a pill and the topic's symbol on a disc of the level's colour.
        const QColor accent = theme->level->accent;
        const QRectF pill = levelPill;
        QPainterPath pillPath;
        pillPath.addRoundedRect(pill, 10, 10);
        p.fillPath(pillPath, accentFill(accent, pill.top(), pill.bottom()));
        p.strokePath(pillPath, QPen(mix(accent, Qt::white, 0.45), 1));
        text(p, pill.toRect(), Qt::AlignCenter, QLatin1String(theme->level->code), font(12, true),
             Qt::white);
        const QRectF disc = levelDisc;
        p.setPen(QPen(gold, 1.5));
        p.setBrush(accentFill(accent, disc.top(), disc.bottom()));
        p.drawEllipse(disc);
        text(p, disc.toRect().adjusted(0, 0, 1, 1), Qt::AlignCenter, theme->symbol, font(18, false),
             Qt::white);
    }

    if ((theme && !theme->panels) || !panels) {
        p.fillRect(QRect(0, bottomBar, screen.width(), screen.height() - bottomBar), band);
        p.fillRect(QRect(0, bottomBar, screen.width(), 1), rule);
        return image;
    }
    panel(p, theme && !theme->textPanel.isNull() ? theme->textPanel : questionPanel);
    if (sidePanel && (!theme || theme->sidePanel))
        panel(p, r::tekstBoczny);
    if (theme && !theme->sideText && theme->sidePanel) {
        // Light enough for the black text of a side text to stay readable over it.
        const QRect side = r::tekstBoczny;
        if (!theme->scene.isEmpty())
            lernika::drawScene(p, side.adjusted(0, 10, 0, -120), theme->scene, theme->words,
                               theme->level->accent);
        else
            text(p, side.adjusted(0, 0, 0, -80), Qt::AlignCenter, theme->symbol, font(170, false),
                 mix(theme->level->accent, Qt::white, 0.88));
        text(p, QRect(side.left() + 20, side.bottom() - 110, side.width() - 40, 60),
             Qt::AlignCenter | Qt::TextWordWrap, theme->title, font(20, true),
             mix(theme->level->accent, Qt::white, 0.8));
    }

    p.fillRect(QRect(0, bottomBar, screen.width(), screen.height() - bottomBar), band);
    p.fillRect(QRect(0, bottomBar, screen.width(), 1), rule);
    return image;
}

QByteArray jpeg(const QImage &image)
{
    QByteArray bytes;
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::WriteOnly);
    image.save(&buffer, "JPG", 90);
    return bytes;
}

const Level &levelOf(const QString &exerciseId)
{
    // ORL exercises and tests begin with O and T, UMB ones with U and V.
    return exerciseId.startsWith(u'O') || exerciseId.startsWith(u'T') ? levels[0] : levels[1];
}

// An exercise's picture on its engine's screen: its title, its paper's symbol and its level.
Theme themeOf(const lernika::Exercise &exercise, bool sideText, bool panels = true)
{
    return {exercise.title, paperSymbol(exercise.id), &levelOf(exercise.id), sideText, panels};
}

// An exercise's picture where its screen loads it from: a JPEG for the screens that load a
// ".jpg" (at one size), a bitmap drawn at each drawing scale for the others.
QString pictureName(const lernika::Exercise &exercise)
{
    return "on_cd/gfx/cwiczenia/" + exercise.id.left(4);
}
void writeExerciseJpeg(DemoFolder &out, const lernika::Exercise &exercise, const QImage &image)
{
    out.writeBytes(pictureName(exercise) + ".jpg", jpeg(image));
}
void writeExerciseBitmap(DemoFolder &out, const lernika::Exercise &exercise,
                         const std::function<QImage()> &draw)
{
    out.writeDrawn(pictureName(exercise) + ".bmp",
                   [&] { return draw().convertToFormat(QImage::Format_RGB888); });
}

// A sorting exercise's picture: the page with a white card under the pool of words and the
// table the screen lays its words into, its columns as wide as the screen makes them, the
// heading row shaded.
void writeSortingPicture(DemoFolder &out, const lernika::Exercise &exercise)
{
    QStringList ids = exercise.elements;
    platform::FixedTable<_TDDRozum, 300> items;
    for (const QString &line : lernika::itemLines(lernika::Source::Rdd)) {
        const QStringList fields = line.mid(6).split(u'=');
        items.append({line.left(5), fields.value(0), fields.value(1).toInt()});
    }
    const int columns = std::clamp(exercise.numbers.value(2), 0, MaksKolumnDD);
    const int rows = std::clamp(exercise.numbers.value(3), 0, MaksWierszyDD);
    const ZadanieDD task = ZadanieZPozycji(ids, columns, items);
    // Measured as the screen measures: Arial 10 through the program's font substitutions.
    platform::registerFontSubstitutions();
    const QFontMetrics measure(platform::fontPt(QStringLiteral("Arial"), 10));
    int widest = 0;
    for (const QString &t : task.Naglowki + task.Slowa)
        widest = std::max(widest, measure.horizontalAdvance(t));
    const int left = exercise.numbers.value(7, 0) < 1 ? 40 : exercise.numbers.value(7);
    const int top = exercise.numbers.value(8, 0) < 1 ? 230 : exercise.numbers.value(8);
    const TabelaDD table{QPoint(left, top), columns, rows, widest + 18};

    Theme theme = themeOf(exercise, true, false);
    QImage image = exerciseScreen(QStringLiteral("Przyporządkowanie"), &theme);
    QPainter p(&image);
    prepare(p);
    // Light lines: the screen's black words must stay readable over them.
    const QColor line(196, 210, 226);
    card(p, QRectF(10.5, 92.5, screen.width() - 21, top - 110), 10, Qt::white, line);
    const QRect whole = table.Kolumna(1).united(table.Kolumna(columns));
    card(p, QRectF(whole).adjusted(-8, -8, 8, 8), 8, Qt::white, line);
    p.fillRect(QRect(whole.left(), whole.top(), whole.width(), WysokoscWierszaDD),
               mix(theme.level->accent, Qt::white, 0.85));
    p.setPen(QPen(line, 1));
    for (int k = 1; k <= columns; ++k) {
        const QRect box = table.Kolumna(k);
        p.drawRect(box.adjusted(0, 0, -1, -1));
        for (int w = 1; w < rows; ++w)
            p.drawLine(box.left(), box.top() + WysokoscWierszaDD * w, box.right(),
                       box.top() + WysokoscWierszaDD * w);
    }
    writeExerciseJpeg(out, exercise, image);
}

// A gap text's picture: its panel where the screen lays the text out, over the full width or
// beside the side panel.
void writeGapPicture(DemoFolder &out, const lernika::Exercise &exercise)
{
    const bool dictation = exercise.id.mid(4, 2) == u"17";
    const bool full = exercise.numbers.value(9) == 1;
    Theme theme = themeOf(exercise, exercise.texts.contains(sideTextField));
    theme.scene = paperScene(exercise.id);
    if (dictation)
        theme.textPanel = full ? uklad_dyktanda::tekstPelny : uklad_dyktanda::tekstWaski;
    else
        theme.textPanel = full ? uklad_wpisu::tekstPelny : uklad_wpisu::tekstWaski;
    theme.sidePanel = !full;
    const QString engine = dictation                      ? QStringLiteral("Dyktando")
                           : exercise.id.mid(4, 2) == u"50" ? QStringLiteral("Wybór wyrazu")
                                                            : QStringLiteral("Uzupełnianie luk");
    writeExerciseJpeg(out, exercise, exerciseScreen(engine, &theme));
}

// An exercise's picture as a bitmap: the engine's screen with one panel where the screen writes.
// The screens that load a ".jpg" picture get it as a JPEG.
void writePanelPicture(DemoFolder &out, const lernika::Exercise &exercise, const QString &engine,
                       const QRect &panel, bool asJpeg = false)
{
    Theme theme = themeOf(exercise, false);
    theme.textPanel = panel;
    theme.sidePanel = false;
    if (asJpeg)
        writeExerciseJpeg(out, exercise, exerciseScreen(engine, &theme));
    else
        writeExerciseBitmap(out, exercise, [&] { return exerciseScreen(engine, &theme); });
}

// A reading screen's picture: the description's panel on the left with room for its arrows, and
// the side panel the reading text stands in, plain even while the text waits behind its button.
void writeDescriptionPicture(DemoFolder &out, const lernika::Exercise &exercise)
{
    Theme theme = themeOf(exercise, true);
    // As high as the side panel, so that the two cards stand level.
    const QRect opis = uklad_tekstu_opisu::opis, boczny = r::tekstBoczny;
    theme.textPanel = QRect(opis.left(), boczny.top(), opis.width(), boczny.height());
    writeExerciseJpeg(out, exercise, exerciseScreen(QStringLiteral("Tekst i zadanie"), &theme));
}

// Matching with lines: one white panel under both columns, as large as the screen lays them out
// for this exercise's words.
void writeMatchingPicture(DemoFolder &out, const lernika::Exercise &exercise)
{
    QList<_Ustawiania> items;
    for (const QString &line : lernika::itemLines(lernika::Source::Ust)) {
        const QStringList fields = line.mid(6).split(u'=');
        items.append({line.left(5), fields.value(0), fields.value(1).toInt()});
    }
    // Measured as the screen measures, through the program's font substitutions.
    platform::registerFontSubstitutions();
    const UkladUstawiania layout =
        UlozUstawianie(LeweWyrazy(exercise.elements, items), PraweWyrazy(exercise.texts.value(1)));
    const QRect columns(uklad_ustawiania::tlo.topLeft(), layout.Rozmiar());
    writePanelPicture(out, exercise, QStringLiteral("Łączenie w pary"),
                      QRect(columns.left() + 4, columns.top(),
                            columns.width() - arrowGap - arrowSide - 8, columns.height()));
}

// Definitions: the words to drag on a tinted bank, the definitions with their slots on a white
// panel below it, where the screen lays them out.
void writeDefinitionsPicture(DemoFolder &out, const lernika::Exercise &exercise)
{
    namespace d = uklad_definicji;
    Theme theme = themeOf(exercise, false, false);
    QImage image = exerciseScreen(QStringLiteral("Definicje"), &theme);
    QPainter p(&image);
    prepare(p);
    const QColor line(196, 210, 226);
    card(p, QRectF(d::panelPuli).adjusted(0.5, 0.5, -0.5, -0.5), 8,
         mix(theme.level->accent, Qt::white, 0.9), line);
    card(p, QRectF(d::panelDefinicji).adjusted(0.5, 0.5, -0.5, -0.5), 8, Qt::white, line);
    writeExerciseJpeg(out, exercise, image);
}

// Dialogue line ordering: a tinted panel under the numbered slots (with room at its left for
// the signs of the check) and a white one under the lines to drag, both light enough for the
// screen's black lines.
void writeDialogueOrderPicture(DemoFolder &out, const lernika::Exercise &exercise)
{
    namespace d = uklad_dialogu_dd;
    Theme theme = themeOf(exercise, false, false);
    QImage image = exerciseScreen(QStringLiteral("Kolejność kwestii"), &theme);
    QPainter p(&image);
    prepare(p);
    const QColor line(196, 210, 226);
    const int top = d::gora - 10, bottom = r::komentarz.top() - 6;
    const QRectF slots(d::lewaPodstawek - d::odsuniecieZnaku - 8.5, top + 0.5,
                       d::szerokosc + d::odsuniecieZnaku + 14, bottom - top);
    card(p, slots, 8, mix(theme.level->accent, Qt::white, 0.86), line);
    const QRectF lines(d::lewaKwestii - 8.5, top + 0.5, screen.width() - d::lewaKwestii - 2,
                       bottom - top);
    card(p, lines, 8, Qt::white, line);
    writeExerciseJpeg(out, exercise, image);
}

// Sentence recording: one panel holds the sentences and, beside them, the microphones and the
// loudspeakers.
void writeSentenceRecordingPicture(DemoFolder &out, const lernika::Exercise &exercise)
{
    Theme theme = themeOf(exercise, false);
    const QRect z = uklad_zdan::zdania;
    theme.textPanel = QRect(
        z.left(), z.top() - 4,
        uklad_zdan::kolumnaOdtwarzania + 24 - z.left() - arrowGap - arrowSide - 8, z.height());
    theme.sidePanel = false;
    writeExerciseJpeg(out, exercise, exerciseScreen(QStringLiteral("Nagrywanie zdań"), &theme));
}

// Sentence questions: one panel holds the question, its button and the rows of options below
// it, from the exercise's origin to the right edge of the page.
void writeSentenceQuestionsPicture(DemoFolder &out, const lernika::Exercise &exercise)
{
    Theme theme = themeOf(exercise, false);
    const QPoint origin(exercise.numbers.value(2) > 0 ? exercise.numbers.value(2)
                                                      : uklad_zdan_pyt::domyslnyPoczatek.x(),
                        exercise.numbers.value(3) > 0 ? exercise.numbers.value(3)
                                                      : uklad_zdan_pyt::domyslnyPoczatek.y());
    theme.textPanel =
        QRect(QPoint(20, origin.y() - 12),
              QPoint(759, uklad_zdan_pyt::nastepne(origin, MaksOpcjiZdanPyt).y() + 44));
    theme.sidePanel = false;
    writeExerciseBitmap(out, exercise, [&] {
        return exerciseScreen(exercise.id.mid(4, 2) == u"35"
                                  ? QStringLiteral("Pytania i odpowiedzi")
                                  : QStringLiteral("Pytania i reakcje"),
                              &theme);
    });
}

// Picture comprehension: the three pictures with the frames the screen draws round them and the
// two sentences below them on one panel, "Następne" on a narrow one beside it, both between the
// instruction and the comment line.
QImage pictureComprehensionScreen()
{
    namespace z = uklad_rozumienia;
    QImage image = exerciseScreen(QStringLiteral("Obrazki i zdania"), nullptr, false, false);
    QPainter p(&image);
    prepare(p);
    for (const QRect &area : {z::panelObrazkow, z::panelDalej})
        card(p, QRectF(area).adjusted(0.5, 0.5, -0.5, -0.5), 8, Qt::white, rule);
    return image;
}

// A game's screen: the slate band with the game's name at its right (the program writes the
// instruction in white at its left), what `cards` draws on the page, and the bar of the buttons.
template <typename Karty>
QImage gameScreen(const QString &title, int bannerHeight, int titleLeft, Karty &&cards)
{
    QImage image = page(screen);
    QPainter p(&image);
    prepare(p);
    banner(p, screen.width(), bannerHeight);
    text(p, QRect(titleLeft, 0, screen.width() - titleLeft - 20, bannerHeight),
         Qt::AlignRight | Qt::AlignVCenter, title, font(21, true), onSlate);
    cards(p);
    p.fillRect(QRect(0, bottomBar, screen.width(), screen.height() - bottomBar), band);
    p.fillRect(QRect(0, bottomBar, screen.width(), 1), rule);
    return image;
}

// The grammar handbook: the instruction in white and the page's buttons on the slate band at
// the top, the page below on white, the comment and the strip on the bottom band.
QImage handbookScreen()
{
    QImage image = page(screen);
    QPainter p(&image);
    prepare(p);
    banner(p, screen.width(), 36);
    p.fillRect(QRect(0, 36, screen.width(), 493), Qt::white);
    p.fillRect(QRect(0, 529, screen.width(), 1), rule);
    p.fillRect(QRect(0, 530, screen.width(), screen.height() - 530), band);
    return image;
}

// Hangman: the word's white slots on a dark board, the attempts beside it, and the keyboard on
// a light card.
QImage hangmanScreen()
{
    namespace w = uklad_wisielca;
    return gameScreen(QStringLiteral("Wisielec"), 48, 360, [](QPainter &p) {
        // The board holds the longest word; the attempts stand right of it on the page.
        const int half = (w::szerokoscSlotu + w::odstepSlotow) * MaksLiterWisielca / 2 + 24;
        const QRectF board(w::szerokoscEkranu / 2 - half + 0.5, w::goraSlotow - 22.5, 2 * half,
                           w::wysokoscSlotu + 44);
        card(p, board, 10, QColor(46, 62, 74), QColor(30, 42, 52));
        const QRectF keys(w::Litera(0).x() - 24.5, w::Litera(0).y() - 14.5,
                          w::Litera(8).x() - w::Litera(0).x() + w::bokLitery + 49,
                          w::goraLiterPolskich - w::Litera(0).y() + w::bokLitery + 28);
        card(p, keys, 12, Qt::white, rule);
    });
}

// Crossword: the rows on a white card at the left (their numbers stand left of them), the
// numbered clues on a card of their own at the right.
QImage crosswordScreen()
{
    namespace k = uklad_krzyzowki;
    return gameScreen(QStringLiteral("Krzyżówka"), 56, 630, [](QPainter &p) {
        const int top = k::goraWierszy + k::wysokoscWiersza - 14;
        card(p,
             QRectF(k::lewyBrzeg - k::odstepNumeru - 10.5, top + 0.5,
                    k::lewaOpisow - k::lewyBrzeg + k::odstepNumeru - 4, 520 - top),
             10, Qt::white, rule);
        card(p,
             QRectF(k::lewaOpisow - 8.5, top + 0.5, screen.width() - k::lewaOpisow + 4,
                    k::GoraOpisu(MaksSlowKrzyzowki + 1) + 12 - top),
             10, Qt::white, rule);
    });
}

// Memory: a slim slate banner above the instruction, which the program writes in black on the
// page, a green baize table under the grid of cards (the program draws the card faces onto it),
// the trials and pairs line on the page below it, and the bar of the buttons.
QImage memoryScreen()
{
    namespace m = uklad_memory;
    QImage image = page(screen);
    QPainter p(&image);
    prepare(p);
    const int top = m::polecenie.top() - 6;
    banner(p, screen.width(), top);
    text(p, QRect(360, 0, screen.width() - 380, top), Qt::AlignRight | Qt::AlignVCenter,
         QStringLiteral("Pary"), font(20, true), onSlate);
    text(p, QRect(20, 0, 320, top), Qt::AlignLeft | Qt::AlignVCenter,
         QStringLiteral("ORL & UMB Course"), font(13, false), onSlate);
    const QRect first = m::Karta(1), last = m::Karta(KartyMemory);
    const QRectF table(QPointF(first.left() - 9.5, first.top() - 7.5),
                       QPointF(last.right() + 9.5, last.bottom() + 5.5));
    QLinearGradient baize(0, table.top(), 0, table.bottom());
    baize.setColorAt(0, QColor(38, 112, 80));
    baize.setColorAt(1, QColor(24, 84, 58));
    card(p, table, 12, baize, QColor(18, 62, 44));
    // The line of trials and pairs found on a white strip under the table's left end.
    const QRectF line(m::proby.x() - 8.5, m::proby.y() - 3.5, 190, 22);
    card(p, line, 6, Qt::white, rule);
    p.fillRect(QRect(0, bottomBar, screen.width(), screen.height() - bottomBar), band);
    p.fillRect(QRect(0, bottomBar, screen.width(), 1), rule);
    return image;
}

void writeExerciseScreens(DemoFolder &out)
{
    out.writeDrawn(QStringLiteral("Gfx/tla/Podr_tlo.bmp"),
                   [&] { return handbookScreen().convertToFormat(QImage::Format_RGB888); });
    out.writeDrawn(QStringLiteral("Gfx/tla/krzyzowka_tlo.bmp"),
                   [&] { return crosswordScreen().convertToFormat(QImage::Format_RGB888); });
    out.writeDrawn(QStringLiteral("Gfx/tla/memo_tlo.bmp"),
                   [&] { return memoryScreen().convertToFormat(QImage::Format_RGB888); });
    out.writeDrawn(QStringLiteral("Gfx/tla/wisielec_tlo.bmp"),
                   [&] { return hangmanScreen().convertToFormat(QImage::Format_RGB888); });
    out.writeDrawn(QStringLiteral("Gfx/tla/Rozum_tlo.bmp"), [&] {
        return pictureComprehensionScreen().convertToFormat(QImage::Format_RGB888);
    });
    for (const EngineScreen &s : engineScreens)
        out.writeDrawn(QStringLiteral("Gfx/tla/") + QLatin1String(s.file), [&] {
            return exerciseScreen(QString::fromUtf8(s.title), nullptr, s.sidePanel)
                .convertToFormat(QImage::Format_RGB888);
        });
    // The pictures of obrazki.txt: "exercise id=symbol of its topic=", then, for an exercise
    // without a side text, the scene its side panel shows and the words on it ("/" between
    // them).
    QHash<QString, QString> symbols;
    QHash<QString, std::pair<QString, QStringList>> scenes;
    const QString file = QStringLiteral("lernika/obrazki.txt");
    const std::optional<QList<ContentLine>> lines = readContent(out, file);
    for (const ContentLine &line : lines.value_or(QList<ContentLine>())) {
        const QStringList picture = closedFields(line.text);
        const QString id = picture.value(0);
        if (picture.size() < 2 || picture.size() > 4) {
            out.fail(contentPlace(file, line.number) +
                     QStringLiteral(": expected \"exercise id=symbol=\" or \"exercise "
                                    "id=symbol=scene=words=\""));
            continue;
        }
        if (picture.size() > 2 && !lernika::isScene(picture[2])) {
            out.fail(contentPlace(file, line.number) +
                     QStringLiteral(": no scene \"%1\" (the scenes: %2)")
                         .arg(picture[2], lernika::sceneNames().join(u", ")));
            continue;
        }
        const auto &table = lernika::exercises();
        const auto exercise = std::find_if(table.begin(), table.end(),
                                           [&](const lernika::Exercise &e) { return e.id == id; });
        if (exercise == table.end() || id.mid(4, 2) != u"15") {
            out.fail(contentPlace(file, line.number) +
                     QStringLiteral(": exercise %1 is no multiple-choice exercise of cw/kurs.kor")
                         .arg(id));
            continue;
        }
        if (!picture[1].isEmpty())
            symbols.insert(id, picture[1]);
        if (picture.size() > 2)
            scenes.insert(id, {picture[2], picture.value(3).split(u'/', Qt::SkipEmptyParts)});
    }
    for (const lernika::Exercise &exercise : lernika::exercises()) {
        if (exercise.id.mid(4, 2) == u"19") {
            writeSortingPicture(out, exercise);
            continue;
        }
        if (const QString type = exercise.id.mid(4, 2);
            type == u"06" || type == u"50" || type == u"17") {
            writeGapPicture(out, exercise);
            continue;
        }
        if (const int type = exercise.id.mid(4, 2).toInt(); type >= 20 && type <= 24) {
            // The lines on the panel, the play buttons left of it and the record columns or the
            // gap words right of it on the page.
            writePanelPicture(out, exercise, QStringLiteral("Dialog"), uklad_dialogu::dialog);
            continue;
        }
        if (exercise.id.mid(4, 2) == u"42") {
            // The dialogue is written out over one panel, the options under its last line.
            const QRect d = uklad_odpowiedzi::dialog;
            writePanelPicture(out, exercise, QStringLiteral("Odpowiedzi w dialogu"),
                              QRect(d.left() - 6, d.top() - 8,
                                    d.width() - arrowGap - arrowSide + 4, d.height() + 4));
            continue;
        }
        if (const QString type = exercise.id.mid(4, 2); type == u"12" || type == u"13") {
            // The sentence, its words and the bin stand on one panel.
            Theme theme = themeOf(exercise, false, false);
            writeExerciseBitmap(out, exercise, [&] {
                QImage image = exerciseScreen(type == u"12" ? QStringLiteral("Dyktando")
                                                            : QStringLiteral("Kolejność wyrazów"),
                                              &theme);
                QPainter p(&image);
                prepare(p);
                card(p, QRectF(uklad_zdan_budowanych::panel).adjusted(0.5, 0.5, -0.5, -0.5), 8,
                     Qt::white, rule);
                p.end();
                return image;
            });
            continue;
        }
        if (exercise.id.mid(4, 2) == u"52") {
            // The question and its answer stand centred on one panel.
            writePanelPicture(out, exercise, QStringLiteral("Pytanie i odpowiedź"),
                              QRect(40, 110, 690, 340));
            continue;
        }
        if (exercise.id.mid(4, 2) == u"51") {
            // The lines with their answer boxes, tick boxes and signs stand on one panel.
            namespace b = uklad_badow;
            int lines = 0;
            for (const QString &line : lernika::itemLines(lernika::Source::Bad))
                lines += exercise.elements.contains(line.left(5)) ? 1 : 0;
            const int width = b::SzerokoscPanelu(exercise.numbers.value(9));
            writePanelPicture(out, exercise, QStringLiteral("Zbędny wyraz"),
                              QRect(b::lewa - 10, b::gora - 10,
                                    width + b::odstepKratki + 17 + 2 + 18 + 14,
                                    b::wiersz * (std::min(lines, MaksLiniiBadow) + 1) + 24),
                              true);
            continue;
        }
        if (exercise.id.mid(4, 2) == u"47") {
            // The table is drawn by the screen over one large panel.
            writePanelPicture(out, exercise, QStringLiteral("Tabela"),
                              QRect(20, 100, 725, 437));
            continue;
        }
        if (exercise.id.mid(4, 2) == u"48") {
            writeDescriptionPicture(out, exercise);
            continue;
        }
        if (exercise.id.mid(4, 2) == u"27") {
            writeMatchingPicture(out, exercise);
            continue;
        }
        if (exercise.id.mid(4, 2) == u"18") {
            writeDefinitionsPicture(out, exercise);
            continue;
        }
        if (exercise.id.mid(4, 2) == u"49") {
            writeDialogueOrderPicture(out, exercise);
            continue;
        }
        if (exercise.id.mid(4, 2) == u"53") {
            writeSentenceRecordingPicture(out, exercise);
            continue;
        }
        if (const QString type = exercise.id.mid(4, 2); type == u"35" || type == u"36") {
            writeSentenceQuestionsPicture(out, exercise);
            continue;
        }
        if (exercise.id.mid(4, 2) != u"15")
            continue;
        Theme theme = themeOf(exercise, exercise.texts.contains(sideTextField));
        theme.symbol = symbols.value(exercise.id, theme.symbol);
        std::tie(theme.scene, theme.words) =
            scenes.value(exercise.id, {paperScene(exercise.id), QStringList()});
        writeExerciseJpeg(out, exercise,
                          exerciseScreen(QString::fromUtf8(engineScreens[0].title), &theme));
    }
}

// The listening window: a caption band holding the print and close buttons at its right, and a
// white page under the transcript with the scroll arrows inside it.
QImage listeningWindow(const QString &title)
{
    QImage image = page(u::listening);
    QPainter p(&image);
    prepare(p);
    const int caption = u::listeningTekst.top() - 6;
    banner(p, u::listening.width(), caption);
    const int width = u::listeningDruk.x() - 26;
    text(p, QRect(14, 0, width, caption), Qt::AlignLeft | Qt::AlignVCenter, title,
         fitted(title, 15, true, width), Qt::white);
    const QRect box = u::listeningTekst;
    const QPointF topLeft(box.left() - 9.5, box.top() - 0.5);
    const QPointF bottomRight(u::listeningGora.x() + arrowSide + 9.5, box.bottom() + 8.5);
    card(p, QRectF(topLeft, bottomRight), 6, Qt::white, rule);
    p.setRenderHint(QPainter::Antialiasing, false);
    p.setPen(slate);
    p.setBrush(Qt::NoBrush);
    outline(p, image);
    return image;
}

// ---- The pages --------------------------------------------------------------------------

struct PageLink {
    const char *file;
    const char *label;
};

// The information pages, the grammar handbook and the index of the handbook, with their style
// sheets, as the content holds them; every link to another page leads to one.
void writePages(DemoFolder &out)
{
    const QRegularExpression pageLink(QStringLiteral("href=\"([^\":]+\\.html)\""));
    for (const char *folderName : {"htm", "Gram_podr", "Podrecznik"}) {
        const QString folderPath = QStringLiteral("lernika/") + QLatin1String(folderName);
        const QDir folder(contentRoot() + u'/' + folderPath);
        for (const QString &name : folder.entryList(QDir::Files)) {
            const QString relative = folderPath + u'/' + name;
            const std::optional<QList<ContentLine>> lines = readContent(out, relative, false);
            if (!lines)
                continue;
            QStringList texts;
            for (const ContentLine &line : *lines) {
                texts.append(line.text);
                for (auto m = pageLink.globalMatch(line.text); m.hasNext();) {
                    QString target = m.next().captured(1);
                    target.replace(u'\\', u'/');
                    if (!QFileInfo::exists(folder.absoluteFilePath(target)))
                        out.fail(contentPlace(relative, line.number) +
                                 QStringLiteral(": no page ") + target);
                }
            }
            out.writeLines(QLatin1String(folderName) + u'/' + name, texts);
        }
    }
}

}  // namespace

void writeLernikaInfo(DemoFolder &out)
{
    // The pages link to each other across papers and levels while the background stays: the
    // banner names the course, and each page's own heading says what it shows.
    const auto aboutBackground = [] {
        return aboutScreen("ORL & UMB Course", "Informacje o egzaminie i o kursie", nullptr);
    };
    out.writeDrawn("Gfx/tla/about.bmp", aboutBackground);
    for (const Level &level : levels) {
        const QString word = QLatin1String(level.word);
        out.writeDrawn("Gfx/tla/about_" + word + "_exam.bmp", aboutBackground);
        for (const Topic &t : topics)
            out.writeDrawn("Gfx/tla/about_" + word + "_" + QLatin1String(t.word) + ".bmp",
                           aboutBackground);
        out.writeDrawn("Gfx/tla/about_" + word + ".bmp", [&] { return examMenu(level); });
        out.writeDrawn("Gfx/tla/" + word + "_test.bmp",
                       [&] { return testMenu(level, word == "umb"); });
    }
    out.writeDrawn("Gfx/tla/info.bmp", [&] { return smallWindow(u::info, 18, "Informacja"); });
    out.writeDrawn("Gfx/tla/timer.bmp",
                   [&] { return smallWindow(u::timer, u::timerPasek.height(), "Czas"); });
    out.writeDrawn("Gfx/tla/okno_list.bmp",
                   [&] { return listeningWindow(QStringLiteral("Słuchanie – tekst nagrania")); });
    // The window a dialogue to put in order opens with, which offers no printing.
    out.writeDrawn("Gfx/tla/okno_info.bmp",
                   [&] { return listeningWindow(QStringLiteral("Tekst rozmowy")); });
    writeExerciseScreens(out);
    writePages(out);
}

}  // namespace demo
