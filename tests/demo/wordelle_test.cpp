#include "trainer/core/animka.h"
#include "trainer/core/baza_slow.h"
#include "trainer/core/form5.h"
#include "trainer/core/uklad_glowny.h"
#include "trainer/core/ustawienia.h"
#include "trainer/drills/uklad_cwiczen.h"

#include "common/platform/bitmaps.h"
#include "common/platform/textfile.h"
#include "common/users/uklad_logowania.h"

#include "demo/wordelle_language.h"
#include "trainer/drills/przebieg.h"

#include "common/platform/fonts.h"

#include "tests/demo/broken_content.h"
#include "tests/support/scripted_messages.h"
#include "tests/support/temp_install.h"

#include <QDir>
#include <QFontMetrics>
#include <QFile>
#include <QFileInfo>
#include <QPainter>
#include <QRegularExpression>
#include <QSet>
#include <QtEndian>

#include <gtest/gtest.h>

#include <algorithm>
#include <array>

namespace {

const QString demoFolder = QStringLiteral(ORL_DEMO_DIR "/wordelle");
// Opaque magenta, in Qt's order of alpha, red, green and blue.
constexpr QRgb transparent = 0xffff00ff;

// Pixels of a Format_RGB32 image read back with alpha ff, so they can be compared with
// `transparent` as whole values whatever depth the file has. A null image stays null through the
// conversion, which is why callers test for it.
QImage picture(const QString &name)
{
    return platform::loadBitmap(SciezkaTrenera(name)).convertToFormat(QImage::Format_RGB32);
}

// The trainer's own start-up in a demo folder. The program writes ini.ini at its first start;
// a copy that the test made is removed again, so the folder stays as the build wrote it.
class DemoStart {
public:
    // The working directory and the presence of ini.ini are noted before the start-up runs, since
    // it may change both. `messages` is declared first and so already exists when the start-up
    // could show something.
    explicit DemoStart(const QString &folder)
        : m_folder(folder), m_previous(QDir::currentPath()),
          m_hadIni(QFile::exists(folder + "/ini.ini"))
    {
        // Set in the body, not in the initializer list: `started` is declared before the private
        // members, so its initializer would run the start-up before m_hadIni was known.
        started = KonfiguracjaStartowa(folder);
    }
    ~DemoStart()
    {
        QDir::setCurrent(m_previous);
        // An ini.ini that was there before the start belongs to the folder and stays.
        if (!m_hadIni)
            QFile::remove(m_folder + "/ini.ini");
    }

    ScriptedMessages messages;
    bool started = false;

private:
    QString m_folder, m_previous;
    bool m_hadIni;
};

// GoogleTest builds a new fixture for each test, so every TEST_F on it gets its own start-up and
// clean-up.
class WordelleDemo : public ::testing::Test {
protected:
    // Must stay the first member, as the two below take their values from it.
    DemoStart m_start{demoFolder};
    ScriptedMessages &m_messages = m_start.messages;
    const bool m_started = m_start.started;
};

// Turns a language's short name into the folder of its installation. The lookup's result is
// dereferenced unchecked, so the name must be one that demoLanguage knows.
QString languageFolder(const char *name)
{
    return QStringLiteral(ORL_DEMO_DIR "/") +
           demo::installationName(*demo::demoLanguage(QLatin1String(name)));
}

}  // namespace

