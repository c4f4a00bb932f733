/*
 * Shows media files, balloons and film translations through the course's own screens and checks
 * what appears: window size, visible controls, player state and single pixels. QtTest runs init
 * and cleanup around each data row, so a test starts with a new temporary install and newly made
 * screens. The tests for the media window go through PokazMultimedia with a kind and a path, then
 * read the form and its player mp1. A test that needs another file writes it into the install
 * before it opens the window that shows it.
 */
#include "course/app/ekrany.h"
#include "course/core/konfiguracja.h"
#include "course/menus/filmtlumaczenieform.h"
#include "course/menus/mainform.h"
#include "course/menus/mediaform.h"
#include "course/menus/tlumaczenieform.h"
#include "course/menus/uklad_mediow.h"
#include "course/menus/wybfilmform.h"

#include "common/platform/controls.h"
#include "common/widgets/fcsimage1.h"
#include "common/widgets/transparentbutton.h"

#include "tests/support/course_install.h"
#include "tests/support/media_fixtures.h"
#include "tests/support/pointer_ahead.h"
#include "tests/support/scripted_messages.h"
#include "tests/support/window_input.h"

#include <QPainter>
#include <QScreen>
#include <QtTest>

#include <memory>

namespace {

// Balloons of heights of their own, so the pop-up's height tells which one it shows.
constexpr int balloonHeights[3] = {50, 90, 170};

}  // namespace

class MediaTest : public QObject {
    Q_OBJECT
private:
    // Declared and released so that the screens go first: cleanup frees them while the message
    // script and the files still exist.
    std::unique_ptr<TempInstall> install;
    std::unique_ptr<ScriptedMessages> messages;

    // Looked up at each call, because the form exists only between UtworzEkrany and ZwolnijEkrany;
    // a kept reference would not survive into the next test.
    TMultimediaForm &media() { return *Ekrany().MultimediaForm; }
    QString real(const QString &relative) const { return install->path() + relative; }

private Q_SLOTS:
    // The files come first, since the screens and the configuration are loaded from them. The
    // message script is in place before the screens are made, and clearing it last lets a test
    // compare texts() with just the messages it caused itself.
    void init()
    {
        install = std::make_unique<TempInstall>();
        install->writeLines("orl.ini", {"[program]", "CD=x", "Sound=0", "Umbinfo=0"});
        writeHubPictures(*install);
        install->writeBytes("gfx/tla/film.bmp",
                            testPicture(uklad_mediow::film, Qt::darkGray, "BMP", false));
        install->writeBytes("gfx/tla/nagranie.bmp",
                            testPicture(uklad_mediow::nagranie, Qt::gray, "BMP", false));
        // Counts from 0 while the files count from 1: tlumacz1 is 50 high, tlumacz2 90 and
        // tlumacz3 170, all 500 wide.
        for (int i = 0; i < 3; ++i)
            install->writeBytes(QString("Gfx/tla/tlumacz%1.bmp").arg(i + 1),
                                testPicture({500, balloonHeights[i]}, Qt::white, "BMP", false));
        install->writeBytes("on_cd/Sample/tone.wav", testTone(400));
        // Holds the same tone as the .wav beside it. The two files differ in name alone, so a
        // different treatment can only come from the name.
        install->writeBytes("on_cd/Sample/sample.mpg", testTone(400));
        install->writeBytes("gfx/cwiczenia/photo.bmp",
                            testPicture({100, 80}, Qt::green, "BMP", false));
        messages = std::make_unique<ScriptedMessages>();
        UtworzEkrany();
        WczytajKonfiguracje();
        messages->clear();
    }
    void cleanup()
    {
        ZwolnijEkrany();
        messages.reset();
        install.reset();
    }

