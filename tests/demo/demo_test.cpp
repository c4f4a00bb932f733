#include "course/core/konfiguracja.h"
#include "course/core/tresc.h"
#include "course/exercises/choice/def/definicje.h"
#include "course/exercises/choice/dialogi_dd/dialogi_dd.h"
#include "course/exercises/choice/mc/pytania.h"
#include "course/exercises/choice/dialogi_odp/odpowiedzi.h"
#include "course/exercises/choice/odkrywanie/odkrywanie.h"
#include "course/exercises/choice/pyt_odp/pyt_odp.h"
#include "course/exercises/vocabulary/krzyzowka/krzyzowka.h"
#include "course/exercises/choice/tekst_opis/tekst_opis.h"
#include "course/exercises/choice/ustawianie/ustawianie.h"
#include "course/exercises/frame/uklad_ramki.h"
#include "course/exercises/typing/dial_dymki/dymki.h"
#include "course/exercises/typing/dialogi/dialog.h"
#include "course/exercises/typing/wpis/tekst_wpisu.h"
#include "course/exercises/typing/wpisywanie1/tekst_dyktanda.h"
#include "course/exercises/typing/zdania_nagrywanie/zdania.h"
#include "course/exercises/vocabulary/memory/memory.h"
#include "course/hub/hub.h"
#include "course/markup/narzedzia.h"
#include "course/menus/uklad_informacji.h"
#include "course/menus/uklad_mediow.h"

#include "common/platform/bitmaps.h"
#include "common/platform/fonts.h"
#include "common/platform/textfile.h"

#include "tests/demo/broken_content.h"
#include "tests/support/scripted_messages.h"

#include <QDir>
#include <QRegularExpression>
#include <QSet>

#include <gtest/gtest.h>

// The generated demo course is what a newcomer meets first: it must load without a single
// message, fill every table, and every section entry must lead to a catalogued exercise whose
// instruction exists.
TEST(DemoInstallation, LernikaLoadsCompletelyAndConsistently)
{
    const QString previous = QDir::currentPath();
    ASSERT_TRUE(QDir::setCurrent(ORL_DEMO_DIR "/lernika"));
    ScriptedMessages messages;
    WczytajKonfiguracje();
    WczytajTresciKursu();
    QDir::setCurrent(previous);
    EXPECT_EQ(messages.texts(), QStringList());
    EXPECT_FALSE(Ustawienia().ZakonczProgram);

    const TresciKursu &t = Tresc();
    ASSERT_EQ(t.Units.count(), 20);
    for (int u = 1; u <= t.Units.count(); ++u) {
        EXPECT_GT(t.Units[u].Liczba, 0) << "section " << u;
        for (int e = 1; e <= t.Units[u].Liczba; ++e) {
            const QString &id = t.Units[u].Pozycje[e];
            const auto record = std::find_if(t.Cwiczenia.begin(), t.Cwiczenia.end(),
                                             [&](const _Cwiczenia &c) { return c.Id == id; });
            ASSERT_NE(record, t.Cwiczenia.end()) << id.toStdString();
            EXPECT_NE(Polecenie(PoleLiczba(1, record->Liczby)), "Nie znalazlem polecenia")
                << id.toStdString();
            EXPECT_FALSE(PoleTekst(7, record->Teksty).isEmpty()) << id.toStdString();
        }
    }
    const std::pair<const char *, int> counts[] = {
        {"MCRozum", t.MCRozum.count()},
        {"TFRozum", t.TFRozum.count()},
        {"DefRozum", t.DefRozum.count()},
        {"DDRozum", t.DDRozum.count()},
        {"Ustawiania", t.Ustawiania.count()},
        {"WpisTab", t.WpisTab.count()},
        {"ZdaniaNagrywanie", t.ZdaniaNagrywanie.count()},
        {"PytOdp", t.PytOdp.count()},
        {"Bady", t.Bady.count()},
        {"Krzyzowki", t.Krzyzowki.count()},
        {"Slowka", t.Slowka.count()},
        {"Zdania", t.Zdania.count()},
        {"ZdaniaNowe", t.ZdaniaNowe.count()},
        {"Akapity", t.Akapity.count()},
        {"Dialogi", t.Dialogi.count()},
        {"Rozumienia", t.Rozumienia.count()},
        {"Prezentacje", t.Prezentacje.count()},
        {"Polecenia", t.Polecenia.count()},
    };
    for (auto [table, count] : counts)
        EXPECT_GT(count, 0) << table;
    EXPECT_TRUE(std::any_of(t.Polecenia.begin(), t.Polecenia.end(), [](const _TPolecenia &p) {
        return p.Tekst2.contains(u'ó');
    })) << "instructions carry Polish letters";
}

// Every picture and sound the hub needs is in the demo installation.
TEST(DemoInstallation, LernikaHubFindsItsIconsAndSounds)
{
    const QString previous = QDir::currentPath();
    ASSERT_TRUE(QDir::setCurrent(ORL_DEMO_DIR "/lernika"));
    ScriptedMessages messages;
    WczytajKonfiguracje();
    {
        TForm5 hub;
        EXPECT_EQ(hub.MyImageList1.Ile(), 69);
        EXPECT_FALSE(hub.img_glosnik.isNull());
        EXPECT_TRUE(hub.MediaPlayer1.open(SciezkaProgramu(u"Wav\\start.wav")));
        EXPECT_GT(hub.MediaPlayer1.length(), 1000);
        EXPECT_TRUE(QFile::exists(SciezkaProgramu(u"htm\\orl.css")));
    }
    QDir::setCurrent(previous);
    EXPECT_EQ(messages.texts(), QStringList());
}

