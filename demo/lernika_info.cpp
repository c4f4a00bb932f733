#include "demo/lernika_info.h"

#include "demo/demofolder.h"
#include "demo/lernika_content.h"
#include "demo/style.h"

#include "course/core/konfiguracja.h"
#include "course/exercises/frame/uklad_ramki.h"
#include "course/menus/uklad_informacji.h"

#include <QBuffer>
#include <QFontMetricsF>
#include <QLinearGradient>
#include <QPainter>
#include <QPainterPath>

#include <algorithm>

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
const Topic exam{"exam", "About the exam", "Egzamin – informacje ogólne", "?"};
const Topic topics[] = {
    {"reading", "Reading", "Czytanie ze zrozumieniem", "R"},
    {"writing", "Writing", "Wypowiedź pisemna", "W"},
    {"use", "Use of English", "Gramatyka i słownictwo", "U"},
    {"listening", "Listening", "Rozumienie ze słuchu", "L"},
    {"speaking", "Speaking", "Wypowiedź ustna", "S"},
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
    bannerTitles(p, QStringLiteral("About the exam"),
                 QStringLiteral("Wszystko o egzaminie i jego częściach"));
    levelBadge(p, level);
    tile(p, u::egzaminEgzamin, slate, QLatin1String(exam.letter),
         QStringLiteral("Egzamin ") + QLatin1String(level.code) + QStringLiteral(": jak wygląda"),
         QStringLiteral("Części, czas trwania, zasady oceniania i dobre rady na dzień egzaminu"));
    const QRect areas[] = {u::egzaminReading, u::egzaminWriting, u::egzaminUse, u::egzaminListening,
                           u::egzaminSpeaking};
    for (int i = 0; i < 5; ++i)
        tile(p, areas[i], level.accent, QLatin1String(topics[i].letter),
             QLatin1String(topics[i].title), QString::fromUtf8(topics[i].subtitle));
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
    bannerTitles(p, QStringLiteral("Mock tests"),
                 QStringLiteral("Egzaminy próbne na czas – sprawdź się przed egzaminem"));
    levelBadge(p, level);
    const Test tests[] = {{"Reading", "R", u::testReading, 6},
                          {"Writing", "W", u::testWriting, 7},
                          {"Speaking", "S", u::testSpeaking, 8},
                          {"Use of English", "U", u::testUse, 9},
                          {"Listening", "L", u::testListening, 10}};
    // The countdowns of the tests, as the timer starts them.
    const int minutes[2][5] = {{75, 90, 15, 75, 40}, {75, 120, 15, 40, 45}};
    for (const Test &t : tests)
        tile(p, t.area, level.accent, QLatin1String(t.letter), QLatin1String(t.title),
             QStringLiteral("Czas: %1 minut").arg(minutes[umb][t.section - 6]));

    const QRect info(430, 140, 300, 300);
    card(p, QRectF(info).adjusted(0.5, 0.5, -0.5, -0.5), 14, Qt::white, rule);
    text(p, QRect(info.left() + 18, info.top() + 16, info.width() - 36, 26),
         Qt::AlignLeft | Qt::AlignVCenter, QStringLiteral("Jak to działa?"), font(17, true),
         level.accent);
    text(p, QRect(info.left() + 18, info.top() + 48, info.width() - 36, 190),
         Qt::AlignLeft | Qt::AlignTop | Qt::TextWordWrap,
         QStringLiteral("Wybierz test po lewej. Zegar w prawym górnym rogu odmierza czas "
                        "jak na prawdziwym egzaminie. Przechodź między zadaniami zakładkami "
                        "z numerami. Gdy skończysz albo minie czas, zobaczysz wynik całego "
                        "testu. Wypracowania i odpowiedzi ustne porównaj z przykładem."),
         font(13, false), ink);
    p.fillRect(QRect(info.left() + 18, u::testKomisja.top() - 8, info.width() - 36, 1), rule);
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
    p.drawRect(image.rect().adjusted(0, 0, -1, -1));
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

// The engines' default backgrounds: the multiple-choice screen and those still to come.
struct EngineScreen {
    const char *file;  // below Gfx/tla
    const char *title;
};
const EngineScreen engineScreens[] = {
    {"mc_tlo.bmp", "Multiple choice"},
    {"roz_tf.bmp", "True or false"},
    {"dial_tlo.bmp", "Dialogue"},
    {"Rozum_tlo.bmp", "Picture comprehension"},
    {"dialodp_tlo.bmp", "Dialogue answers"},
    {"krzyzowka_tlo.bmp", "Crossword"},
};

// Every multiple-choice exercise has a picture of its own: the catalogue's title in the banner
// beside a symbol of its topic, and, where it has no side text, the symbol and the title in the
// side panel. A few exercises name their own symbol; the others take their paper's.
struct ExercisePicture {
    const char *id;
    const char *symbol;
};
const ExercisePicture exercisePictures[] = {
    {"OR0115", "⚓"},  // a weekend in the port city
    {"OU0115", "✎"}, {"OL0515", "☎"}, {"TR0215", "★"}, {"UR0115", "⌂"},
};

// The symbol of a paper, by the second letter of an exercise id: Reading, Writing, Speaking,
// Use of English, Listening.
QString paperSymbol(const QString &id)
{
    switch (id.size() > 1 ? id.at(1).unicode() : 0) {
    case u'W':
        return QStringLiteral("✎");
    case u'S':
        return QStringLiteral("☺");
    case u'U':
        return QStringLiteral("✓");
    case u'L':
        return QStringLiteral("♫");
    default:
        return QStringLiteral("✉");
    }
}

QString symbolOf(const QString &id)
{
    for (const ExercisePicture &picture : exercisePictures)
        if (id == QLatin1String(picture.id))
            return QString::fromUtf8(picture.symbol);
    return paperSymbol(id);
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
    bool sideText;  // the exercise fills the side panel itself
};

// The screen of an exercise: the banner with the engine's title, the plain strip of the
// instruction, the white question and side-text panels and the bar of the buttons and the
// navigation strip. An exercise's picture adds its title, the level and the symbol of its topic
// to the banner, and the symbol, faint, to an empty side panel.
QImage exerciseScreen(const QString &engine, const Theme *theme)
{
    QImage image = page(screen);
    QPainter p(&image);
    prepare(p);
    banner(p, screen.width(), screenBanner);

    const QRect bannerArea(20, 0, screen.width() - 40, screenBanner);
    if (!theme) {
        raisedText(p, bannerArea, Qt::AlignLeft | Qt::AlignVCenter, engine, font(21, true));
        text(p, bannerArea, Qt::AlignRight | Qt::AlignVCenter, QStringLiteral("ORL & UMB Course"),
             font(13, false), onSlate);
    } else {
        const QFont label = font(12, true);
        const QString caps = engine.toUpper();
        text(p, bannerArea, Qt::AlignLeft | Qt::AlignVCenter, caps, label, gold);
        const int titleLeft =
            bannerArea.left() + int(QFontMetricsF(label).horizontalAdvance(caps)) + 24;
        p.fillRect(QRect(titleLeft - 12, 10, 1, screenBanner - 20), mix(slate, Qt::white, 0.4));
        const int titleWidth = 640 - titleLeft;
        raisedText(p, QRect(titleLeft, 0, titleWidth, screenBanner),
                   Qt::AlignLeft | Qt::AlignVCenter, theme->title,
                   fitted(theme->title, 19, true, titleWidth));

        // The level's code on a pill and the topic's symbol on a disc of the level's colour.
        const QColor accent = theme->level->accent;
        const QRectF pill(660.5, 9.5, 58, 20);
        QPainterPath pillPath;
        pillPath.addRoundedRect(pill, 10, 10);
        p.fillPath(pillPath, accentFill(accent, pill.top(), pill.bottom()));
        p.strokePath(pillPath, QPen(mix(accent, Qt::white, 0.45), 1));
        text(p, pill.toRect(), Qt::AlignCenter, QLatin1String(theme->level->code), font(12, true),
             Qt::white);
        const QRectF disc(738.5, 3.5, 31, 31);
        p.setPen(QPen(gold, 1.5));
        p.setBrush(accentFill(accent, disc.top(), disc.bottom()));
        p.drawEllipse(disc);
        text(p, disc.toRect().adjusted(0, 0, 1, 1), Qt::AlignCenter, theme->symbol, font(18, false),
             Qt::white);
    }

    panel(p, questionPanel);
    panel(p, r::tekstBoczny);
    if (theme && !theme->sideText) {
        // Light enough for the black text of a side text to stay readable over it.
        const QRect side = r::tekstBoczny;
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

void writeExerciseScreens(DemoFolder &out)
{
    for (const EngineScreen &s : engineScreens)
        out.writeImage(
            QStringLiteral("Gfx/tla/") + QLatin1String(s.file),
            exerciseScreen(QLatin1String(s.title), nullptr).convertToFormat(QImage::Format_RGB888));
    for (const ExercisePicture &picture : exercisePictures) {
        const QString id = QLatin1String(picture.id);
        const auto &table = lernika::exercises();
        if (std::none_of(table.begin(), table.end(), [&](const lernika::Exercise &e) {
                return e.id == id && id.mid(4, 2) == u"15";
            }))
            out.fail(QStringLiteral("exercise picture %1: no multiple-choice exercise").arg(id));
    }
    for (const lernika::Exercise &exercise : lernika::exercises()) {
        if (exercise.id.mid(4, 2) != u"15")
            continue;
        const Theme theme{exercise.title, symbolOf(exercise.id), &levelOf(exercise.id),
                          exercise.texts.contains(sideTextField)};
        out.writeBytes("on_cd/gfx/cwiczenia/" + exercise.id.left(4) + ".jpg",
                       jpeg(exerciseScreen(QLatin1String(engineScreens[0].title), &theme)));
    }
}

// The listening window: a caption band holding the print and close buttons at its right, and a
// white page under the transcript with the scroll arrows inside it.
QImage listeningWindow()
{
    QImage image = page(u::listening);
    QPainter p(&image);
    prepare(p);
    const int caption = u::listeningTekst.top() - 6;
    banner(p, u::listening.width(), caption);
    const QString title = QStringLiteral("Listening - tekst nagrania");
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
    p.drawRect(image.rect().adjusted(0, 0, -1, -1));
    return image;
}

// ---- The pages --------------------------------------------------------------------------

struct PageLink {
    const char *file;
    const char *label;
};

QString link(const QString &file, const QString &label)
{
    return QStringLiteral("<a href=\"") + file +
           QStringLiteral("\" style=\"color:#346ca8; text-decoration:underline\">") + label +
           QStringLiteral("</a>");
}

QStringList htmlPage(const QString &title, const QStringList &body)
{
    QStringList lines{
        "<html><head>",
        "<meta http-equiv=\"Content-Type\" content=\"text/html; charset=windows-1250\">",
        "<link rel=\"stylesheet\" href=\"orl.css\" type=\"text/css\">",
        "<title>" + title + "</title>",
        "</head><body class=\"text\">",
        "<h1>" + title + "</h1>",
    };
    lines << body << "</body></html>";
    return lines;
}

// The links along the foot of every paper page: the other papers of the level and the exam.
QStringList paperLinks(const QString &level)
{
    const QString word = level.toLower();
    QStringList parts;
    for (const Topic &t : topics)
        parts << link(word + QLatin1String(t.word) + ".html", QLatin1String(t.title));
    return {"<hr>", "<p><b>Inne części egzaminu " + level + ":</b> " + parts.join(" · ") + "</p>",
            "<p>" + link("about" + word + ".html", "Egzamin " + level + " – informacje ogólne") +
                " · " +
                link(word == "orl" ? "aboutumb.html" : "aboutorl.html",
                     word == "orl" ? "Poziom rozszerzony UMB" : "Poziom podstawowy ORL") +
                " · " + link("about.html", "O kursie") + "</p>"};
}

struct PaperPage {
    const char *level;  // "ORL", "UMB"
    const char *word;   // reading, writing, ...
    const char *title;
    QStringList body;
};

QList<PaperPage> paperPages()
{
    return {
        {"ORL",
         "reading",
         "ORL Reading – czytanie ze zrozumieniem",
         {"<p>Część <b>Reading</b> trwa w teście próbnym kursu <b>75 minut</b>. Dostajesz "
          "kilka krótszych i dłuższych tekstów: ogłoszenia, e-maile, artykuły z czasopism, "
          "fragmenty opowiadań. Teksty są autentyczne albo lekko uproszczone.</p>",
          "<h2>Typy zadań</h2>",
          "<ul><li><b>Multiple choice</b> – wybór jednej z trzech lub czterech odpowiedzi "
          "(A, B, C, D).</li>"
          "<li><b>True / False</b> – czy zdanie zgadza się z tekstem.</li>"
          "<li><b>Matching</b> – dopasowanie nagłówków do akapitów albo osób do "
          "wypowiedzi.</li>"
          "<li><b>Gapped text</b> – wstawianie brakujących zdań do tekstu.</li></ul>",
          "<h2>Jak pracować</h2>",
          "<ul><li>Najpierw przeczytaj polecenie i pytania, dopiero potem tekst "
          "(<i>reading for specific information</i>).</li>"
          "<li>Przeglądaj tekst szybko (<i>skimming</i>), by poznać temat, a potem szukaj "
          "szczegółów (<i>scanning</i>).</li>"
          "<li>Odpowiedź musi wynikać z tekstu, nie z twojej wiedzy o świecie.</li>"
          "<li>Uważaj na słowa <i>not</i>, <i>only</i>, <i>never</i>, <i>always</i> – "
          "często decydują o odpowiedzi.</li>"
          "<li>Nie zostawiaj pustych odpowiedzi: za błędną nie traci się punktów.</li></ul>",
          "<p>W teście próbnym kursu możesz zdobyć <b>53 punkty</b>.</p>"}},
        {"ORL",
         "writing",
         "ORL Writing – wypowiedź pisemna",
         {"<p>Część <b>Writing</b> trwa w teście próbnym <b>90 minut</b>. Piszesz dwa teksty: "
          "krótki (ok. 50–80 słów) i dłuższy (ok. 120–150 słów).</p>",
          "<h2>Formy, które trzeba znać</h2>",
          "<ul><li><b>Note / message</b> – krótka wiadomość, zaproszenie, przeprosiny.</li>"
          "<li><b>Postcard</b> – pocztówka z wakacji.</li>"
          "<li><b>Informal letter / e-mail</b> – list do kolegi: <i>Dear Tom, ... Best "
          "wishes,</i></li>"
          "<li><b>Formal letter</b> – prośba o informację, reklamacja: <i>Dear Sir or Madam, "
          "... Yours faithfully,</i></li></ul>",
          "<h2>Co ocenia egzaminator</h2>",
          "<ul><li><b>Treść</b> – czy odniosłeś się do wszystkich punktów polecenia.</li>"
          "<li><b>Forma</b> – układ tekstu, zwroty na początek i koniec, długość.</li>"
          "<li><b>Bogactwo językowe</b> – różnorodne słownictwo i struktury.</li>"
          "<li><b>Poprawność</b> – gramatyka, ortografia, interpunkcja.</li></ul>",
          "<p><b>Rada:</b> zaplanuj tekst w punktach, napisz go, a na koniec zostaw 10 minut "
          "na sprawdzenie czasów (<i>tenses</i>) i pisowni. W teście próbnym kursu porównaj "
          "swoją pracę z przykładem – ikona <i>text</i>.</p>"}},
        {"ORL",
         "speaking",
         "ORL Speaking – wypowiedź ustna",
         {"<p>Część <b>Speaking</b> trwa ok. <b>15 minut</b>. Rozmawiasz z egzaminatorem; "
          "rozmowa jest nagrywana albo oceniana na bieżąco.</p>",
          "<h2>Przebieg</h2>",
          "<ol><li><b>Warm-up</b> – kilka pytań o ciebie, szkołę, zainteresowania "
          "(nieoceniane).</li>"
          "<li><b>Role play</b> – odgrywasz sytuację z życia: w sklepie, na dworcu, u "
          "lekarza.</li>"
          "<li><b>Picture description</b> – opis ilustracji i odpowiedzi na pytania do niej.</li>"
          "<li><b>Discussion</b> – wyrażasz i uzasadniasz opinię.</li></ol>",
          "<h2>Przydatne zwroty</h2>",
          "<ul><li><i>Could you repeat that, please?</i> – gdy nie zrozumiesz pytania.</li>"
          "<li><i>In the picture I can see ... / In the foreground ... / In the "
          "background ...</i></li>"
          "<li><i>I think ... because ... / On the other hand ...</i></li></ul>",
          "<p><b>Rada:</b> mów pełnymi zdaniami, nie bój się poprawić sam siebie i nagrywaj "
          "swoje odpowiedzi w ćwiczeniach kursu, by je potem odsłuchać.</p>"}},
        {"ORL",
         "use",
         "ORL Use of English – gramatyka i słownictwo",
         {"<p>Część <b>Use of English</b> sprawdza, jak swobodnie posługujesz się gramatyką i "
          "słownictwem. W teście próbnym kursu trwa <b>75 minut</b> i daje <b>30 punktów</b>.</p>",
          "<h2>Typy zadań</h2>",
          "<ul><li><b>Multiple-choice cloze</b> – wybór słowa do luki w tekście.</li>"
          "<li><b>Open cloze</b> – wpisanie jednego słowa (przyimka, przedimka, zaimka).</li>"
          "<li><b>Word formation</b> – utworzenie właściwej formy słowa: <i>happy &rarr; "
          "happiness</i>.</li>"
          "<li><b>Sentence transformation</b> – przekształcenie zdania tak, by znaczyło to "
          "samo.</li></ul>",
          "<h2>Co powtórzyć</h2>",
          "<ul><li>czasy: <i>Present Simple / Continuous, Past Simple, Present Perfect, "
          "future forms</i>;</li>"
          "<li>stopniowanie przymiotników, <i>some / any</i>, <i>much / many</i>;</li>"
          "<li>czasowniki modalne: <i>can, must, have to, should</i>;</li>"
          "<li>strona bierna i pierwszy tryb warunkowy.</li></ul>",
          "<p><b>Rada:</b> zawsze przeczytaj całe zdanie, także to, co jest po luce.</p>"}},
        {"ORL",
         "listening",
         "ORL Listening – rozumienie ze słuchu",
         {"<p>Część <b>Listening</b> trwa w teście próbnym <b>40 minut</b>. Każde nagranie "
          "słyszysz <b>dwa razy</b>. Są to dialogi, komunikaty, wywiady i krótkie "
          "relacje.</p>",
          "<h2>Typy zadań</h2>",
          "<ul><li><b>True / False</b> i <b>multiple choice</b>.</li>"
          "<li><b>Matching</b> – dopasowanie wypowiedzi do osób lub miejsc.</li>"
          "<li><b>Note completion</b> – uzupełnianie notatki słowami z nagrania.</li></ul>",
          "<h2>Jak słuchać</h2>",
          "<ul><li>Przed nagraniem przeczytaj pytania i podkreśl słowa klucze.</li>"
          "<li>Za pierwszym razem zaznacz odpowiedzi, za drugim je sprawdź.</li>"
          "<li>Uważaj na pułapki: w nagraniu często padają wszystkie opcje, ale tylko jedna "
          "pasuje.</li>"
          "<li>W lukach pisz poprawnie – błędy w prostych słowach mogą kosztować punkt.</li></ul>",
          "<p>W ćwiczeniach kursu po nagraniu możesz przeczytać jego zapis "
          "(<i>transcript</i>).</p>"}},
        {"UMB",
         "reading",
         "UMB Reading – czytanie ze zrozumieniem",
         {"<p>Na poziomie rozszerzonym <b>Reading</b> trwa w teście próbnym <b>75 minut</b>. "
          "Teksty są dłuższe i trudniejsze: publicystyka, literatura, teksty popularnonaukowe.</p>",
          "<h2>Typy zadań</h2>",
          "<ul><li><b>Multiple choice</b> z pytaniami o intencje autora, ton i znaczenie "
          "słów w kontekście.</li>"
          "<li><b>Gapped text</b> – wstawianie usuniętych akapitów lub zdań.</li>"
          "<li><b>Multiple matching</b> – dopasowanie informacji do kilku tekstów.</li></ul>",
          "<h2>Jak pracować</h2>",
          "<ul><li>Zwracaj uwagę na spójniki i odniesienia (<i>however, therefore, this, "
          "such</i>) – łączą zdania w zadaniach z lukami.</li>"
          "<li>Pytania o opinię autora: szukaj słów oceniających (<i>surprisingly, "
          "regrettably</i>).</li>"
          "<li>Nieznane słowo odgadnij z kontekstu i budowy (<i>un-, -less, -ity</i>).</li></ul>",
          "<p>W teście próbnym kursu możesz zdobyć <b>53 punkty</b>.</p>"}},
        {"UMB",
         "writing",
         "UMB Writing – wypowiedź pisemna",
         {"<p>Na poziomie rozszerzonym <b>Writing</b> trwa w teście próbnym <b>120 minut</b>. "
          "Piszesz dłuższy tekst (ok. 200–250 słów), w którym liczy się argumentacja.</p>",
          "<h2>Formy</h2>",
          "<ul><li><b>For and against essay</b> – rozprawka za i przeciw.</li>"
          "<li><b>Opinion essay</b> – wyrażenie i uzasadnienie własnego zdania.</li>"
          "<li><b>Article</b> – artykuł do gazetki z chwytliwym tytułem.</li>"
          "<li><b>Review</b> – recenzja filmu, książki, koncertu.</li>"
          "<li><b>Formal letter</b> – list do redakcji, skarga, podanie.</li></ul>",
          "<h2>Przydatne zwroty</h2>",
          "<ul><li><i>Firstly, ... Moreover, ... Nevertheless, ... To sum up, ...</i></li>"
          "<li><i>It is often argued that ... / Opponents claim that ...</i></li></ul>",
          "<p><b>Rada:</b> każdy akapit to jedna myśl; wstęp i zakończenie nie powtarzają tych "
          "samych słów. Porównaj swoją pracę z przykładem w teście próbnym.</p>"}},
        {"UMB",
         "speaking",
         "UMB Speaking – wypowiedź ustna",
         {"<p>Na poziomie rozszerzonym <b>Speaking</b> trwa ok. <b>15 minut</b>, ale "
          "egzaminator oczekuje dłuższych, spójnych wypowiedzi.</p>",
          "<h2>Przebieg</h2>",
          "<ol><li><b>Interview</b> – rozmowa wstępna.</li>"
          "<li><b>Picture-based discussion</b> – porównanie ilustracji, wybór i "
          "uzasadnienie.</li>"
          "<li><b>Presentation and discussion</b> – krótka prezentacja na podany temat i "
          "dyskusja z egzaminatorem.</li></ol>",
          "<h2>Przydatne zwroty</h2>",
          "<ul><li><i>Both pictures show ..., but the first one ...</i></li>"
          "<li><i>I'd rather ... because ... / The main advantage is ...</i></li>"
          "<li><i>That's an interesting point, but ...</i></li></ul>",
          "<p><b>Rada:</b> rozwijaj odpowiedzi – podawaj przykłady, przyczyny i skutki.</p>"}},
        {"UMB",
         "use",
         "UMB Use of English – gramatyka i słownictwo",
         {"<p>Na poziomie rozszerzonym <b>Use of English</b> trwa w teście próbnym "
          "<b>40 minut</b> i daje <b>30 punktów</b>. Zadania wymagają precyzji: liczy się "
          "każda litera.</p>",
          "<h2>Typy zadań</h2>",
          "<ul><li><b>Key word transformation</b> – przekształcenie zdania z użyciem "
          "podanego słowa.</li>"
          "<li><b>Word formation</b> – także przedrostki przeczące: <i>possible &rarr; "
          "impossible</i>.</li>"
          "<li><b>Open cloze</b> i <b>gapped sentences</b>.</li></ul>",
          "<h2>Co powtórzyć</h2>",
          "<ul><li>tryby warunkowe (także mieszane) i <i>I wish / If only</i>;</li>"
          "<li>mowa zależna, strona bierna, konstrukcje <i>have something done</i>;</li>"
          "<li>inwersja: <i>Never have I seen ...</i>;</li>"
          "<li>phrasal verbs i kolokacje: <i>make a decision, do research</i>.</li></ul>"}},
        {"UMB",
         "listening",
         "UMB Listening – rozumienie ze słuchu",
         {"<p>Na poziomie rozszerzonym <b>Listening</b> trwa w teście próbnym "
          "<b>45 minut</b>. Nagrania są dłuższe, mówione w naturalnym tempie, z różnymi "
          "akcentami.</p>",
          "<h2>Typy zadań</h2>",
          "<ul><li><b>Multiple choice</b> z pytaniami o opinię i nastawienie mówiącego.</li>"
          "<li><b>Sentence completion</b> – uzupełnianie zdań informacjami z nagrania.</li>"
          "<li><b>Multiple matching</b> – kilku mówców, jedna lista odpowiedzi.</li></ul>",
          "<h2>Jak słuchać</h2>",
          "<ul><li>Słuchaj całej wypowiedzi: mówca często zmienia zdanie (<i>Actually, ... "
          "On second thoughts, ...</i>).</li>"
          "<li>Zwracaj uwagę na ton głosu – zdradza ironię i emocje.</li>"
          "<li>Po teście porównaj swoje notatki z zapisem nagrania "
          "(<i>transcript</i>).</li></ul>"}},
    };
}

void writePages(DemoFolder &out)
{
    const AdresyWww addresses;
    const auto write = [&](const QString &name, const QString &title, QStringList body) {
        out.writeLines("htm/" + name, htmlPage(title, body));
    };
    write("about.html", "ORL & UMB Course – o kursie",
          {"<p>Kurs przygotowuje do egzaminu z języka angielskiego na dwóch poziomach: "
           "<b>ORL</b> (podstawowym) i <b>UMB</b> (rozszerzonym). Każdy poziom ma pięć części "
           "egzaminu: <i>Reading, Writing, Speaking, Use of English</i> i <i>Listening</i>.</p>",
           "<h2>Jak korzystać z programu</h2>",
           "<ul><li>Na ekranie startowym wybierz poziom, a w menu – część egzaminu.</li>"
           "<li>Kliknij tytuł ćwiczenia na liście. Zielony znak przy tytule oznacza ćwiczenie "
           "już wykonane; po wskazaniu tytułu zobaczysz swój ostatni wynik.</li>"
           "<li>W ćwiczeniu przycisk <i>check</i> sprawdza odpowiedzi, <i>text</i> pokazuje "
           "tekst lub zapis nagrania, a drukarka drukuje ćwiczenie.</li>"
           "<li><b>Mock tests</b> to egzaminy próbne na czas: zegar odlicza minuty, a na "
           "końcu widzisz wynik całej części.</li>"
           "<li>Muzykę w menu wyłączysz przełącznikiem <i>Muzyka</i>.</li></ul>",
           "<h2>Więcej informacji</h2>",
           "<p>" + link("aboutorl.html", "Egzamin na poziomie podstawowym (ORL)") + "<br>" +
               link("aboutumb.html", "Egzamin na poziomie rozszerzonym (UMB)") + "</p>",
           "<p>Strona kursu: " + link(addresses.Producent, shown(addresses.Producent)) + "</p>"});

    struct LevelPage {
        const char *code;
        const char *file;
        QStringList intro;
        const int minutes[5];  // reading, writing, speaking, use, listening
    };
    const LevelPage levelPages[] = {
        {"ORL",
         "aboutorl.html",
         {"<p><b>ORL</b> to poziom podstawowy egzaminu. Sprawdza, czy potrafisz porozumieć "
          "się w codziennych sytuacjach, zrozumieć proste teksty i nagrania oraz napisać "
          "krótką wiadomość i list.</p>"},
         {75, 90, 15, 75, 40}},
        {"UMB",
         "aboutumb.html",
         {"<p><b>UMB</b> to poziom rozszerzony. Teksty i nagrania są dłuższe, słownictwo "
          "bogatsze, a w wypowiedziach liczy się argumentacja. Wybierz go, jeśli swobodnie "
          "radzisz sobie z zadaniami poziomu ORL.</p>"},
         {75, 120, 15, 40, 45}},
    };
    const char *const papersInOrder[] = {"reading", "writing", "speaking", "use", "listening"};
    const char *const paperTitles[] = {"Reading", "Writing", "Speaking", "Use of English",
                                       "Listening"};
    for (const LevelPage &lp : levelPages) {
        const QString code = QLatin1String(lp.code);
        QStringList body = lp.intro;
        body << "<h2>Części egzaminu</h2>"
             << "<table border=\"1\" cellspacing=\"0\" cellpadding=\"4\">"
             << "<tr><th>Część</th><th>Czas w teście próbnym</th></tr>";
        for (int i = 0; i < 5; ++i)
            body << "<tr><td>" +
                        link(code.toLower() + QLatin1String(papersInOrder[i]) + ".html",
                             QLatin1String(paperTitles[i])) +
                        "</td><td>" + QString::number(lp.minutes[i]) + " min</td></tr>";
        body << "</table>"
             << "<h2>Na dzień egzaminu</h2>"
             << "<ul><li>Czytaj polecenia dokładnie – w nich jest połowa odpowiedzi.</li>"
                "<li>Pilnuj czasu: nie zatrzymuj się długo przy jednym pytaniu.</li>"
                "<li>Odpowiedzi przenieś na kartę odpowiedzi przed końcem czasu.</li>"
                "<li>Ćwicz na testach próbnych kursu – mają czas prawdziwego egzaminu.</li></ul>"
             << "<p>" + link("about.html", "O kursie") + " · " +
                    link(code == "ORL" ? "aboutumb.html" : "aboutorl.html",
                         code == "ORL" ? "Poziom rozszerzony UMB" : "Poziom podstawowy ORL") +
                    " · " + link(addresses.KomisjaEgzaminacyjna, "Strona komisji egzaminacyjnej") +
                    "</p>";
        write(QLatin1String(lp.file), "Egzamin " + code, body);
    }

    for (const PaperPage &pp : paperPages()) {
        const QString level = QLatin1String(pp.level);
        write(level.toLower() + QLatin1String(pp.word) + ".html", QString::fromUtf8(pp.title),
              pp.body + paperLinks(level));
    }
}

}  // namespace

void writeLernikaInfo(DemoFolder &out)
{
    // The pages link to each other across papers and levels while the background stays: the
    // banner names the course, and each page's own heading says what it shows.
    const QImage aboutBackground =
        aboutScreen("ORL & UMB Course", "Informacje o egzaminie i o kursie", nullptr);
    out.writeImage("Gfx/tla/about.bmp", aboutBackground);
    for (const Level &level : levels) {
        const QString word = QLatin1String(level.word);
        out.writeImage("Gfx/tla/about_" + word + "_exam.bmp", aboutBackground);
        for (const Topic &t : topics)
            out.writeImage("Gfx/tla/about_" + word + "_" + QLatin1String(t.word) + ".bmp",
                           aboutBackground);
        out.writeImage("Gfx/tla/about_" + word + ".bmp", examMenu(level));
        out.writeImage("Gfx/tla/" + word + "_test.bmp", testMenu(level, word == "umb"));
    }
    out.writeImage("Gfx/tla/info.bmp", smallWindow(u::info, 18, "Informacja"));
    out.writeImage("Gfx/tla/timer.bmp", smallWindow(u::timer, u::timerPasek.height(), "Czas"));
    out.writeImage("Gfx/tla/okno_list.bmp", listeningWindow());
    writeExerciseScreens(out);
    writePages(out);
}

}  // namespace demo