TEST_F(WordelleDemo, StartsWithoutAMessageAndLoadsAConsistentBase)
{
    // A failed start leaves no base worth checking, so the test stops here.
    ASSERT_TRUE(m_started);
    EXPECT_EQ(m_messages.texts(), QStringList());
    EXPECT_FALSE(Trener().ZakonczProgram);
    // Profile 1 is the one that the test over the other languages skips.
    EXPECT_EQ(Trener().Jezyk, 1);
    EXPECT_TRUE(Trener().PokazWynik);
    EXPECT_GE(Trener().Pary.count(), 6);

    const BazaTrenera &b = Baza();
    ASSERT_GT(b.LiczbaHasel(), 300);
    QSet<int> levels, wordGroups, sentenceGroups;
    int sentences = 0, polishLetters = 0;
    // Positions in the base count from 1, so the last one equals LiczbaHasel().
    for (int i = 1; i <= b.LiczbaHasel(); ++i) {
        const _Haslo &h = b.BazaSlow[i];
        const std::string what = QString("%1 %2").arg(h.Id).arg(h.Obcy).toStdString();
        EXPECT_FALSE(NazwaGrupy(h.Grupa).isEmpty()) << what;
        EXPECT_FALSE(h.Polski.isEmpty()) << what;
        // If two entries shared a number, the lookup could return just one position for both, and
        // the other entry would fail here.
        EXPECT_EQ(PozycjaWBazie(h.Id), i) << what << ": the number is used twice";
        levels.insert(h.Poziom);
        const QFileInfo recording(SciezkaNagrania(i));
        // The size floor catches a recording that exists but holds little or nothing beyond a
        // header.
        EXPECT_TRUE(recording.isFile() && recording.size() > 1000) << what;
        // Counts entries with a Polish letter, as a check on the code page. In Windows-1250 "ą" is
        // the byte B9, which Windows-1252 would read as "¹", so a wrong page leaves the count low.
        if (h.Polski.contains(QRegularExpression("[ąćęłńóśźż]")))
            ++polishLetters;
        // Entries of the first file are words and come first in the base; the sentences follow.
        // The number 60000 divides the two kinds.
        if (i <= b.LiczbaHaselPierwszegoPliku) {
            EXPECT_LT(h.Id, 60000) << what;
            EXPECT_FALSE(h.Obcy.contains('<')) << what;
            wordGroups.insert(h.Grupa);
        } else {
            ++sentences;
            EXPECT_GE(h.Id, 60000) << what;
            // A missing ">" gives -1, which no position of "<" is below, so an unclosed gap fails
            // as well.
            EXPECT_TRUE(h.Obcy.indexOf('<') >= 0 && h.Obcy.indexOf('<') < h.Obcy.indexOf('>'))
                << what;
            EXPECT_FALSE(h.TlumaczenieZdania.isEmpty()) << what;
            sentenceGroups.insert(h.Grupa);
        }
    }
    EXPECT_EQ(levels, QSet<int>({1, 2}));
    EXPECT_GE(wordGroups.size(), 15);
    EXPECT_GE(sentences, 30);
    // A group shared by both files would mix words and sentences under one name.
    EXPECT_FALSE(wordGroups.intersects(sentenceGroups));
    EXPECT_GT(polishLetters, 50) << "Polish fields are read as Windows-1250";
}

// A sentence list offers only the drill that chooses the gap, so every sentence the trainer
// reads has its three wrong answers, none of them the right one: a line of another kind than
// "z" would reach the drill with its answer alone.
TEST_F(WordelleDemo, EverySentenceOffersItsAnswerAndThreeWrongOnes)
{
    ASSERT_TRUE(m_started);
    const BazaTrenera &b = Baza();
    int sentences = 0;
    for (int i = b.LiczbaHaselPierwszegoPliku + 1; i <= b.LiczbaHasel(); ++i) {
        const _Haslo &h = b.BazaSlow[i];
        const std::string what = QString("%1 %2").arg(h.Id).arg(h.Obcy).toStdString();
        const QStringList wrong = h.Dystraktory.split('/', Qt::SkipEmptyParts);
        const QString gap = h.Obcy.section('<', 1).section('>', 0, 0).trimmed();
        EXPECT_EQ(wrong.size(), 3) << what;
        EXPECT_FALSE(wrong.contains(gap)) << what;
        ++sentences;
    }
    EXPECT_GE(sentences, 30);
}

// Where the dictionary's first sense is not the word a learner needs, the themed lists name
// the sense or give the translation: the learner reads the common word.
TEST_F(WordelleDemo, TranslationsAreTheCommonWords)
{
    ASSERT_TRUE(m_started);
    const std::pair<const char *, const char *> words[] = {
        {"medicine", "lekarstwo"},   // the dictionary's second sense, after "medycyna"
        {"subject", "przedmiot"},    // of the school group, not "temat"
        {"house", "dom, budynek"},   // the one sense, its second translation first
        {"chicken", "kurczak"},      // ours: the dictionary gives "kurczę" alone
        {"bread", "chleb"},          // the first sense, as the dictionary gives it
    };
    const BazaTrenera &b = Baza();
    for (auto [english, polish] : words) {
        const auto entry = std::find_if(b.BazaSlow.begin(), b.BazaSlow.end(),
                                        [&](const _Haslo &h) { return h.Obcy == english; });
        ASSERT_NE(entry, b.BazaSlow.end()) << english;
        EXPECT_EQ(entry->Polski, QString::fromUtf8(polish)) << english;
    }
}