    // kind is what the caller asks for and shownAs what the window makes of it: a .wav asked for
    // as 1 is shown as 2, an .mpg asked for as 2 is shown as 1. A barWidth of 0 marks the picture,
    // which has no seek bar.
    void eachKindHasItsLayout_data()
    {
        QTest::addColumn<int>("kind");
        QTest::addColumn<QString>("file");
        QTest::addColumn<int>("shownAs");
        QTest::addColumn<QSize>("size");
        QTest::addColumn<bool>("playsAtOnce");
        QTest::addColumn<int>("barWidth");
        QTest::newRow("wav passed as a film")
            << 1 << "on_cd/Sample/tone.wav" << 2 << QSize(352, 68) << true << 244;
        QTest::newRow("recording")
            << 2 << "on_cd/Sample/tone.wav" << 2 << QSize(352, 68) << true << 244;
        QTest::newRow("mpg passed as a recording")
            << 2 << "on_cd/Sample/sample.mpg" << 1 << QSize(320, 301) << false << 209;
        QTest::newRow("picture") << 3 << "gfx/cwiczenia/photo.bmp" << 3 << QSize(114, 162) << false
                                 << 0;
    }
    void eachKindHasItsLayout()
    {
        QFETCH(int, kind);
        QFETCH(QString, file);
        QFETCH(int, shownAs);
        QFETCH(QSize, size);
        QFETCH(bool, playsAtOnce);
        QFETCH(int, barWidth);

        PokazMultimedia(kind, real(file));
        QVERIFY(messages->texts().isEmpty());
        QVERIFY(media().isVisible());
        QCOMPARE(media().Rodzaj(), shownAs);
        QCOMPARE(media().size(), size);
        // Of the three kinds only the recording starts by itself; a film waits for its Play button
        // and a picture has nothing to play.
        QCOMPARE(media().mp1.isPlaying(), playsAtOnce);
        // Films are modal and not dragged; recordings and pictures are neither.
        QCOMPARE(media().isModal(), shownAs == 1);
        QCOMPARE(media().shp_caption->isVisible(), shownAs != 1);
        QCOMPARE(media().btn_zamknij->isVisible(), shownAs != 2);
        QVERIFY(!media().Panel1->isVisible());  // a film shows its surface once played
        QCOMPARE(media().Shape1->isVisible(), barWidth > 0);
        if (barWidth > 0) {
            QCOMPARE(media().Shape1->width(), barWidth);
            // The knob begins at the bar's left end. This is compared before the test itself gives
            // the event loop a turn, because the ticks move the knob along.
            QCOMPARE(media().Shape2->pos(), media().Shape1->pos());
            QCOMPARE(media().btn_play->pos(),
                     QPoint(13, media().Shape1->y() - (shownAs == 1 ? 2 : 6)));
        } else {
            // The 100×80 test picture keeps its own size. Its lower edge is at 24 + 80 = 104, and
            // the close button follows 6 below, at 110.
            QCOMPARE(media().img->geometry(), QRect(4, 24, 100, 80));
            QCOMPARE(media().btn_zamknij->y(), 110);
        }

        // The exit area closes the window and what it played.
        QTest::mouseClick(media().lbl_exit, Qt::LeftButton);
        QVERIFY(!media().isVisible());
        // Hiding alone would not do: a player left open would still hold the file, which cleanup
        // is about to remove with the install.
        QVERIFY(!media().mp1.isOpen());
    }

