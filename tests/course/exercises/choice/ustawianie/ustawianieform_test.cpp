#include "course/core/postepy.h"
#include "course/exercises/choice/ustawianie/ustawianieform.h"
#include "course/menus/tlumaczenieform.h"

#include "common/platform/controls.h"
#include "common/platform/random.h"
#include "common/widgets/fom_pb.h"
#include "common/widgets/mimage.h"
#include "common/widgets/transparentbutton.h"

#include "tests/support/course_install.h"
#include "tests/support/exercise_screen.h"

#include <QToolTip>
#include <QtTest>

#include <memory>

namespace {

const QColor wrongSign(220, 0, 0);
const QColor picture(Qt::white);             // the exercise's own picture
const QColor defaultBackground(236, 240, 246);  // dial_tlo.bmp
const QColor rightLine(102, 153, 204);
const QColor otherLine(204, 204, 204);

// Exercise 1: three young animals to their parents, a fourth parent too many; its own picture.
// Exercise 2: fourteen left words. Exercise 3: fourteen right words, one without "#".
void writeCourse(TempInstall &install)
{
    install.writeLines("orl.ini", {"[program]", "CD=x", "Sound=1", "Umbinfo=0"});
    writeHubPictures(install);
    writeNaviPictures(install);
    install.writeBytes("Gfx/tla/dial_tlo.bmp", testPicture({800, 600}, defaultBackground));
    install.writeBytes("on_cd/gfx/cwiczenia/UM01.bmp", testPicture({800, 600}, picture));
    install.writeBytes("Gfx/znaczki/wykrzyknik.bmp", testPicture({15, 15}, wrongSign));
    install.writeLines("cw/kurs.pol", {"80=27=Match the young animals with their parents.="
                                       "Połącz młode zwierzęta z ich rodzicami.="});
    QStringList fourteen;
    for (int i = 10; i < 24; ++i)
        fourteen << QStringLiteral("UX0%1").arg(i);
    QStringList rightWords;
    for (int i = 1; i <= 14; ++i)
        rightWords << (i == 2 ? QStringLiteral("no word here") : QStringLiteral("r%1#x").arg(i));
    install.writeLines(
        "cw/kurs.kor",
        {"UM0127", "80=0=0=0=0=2=", "cat#kot*dog#pies*bird#ptak*fish#ryba*=====A comment.=Animals==",
         "US001=US002=US003=", "-----", "UM0227", "80=0=0=0=0=4=", "cat#kot*======Too many==",
         fourteen.join('=') + "=", "-----", "UM0327", "80=0=0=0=0=4=",
         rightWords.join('*') + "*======Wide==", "UX010=UX011=", "-----"});
    install.writeLines("cw/kurs.uni", {"***", "Reading ORL", "UM0127=", "UM0227=", "UM0327="});
    QStringList ust = {"US001 old#stary=4=", "US002 puppy#szczeniak=2=", "US003 chick#pisklę=3=",
                       "US001 kitten#kotek=1="};
    for (int i = 10; i < 24; ++i)
        ust << QStringLiteral("UX0%1 l%1#x=1=").arg(i);
    install.writeLines("cw/kurs.ust", ust);
}

int distance(const QColor &a, const QColor &b)
{
    return std::abs(a.red() - b.red()) + std::abs(a.green() - b.green()) +
           std::abs(a.blue() - b.blue());
}

}  // namespace

class UstawianieFormTest : public QObject {
    Q_OBJECT
private:
    std::unique_ptr<OdpowiedziOkien> windows;
    std::unique_ptr<KursTestowy> kurs;