namespace {

// Loads the configuration and the course of the demo installation, leaving the working folder as
// it was.
void loadDemo()
{
    const QString previous = QDir::currentPath();
    ASSERT_TRUE(QDir::setCurrent(ORL_DEMO_DIR "/lernika"));
    WczytajKonfiguracje();
    WczytajTresciKursu();
    QDir::setCurrent(previous);
}

// The first pixel of the area too dark for the black text the program writes onto it.
std::optional<QPoint> darkPixel(const QImage &image, const QRect &area)
{
    for (int y = area.top(); y <= area.bottom(); ++y)
        for (int x = area.left(); x <= area.right(); ++x)
            if (image.pixelColor(x, y).lightness() < 200)
                return QPoint(x, y);
    return std::nullopt;
}

bool isMultipleChoice(const QString &exerciseId)
{
    return exerciseId.mid(4, 2) == u"15";
}

bool isGapText(const QString &exerciseId)
{
    const QString type = exerciseId.mid(4, 2);
    return type == u"06" || type == u"50" || type == u"17";
}

// Where a gap text's screen writes it: over the full width, or beside the side text.
QRect gapTextArea(const _Cwiczenia &c)
{
    const bool full = PoleLiczba(9, c.Liczby) == 1;
    if (c.Id.mid(4, 2) == u"17")
        return full ? uklad_dyktanda::tekstPelny : uklad_dyktanda::tekstWaski;
    return full ? uklad_wpisu::tekstPelny : uklad_wpisu::tekstWaski;
}

// The two columns of a matching exercise, as its screen lays them out.
QList<WyrazUstawiania> matchingLeft(const _Cwiczenia &c)
{
    return LeweWyrazy(c.Elementy.split(u'=', Qt::SkipEmptyParts), Tresc().Ustawiania.lista());
}

QRect matchingColumns(const _Cwiczenia &c)
{
    platform::registerFontSubstitutions();
    const UkladUstawiania layout =
        UlozUstawianie(matchingLeft(c), PraweWyrazy(PoleTekst(1, c.Teksty)));
    return QRect(uklad_ustawiania::tlo.topLeft(), layout.Rozmiar());
}

}  // namespace