    // The caption drags a recording's and a picture's window, also when the window system
    // reports the pointer's moves before it has seen the window move; showing another file ends
    // a drag.
    void theCaptionDragsTheWindowAfterAPointerThatRunsAhead_data()
    {
        QTest::addColumn<int>("kind");
        QTest::addColumn<QString>("file");
        QTest::newRow("recording") << 2 << "on_cd/Sample/tone.wav";
        QTest::newRow("picture") << 3 << "gfx/cwiczenia/photo.bmp";
    }
    // Drags twice: first to the end along a path, then with a second showing in the middle of the
    // drag, while the button is still down.
    void theCaptionDragsTheWindowAfterAPointerThatRunsAhead()
    {
        QFETCH(int, kind);
        QFETCH(QString, file);
        PokazMultimedia(kind, real(file));
        // The start position is read only after the window is exposed, so that a late placing by
        // the window system is not taken for dragging.
        QVERIFY(QTest::qWaitForWindowExposed(&media()));
        const QPoint start = media().pos();
        // Offsets from the grabbed point, not steps to be added up. The window must end at start +
        // (-15, 40); adding each move to the one before would give (51, 80). The last point lies
        // back across the start, so an error that grows with the path shows up.
        const QList<QPoint> droga{{3, 1}, {9, 6}, {20, 12}, {34, 21}, {-15, 40}};
        okno::przeciagnijPrzedOknem(media().shp_caption, {30, 10}, droga);
        QCOMPARE(media().pos(), start + droga.last());

        const QPoint dalej = media().pos();
        QWindow *window = okno::uchwyt(&media());
        const QPoint chwyt = okno::wOknie(media().shp_caption, {30, 10});
        // Pressed without a release until the end of the test, so that the next showing meets a
        // drag that is still going on.
        QTest::mousePress(window, Qt::LeftButton, {}, chwyt);
        QTest::mouseMove(window, chwyt + QPoint(10, 10));
        QCOMPARE(media().pos(), dalej + QPoint(10, 10));
        PokazMultimedia(kind, real(file));
        QVERIFY(QTest::qWaitForWindowExposed(&media()));
        // Read again after the second showing, which may place the window anew; only movement from
        // here on counts as a drag that went on.
        const QPoint pokazane = media().pos();
        // The window handle is asked for again instead of reusing the one from before the second
        // showing.
        QTest::mouseMove(okno::uchwyt(&media()), chwyt + QPoint(40, 30));
        QCOMPARE(media().pos(), pokazane);
        // QtTest remembers pressed buttons between events, so the release keeps this drag from
        // reaching into the next row.
        QTest::mouseRelease(okno::uchwyt(&media()), Qt::LeftButton, {}, chwyt + QPoint(40, 30));
    }

    // Goes from recording to picture and back, since one form serves both and either could leave
    // its frame or caption behind for the other.
    void aPictureHasAPlainFrameCaptionedForAPicture()
    {
        PokazMultimedia(2, real("on_cd/Sample/tone.wav"));  // the recording frame was shown
        PokazMultimedia(3, real("gfx/cwiczenia/photo.bmp"));
        QVERIFY(QTest::qWaitForWindowExposed(&media()));
        QCOMPARE(media().shp_caption->text(), QStringLiteral("Obrazek"));
        const QImage shown = media().grab().toImage();
        // Qt::gray is the colour of the recording's frame picture and of nothing else expected
        // here, so a single such pixel means the old frame is still drawn.
        int frameOfTheRecording = 0;
        for (int y = 0; y < shown.height(); ++y)
            for (int x = 0; x < shown.width(); ++x)
                frameOfTheRecording += shown.pixelColor(x, y) == QColor(Qt::gray);
        QCOMPARE(frameOfTheRecording, 0);
        // The point lies inside the picture's rectangle, which covers x 4 to 103 and y 24 to 103.
        QCOMPARE(shown.pixelColor(50, 40), QColor(Qt::green));  // the picture itself

        PokazMultimedia(2, real("on_cd/Sample/tone.wav"));
        QCOMPARE(media().grab().toImage().pixelColor(200, 60), QColor(Qt::gray));
        QCOMPARE(media().shp_caption->text(), QString());
    }

    void aMissingFileGivesItsMessageAndNoWindow_data()
    {
        QTest::addColumn<int>("kind");
        QTest::addColumn<QString>("message");
        QTest::newRow("film") << 1 << "Tutaj będzie film, chyba ze w bazie typ=4!";
        QTest::newRow("recording") << 2 << "Tutaj będzie nagranie, chyba ze w bazie typ=4!";
        QTest::newRow("picture") << 3 << "Tutaj bedzie obrazek!";
    }
    void aMissingFileGivesItsMessageAndNoWindow()
    {
        QFETCH(int, kind);
        QFETCH(QString, message);
        // No install holds this file. The kind passed in picks the message, not the extension:
        // kind 2 gives the recording's text here, although an existing .mpg passed as 2 is shown
        // as a film.
        PokazMultimedia(kind, real("video/9.mpg"));
        QCOMPARE(messages->texts(), QStringList{message});
        QVERIFY(!media().isVisible());
        QVERIFY(!media().mp1.isOpen());
    }