// The strips read ahead on a thread (as the program does before Qt is set up) give the holder
// the pictures it reads itself; strips read ahead for another folder are not taken.
TEST_F(WordelleDemo, ButtonStripsReadAheadAreTheOnesTheHolderReads)
{
    ASSERT_TRUE(m_started);
    // Draws both frames of each strip to pictures of their own, strip by strip, so two holders can
    // be compared with ==. The result has two pictures per strip.
    const auto frames = [](const TMyImageList &list) {
        QList<QImage> drawn;
        for (int i = 0; i < list.Ile(); ++i)
            for (int f = 0; f < 2; ++f) {
                QImage frame(list.Szerokosc(i), list.Wysokosc(i), QImage::Format_ARGB32);
                // A new QImage has undefined pixels; without the fill, the parts the strip leaves
                // undrawn would differ by chance.
                frame.fill(Qt::transparent);
                QPainter painter(&frame);
                list.Rysuj(painter, i, f);
                painter.end();
                drawn.append(frame);
            }
        return drawn;
    };
    QList<QImage> own;
    {
        // The reference pictures come from a holder made before this test asks for any reading
        // ahead.
        TForm5 holder;
        own = frames(holder.MyImageList1);
    }
    ASSERT_EQ(own.size(), 2 * PaskiPrzyciskow().size());
    // The current directory is where the strips should be taken from; the temporary folder plays
    // the other folder. In both cases the holder must end up with the same pictures.
    for (const QString &folder : {QDir::currentPath(), QDir::tempPath()}) {
        ZacznijWczytywaniePaskow(folder);
        TForm5 holder;
        EXPECT_EQ(frames(holder.MyImageList1), own) << folder.toStdString();
    }
    // Reading ahead from a folder without strips must not show the user a message either.
    EXPECT_EQ(m_messages.texts(), QStringList());
}

// Every button strip loads into the trainer's image list, keeps its transparent colour out of
// the drawing, and the buttons fit the places the windows give them.
TEST_F(WordelleDemo, ButtonStripsAndBackgroundsFitTheirWindows)
{
    ASSERT_TRUE(m_started);
    {
        TForm5 holder;
        // Creating the form fills its image list, so a strip that failed to load shows up as a
        // missing entry.
        EXPECT_EQ(holder.MyImageList1.Ile(), PaskiPrzyciskow().size());
    }
    EXPECT_EQ(m_messages.texts(), QStringList());
    for (const PasekPrzyciskow &pasek : PaskiPrzyciskow()) {
        const QString name = QString::fromUtf16(pasek.plik);
        const QImage strip = platform::loadBitmap(SciezkaTrenera(name));
        ASSERT_FALSE(strip.isNull()) << name.toStdString();
        EXPECT_EQ(strip.pixel(0, strip.height() - 1), 0xffff00ffu) << name.toStdString();
        // A strip holds two frames side by side. One 176 pixels wide has frames of 88, and their
        // middles are sampled at x = 44 and x = 132.
        const int frame = strip.width() / 2;
        for (int f = 0; f < 2; ++f)
            EXPECT_NE(strip.pixel(f * frame + frame / 2, strip.height() / 2), 0xffff00ffu)
                << name.toStdString() << " frame " << f;
    }

    const auto sizeOf = [](const char16_t *name) {
        return platform::loadBitmap(SciezkaTrenera(name)).size();
    };
    // The login buttons (ok, anuluj, nowy_user) within 88 × 24; the close button inside the
    // 400 × 120 message box from (330, 84).
    for (const char16_t *button :
         {u"but_v\\ok.bmp", u"but_v\\anuluj.bmp", u"but_v\\nowy_user.bmp"}) {
        const QSize strip = sizeOf(button);
        EXPECT_LE(strip.width() / 2, 88);
        EXPECT_LE(strip.height(), 24);
    }
    // The same bitmap serves the login window and the message box, so both limits hold for it: 400
    // - 330 leaves 70 pixels of width, and the login row leaves 24 of height.
    const QSize close = sizeOf(u"but_v\\anuluj.bmp");
    EXPECT_LE(330 + close.width() / 2, 400);
    EXPECT_LE(84 + close.height(), 120);
    // The close buttons of the main and list screens (anuluj) and of the drill screen
    // (exit_szare) stay on the 800 × 600 screen.
    for (const auto &[button, at] : {std::pair{u"but_v\\anuluj.bmp", uklad_glowny::zamknij},
                                     std::pair{u"but_v\\exit_szare.bmp", uklad_cwiczen::zamknij}}) {
        // Again one frame is half the strip, and the whole frame has to lie on the screen, not
        // just its corner.
        const QSize strip = sizeOf(button);
        EXPECT_TRUE(
            QRect(0, 0, 800, 600).contains(QRect(at, QSize(strip.width() / 2, strip.height()))))
            << QString::fromUtf16(button).toStdString();
    }

    const std::pair<QString, QSize> backgrounds[] = {
        {"Gfx_v\\logowanie.bmp", uklad_logowania::Logowanie},
        {"Gfx_v\\nowy_uzytkownik.bmp", uklad_logowania::NowyUczen},
        {"Gfx_v\\info.bmp", {400, 120}},
    };
    for (const auto &[name, size] : backgrounds)
        EXPECT_EQ(platform::loadBitmap(SciezkaTrenera(name)).size(), size) << name.toStdString();
    // The drill backgrounds are numbered from 1 to 18 without gaps.
    for (int n = 1; n <= 18; ++n)
        EXPECT_EQ(platform::loadBitmap(SciezkaTrenera(QString("tla_v\\tlo_%1.bmp").arg(n))).size(),
                  QSize(800, 600))
            << n;
}