// The exercise screens draw the program's black text straight onto their backgrounds: the
// instruction strip and the two panels stay light on every default background and every
// exercise picture, and each of those pictures fills the screen. The choice marks keep their
// bottom-left pixel transparent, and the exercise pictures belong to multiple-choice exercises.
TEST(DemoInstallation, LernikaExerciseScreensHaveTheirPictures)
{
    ScriptedMessages messages;
    loadDemo();
    const QSize screen(800, 600);
    const QRect questions(20, 100, 337, 437);
    const QRect lightAreas[] = {uklad_ramki::polecenie, questions, uklad_ramki::tekstBoczny};
    auto expectReadable = [&](const QString &path, QRect textArea = {}) {
        const QImage image = platform::loadBitmap(path);
        ASSERT_EQ(image.size(), screen) << path.toStdString();
        QList<QRect> areas(std::begin(lightAreas), std::end(lightAreas));
        if (!textArea.isNull())
            areas.append(textArea);
        for (const QRect &area : areas) {
            const std::optional<QPoint> dark = darkPixel(image, area);
            EXPECT_FALSE(dark) << path.toStdString() << ": dark at " << dark->x() << ","
                               << dark->y();
        }
    };
    for (const char16_t *name :
         {u"Gfx\\tla\\mc_tlo.bmp", u"Gfx\\tla\\roz_tf.bmp", u"Gfx\\tla\\dial_tlo.bmp",
          u"Gfx\\tla\\Rozum_tlo.bmp", u"Gfx\\tla\\dialodp_tlo.bmp"})
        expectReadable(SciezkaProgramu(name));
    // The crossword writes its instruction in white on the band at the top; its rows and clues
    // stand on light cards.
    {
        namespace k = uklad_krzyzowki;
        const QImage image = platform::loadBitmap(SciezkaProgramu(u"Gfx\\tla\\krzyzowka_tlo.bmp"));
        ASSERT_EQ(image.size(), screen);
        const QRect rows(k::lewyBrzeg - k::odstepNumeru, k::goraWierszy + k::wysokoscWiersza - 4,
                         k::lewaOpisow - k::lewyBrzeg, 420);
        const QRect clues(k::lewaOpisow, k::goraOpisow - 2, k::prawaOpisow - k::lewaOpisow - 6,
                          k::GoraOpisu(MaksSlowKrzyzowki + 1) - k::goraOpisow);
        for (const QRect &area : {rows, clues})
            EXPECT_FALSE(darkPixel(image, area)) << area.x() << "," << area.y();
        EXPECT_LT(image.pixelColor(300, 30).lightness(), 150);
    }
    EXPECT_EQ(platform::loadBitmap(SciezkaProgramu(u"Gfx\\tla\\dymki_tlo.bmp")).size(), screen);

    const QString pictures = SciezkaCD(pliki_ramki::obrazkiCwiczen);
    const QStringList files = QDir(pictures).entryList({"*.jpg"}, QDir::Files);
    EXPECT_FALSE(files.isEmpty());
    const TresciKursu &t = Tresc();
    // Every multiple-choice exercise shows its own picture, with its title in the banner, every
    // sorting exercise the table its words go into, and every gap text the panel it is written on.
    const auto hasPicture = [](const QString &id) {
        return isMultipleChoice(id) || id.mid(4, 2) == u"19" || isGapText(id) ||
               id.mid(4, 2) == u"53" || id.mid(4, 2) == u"10" || id.mid(4, 2) == u"49" ||
               id.mid(4, 2) == u"51" || id.mid(4, 2) == u"48" || id.mid(4, 2) == u"18";
    };
    for (const _Cwiczenia &c : t.Cwiczenia) {
        if (hasPicture(c.Id)) {
            EXPECT_TRUE(files.contains(c.Id.left(4) + ".jpg", Qt::CaseInsensitive))
                << c.Id.toStdString();
        }
    }
    for (const QString &file : files) {
        const auto owner = std::find_if(t.Cwiczenia.begin(), t.Cwiczenia.end(), [&](const _Cwiczenia &c) {
            return hasPicture(c.Id) && c.Id.left(4).compare(file.left(4), Qt::CaseInsensitive) == 0;
        });
        ASSERT_NE(owner, t.Cwiczenia.end()) << file.toStdString();
        if (owner->Id.mid(4, 2) == u"10") {
            // The photograph covers the middle of a discovery screen; its instruction stays light.
            const QImage image = platform::loadBitmap(pictures + u'/' + file);
            ASSERT_EQ(image.size(), screen) << file.toStdString();
            EXPECT_FALSE(darkPixel(image, uklad_ramki::polecenie)) << file.toStdString();
            continue;
        }
        // A dialogue to put in order: its slots, the signs left of them, and its lines.
        const QRect dialogueColumns(
            QPoint(uklad_dialogu_dd::lewaPodstawek - uklad_dialogu_dd::odsuniecieZnaku,
                   uklad_dialogu_dd::gora),
            QPoint(uklad_dialogu_dd::lewaKwestii + uklad_dialogu_dd::szerokosc,
                   uklad_ramki::komentarz.top() - 10));
        const QRect area = isGapText(owner->Id)           ? gapTextArea(*owner)
                           : owner->Id.mid(4, 2) == u"53" ? uklad_zdan::zdania
                           : owner->Id.mid(4, 2) == u"49" ? dialogueColumns
                           : owner->Id.mid(4, 2) == u"48" ? uklad_tekstu_opisu::opis
                           : owner->Id.mid(4, 2) == u"18" ? uklad_definicji::panelDefinicji
                                                          : QRect();
        expectReadable(pictures + u'/' + file, area);
    }
    // A dialogue's picture is a bitmap, light where its lines are written.
    int dialogues = 0;
    for (const _Cwiczenia &c : t.Cwiczenia) {
        if (const int type = c.Id.mid(4, 2).toInt(); type >= 20 && type <= 24) {
            ++dialogues;
            expectReadable(pictures + u'/' + c.Id.left(4) + ".bmp", uklad_dialogu::dialog);
        } else if (type == 35 || type == 36) {
            // The question and its option rows stand on one light panel.
            expectReadable(pictures + u'/' + c.Id.left(4) + ".bmp", QRect(72, 110, 600, 330));
        } else if (type == 52) {
            // The question and the answer are written centred on one panel.
            expectReadable(pictures + u'/' + c.Id.left(4) + ".bmp",
                           uklad_pyt_odp::pytanie.united(uklad_pyt_odp::odpowiedz));
        } else if (type == 42) {
            expectReadable(pictures + u'/' + c.Id.left(4) + ".bmp", uklad_odpowiedzi::dialog);
        } else if (type == 27) {
            // Both columns of words with their dots and lines stand on one light panel.
            expectReadable(pictures + u'/' + c.Id.left(4) + ".bmp", matchingColumns(c));
        } else if (type == 47) {
            // A table is drawn over one panel, its lines dark on light.
            expectReadable(pictures + u'/' + c.Id.left(4) + ".bmp", QRect(20, 100, 725, 437));
        }
    }
    EXPECT_GE(dialogues, 5);

    // A bubble dialogue stands on its section's speakers: the instruction strip stays light, and
    // the closed mouth drawn on the picture is the first frame of the strip the screen animates.
    int bubbleDialogues = 0;
    for (const _Cwiczenia &c : t.Cwiczenia) {
        if (const int type = c.Id.mid(4, 2).toInt(); type != 40 && type != 41)
            continue;
        ++bubbleDialogues;
        const QImage image = platform::loadBitmap(pictures + u'/' + c.Id.left(4) + ".bmp");
        ASSERT_EQ(image.size(), screen) << c.Id.toStdString();
        EXPECT_FALSE(darkPixel(image, uklad_ramki::polecenie)) << c.Id.toStdString();
        int section = 0;
        for (int s = 1; s <= t.Units.count(); ++s)
            for (int k = 1; k <= t.Units[s].Liczba; ++k)
                if (t.Units[s].Pozycje[k] == c.Id)
                    section = s;
        ASSERT_GT(section, 0) << c.Id.toStdString();
        const UstaDzialu speakers = UstaDoDzialu(section);
        for (auto [file, place] : {std::pair{speakers.lewe, speakers.lewePolozenie},
                                   {speakers.prawe, speakers.prawePolozenie}}) {
            const QImage strip = platform::loadBitmap(SciezkaProgramu(file));
            ASSERT_EQ(strip.size(), QSize(300, 35)) << file.toStdString();
            EXPECT_EQ(image.copy(QRect(place, uklad_dymkow::usta)).convertToFormat(QImage::Format_RGB32),
                      strip.copy(QRect(QPoint(), uklad_dymkow::usta)).convertToFormat(QImage::Format_RGB32))
                << c.Id.toStdString() << " " << file.toStdString();
        }
    }
    EXPECT_GE(bubbleDialogues, 3);
    // The bubbles are white where their text is written, see-through round their shape.
    for (auto [name, size] : {std::pair{u"Gfx\\tla\\chmurka_1.bmp", uklad_dymkow::dymekMaly},
                              {u"Gfx\\tla\\chmurka_2.bmp", uklad_dymkow::dymekMaly},
                              {u"Gfx\\tla\\chmurka_1_big.bmp", uklad_dymkow::dymekDuzy},
                              {u"Gfx\\tla\\chmurka_2_big.bmp", uklad_dymkow::dymekDuzy}}) {
        const QImage bubble = platform::loadBitmap(SciezkaProgramu(name));
        ASSERT_EQ(bubble.size(), size) << QString::fromUtf16(name).toStdString();
        EXPECT_EQ(platform::transparentColor(bubble), qRgb(255, 0, 255));
        const bool big = size == uklad_dymkow::dymekDuzy;
        const QRect text(uklad_dymkow::lewaTekstuPrawego - uklad_dymkow::lewaDymkaPrawego,
                         uklad_dymkow::gornaTekstu - uklad_dymkow::gornaDymka,
                         big ? uklad_dymkow::szerokoscDuza : uklad_dymkow::szerokoscMala,
                         big ? uklad_dymkow::wysokoscTekstuDuzego : uklad_dymkow::wysokoscTekstu);
        for (int y = text.top(); y <= text.bottom(); y += 3)
            for (int x = text.left(); x <= text.right(); x += 3)
                ASSERT_EQ(bubble.pixel(x, y), qRgb(255, 255, 255))
                    << QString::fromUtf16(name).toStdString() << " at " << x << "," << y;
    }

    // The white close button of the translation window stands on its dark caption.
    const QImage translation = platform::loadBitmap(SciezkaProgramu(pliki_mediow::tloTlumaczenia));
    EXPECT_EQ(translation.size(), uklad_mediow::tlumaczenie);
    EXPECT_LT(translation.pixelColor(uklad_mediow::tlumaczenieZamknij + QPoint(30, 10)).lightness(),
              150);
    EXPECT_FALSE(darkPixel(translation, uklad_mediow::tlumaczenieTekst));

    // The listening window's backgrounds: the listening button's, and the one a dialogue to put
    // in order opens with.
    for (const char16_t *name : {pliki_ramki::oknoListening, u"gfx\\tla\\okno_info.bmp"}) {
        const QImage listening = platform::loadBitmap(SciezkaProgramu(name));
        EXPECT_EQ(listening.size(), uklad_informacji::listening);
        EXPECT_FALSE(darkPixel(listening, uklad_informacji::listeningTekst));
    }

    const struct {
        const char16_t *name;
        QSize size;
    } marks[] = {{pliki_ramki::zaznaczony, {17, 16}},
                 {pliki_ramki::niezaznaczony, {17, 16}},
                 {pliki_ramki::wykrzyknik, {15, 15}}};
    QList<QImage> drawn;
    for (const auto &mark : marks) {
        const QImage image = platform::loadBitmap(SciezkaProgramu(mark.name));
        EXPECT_EQ(image.size(), mark.size) << QString::fromUtf16(mark.name).toStdString();
        EXPECT_EQ(platform::transparentColor(image), qRgb(255, 0, 255))
            << QString::fromUtf16(mark.name).toStdString();
        drawn << image;
    }
    EXPECT_NE(drawn[0], drawn[1]) << "the selected mark looks like the empty one";
    EXPECT_EQ(messages.texts(), QStringList());
}