    TUstawianieForm &form() { return *EkranSilnika<TUstawianieForm>(); }
    QWindow *window() { return okno::uchwyt(&form()); }
    // A point of the paint box in the window.
    QPoint inWindow(QPoint p) { return okno::wOknie(form().PaintBox1, p); }
    int left(const QString &word)
    {
        for (int i = 0; i < form().Lewe.size(); ++i)
            if (form().Lewe[i].slowo == word)
                return i + 1;
        return 0;
    }
    int right(const QString &word)
    {
        for (int j = 0; j < form().Prawe.size(); ++j)
            if (form().Prawe[j].slowo == word)
                return j + 1;
        return 0;
    }
    QPoint leftWord(const QString &word) { return inWindow(form().Uklad.Lewy(left(word)).center()); }
    QPoint rightWord(const QString &word)
    {
        return inWindow(form().Uklad.Prawy(right(word)).center());
    }
    void moveTo(QPoint p) { QTest::mouseMove(window(), p); }
    void clickAt(QPoint p)
    {
        moveTo(p);
        QTest::mouseClick(window(), Qt::LeftButton, {}, p);
    }
    const Linia &lineOf(const QString &word) { return form().Laczenie.LiniaWyrazu(left(word)); }
    QColor shown(QPoint inPaintBox)
    {
        return form().grab().toImage().pixelColor(inWindow(inPaintBox));
    }

    // Of the pixels a quarter of the way along a line (where two lines crossing in an X do not
    // meet), the colour closest to the given one, and whether the pixels there blend the line
    // into the background (antialiasing).
    std::pair<QColor, bool> alongLine(const Linia &l, const QColor &colour)
    {
        const QImage image = form().grab().toImage();
        const QPoint middle = inWindow((l.poczatek * 3 + l.koniec) / 4);
        QColor best;
        bool blended = false;
        for (int dy = -2; dy <= 2; ++dy)
            for (int dx = -1; dx <= 1; ++dx) {
                const QColor c = image.pixelColor(middle + QPoint(dx, dy));
                if (!best.isValid() || distance(c, colour) < distance(best, colour))
                    best = c;
                if (c != colour && c != picture)
                    blended = true;
            }
        return {best, blended};
    }

private Q_SLOTS:
    void init()
    {
        platform::seedRandom(3);
        windows = std::make_unique<OdpowiedziOkien>();
        kurs = std::make_unique<KursTestowy>();
        kurs->uruchom(writeCourse);
        QVERIFY(QTest::qWaitForWindowExposed(&form()));
    }
    void cleanup()
    {
        kurs.reset();
        windows.reset();
    }

    void theColumnsStandWhereTheLayoutPutsThem()
    {
        TUstawianieForm &f = form();
        QCOMPARE(f.btn_sprawdz, f.btn_ok);
        QCOMPARE(f.btn_sprawdz->objectName(), QStringLiteral("btn_sprawdz"));
        QVERIFY(f.btn_sprawdz->isVisible());
        // No sample, whatever the exercise's sample mode, and no comment.
        QVERIFY(f.btn_play->isHidden());
        QVERIFY(f.lbl_komentarz->isHidden());
        QCOMPARE(f.lbl_polecenie->text(), QStringLiteral("Match the young animals with their parents."));

        // The last record of US001 counts; the right column keeps its order.
        QStringList leftWords;
        for (const WyrazUstawiania &w : f.Lewe)
            leftWords << w.slowo;
        leftWords.sort();
        QCOMPARE(leftWords, (QStringList{"chick", "kitten", "puppy"}));
        QCOMPARE(f.Prawe.size(), 4);
        QCOMPARE(f.Prawe[3].slowo, QStringLiteral("fish"));
        QCOMPARE(f.Lewe[left("kitten") - 1].cel, 1);

        QCOMPARE(f.PaintBox1->geometry(), QRect(QPoint(80, 96), f.Uklad.Rozmiar()));
        QCOMPARE(f.Uklad.Rozmiar().height(), 4 * 24 + 60);
        QCOMPARE(f.img_bg->geometry(), uklad_ustawiania::tlo);
        QCOMPARE(f.img_bg->picture().pixelColor(10, 10), picture);

        // Every word shows its dot, and its text left of the right dots or right of the left ones.
        const QImage image = f.grab().toImage();
        const QPoint dotCentre(5, 5);
        for (int i = 1; i <= 3; ++i)
            QCOMPARE(image.pixelColor(inWindow(f.Uklad.KropkaLewa(i) + dotCentre)),
                     f.img_kropka.pixelColor(dotCentre));
        for (int j = 1; j <= 4; ++j)
            QCOMPARE(image.pixelColor(inWindow(f.Uklad.KropkaPrawa(j) + dotCentre)),
                     f.img_kropka.pixelColor(dotCentre));
        auto hasInk = [&](const QRect &area) {
            for (int y = area.top(); y <= area.bottom(); ++y)
                for (int x = area.left(); x <= area.right(); ++x)
                    if (image.pixelColor(inWindow({x, y})).lightness() < 100)
                        return true;
            return false;
        };
        const QPoint fish = f.Uklad.TekstPrawy(4);
        QVERIFY(hasInk(QRect(fish, QSize(20, 12))));
        QVERIFY(!hasInk(QRect(fish.x() - 30, fish.y(), 12, 12)));  // up to its dot

        // The instruction's translation on a right click.
        QTest::mouseClick(window(), Qt::RightButton, {}, okno::wOknie(f.lbl_polecenie, {20, 5}));
        QVERIFY(Ekrany().TlumaczenieForm->isVisible());
        QCOMPARE(Ekrany().TlumaczenieForm->Label1->text(),
                 QStringLiteral("Połącz młode zwierzęta z ich rodzicami."));
        Ekrany().TlumaczenieForm->close();
    }