// Each picture of the main, list and drill screens is where the screen puts it: a background
// fills its window; a picture shown over another keeps its bottom-left corner transparent, has
// something drawn in its middle and stays inside the room its place leaves it.
TEST_F(WordelleDemo, ScreenPicturesFitTheirPlaces)
{
    ASSERT_TRUE(m_started);
    namespace g = uklad_glowny;
    namespace c = uklad_cwiczen;
    const QRect screen(0, 0, 800, 600);
    const QRect column = g::kolumny[0];
    const QPoint arrowUp(column.right() + 1 + g::odstepStrzalek, column.top());
    const QPoint arrowDown(arrowUp.x(), column.bottom() + 1 - g::wysokoscStrzalki);
    const QRect besideColumn(column.right() + 1, column.top(),
                             g::kolumny[1].left() - column.right() - 1, column.height());
    const QRect &panel = c::panelNagrywania;
    const QRect recordSide(panel.left(), panel.top(), c::odtworz.x() - panel.left(),
                           panel.height());
    const QRect playSide(c::odtworz.x(), panel.top(), panel.right() + 1 - c::odtworz.x(),
                         panel.height());
    const QRect firstDrill(c::cwiczenie1, QPoint(screen.right(), c::cwiczenie2.y() - 1));
    const QRect secondDrill(c::cwiczenie2, QPoint(screen.right(), c::tlumaczenie.top() - 1));
    const QRect beforeOption(c::znacznikLewa, 0, c::opcjeLewa - c::znacznikLewa, c::opcja.height());
    // The section's plate stands above the list of the list screen and above the card of the
    // drill screen.
    const QRect aboveList(0, 0, c::cwiczenie1.x(), std::min(c::lista.top(), c::karta.top()));

    enum Kind { Background, Overlay, FillingOverlay };
    struct Place {
        QString file;
        Kind kind;
        QPoint at;
        QRect room;
    };
    const Place places[] = {
        {"Gfx_v\\Main.bmp", Background, {}, screen},
        {"Gfx_v\\lista.bmp", Background, {}, screen},
        {"Gfx_v\\second.bmp", Background, {}, screen},
        {"Gfx_v\\pytanie.bmp", Background, {}, QRect(QPoint(), g::pytanie)},
        {"Gfx_v\\strzalka_gora.bmp", Overlay, arrowUp, besideColumn},
        {"Gfx_v\\strzalka_dol.bmp", Overlay, arrowDown, besideColumn},
        {"Gfx_v\\orl_v.bmp", Overlay, c::naglowek.topLeft(), aboveList},
        {"Gfx_v\\orl_s.bmp", Overlay, c::naglowek.topLeft(), aboveList},
        {"Gfx_v\\umb_v.bmp", Overlay, c::naglowek.topLeft(), aboveList},
        {"Gfx_v\\umb_s.bmp", Overlay, c::naglowek.topLeft(), aboveList},
        {"Gfx_v\\wyr.bmp", Overlay, beforeOption.topLeft(), beforeOption},
        {"Gfx_v\\tlo_nagraj.bmp", FillingOverlay, panel.topLeft(), panel},
        {"but_v\\k_nagraj.bmp", Overlay, c::nagraj, recordSide},
        {"but_v\\k_nagrajb.bmp", Overlay, c::nagraj, recordSide},
        {"but_v\\k_odtworz.bmp", Overlay, c::odtworz, playSide},
        {"but_v\\pokaz_liste.bmp", Overlay, c::pokaz, c::lista},
        {"but_v\\cw_rozumienie.bmp", Overlay, c::cwiczenie1, firstDrill},
        {"but_v\\cw_zdania.bmp", Overlay, c::cwiczenie1, firstDrill},
        {"but_v\\cw_wpisywanie.bmp", Overlay, c::cwiczenie2, secondDrill},
        {"but_v\\glosnik_maly.bmp", FillingOverlay, {}, QRect(0, 0, 18, 16)},
    };
    for (const Place &place : places) {
        const std::string name = place.file.toStdString();
        const QImage image = picture(place.file);
        ASSERT_FALSE(image.isNull()) << name;
        if (place.kind != Overlay) {
            EXPECT_EQ(image.size(), place.room.size()) << name;
        }
        EXPECT_TRUE(place.room.contains(QRect(place.at, image.size()))) << name;
        if (place.kind == Background)
            continue;
        EXPECT_EQ(image.pixel(0, image.height() - 1), transparent) << name;
        qsizetype drawn = 0;
        for (int y = 0; y < image.height(); ++y)
            for (int x = 0; x < image.width(); ++x)
                drawn += image.pixel(x, y) != transparent;
        EXPECT_GE(4 * drawn, image.width() * image.height()) << name << ": mostly see-through";
    }
}