// A mock test's timer stands over the right end of the exercise screens' banner: there every
// exercise picture and default background shows only its plain bands, one colour along each row
// (within what JPEG leaves), and no badge or text of its own.
TEST(DemoInstallation, LernikaExerciseBannersLeaveTheTimersCornerFree)
{
    ScriptedMessages messages;
    loadDemo();
    const QRect corner = uklad_informacji::timerNaEkranie;
    QStringList files;
    for (const char16_t *name :
         {u"Gfx\\tla\\mc_tlo.bmp", u"Gfx\\tla\\roz_tf.bmp", u"Gfx\\tla\\dial_tlo.bmp",
          u"Gfx\\tla\\Rozum_tlo.bmp", u"Gfx\\tla\\dialodp_tlo.bmp"})
        files << SciezkaProgramu(name);
    const QString pictures = SciezkaCD(pliki_ramki::obrazkiCwiczen);
    for (const _Cwiczenia &c : Tresc().Cwiczenia)
        for (const char *ext : {".jpg", ".bmp"})
            if (const QString file = pictures + u'/' + c.Id.left(4) + ext; QFile::exists(file))
                files << file;
    EXPECT_GT(files.size(), 60);
    for (const QString &file : files) {
        const QImage image = platform::loadBitmap(file);
        ASSERT_EQ(image.size(), QSize(800, 600)) << file.toStdString();
        for (int y = corner.top(); y <= corner.bottom(); ++y) {
            const QColor first = image.pixelColor(corner.left(), y);
            for (int x = corner.left(); x <= corner.right(); ++x) {
                const QColor c = image.pixelColor(x, y);
                const int off = std::max({std::abs(c.red() - first.red()),
                                          std::abs(c.green() - first.green()),
                                          std::abs(c.blue() - first.blue())});
                ASSERT_LE(off, 24) << file.toStdString() << ": drawn at " << x << "," << y;
            }
        }
    }
}