    void linesFollowTheMouseAndConnectOnAClick()
    {
        TUstawianieForm &f = form();
        // Over a left word the hand; a click selects it and lights its dot.
        moveTo(leftWord("chick"));
        QCOMPARE(f.PaintBox1->cursor().shape(), Qt::PointingHandCursor);
        clickAt(leftWord("chick"));
        QCOMPARE(f.Laczenie.Wybrany(), left("chick"));
        const QPoint chickDot = f.Uklad.KropkaLewa(left("chick")) + QPoint(5, 3);
        QCOMPARE(shown(chickDot), f.img_kropka_onmouse.pixelColor(5, 3));

        // The line follows the mouse between the columns.
        const QPoint between((f.Uklad.Lewy(1).right() + f.Uklad.Prawy(1).left()) / 2, 70);
        moveTo(inWindow(between));
        QCOMPARE(lineOf("chick").koniec, between);
        QCOMPARE(lineOf("chick").poczatek, f.Uklad.PoczatekLinii(left("chick")));
        QVERIFY(alongLine(lineOf("chick"), otherLine).first.lightness() < 250);
        QCOMPARE(f.PaintBox1->cursor().shape(), Qt::ArrowCursor);

        // A second left word drops the first one's line.
        clickAt(leftWord("kitten"));
        QCOMPARE(f.Laczenie.Wybrany(), left("kitten"));
        QVERIFY(!lineOf("chick").widoczna());
        QCOMPARE(shown(chickDot), f.img_kropka.pixelColor(5, 3));

        // Over a right word the line snaps to its dot; a click connects.
        moveTo(rightWord("cat"));
        QCOMPARE(lineOf("kitten").koniec, f.Uklad.KoniecLinii(1));
        QCOMPARE(f.PaintBox1->cursor().shape(), Qt::PointingHandCursor);
        clickAt(rightWord("cat"));
        QCOMPARE(f.Laczenie.Wybrany(), 0);
        QCOMPARE(lineOf("kitten").prawy, 1);
        // The connected word's dot is lit for a moment only.
        const QPoint kittenDot = f.Uklad.KropkaLewa(left("kitten")) + QPoint(5, 3);
        QTRY_COMPARE(shown(kittenDot), f.img_kropka.pixelColor(5, 3));

        // Connecting again replaces the connection.
        clickAt(leftWord("puppy"));
        clickAt(rightWord("dog"));
        QCOMPARE(lineOf("puppy").prawy, 2);
        clickAt(leftWord("puppy"));
        clickAt(rightWord("fish"));
        QCOMPARE(lineOf("puppy").prawy, 4);
        QCOMPARE(lineOf("puppy").koniec, f.Uklad.KoniecLinii(4));

        // Leaving the paint box drops the line being drawn; the connections stay.
        clickAt(leftWord("chick"));
        moveTo(inWindow(between));
        QVERIFY(lineOf("chick").widoczna());
        moveTo(QPoint(700, 520));
        QCOMPARE(f.Laczenie.Wybrany(), 0);
        QVERIFY(!lineOf("chick").widoczna());
        QCOMPARE(lineOf("kitten").prawy, 1);
        QCOMPARE(lineOf("puppy").prawy, 4);

        // The check: kitten right, puppy wrong, chick not connected.
        okno::klikNa(f.btn_sprawdz);
        QCOMPARE(windows->widziane,
                 QStringList{"score: 33 % You scored 1 out of 3 marks in this exercise."});
        QVERIFY(f.btn_sprawdz->isHidden());
        QCOMPARE(Postepy().Postepy[1].Cwiczenie, QStringLiteral("UM0127"));
        QCOMPARE(Postepy().Postepy[1].Wynik, 33);
        const _Postep record = OdkodujPostep(kurs->install->readBytes("1/stat.t"));
        QCOMPARE(record.Cwiczenie, QStringLiteral("UM0127"));
        QCOMPARE(record.Wynik, 33);
        QCOMPARE(f.Wyniki[size_t(left("kitten") - 1)], 0);
        QCOMPARE(f.Wyniki[size_t(left("puppy") - 1)], 4);
        QCOMPARE(f.Wyniki[size_t(left("chick") - 1)], -1);

        // The right line thick and blue, the others thin, grey and to their own right word;
        // a slanting line is antialiased.
        QCOMPARE(lineOf("puppy").koniec, f.Uklad.KoniecLinii(2));
        QCOMPARE(lineOf("chick").koniec, f.Uklad.KoniecLinii(3));
        QCOMPARE(lineOf("kitten").koniec, f.Uklad.KoniecLinii(1));
        int slanting = 0;
        for (const char *word : {"kitten", "puppy", "chick"}) {
            const Linia &l = lineOf(word);
            const bool right = QString(word) == u"kitten";
            const auto [colour, blended] = alongLine(l, right ? rightLine : otherLine);
            if (right || l.poczatek.y() == l.koniec.y())
                QCOMPARE(colour, right ? rightLine : otherLine);
            else
                QVERIFY2(colour.red() == colour.green() && colour.green() == colour.blue() &&
                             colour.red() >= 204 && colour.red() < 240,
                         word);
            if (l.poczatek.y() != l.koniec.y()) {
                ++slanting;
                QVERIFY2(blended, word);
            }
        }
        QVERIFY(slanting >= 2);
        // The blue line is two pixels thick where it runs level.
        const Linia &kitten = lineOf("kitten");
        if (kitten.poczatek.y() == kitten.koniec.y()) {
            const QPoint m = (kitten.poczatek + kitten.koniec) / 2;
            QCOMPARE(shown(m + QPoint(0, -1)), rightLine);
            QCOMPARE(shown(m), rightLine);
            QCOMPARE(shown(m + QPoint(0, -2)), picture);
            QCOMPARE(shown(m + QPoint(0, 1)), picture);
        }

        // Signs before the wrong words, naming their right words.
        const QImage image = f.grab().toImage();
        const std::pair<const char *, const char *> signs[] = {{"puppy", "dog"}, {"chick", "bird"}};
        for (const auto &[word, tooltip] : signs) {
            TMImage *sign = f.wyk_[size_t(left(word) - 1)];
            QVERIFY(sign->isVisible());
            const QRect w = f.Uklad.Lewy(left(word));
            QCOMPARE(sign->pos(), QPoint(80 + w.left() - 16, 96 + w.top() + 4));
            QCOMPARE(sign->toolTip(), QString::fromLatin1(tooltip));
            QCOMPARE(image.pixelColor(sign->geometry().center()), wrongSign);
            QCOMPARE(sign->cursor().shape(), Qt::ArrowCursor);
        }
        QVERIFY(f.wyk_[size_t(left("kitten") - 1)]->isHidden());
        for (int i = 3; i < MaksWyrazowUstawiania; ++i)
            QVERIFY(f.wyk_[size_t(i)]->isHidden());
        // Back from the score window, the learner points at a sign and reads the word.
        QVERIFY(QTest::qWaitForWindowActive(&f));
        TMImage *puppySign = f.wyk_[size_t(left("puppy") - 1)];
        moveTo(okno::wOknie(puppySign, {7, 7}));
        QTRY_VERIFY(QToolTip::isVisible());
        QCOMPARE(QToolTip::text(), QStringLiteral("dog"));

        // Checked: a click selects nothing and the hand is gone.
        clickAt(leftWord("chick"));
        QCOMPARE(f.Laczenie.Wybrany(), 0);
        moveTo(leftWord("chick"));
        QCOMPARE(f.PaintBox1->cursor().shape(), Qt::ArrowCursor);
        QCOMPARE(windows->widziane.size(), 1);
        QVERIFY(kurs->messages->texts().isEmpty());

        // The exit closes the screen and lets its pictures go.
        okno::klikNa(f.btn_exit);
        QVERIFY(!f.isVisible());
        QVERIFY(f.img_bg->picture().isNull());
    }