// The screens write black and red text straight onto their backgrounds: the list columns, the
// summary line, the list box and its translation, and every text of the drill screen on each
// of its backgrounds lie on pale ground.
TEST_F(WordelleDemo, TextsLieOnPaleGround)
{
    ASSERT_TRUE(m_started);
    namespace g = uklad_glowny;
    namespace c = uklad_cwiczen;
    QList<std::pair<QString, QList<QRect>>> pages = {
        {"Gfx_v\\Main.bmp",
         {g::kolumny[0], g::kolumny[1], g::kolumny[2], g::kolumny[3], g::podsumowanie}},
        {"Gfx_v\\lista.bmp", {c::lista, c::tlumaczenie}},
    };
    // The instruction is listed at both of its heights. The four options are taken as one area
    // from the first option's top to the last one's bottom: with offsets 30 and 120 and an option
    // height of 25 it is 115 high.
    const QList<QRect> drillTexts = {
        c::slowko,
        c::ramka,
        QRect(QPoint(c::polecenieLewa, c::polecenieGora), c::polecenie),
        QRect(QPoint(c::polecenieLewa, c::polecenieGoraOdpowiedzi), c::polecenie),
        QRect(c::znacznikLewa, c::polecenieGora + c::odstepyOpcji[0],
              c::opcjeLewa - c::znacznikLewa + c::opcja.width(),
              c::odstepyOpcji[3] - c::odstepyOpcji[0] + c::opcja.height()),
        c::wpisana,
        c::poprawna,
        c::komentarz,
        c::wynik,
    };
    // The plain drill background and the numbered ones carry the same texts, so they share one
    // list of areas.
    pages.append({"Gfx_v\\second.bmp", drillTexts});
    for (int n = 1; n <= 18; ++n)
        pages.append({QString("tla_v\\tlo_%1.bmp").arg(n), drillTexts});

    for (const auto &[file, areas] : pages) {
        const QImage image = picture(file);
        // The areas are given in screen coordinates, so the picture must have the screen's size
        // before its pixels are read by them.
        ASSERT_EQ(image.size(), QSize(800, 600)) << file.toStdString();
        for (const QRect &area : areas) {
            int darkest = 255;
            // bottom() and right() lie inside the rectangle, so the loops include them.
            for (int y = area.top(); y <= area.bottom(); ++y)
                for (int x = area.left(); x <= area.right(); ++x) {
                    const QRgb pixel = image.pixel(x, y);
                    // The lowest channel decides, so a strong colour counts as dark too: (255,
                    // 200, 255) gives 200 and fails.
                    darkest = std::min({darkest, qRed(pixel), qGreen(pixel), qBlue(pixel)});
                }
            EXPECT_GE(darkest, 220) << file.toStdString() << " at " << area.x() << "," << area.y();
        }
    }
}