    // A film shows nothing until Play; then its pictures fill the window's screen.
    void aFilmsPicturesAreShownOnceItPlays()
    {
        install->writeBytes("video/7.mpg", testAvi({32, 24}, 50, QColor(250, 120, 20)));
        PokazMultimedia(1, real("video/7.mpg"));
        QVERIFY(messages->texts().isEmpty());
        QVERIFY(media().isVisible() && media().mp1.isOpen());
        const QPoint middle = media().Panel1->geometry().center();
        // Grabs the window anew at each call, so QTRY_COMPARE below sees later frames and not one
        // frozen picture. The middle is sampled because the bars of a scaled film lie at the
        // edges.
        const auto shown = [&] { return media().grab().toImage().pixelColor(middle); };
        // Without this check the test would also pass if the film were drawn before Play.
        QVERIFY(shown() != QColor(250, 120, 20));

        media().btn_playClick();
        // Scaled from 32×24 to the screen, with bars where the shapes differ.
        QTRY_COMPARE(shown(), QColor(250, 120, 20));
    }

    // A film made as the demo's are, chosen in the film menu and played with the window's Play,
    // is drawn on the film's surface: not left black. The test runs on a virtual X screen too,
    // where the decoded frames are converted through the graphics stack.
    void aFilmChosenInTheFilmMenuIsDrawnOnItsSurface()
    {
        const QColor colour(250, 120, 20);
        const QByteArray film = testMpegFilm({320, 240}, 2, colour);
        // An empty result means the encoder made nothing; stopping here keeps that apart from a
        // film that is not drawn.
        QVERIFY2(!film.isEmpty(), "ffmpeg made no film");
        install->writeBytes("video/1.mpg", film);
        // Background of the film menu, which only this test opens, so it is written here and not
        // in init.
        install->writeBytes("Gfx/tla/orl_films.bmp",
                            testPicture({800, 600}, Qt::white, "BMP", false));
        TWybFilmForm &menu = *Ekrany().WybFilmForm;
        menu.show();
        QVERIFY(QTest::qWaitForWindowExposed(&menu));
        okno::klikNa(menu.btn_film1);
        // Polled, because the click is sent to the menu's window and the film window need not be
        // up when klikNa returns.
        QTRY_VERIFY(media().isVisible());
        QVERIFY(QTest::qWaitForWindowExposed(&media()));
        QCOMPARE(media().Rodzaj(), 1);

        okno::klikNa(media().btn_play);
        QVERIFY(media().mp1.isPlaying());
        const QRect surface = media().Panel1->geometry();
        QColor shown;
        // Compares the mean colour of an area, since MPEG coding is lossy and single pixels stray.
        // A channel may differ by up to 29: red passes from 221, green from 91 to 149. The colour
        // found is kept in shown for the failure text.
        const auto drawn = [&](const QImage &picture, const QRect &part) {
            shown = meanColour(picture, part);
            return std::abs(shown.red() - colour.red()) < 30 &&
                   std::abs(shown.green() - colour.green()) < 30 &&
                   std::abs(shown.blue() - colour.blue()) < 30;
        };
        QTRY_VERIFY2_WITH_TIMEOUT(drawn(media().grab().toImage(), surface),
                                  qPrintable("the film's surface shows " + shown.name()), 5000);
        // The film's colour has a grey value of 149 and black has 0, so 100 tells a drawn surface
        // from a black one.
        QVERIFY(qGray(shown.rgb()) > 100);
        // Where the window system composes the screen (X), the screen shows it too.
        if (QGuiApplication::platformName() == QLatin1String("xcb")) {
            QScreen *screen = media().screen();
            // mapToGlobal counts from the origin of the whole desktop, the grab from the corner of
            // this screen. On a screen that starts at x 1920, a surface at global x 1930 is at 10
            // in the grabbed picture.
            const QRect onScreen(media().mapToGlobal(surface.topLeft()) -
                                     screen->geometry().topLeft(),
                                 surface.size());
            QTRY_VERIFY2(drawn(screen->grabWindow(0).toImage(), onScreen),
                         qPrintable("the screen shows " + shown.name()));
        }
        QVERIFY(messages->texts().isEmpty());
    }