    // Too many left words: the message, then the program ends (as every engine's limit does).
    // Too many right words: the first thirteen, and a message naming the exercise.
    void tooManyWords()
    {
        TUstawianieForm &f = form();
        UruchomCwiczenie(2);
        QCOMPARE(kurs->messages->texts(), QStringList{"Za dluzo wyrazow!!!"});
        QCOMPARE(kurs->messages->terminationRequests(), 1);
        // Until the program is gone the screen shows the first thirteen words, not an empty
        // screen that closes by itself.
        QVERIFY(QTest::qWaitForWindowExposed(&f));
        QCOMPARE(f.Lewe.size(), 13);
        QTest::qWait(50);
        QVERIFY(f.isVisible());
        QVERIFY(f.btn_sprawdz->isVisible());
        QVERIFY(Postepy().Postepy.count() == 0);

        // The test's program goes on (its end is only recorded): the next exercise.
        kurs->messages->clear();
        Uruchamianie().AktualnyEkran = nullptr;
        UruchomCwiczenie(3);
        QVERIFY(QTest::qWaitForWindowExposed(&f));
        QCOMPARE(kurs->messages->texts(),
                 QStringList{"Ćwiczenie UM0327 ma w prawej kolumnie więcej wyrazów, niż mieści "
                             "ekran (13); pominięto 1."});
        QCOMPARE(f.Prawe.size(), 13);
        QCOMPARE(f.Prawe[0].slowo, QStringLiteral("r1"));
        QCOMPARE(f.Prawe[1].slowo, QString());  // an entry without "#"
        QCOMPARE(f.Prawe[12].slowo, QStringLiteral("r13"));
        QCOMPARE(f.Lewe.size(), 2);
        QCOMPARE(f.PaintBox1->height(), 13 * 24 + 60);
        QVERIFY(f.btn_sprawdz->isVisible());
        // Nothing connected: both wrong, both signs name r1.
        okno::klikNa(f.btn_sprawdz);
        QCOMPARE(windows->widziane.last(),
                 QStringLiteral("score: 0 % You scored 0 out of 2 marks in this exercise."));
        QCOMPARE(f.wyk_[0]->toolTip(), QStringLiteral("r1"));
        QCOMPARE(f.wyk_[1]->toolTip(), QStringLiteral("r1"));
    }
};

QTEST_MAIN(UstawianieFormTest)
#include "ustawianieform_test.moc"