// The eyes and the mouth of each character lie exactly on his face: the resting frames laid at
// their places give back full.bmp, and the blink and the open mouth change it.
TEST_F(WordelleDemo, CharactersMouthOnTheirFaces)
{
    ASSERT_TRUE(m_started);
    struct Character {
        QString name;
        // Top-left corners of the eye frames (up) and the mouth frames (dn), measured on full.bmp.
        QPoint up, dn;
    };
    const Character characters[] = {
        {"biznesmen", {81, 66}, {81, 113}},
        {"niem", {123, 66}, {123, 99}},
        {"melonik", {73, 85}, {87, 129}},
        {"lady", {131, 79}, {135, 126}},
    };
    QStringList names;
    for (const Character &character : characters)
        names << character.name;
    // The character chosen for each voice must be one whose pictures are checked below.
    EXPECT_TRUE(names.contains(PostacGlosu("m")));
    EXPECT_TRUE(names.contains(PostacGlosu("w")));

    // Lays frames on a copy of the face with their magenta made see-through, so the same face can
    // be used again for the next comparison.
    const auto over = [](const QImage &face, const QList<std::pair<QPoint, QImage>> &frames) {
        QImage shown = face.copy();
        QPainter p(&shown);
        for (const auto &[at, frame] : frames)
            p.drawImage(at, platform::withTransparentColor(frame));
        p.end();
        return shown;
    };
    for (const Character &character : characters) {
        const QString folder = "Anim\\" + character.name + "\\";
        const std::string name = character.name.toStdString();
        const QImage full = picture(folder + "full.bmp");
        ASSERT_EQ(full.size(), QSize(270, 315)) << name;
        std::array<QImage, 3> up, dn;
        for (int k = 0; k < 3; ++k) {
            up[size_t(k)] = picture(folder + QString("up_%1.bmp").arg(k + 1));
            dn[size_t(k)] = picture(folder + QString("dn_%1.bmp").arg(k + 1));
            for (const auto &[at, frame] :
                 {std::pair{character.up, up[size_t(k)]}, std::pair{character.dn, dn[size_t(k)]}}) {
                ASSERT_FALSE(frame.isNull()) << name << " frame " << k + 1;
                EXPECT_EQ(frame.pixel(0, frame.height() - 1), transparent) << name;
                // A frame reaching past the face would be clipped when drawn, and the comparisons
                // below would not notice the lost part.
                EXPECT_TRUE(full.rect().contains(QRect(at, frame.size()))) << name;
            }
        }
        // The first frame of each set is the resting one. A frame misplaced by a single pixel
        // would in general disturb the face and break the equality.
        EXPECT_EQ(over(full, {{character.up, up[0]}, {character.dn, dn[0]}}), full) << name;
        // The third frame is the end of the movement. The second is checked above for its place
        // and its corner.
        EXPECT_NE(over(full, {{character.up, up[2]}}), full) << name << ": the eyes never shut";
        EXPECT_NE(over(full, {{character.dn, dn[2]}}), full) << name << ": the mouth never opens";
    }
}