    // Only the balloon after the last length is checked; the lengths before it set the state to
    // come from. 55 still gives balloon 1, 120 balloon 2 and 260 balloon 3, while 300 gets no
    // balloon of its own and keeps the one shown before.
    void theBalloonFollowsTheLengthOfTheText_data()
    {
        QTest::addColumn<QList<int>>("lengths");
        QTest::addColumn<int>("balloon");
        QTest::newRow("70: the middle one") << QList<int>{70} << 2;
        QTest::newRow("300 after 70 keeps the middle one") << QList<int>{70, 300} << 2;
        QTest::newRow("300 after 10 keeps the small one") << QList<int>{10, 300} << 1;
        QTest::newRow("55 / 56") << QList<int>{56, 55} << 1;
        QTest::newRow("120 / 121") << QList<int>{121, 120} << 2;
        QTest::newRow("260") << QList<int>{10, 260} << 3;
    }
    void theBalloonFollowsTheLengthOfTheText()
    {
        QFETCH(QList<int>, lengths);
        QFETCH(int, balloon);
        TTlumaczenieForm &popup = *Ekrany().TlumaczenieForm;
        for (int length : lengths) {
            popup.Label1->setText(QString(length, u'a'));
            popup.show();
            // Qt ignores show() on a window that is already visible, so without the close the
            // second text would be set but not shown afresh.
            popup.close();
        }
        QCOMPARE(popup.Dymek(), balloon);
        // Balloons count from 1 and the array from 0: balloon 2 must be balloonHeights[1], 90
        // high.
        QCOMPARE(popup.height(), balloonHeights[balloon - 1]);
        QCOMPARE(popup.width(), 500);
    }

    void theBalloonShowsItsFaceWithTheTranslationAndHidesItsSurround()
    {
        // A cream balloon on the transparent colour, which its bottom-left pixel gives.
        const QColor surround(255, 0, 255), cream(255, 250, 220);
        QImage balloon(500, balloonHeights[0], QImage::Format_RGB32);
        balloon.fill(surround);
        QPainter painter(&balloon);
        // Leaves a border of 6 pixels in the transparent colour: on the 500×50 picture the cream
        // covers x 6 to 493 and y 6 to 43.
        painter.fillRect(QRect(6, 6, 488, balloonHeights[0] - 12), cream);
        // The painter has to let go of the image before the image is encoded below.
        painter.end();
        install->writeBytes("Gfx/tla/tlumacz1.bmp", testImageBytes(balloon));

        TTlumaczenieForm &popup = *Ekrany().TlumaczenieForm;
        // 18 characters, well under 55, so the popup takes balloon 1, the file just replaced.
        popup.Label1->setText("Wybierz odpowiedź.");
        popup.show();
        QVERIFY(QTest::qWaitForWindowExposed(&popup));
        const QRegion shown = popup.mask();
        QVERIFY(shown.contains(QPoint(250, 40)));
        // This point and the next lie in opposite corners of the border, so a mask cut on one side
        // only would fail.
        QVERIFY(!shown.contains(QPoint(2, 2)));
        QVERIFY(!shown.contains(QPoint(497, balloonHeights[0] - 2)));
        const QImage face = popup.grab().toImage();
        QCOMPARE(face.pixelColor(480, 40), cream);
        int ink = 0;
        const QRect text = popup.Label1->geometry();
        // Counts dark pixels in the label's first 120 columns. Cream has a lightness of 237 and
        // the surround 127, so neither passes as ink below 100; more than 20 such pixels mean
        // there is writing.
        for (int y = text.top(); y <= text.bottom(); ++y)
            for (int x = text.left(); x < text.left() + 120; ++x)
                ink += face.pixelColor(x, y).lightness() < 100;
        QVERIFY2(ink > 20, "the translation is written on the balloon");
    }

    void thePopupKeepsOffTheRightEdge()
    {
        TTlumaczenieForm &popup = *Ekrany().TlumaczenieForm;
        const TMainForm &menu = *Ekrany().MainForm;
        const QRect screen = QGuiApplication::primaryScreen()->geometry();
        UmiescTlumaczenie(10, 20, 100, 50);
        QCOMPARE(popup.pos(), menu.pos() + QPoint(60, 145));
        UmiescTlumaczenie(screen.width(), 0, 0, 0);
        // QRect::right() is the last pixel inside, hence the + 1. On a screen 1024 wide that
        // starts at 0 the popup, 500 wide with a margin of 10, stands at x 514.
        QCOMPARE(popup.x(), screen.right() + 1 - 500 - 10);
    }