// What the catalogue and the questions name is there: a multiple-choice exercise lists no more
// ids than the screen holds (more end the program) and its instruction has the translation the
// screen shows on a right click, every side text and transcript is in
// cw\Dane, every sample in on_cd\sample, every recording spot of a question or a side text has
// its recording, and the two mock-test tabs that score hold multiple-choice exercises.
TEST(DemoInstallation, LernikaExercisesFindTheirFiles)
{
    ScriptedMessages messages;
    loadDemo();
    const TresciKursu &t = Tresc();
    const QRegularExpression questionSpot(QStringLiteral("\\[HS_WAV_([^\\]]+)\\]"));
    const QRegularExpression textSpot(QStringLiteral("<HS_WAV_\"([^\"]+)\">"),
                                      QRegularExpression::CaseInsensitiveOption);
    auto expectRecording = [](const QString &file, const QString &where) {
        EXPECT_TRUE(QFile::exists(SciezkaCD(QString(u"Sample\\" + file))))
            << file.toStdString() << " in " << where.toStdString();
    };

    // Every exercise of the demo has a picture of its own: no two ids share their first four
    // characters.
    QSet<QString> pictureNames;
    for (const _Cwiczenia &c : t.Cwiczenia) {
        EXPECT_FALSE(pictureNames.contains(c.Id.left(4).toUpper())) << c.Id.toStdString();
        pictureNames.insert(c.Id.left(4).toUpper());
    }

    int sideTexts = 0, transcripts = 0, samples = 0;
    for (const _Cwiczenia &c : t.Cwiczenia) {
        const std::string id = c.Id.toStdString();
        if (isMultipleChoice(c.Id)) {
            EXPECT_LE(c.Elementy.split(u'=', Qt::SkipEmptyParts).size(), MaksPytanMC) << id;
            EXPECT_FALSE(Polecenie2(PoleLiczba(1, c.Liczby)).isEmpty()) << id;
        }
        if (const QString type = c.Id.mid(4, 2); type == u"28" || type == u"29") {
            const QString page = PoleTekst(1, c.Teksty);
            EXPECT_TRUE(QFile::exists(SciezkaProgramu(QString(u"Gram_podr\\" + page + u".html"))))
                << id << ": no handbook page " << page.toStdString();
        }
        for (int field : {4, 8}) {
            const QString name = PoleTekst(field, c.Teksty);
            if (name.isEmpty())
                continue;
            ++(field == 4 ? sideTexts : transcripts);
            const std::optional<QStringList> lines =
                platform::readTextLines(SciezkaProgramu(QString(u"cw\\Dane\\" + name)));
            if (!lines) {
                ADD_FAILURE() << id << ": no " << name.toStdString();
                continue;
            }
            for (const auto &match : textSpot.globalMatch(lines->join(u' ')))
                expectRecording(match.captured(1), name);
        }
        if (const int mode = PoleLiczba(6, c.Liczby); mode >= 1 && mode <= 3) {
            ++samples;
            EXPECT_TRUE(QFile::exists(SciezkaCD(QString(u"sample\\" + PoleTekst(1, c.Teksty)))))
                << id;
        }
    }
    EXPECT_GE(sideTexts, 2);
    EXPECT_GE(transcripts, 1);
    EXPECT_GE(samples, 2);

    int spots = 0;
    for (const _MCRozum &record : t.MCRozum) {
        for (const auto &match : questionSpot.globalMatch(record.Tresc)) {
            ++spots;
            expectRecording(match.captured(1) + ".wav", record.Id);
        }
    }
    EXPECT_GE(spots, 2);

    // Every loudspeaker of a dictation has its recording.
    int loudspeakers = 0;
    for (const _Cwiczenia &c : t.Cwiczenia) {
        if (c.Id.mid(4, 2) != u"17")
            continue;
        for (const QString &line : CzytajBlok(QStringLiteral("cw\\kurs.rwp"), c.Elementy))
            for (const QString &token : line.split(u' '))
                if (const std::optional<_HS_Glosniki> spot = GlosnikZTokenu(token)) {
                    ++loudspeakers;
                    expectRecording(spot->nagranie + ".wav", c.Id);
                }
    }
    EXPECT_GE(loudspeakers, 5);

    // Every crossword lays out all its words, has its instruction's translation, and its key
    // column spells a word; there is one at each level.
    QStringList crosswords;
    for (const _Cwiczenia &c : t.Cwiczenia) {
        if (c.Id.mid(4, 2) != u"14")
            continue;
        const ElementyKrzyzowki elementy = CzytajElementy(c.Elementy);
        EXPECT_FALSE(elementy.zaDuzo) << c.Id.toStdString();
        const Krzyzowka k = UlozKrzyzowke(elementy.wpisy, t.Krzyzowki.lista());
        EXPECT_TRUE(k.pominiete.isEmpty()) << c.Id.toStdString();
        EXPECT_FALSE(Polecenie2(PoleLiczba(1, c.Liczby)).isEmpty()) << c.Id.toStdString();
        QString key;
        for (const SlowoKrzyzowki &s : k.slowa) {
            EXPECT_TRUE(s.klucz >= 1 && s.klucz <= s.odpowiedz.size()) << s.id.toStdString();
            key += s.odpowiedz.mid(s.klucz - 1, 1);
        }
        EXPECT_TRUE(PoleTekst(7, c.Teksty).endsWith(key)) << c.Id.toStdString();
        crosswords << c.Id.left(1);
    }
    EXPECT_TRUE(crosswords.contains(u"O") && crosswords.contains(u"U"))
        << crosswords.join(u' ').toStdString();

    // Every reading screen has its description, whole within the words it keeps, and at least
    // one of them is long enough to scroll; one shows its reading text at once, one behind the
    // button.
    int descriptions = 0, scrolling = 0, atOnce = 0, behindTheButton = 0;
    for (const _Cwiczenia &c : t.Cwiczenia) {
        if (c.Id.mid(4, 2) != u"48")
            continue;
        ++descriptions;
        const SlowaOpisu words =
            SlowaZBloku(CzytajBlok(QStringLiteral("cw\\kurs.fre"), c.Elementy));
        EXPECT_FALSE(words.slowa.isEmpty()) << c.Id.toStdString();
        EXPECT_EQ(words.pominiete, 0) << c.Id.toStdString();
        const UkladOpisu layout = UlozOpis(words.slowa, uklad_tekstu_opisu::opis.width(), 0);
        scrolling += MaksPrzewinieciaOpisu(layout, 0, uklad_tekstu_opisu::opis.height()) > 0;
        ++(PoleLiczba(2, c.Liczby) == 1 ? atOnce : behindTheButton);
    }
    EXPECT_GE(descriptions, 3);
    EXPECT_GE(scrolling, 1);
    EXPECT_GE(atOnce, 1);
    EXPECT_GE(behindTheButton, 1);

    // Every line of a dialogue has the narrator's recording, and every sentence to record its
    // model.
    int lines = 0, sentences = 0;
    for (const _Cwiczenia &c : t.Cwiczenia) {
        const int code = c.Id.mid(4, 2).toInt();
        for (const QString &item : c.Elementy.split(u'=', Qt::SkipEmptyParts)) {
            if ((code >= 20 && code <= 24) || code == 40 || code == 41 || code == 42) {
                const auto row = std::find_if(t.Dialogi.begin(), t.Dialogi.end(),
                                              [&](const _Dialogi &d) { return d.Pole1 == item; });
                ASSERT_NE(row, t.Dialogi.end()) << item.toStdString();
                ++lines;
                EXPECT_TRUE(QFile::exists(SciezkaCD(QString(u"Dialogi_wav\\" + row->Pole2 + ".wav"))))
                    << row->Pole2.toStdString();
            } else if (code == 53) {
                const auto row =
                    std::find_if(t.ZdaniaNagrywanie.begin(), t.ZdaniaNagrywanie.end(),
                                 [&](const _ZdaniaNagrywanie &z) { return z.Id == item; });
                ASSERT_NE(row, t.ZdaniaNagrywanie.end()) << item.toStdString();
                ++sentences;
                expectRecording(row->Pole1 + ".wav", c.Id);
            }
        }
    }
    EXPECT_GE(lines, 6 * 5);
    EXPECT_GE(sentences, 5);

    // Sentence questions of both kinds at both levels: every question has its recording, every
    // reply of type 36 its own, a type 36 exercise has three other items to offer, and the
    // fish of the exercises of picture 1207 is there.
    QSet<QString> questionKinds;
    for (int u = 1; u <= t.Units.count(); ++u)
        for (int e = 1; e <= t.Units[u].Liczba; ++e)
            if (const QString code = t.Units[u].Pozycje[e].mid(4, 2);
                code == u"35" || code == u"36")
                questionKinds.insert((u <= 10 ? "ORL " : "UMB ") + code);
    EXPECT_EQ(questionKinds, (QSet<QString>{"ORL 35", "ORL 36", "UMB 35", "UMB 36"}));
    bool animated = false;
    for (const _Cwiczenia &c : t.Cwiczenia) {
        const int code = c.Id.mid(4, 2).toInt();
        if (code != 35 && code != 36)
            continue;
        if (c.Id.startsWith(u"1207")) {
            animated = true;
            EXPECT_TRUE(QFile::exists(SciezkaProgramu(u"gfx\\rybka.avi")));
        }
        const QStringList items = c.Elementy.split(u'=', Qt::SkipEmptyParts);
        if (code == 36) {
            EXPECT_GE(items.size(), 4) << c.Id.toStdString();
        }
        for (const QString &item : items) {
            const auto row = std::find_if(t.ZdaniaNowe.begin(), t.ZdaniaNowe.end(),
                                          [&](const _ZdaniaNowe &z) { return z.Pole1 == item; });
            ASSERT_NE(row, t.ZdaniaNowe.end()) << item.toStdString();
            EXPECT_TRUE(QFile::exists(SciezkaCD(QString(u"ZdaniaNew_wav\\" + row->Pole2 + ".wav"))))
                << row->Pole2.toStdString();
            if (code == 36) {
                EXPECT_TRUE(
                    QFile::exists(SciezkaCD(QString(u"ZdaniaNew_wav\\" + row->Pole7 + ".wav"))))
                    << row->Pole7.toStdString();
            }
        }
    }
    EXPECT_TRUE(animated);

    // Dialogues to put in order at both levels, their transcripts among the Speaking or
    // Listening papers: every line has its record, and no dialogue is longer than the screen.
    QSet<QString> orderedDialogues;
    for (int u = 1; u <= t.Units.count(); ++u)
        for (int e = 1; e <= t.Units[u].Liczba; ++e) {
            const QString &id = t.Units[u].Pozycje[e];
            const int paper = (u - 1) % 10 + 1;
            if (id.mid(4, 2) != u"49" || (paper != 3 && paper != 5))
                continue;
            const auto record = std::find_if(t.Cwiczenia.begin(), t.Cwiczenia.end(),
                                             [&](const _Cwiczenia &c) { return c.Id == id; });
            ASSERT_NE(record, t.Cwiczenia.end());
            if (!PoleTekst(8, record->Teksty).isEmpty())
                orderedDialogues.insert(u <= 10 ? "ORL" : "UMB");
        }
    EXPECT_EQ(orderedDialogues, (QSet<QString>{"ORL", "UMB"}));
    for (const _Cwiczenia &c : t.Cwiczenia) {
        if (c.Id.mid(4, 2) != u"49")
            continue;
        const QStringList items = c.Elementy.split(u'=', Qt::SkipEmptyParts);
        EXPECT_LE(items.size(), MaksKwestiiDD) << c.Id.toStdString();
        for (const KwestiaDD &line : KwestieDialogu(items, t.Akapity))
            EXPECT_TRUE(line.ruchoma && !line.tekst.isEmpty()) << c.Id.toStdString();
    }

    // Matching at both levels: every left word has its record and a right word on the screen,
    // every right word is there to see, and both columns fit the picture behind them.
    QSet<QString> matchingLevels;
    for (int u = 1; u <= t.Units.count(); ++u)
        for (int e = 1; e <= t.Units[u].Liczba; ++e)
            if (t.Units[u].Pozycje[e].mid(4, 2) == u"27")
                matchingLevels.insert(u <= 10 ? "ORL" : "UMB");
    EXPECT_EQ(matchingLevels, (QSet<QString>{"ORL", "UMB"}));
    for (const _Cwiczenia &c : t.Cwiczenia) {
        if (c.Id.mid(4, 2) != u"27")
            continue;
        const std::string id = c.Id.toStdString();
        const QList<WyrazUstawiania> right = PraweWyrazy(PoleTekst(1, c.Teksty));
        const QList<WyrazUstawiania> left = matchingLeft(c);
        EXPECT_LE(right.size(), MaksWyrazowUstawiania) << id;
        EXPECT_LE(c.Elementy.split(u'=', Qt::SkipEmptyParts).size(), MaksWyrazowUstawiania) << id;
        EXPECT_EQ(left.size(), c.Elementy.split(u'=', Qt::SkipEmptyParts).size()) << id;
        for (const WyrazUstawiania &w : right)
            EXPECT_FALSE(w.slowo.isEmpty()) << id;
        for (const WyrazUstawiania &w : left) {
            EXPECT_FALSE(w.slowo.isEmpty()) << id;
            EXPECT_TRUE(w.cel >= 1 && w.cel <= right.size()) << id << " " << w.slowo.toStdString();
        }
        EXPECT_TRUE(uklad_ustawiania::tlo.contains(matchingColumns(c))) << id;
        EXPECT_FALSE(Polecenie2(PoleLiczba(1, c.Liczby)).isEmpty()) << id;
    }

    // A memory game at each level, each dealing all 15 pairs with a text of one or two words on
    // every card (two lines are all a card's text has room for), its instruction translated, on
    // its own background.
    QSet<QString> memoryLevels;
    for (const _Cwiczenia &c : t.Cwiczenia) {
        if (c.Id.mid(4, 2) != u"38")
            continue;
        const std::string id = c.Id.toStdString();
        memoryLevels.insert(c.Id.at(0) == u'O' ? "ORL" : "UMB");
        QStringList fields = c.Elementy.split(u'=');
        if (!fields.isEmpty() && fields.last().trimmed().isEmpty())
            fields.removeLast();
        EXPECT_EQ(fields.size(), MaksParMemory * PolaPary) << id;
        const ParyMemory pairs = ParyZPol(fields);
        for (const QString &text : pairs.teksty) {
            EXPECT_FALSE(text.trimmed().isEmpty()) << id;
            EXPECT_FALSE(text.contains(u' ')) << id << " " << text.toStdString();
        }
        EXPECT_FALSE(Polecenie2(PoleLiczba(1, c.Liczby)).isEmpty()) << id;
    }
    EXPECT_EQ(memoryLevels, (QSet<QString>{"ORL", "UMB"}));
    EXPECT_EQ(platform::loadBitmap(SciezkaProgramu(u"Gfx\\tla\\memo_tlo.bmp")).size(),
              QSize(800, 600));

    // Every presentation has its picture and every word its recording, and so has every word
    // of a word list.
    const auto wordRecording = [](const QString &name) {
        return QFile::exists(SciezkaProgramu(QString(u"Bsslow\\" + SciezkaNagraniaSlowa(name))));
    };
    QSet<int> presentationTypes;
    int listWords = 0, listRecordings = 0;
    for (const _Cwiczenia &c : t.Cwiczenia) {
        const int code = c.Id.mid(4, 2).toInt();
        const QStringList items = c.Elementy.split(u'=', Qt::SkipEmptyParts);
        if (code >= 1 && code <= 4) {
            presentationTypes.insert(code);
            EXPECT_TRUE(QFile::exists(
                SciezkaProgramu(QString(u"gfx\\prezentacje\\" + PoleTekst(1, c.Teksty)))))
                << c.Id.toStdString();
            for (const QString &item : items) {
                const auto row = std::find_if(t.Prezentacje.begin(), t.Prezentacje.end(),
                                              [&](const _Prezentacje &p) { return p.Pole1 == item; });
                ASSERT_NE(row, t.Prezentacje.end()) << item.toStdString();
                EXPECT_TRUE(wordRecording(row->Pole3)) << row->Pole3.toStdString();
            }
        } else if (code == 30) {
            for (const QString &item : items) {
                const auto row = std::find_if(t.Slowka.begin(), t.Slowka.end(),
                                              [&](const _Slowka &w) { return w.Pole1 == item; });
                ASSERT_NE(row, t.Slowka.end()) << item.toStdString();
                ++listWords;
                listRecordings += wordRecording(row->Pole7) ? 1 : 0;
            }
        }
    }
    EXPECT_EQ(presentationTypes, (QSet<int>{1, 2, 3, 4}));

    // Picture comprehension: every item's sentence and its three pictures.
    int comprehension = 0;
    for (const _Rozumienia &r : t.Rozumienia) {
        ++comprehension;
        EXPECT_TRUE(QFile::exists(SciezkaProgramu(QString(u"rozumienia_wav\\" + r.Pole2 + ".wav"))))
            << r.Pole1.toStdString();
        for (int n = 0; n < 3; ++n)
            EXPECT_TRUE(QFile::exists(
                SciezkaProgramu(QString(u"Rozumienia_gfx\\" + r.Odpowiedzi[n] + ".bmp"))))
                << r.Odpowiedzi[n].toStdString();
    }
    EXPECT_GE(comprehension, 4);

    // Picture discovery: its photographs, and the recording of every word it says.
    int discoveryWords = 0;
    for (const _Cwiczenia &c : t.Cwiczenia) {
        if (c.Id.mid(4, 2) != u"10")
            continue;
        const QStringList items = c.Elementy.split(u'=', Qt::SkipEmptyParts);
        EXPECT_LE(items.size(), KafleOdkrywania) << c.Id.toStdString();
        for (const QString &item : items) {
            const auto row = std::find_if(t.Slowka.begin(), t.Slowka.end(),
                                          [&](const _Slowka &w) { return w.Pole1 == item; });
            ASSERT_NE(row, t.Slowka.end()) << item.toStdString();
            ++discoveryWords;
            EXPECT_TRUE(wordRecording(row->Pole7)) << row->Pole7.toStdString();
        }
    }
    EXPECT_GE(discoveryWords, 10);
    for (int n = 1; n <= 3; ++n)
        EXPECT_EQ(platform::loadBitmap(SciezkaProgramu(QStringLiteral("gfx\\odkrywanki\\foto%1.jpg").arg(n)))
                      .size(),
                  uklad_odkrywania::zdjecie.size());
    EXPECT_EQ(listRecordings, listWords);  // every word of a list is spoken
    for (const char16_t *picture : {u"Gfx\\tla\\Prez_tlo.bmp", u"Gfx\\tla\\Prez_panel.bmp",
                                    u"Gfx\\tla\\Prez_panel_big.bmp", u"Gfx\\ikonki\\ZnakZap.bmp",
                                    u"gfx\\tla\\Slowka_tlo.bmp"})
        EXPECT_FALSE(platform::loadBitmap(SciezkaProgramu(picture)).isNull())
            << QString::fromUtf16(picture).toStdString();

    // The engines score these tabs of a mock test: multiple choice tab 2 of section 6 and tab 1
    // of section 9; the gap-fill text tabs 1 and 3 of section 6, 1 of section 8 and 3 of section
    // 9; the dictation tabs 2 and 3 of section 8 and 2 of section 9.
    const auto type = [&](int section, int tab) { return t.Units[section].Pozycje[tab].mid(4, 2); };
    EXPECT_TRUE(isMultipleChoice(t.Units[6].Pozycje[2]));
    EXPECT_TRUE(isMultipleChoice(t.Units[9].Pozycje[1]));
    for (auto [section, tab] : {std::pair{6, 1}, {6, 3}, {8, 1}, {9, 3}})
        EXPECT_TRUE(type(section, tab) == u"06" || type(section, tab) == u"50")
            << section << "/" << tab;
    for (auto [section, tab] : {std::pair{8, 2}, {8, 3}, {9, 2}})
        EXPECT_EQ(type(section, tab), u"17") << section << "/" << tab;
    EXPECT_EQ(messages.texts(), QStringList());
}

// A content file with a broken line stops the build, naming the file and the line.
TEST(LernikaDemoContent, ABrokenLineFailsTheBuildWithItsPlace)
{
    const BrokenContent cases[] = {
        {"cw/kurs.rtf", "TF001 T_Marek", "TF001T_Marek", ":2: expected a 5-character id"},
        {"cw/kurs.pol", "\n1=", "\nx=", ":2: expected \"number=code=text=translation=\""},
        // Exercises a learner would find unfinished: questions on a text that is not there, a
        // word of the word list that is never spoken.
        {"cw/kurs.kor", "===gdansk.txt==", "=====",
         ":12: exercise OR0115: its instruction speaks of the text"},
        {"slowka.txt", "ramion.=octopus=", "ramion.==", ":18: the word \"octopus\" names no recording"},
        {"obrazki.txt", "OU1515==gears=", "OU1515==wheel=", ":28: no scene \"wheel\""},
    };
    for (const BrokenContent &c : cases)
        expectBuildFailsWithPlace("lernika", c);
}