// Every band of results has its spoken comments, numbered from 1, each in both voices; a wrong
// answer has its short buzz.
TEST_F(WordelleDemo, EveryResultBandIsSpokenInBothVoices)
{
    ASSERT_TRUE(m_started);
    const auto recording = [](const QString &name) {
        return QFileInfo(SciezkaTrenera(QString(QString("Wav\\Pl\\") + name)));
    };
    // The values sit at both ends of the scale and on either side of 40/41 and 70/71, so a band
    // that starts one point off is asked for too.
    for (int percent : {0, 40, 41, 70, 71, 100}) {
        const QString band = PasmoWyniku(percent);
        int comments = 0;
        // Goes on while either voice has the next number. With "and" in place of "or", a comment
        // recorded in one voice only would end the loop unnoticed; this way it enters the loop and
        // fails there.
        while (recording(QString("%1%2m.wav").arg(band).arg(comments + 1)).isFile() ||
               recording(QString("%1%2w.wav").arg(band).arg(comments + 1)).isFile()) {
            ++comments;
            for (const char *voice : {"m", "w"}) {
                const QFileInfo file =
                    recording(QString("%1%2%3.wav").arg(band).arg(comments).arg(voice));
                EXPECT_TRUE(file.isFile() && file.size() > 20000) << file.fileName().toStdString();
            }
        }
        EXPECT_GE(comments, 1) << band.toStdString();
    }

    QFile buzz(SciezkaTrenera(pliki_cwiczen::zla));
    ASSERT_TRUE(buzz.open(QIODevice::ReadOnly));
    const QByteArray wave = buzz.readAll();
    // The fields read below end at byte 44, the length of the plain WAV header.
    ASSERT_GE(wave.size(), 44);
    EXPECT_TRUE(wave.startsWith("RIFF") && wave.mid(8, 4) == "WAVE");
    // WAV numbers are little-endian; the conversion also copes with an address that is not aligned
    // for a 32-bit read.
    const auto field = [&](int at) {
        return qFromLittleEndian<quint32>(reinterpret_cast<const uchar *>(wave.constData() + at));
    };
    // The data size stands at byte 40 when a 16-byte format chunk is followed directly by the
    // data. 22050 bytes at 44100 per second make 0.5 seconds. A rate of zero gives infinity or
    // NaN, and the upper limit refuses both.
    const double seconds = double(field(40)) / field(28);  // data bytes over bytes per second
    EXPECT_GT(seconds, 0.1);
    EXPECT_LT(seconds, 1.0);
}

// Every other language's installation starts with its own profile and no message, and holds
// lists of words and sentences in named groups of both levels, each entry with its recording;
// the profile's font has every letter of the language's base.
TEST(WordelleLanguageDemos, EachStartsWithItsProfileListsAndRecordings)
{
    platform::registerFontSubstitutions();
    for (const demo::DemoLanguage &language : demo::demoLanguages()) {
        if (language.profile == 1)
            continue;
        SCOPED_TRACE(language.name);
        DemoStart start(languageFolder(language.name));
        ASSERT_TRUE(start.started);
        EXPECT_EQ(start.messages.texts(), QStringList());
        EXPECT_EQ(Trener().Jezyk, language.profile);
        EXPECT_GE(Trener().Pary.count(), 2);
        const QFontMetrics font(platform::fontPt(Trener().CzcionkaJezyka, 13));
        const BazaTrenera &b = Baza();
        EXPECT_GT(b.LiczbaHaselPierwszegoPliku, 200);
        EXPECT_GE(b.LiczbaHasel() - b.LiczbaHaselPierwszegoPliku, 30);
        QSet<int> levels, wordGroups, sentenceGroups;
        int beyondAscii = 0;
        for (int i = 1; i <= b.LiczbaHasel(); ++i) {
            const _Haslo &h = b.BazaSlow[i];
            const std::string what = QString("%1 %2").arg(h.Id).arg(h.Obcy).toStdString();
            EXPECT_FALSE(NazwaGrupy(h.Grupa).isEmpty()) << what;
            EXPECT_FALSE(h.Polski.isEmpty()) << what;
            const QFileInfo recording(SciezkaNagrania(i));
            EXPECT_TRUE(recording.isFile() && recording.size() > 1000) << what;
            levels.insert(h.Poziom);
            (i <= b.LiczbaHaselPierwszegoPliku ? wordGroups : sentenceGroups).insert(h.Grupa);
            EXPECT_EQ(h.Id >= 60000, i > b.LiczbaHaselPierwszegoPliku) << what;
            bool foreignLetter = false;
            for (const QChar c : QString(h.Obcy + h.Dystraktory)) {
                foreignLetter |= c.unicode() > 127;
                EXPECT_TRUE(c.isSpace() || font.inFont(c)) << what << " " << int(c.unicode());
            }
            beyondAscii += foreignLetter;
            if (h.Id >= 60000)
                EXPECT_EQ(h.Dystraktory.split('/', Qt::SkipEmptyParts).size(), 3) << what;
        }
        EXPECT_EQ(levels, QSet<int>({1, 2}));
        EXPECT_GE(wordGroups.size(), 14);
        EXPECT_GE(sentenceGroups.size(), 4);
        EXPECT_FALSE(wordGroups.intersects(sentenceGroups));
        EXPECT_GE(beyondAscii, 10) << "foreign fields are read in the profile's code page";
    }
}