    void aClickInTheMiddleOfTheBarSeeksToTheMiddle()
    {
        install->writeBytes("on_cd/Sample/minute.wav", testTone(60000));
        PokazMultimedia(2, real("on_cd/Sample/minute.wav"));
        QVERIFY(media().isVisible());
        // The player learns the length some time after opening, and a click on the bar can be
        // turned into a position only once it is known.
        QTRY_VERIFY(media().mp1.length() > 59000);
        const QWidget &bar = *media().Shape1;
        // The bar is 244 wide for a recording, so the click at 122 asks for half of the 60
        // seconds.
        QTest::mouseClick(media().Shape1, Qt::LeftButton, {}, QPoint(bar.width() / 2, 4));
        QVERIFY(media().Gra());
        // The recording plays on while the test polls, so the window around 30000 is wider above,
        // up to 31500, than below.
        QTRY_VERIFY(media().mp1.position() > 29000);
        QVERIFY2(media().mp1.position() < 31500,
                 qPrintable(QString::number(media().mp1.position())));
        // The knob follows at the next tick: half way along its travel.
        const int middle = bar.x() + (bar.width() - media().Shape2->width()) / 2;
        QTRY_VERIFY(qAbs(media().Shape2->x() - middle) <= 2);

        // Pause stops the knob, a second pause plays on.
        QTest::mouseClick(media().btn_pause, Qt::LeftButton);
        QVERIFY(!media().mp1.isPlaying());
        QVERIFY(!media().Timer1->isActive());
        QTest::mouseClick(media().btn_pause, Qt::LeftButton);
        QVERIFY(media().mp1.isPlaying());
        QVERIFY(media().Timer1->isActive());
        // Stop goes back to the start.
        QTest::mouseClick(media().btn_stop, Qt::LeftButton);
        QVERIFY(!media().Gra());
        QTRY_VERIFY(media().mp1.position() < 500);
        // Hiding the window, without the exit area, must close the player as well.
        media().hide();
        QVERIFY(!media().mp1.isOpen());
    }

    void anAtSignBreaksTheLineLikeBr()
    {
        const QFontMetrics metrics(QFont("Arial", 10));
        // Gives only the positions of the laid out words, so two texts count as equal when their
        // words fall in the same places.
        auto places = [&](const QString &text) {
            QList<QPoint> points;
            for (const auto &word : UlozTlumaczenie(text, metrics, 333, 0).slowa)
                points << word.pozycja;
            return points;
        };
        const QList<QPoint> broken = places("one <br> two");
        QCOMPARE(broken, (QList<QPoint>{{0, 18}, {0, 36}}));
        QCOMPARE(places("one @ two"), broken);
        QCOMPARE(places("one@two"), broken);
        // The counterpart: with a plain space the second word stays on the first line, so the
        // breaks above do come from the sign.
        QCOMPARE(places("one two")[1].y(), 18);
    }

    void theTranslationScrollsToItsLastLine()
    {
        TFilm_tlumaczenieForm &window = *Ekrany().Film_tlumaczenieForm;
        QStringList lines;
        for (int i = 1; i <= 30; ++i)
            lines << QString("line %1").arg(i);
        // The text is set before show(). The at signs put each of the 30 entries on a line of its
        // own.
        window.Tekst = lines.join("@");
        window.show();
        QVERIFY(QTest::qWaitForWindowExposed(&window));
        QTRY_VERIFY(window.btn_dn->isVisible());
        QVERIFY(!window.btn_up->isVisible());
        // 30 lines of 18 from y 18 end at 558; the box is 445 high.
        QCOMPARE(window.MaxPrzewiniecie(), (558 - 445) / 18 + 1);
        // The loop ends when the button hides itself, which must happen exactly at the last step.
        while (window.btn_dn->isVisible())
            QTest::mouseClick(window.btn_dn, Qt::LeftButton);
        QCOMPARE(window.Przewiniecie(), window.MaxPrzewiniecie());
        QVERIFY(window.btn_up->isVisible());
        window.close();
        // The second showing reuses the same form, so the offset of 7 must not be carried over to
        // a text that fits.
        window.Tekst = "short";
        window.show();
        QCOMPARE(window.Przewiniecie(), 0);
        QTRY_VERIFY(!window.btn_dn->isVisible());
        window.close();
    }
};

QTEST_MAIN(MediaTest)
#include "media_test.moc"