// The Russian base is Windows-1251: the bytes of an entry read back as the Cyrillic word, and
// ss.t (in the same code page) lets the learner type "е" for "ё".
TEST(WordelleLanguageDemos, RussianTextRoundTripsFromItsWindows1251Bytes)
{
    DemoStart start(languageFolder("ru"));
    ASSERT_TRUE(start.started);
    const std::optional<QList<QByteArray>> lines =
        platform::readByteLines(SciezkaTrenera(u"zdr_bru30.txt"));
    ASSERT_TRUE(lines.has_value());
    // "ребёнок" in Windows-1251.
    const QByteArray child("\xf0\xe5\xe1\xb8\xed\xee\xea");
    // The blank and "=" after the word tie it to the end of a field, so a form with further
    // letters does not match.
    const auto line = std::find_if(lines->begin(), lines->end(),
                                   [&](const QByteArray &l) { return l.contains(QByteArray(child + " =")); });
    // The iterator may be dereferenced only after this check.
    ASSERT_NE(line, lines->end());
    const std::optional<_Haslo> entry = WczytajHaslo(*line, platform::CodePage::Windows1251);
    ASSERT_TRUE(entry.has_value());
    EXPECT_EQ(entry->Obcy, QStringLiteral("ребёнок"));
    EXPECT_EQ(entry->Polski, QStringLiteral("dziecko"));
    // The line decoded here by hand is compared with what the start-up loaded: the entry's number
    // leads to its position in the base, and both must hold the same text.
    const int n = PozycjaWBazie(entry->Id);
    // Positions count from 1, so anything lower means that the number was not found and must not
    // be used as an index.
    ASSERT_GT(n, 0);
    EXPECT_EQ(Baza().BazaSlow[n].Obcy, entry->Obcy);
    EXPECT_TRUE(WariantyOdpowiedzi(entry->Obcy).contains(QStringLiteral("ребенок")));
}

// A content file with a broken line stops the build, naming the file and the line.
TEST(WordelleDemoContent, ABrokenLineFailsTheBuildWithItsPlace)
{
    const BrokenContent cases[] = {
        {"sb_orl_umb.txt", "My sister <lives> in London.", "My sister lives in London.",
         ":11: a sentence needs one gap"},
        {"sb_orl_umb.txt",
         "=live/living/is live=z=", "=live/living=z=", ":11: a choice needs three wrong answers"},
        {"tematy.txt", "2=1=house:dom kitchen", "2=3=house:dom kitchen", ":15: expected"},
        {"sb_orl_umb.txt", "60 060001 14 We", "99 060001 14 We", ":12: group 99 has no name"},
        {"sb_orl_umb.txt", "=live/living/is live=z=", "=live/living/is live=q=",
         ":11: a sentence is of kind z"},
        {"sb_orl_umb.txt", "=live/living/is live=z=", "=live/lives/is live=z=",
         ":11: a wrong answer is the answer itself: lives"},
    };
    for (const BrokenContent &c : cases)
        expectBuildFailsWithPlace("wordelle", c);
    // A language's own content: a translation the dictionary does not give, a profile that is
    // not the language's.
    expectBuildFailsWithPlace("wordelle-fr", {"tematy.txt", "jour:dzień", "jour:noc",
                                              ": the dictionary does not translate \"jour\""});
    expectBuildFailsWithPlace("wordelle-ru", {"prof_vc.txt", "[profil]\n6", "[profil]\n2",
                                              ":2: line 2 must be the language number 6"});
}
