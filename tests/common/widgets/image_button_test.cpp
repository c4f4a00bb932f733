/*
 * Checks a button that paints itself from one frame of a picture strip, and the list that cuts
 * such strips into frames. In the button tests a coloured strip is written into a temporary
 * installation, loaded into a TMyImageList, given to a TTransparentButton on a Screen and shown
 * with pokaz(), which also parks the mouse away from the button. Simulated mouse events or direct
 * setters then change the button, and the tests compare Stan(), signal counts and pixels grabbed
 * from the screen. Two tests need no button: one on refused files, one painting frames into scaled
 * images. Each test builds its own installation and list, so none depends on another.
 */
#include "common/widgets/myimagelist.h"
#include "common/widgets/transparentbutton.h"

#include "tests/common/widgets/screen.h"
#include "tests/support/temp_install.h"

#include "common/platform/bitmaps.h"

#include <QPainter>
#include <QtTest>

namespace {

// None of the three has any blue, while Tlo and Klucz both have blue 255, so a frame's pixel can't
// be mistaken for the background or the transparent colour.
const QColor Czerwony(200, 0, 0);
const QColor Zielony(0, 200, 0);
const QColor Zolty(200, 200, 0);

}  // namespace

class ImageButtonTest : public QObject {
    Q_OBJECT
private Q_SLOTS:
    void aTwoFrameStripGivesAHalfWidthButtonThatShowsTheRightHalfUnderTheMouse()
    {
        TempInstall install;
        TMyImageList list;
        // The strip is 66 pixels wide, so two frames give 33 each. The result is the index of the
        // new entry, 0 for the first one.
        QCOMPARE(
            list.DodajZPliku(zapisz(install, "ikona.bmp", pasek({Czerwony, Zielony})), 2, 0, 0), 0);
        Screen screen;
        // Declared after its parent screen and after the list, so it is destroyed before both. In
        // the opposite order the screen would try to delete a child that lives on the stack.
        TTransparentButton button(&screen);
        button.move(10, 10);
        button.setStyle(tbs_Highlighted);
        button.setImageList(&list);
        QCOMPARE(button.size(), QSize(33, 20));
        QVERIFY(screen.pokaz());
        // The spies are created after pokaz(), so mouse movement made while showing the screen is
        // not counted.
        QSignalSpy entered(&button, &TTransparentButton::OnMouseEnter);
        QSignalSpy left(&button, &TTransparentButton::OnMouseLeave);

        // The button stands at (10, 10), so screen pixel (15, 15) is its own (5, 5). Its last row,
        // 19, lies at screen y 29 and holds the strip's transparent colour.
        QCOMPARE(screen.piksel({15, 15}), Czerwony);
        QCOMPARE(screen.piksel({15, 29}), Tlo);  // the transparent colour is left out

        QTest::mouseMove(&button, QPoint(5, 5));
        QCOMPARE(button.Stan(), 1);
        QCOMPARE(entered.count(), 1);
        QCOMPARE(entered.at(0).at(0).value<QWidget *>(), &button);
        QCOMPARE(screen.piksel({15, 15}), Zielony);
        // The last coloured pixel of the frame: x 10 + 32 = 42, y 10 + 18 = 28.
        QCOMPARE(screen.piksel({42, 28}), Zielony);
        QCOMPARE(screen.piksel({42, 29}), Tlo);
        QCOMPARE(screen.piksel({43, 15}), Tlo);  // nothing beyond the frame

        screen.odsun();
        QCOMPARE(button.Stan(), 0);
        QCOMPARE(left.count(), 1);
        QCOMPARE(screen.piksel({15, 15}), Czerwony);
    }

    void aButtonThatClosesItsScreenIsUnlitWhenTheScreenComesBack()
    {
        TempInstall install;
        TMyImageList list;
        list.DodajZPliku(zapisz(install, "ikona.bmp", pasek({Czerwony, Zielony, Zolty})), 3, 0, 0);
        Screen screen;
        TTransparentButton button(&screen);
        button.move(10, 10);
        button.setStyle(tbs_Highlighted);
        button.setImageList(&list);
        // The click hides the screen while the mouse is still over the button, so the highlight
        // has to go without the mouse first moving elsewhere on the screen.
        QObject::connect(&button, &TTransparentButton::OnClick, &screen, &QWidget::hide);
        QVERIFY(screen.pokaz());
        QTest::mouseMove(&button, QPoint(5, 5));
        QTest::mouseClick(&button, Qt::LeftButton, {}, QPoint(5, 5));
        QVERIFY(!screen.isVisible());

        QCursor::setPos(QPoint(1000, 1000));
        // Plain show() is used instead of pokaz(), whose odsun() would move the mouse over the
        // screen and could clear the highlight by itself, hiding what is tested here.
        screen.show();
        QVERIFY(QTest::qWaitForWindowExposed(&screen));
        QCOMPARE(button.Stan(), 0);
        QCOMPARE(screen.piksel({15, 15}), Czerwony);
    }

    void aDisabledButtonDoesNotLightUp()
    {
        TempInstall install;
        TMyImageList list;
        list.DodajZPliku(zapisz(install, "ikona.bmp", pasek({Czerwony, Zielony})), 2, 0, 0);
        Screen screen;
        TTransparentButton button(&screen);
        button.move(10, 10);
        button.setStyle(tbs_Highlighted);
        button.setImageList(&list);
        button.setEnabled(false);
        QVERIFY(screen.pokaz());
        QSignalSpy entered(&button, &TTransparentButton::OnMouseEnter);

        QTest::mouseMove(&button, QPoint(5, 5));
        QCOMPARE(button.Stan(), 0);
        QCOMPARE(entered.count(), 0);
        QCOMPARE(screen.piksel({15, 15}), Czerwony);
    }

    void hideNormalDrawsNothingUntilTheMouseEnters()
    {
        TempInstall install;
        TMyImageList list;
        list.DodajZPliku(zapisz(install, "ikona.bmp", pasek({Czerwony, Zielony})), 2, 0, 0);
        Screen screen;
        TTransparentButton button(&screen);
        button.move(10, 10);
        button.setStyle(tbs_Highlighted);
        button.setHideNormal(true);
        button.setImageList(&list);
        QVERIFY(screen.pokaz());

        QCOMPARE(screen.piksel({15, 15}), Tlo);
        QTest::mouseMove(&button, QPoint(5, 5));
        QCOMPARE(screen.piksel({15, 15}), Zielony);
        screen.odsun();
        QCOMPARE(screen.piksel({15, 15}), Tlo);
    }

    void anIndexBeyondTheListGives33x33AndDrawsNothing()
    {
        TempInstall install;
        TMyImageList list;
        // The only entry has index 0, so -1, 1 and 4 are all outside the list. Its height 50 and
        // position values 5 and 7 differ from 33, so an answer taken from the entry would be
        // noticed.
        list.DodajZPliku(zapisz(install, "ikona.bmp", pasek({Czerwony, Zielony}, 33, 50)), 2, 5, 7);
        for (int index : {-1, 1, 4}) {
            QCOMPARE(list.Szerokosc(index), 33);
            QCOMPARE(list.Wysokosc(index), 33);
            QCOMPARE(list.Lewa(index), 33);
            QCOMPARE(list.Gora(index), 33);
        }
        Screen screen;
        TTransparentButton button(&screen);
        button.move(10, 10);
        button.setImageList(&list);
        button.setBitmapNormal(1);
        QCOMPARE(button.size(), QSize(33, 33));
        QVERIFY(screen.pokaz());
        const QImage shot = screen.grab().toImage();
        // Covers the whole 33x33 button, pixels 10 to 42 both ways.
        for (int y = 10; y < 43; ++y)
            for (int x = 10; x < 43; ++x)
                QCOMPARE(shot.pixelColor(x, y), Tlo);
    }

    void dodajZPlikuRefusesAPictureItCannotUse_data()
    {
        QTest::addColumn<QByteArray>("zawartosc");  // empty: no file at all
        QTest::addColumn<int>("klatki");
        QTest::addColumn<bool>("nieOtwarty");
        QByteArray bmp;
        {
            QBuffer buffer(&bmp);
            buffer.open(QIODevice::WriteOnly);
            pasek({Czerwony}, 70).save(&buffer, "BMP");
        }
        QTest::newRow("missing file") << QByteArray() << 2 << true;
        QTest::newRow("not a picture") << QByteArray("BM not really a bitmap") << 2 << true;
        // 70 / 3 leaves a remainder of 1. Zero frames must end in the same error as an uneven
        // division.
        QTest::newRow("70 pixels in 3 frames") << bmp << 3 << false;
        QTest::newRow("no frames") << bmp << 0 << false;
    }

    void dodajZPlikuRefusesAPictureItCannotUse()
    {
        QFETCH(QByteArray, zawartosc);
        QFETCH(int, klatki);
        QFETCH(bool, nieOtwarty);
        TempInstall install;
        const QString path = install.path() + "Gfx/ikona.bmp";
        if (!zawartosc.isEmpty())
            install.writeBytes("Gfx/ikona.bmp", zawartosc);
        TMyImageList list;
        try {
            list.DodajZPliku(path, klatki, 0, 0);
            // QFAIL leaves the test function, so a load that throws nothing can't reach the checks
            // below.
            QFAIL("no error");
        } catch (const BladListyObrazkow &e) {
            QCOMPARE(e.tekst(), nieOtwarty
                                    ? "Nie moge otworzyc pliku : \"" + path + "\""
                                    : QString("Dlugosc obrazka nie dzieli sie przez podana liczbe "
                                              "klatek"));
        }
        // A refused picture must leave no entry behind, or the indexes of later pictures would
        // shift.
        QCOMPARE(list.Ile(), 0);
    }

    // Drawn larger than its pixels, a frame is smoothed from its own pixels only: no trace of
    // the transparent colour at its edges, none of its neighbour frame; a double-size strip
    // keeps the frame arithmetic of the screens' coordinates.
    void aScaledFrameShowsNeitherTheTransparentColourNorItsNeighbour()
    {
        TempInstall install;
        TMyImageList list;
        list.DodajZPliku(zapisz(install, "ikona.bmp", pasek({Czerwony, Zielony}, 10, 8)), 2, 0, 0);
        QImage twice = pasek({Czerwony, Zielony}, 20, 16).convertToFormat(QImage::Format_RGB32);
        // 40x16 pixels at ratio 2 count as 20x8, so each of the two frames measures 10x8, the same
        // as in the first strip.
        twice.setDevicePixelRatio(2);
        QCOMPARE(list.DodajPasek(platform::withTransparentColor(twice), {}, 2, 0, 0), 1);
        QCOMPARE(list.Szerokosc(1), 10);
        QCOMPARE(list.Wysokosc(1), 8);

        for (const double scale : {1.5, 1.8, 2.4}) {
            for (const int index : {0, 1}) {
                QImage shown(QSize(30, 30) * scale, QImage::Format_ARGB32_Premultiplied);
                shown.setDevicePixelRatio(scale);
                shown.fill(Tlo);
                {
                    // The inner block ends the painter before the image's pixels are read.
                    QPainter painter(&shown);
                    list.Rysuj(painter, index, 0);
                }
                for (int y = 0; y < shown.height(); ++y)
                    for (int x = 0; x < shown.width(); ++x) {
                        // Any mix of red (200, 0, 0) and blue (0, 0, 255) adds up to about 1: half
                        // and half gives 100/200 + 127/255 = 0.998. The transparent colour (255,
                        // 0, 255) would give 2.275, and the neighbour frame would show as green.
                        // The 0.03 allows for rounding.
                        const QColor c = shown.pixelColor(x, y);
                        // Only red, the blue behind, or a blend of the two.
                        const double share = c.red() / 200.0 + c.blue() / 255.0;
                        QVERIFY2(c.green() == 0 && std::abs(share - 1) < 0.03,
                                 qPrintable(QString("scale %1, picture %2: (%3, %4) is %5")
                                                .arg(scale)
                                                .arg(index)
                                                .arg(x)
                                                .arg(y)
                                                .arg(c.name())));
                    }
                // The frame covers its 10x7 in the screens' coordinates.
                QCOMPARE(shown.pixelColor((QPointF(5, 3) * scale).toPoint()), Czerwony);
                // x 12 is past the 10-wide frame, where a neighbour drawn too far would appear. At
                // scale 1.5 this is pixel 18, while the frame ends at 15.
                QCOMPARE(shown.pixelColor((QPointF(12, 3) * scale).toPoint()), Tlo);
            }
        }
    }

    void aButtonWithDefPosStandsWhereItsPictureSays()
    {
        TempInstall install;
        TMyImageList list;
        QCOMPARE(list.DodajZPliku(zapisz(install, "a.bmp", pasek({Czerwony})), 1, 1, 2), 0);
        // The last two arguments are top, then left: 40, 70 puts the button at x 70, y 40.
        QCOMPARE(list.DodajZPliku(zapisz(install, "b.bmp", pasek({Zielony, Zolty})), 2, 40, 70), 1);
        Screen screen;
        TTransparentButton placed(&screen);
        TTransparentButton kept(&screen);
        kept.move(100, 100);
        for (TTransparentButton *b : {&placed, &kept}) {
            b->setImageList(&list);
            b->setBitmapNormal(1);
        }
        placed.setStyle(tbs_DefPos);
        QCOMPARE(placed.pos(), QPoint(70, 40));
        QCOMPARE(kept.pos(), QPoint(100, 100));

        // Here the order is left, then top, the reverse of DodajZPliku. Changing the list moves
        // the button that already has tbs_DefPos; the other keeps its place.
        list.UstawPozycje(1, 15, 25);
        list.UstawPozycje(2, 0, 0);  // beyond the list: ignored
        QCOMPARE(QPoint(list.Lewa(1), list.Gora(1)), QPoint(15, 25));
        QCOMPARE(placed.pos(), QPoint(15, 25));
        QCOMPARE(kept.pos(), QPoint(100, 100));
        QVERIFY(screen.pokaz());
        QCOMPARE(screen.piksel({20, 30}), Zielony);
    }

    // State 2 shows the third frame only with three frames and both styles set. With two frames,
    // or with tbs_Pressed alone, it falls on the second frame.
    void theStateChoosesTheFrame_data()
    {
        QTest::addColumn<int>("klatki");
        QTest::addColumn<int>("styl");
        QTest::addColumn<int>("stan");
        QTest::addColumn<QColor>("kolor");
        const int h = tbs_Highlighted;
        const int p = tbs_Pressed;
        QTest::newRow("normal") << 3 << h << 0 << Czerwony;
        QTest::newRow("highlighted") << 3 << h << 1 << Zielony;
        QTest::newRow("pressed, three frames") << 3 << (h | p) << 2 << Zolty;
        QTest::newRow("pressed, two frames") << 2 << 0 << 2 << Zielony;
        QTest::newRow("pressed without highlighting") << 3 << p << 2 << Zielony;
    }

    void theStateChoosesTheFrame()
    {
        QFETCH(int, klatki);
        QFETCH(int, styl);
        QFETCH(int, stan);
        QFETCH(QColor, kolor);
        TempInstall install;
        TMyImageList list;
        const QList<QColor> kolory{Czerwony, Zielony, Zolty};
        // Only the first klatki colours are used, so the strip has exactly as many frames as the
        // list is told.
        list.DodajZPliku(zapisz(install, "ikona.bmp", pasek(kolory.first(klatki))), klatki, 0, 0);
        Screen screen;
        TTransparentButton button(&screen);
        button.move(10, 10);
        button.setImageList(&list);
        button.setStyle(TTransparentButtonStyles::fromInt(styl));
        // Set by hand before showing; it has to outlast pokaz(), which moves the mouse to (195,
        // 195), outside the button.
        button.setStan(stan);
        QVERIFY(screen.pokaz());
        QCOMPARE(screen.piksel({15, 15}), kolor);
    }

    void theLeftButtonPressesOnlyWithTbsPressed_data()
    {
        QTest::addColumn<int>("styl");
        QTest::addColumn<int>("stanWcisniety");
        QTest::newRow("tbs_Pressed") << int(tbs_Highlighted | tbs_Pressed) << 2;
        QTest::newRow("without") << int(tbs_Highlighted) << 0;
    }

    void theLeftButtonPressesOnlyWithTbsPressed()
    {
        QFETCH(int, styl);
        QFETCH(int, stanWcisniety);
        TempInstall install;
        TMyImageList list;
        list.DodajZPliku(zapisz(install, "ikona.bmp", pasek({Czerwony, Zielony, Zolty})), 3, 0, 0);
        Screen screen;
        TTransparentButton button(&screen);
        button.setImageList(&list);
        button.setStyle(TTransparentButtonStyles::fromInt(styl));
        QVERIFY(screen.pokaz());
        QSignalSpy clicked(&button, &TTransparentButton::OnClick);
        QSignalSpy down(&button, &TTransparentButton::OnMouseDown);

        // The right button must neither press nor click, yet it is still reported by OnMouseDown,
        // hence two downs and one click below.
        QTest::mousePress(&button, Qt::RightButton, {}, QPoint(4, 6));
        QCOMPARE(button.Stan(), 0);
        QTest::mouseRelease(&button, Qt::RightButton, {}, QPoint(4, 6));
        QTest::mousePress(&button, Qt::LeftButton, {}, QPoint(4, 6));
        QCOMPARE(button.Stan(), stanWcisniety);
        QTest::mouseRelease(&button, Qt::LeftButton, {}, QPoint(4, 6));
        QCOMPARE(button.Stan(), 0);
        QCOMPARE(clicked.count(), 1);
        QCOMPARE(down.count(), 2);
        // The second report is the left press, with the position in the button's own coordinates.
        QCOMPARE(down.at(1), (QVariantList{QVariant::fromValue(Qt::LeftButton), 4, 6}));
    }
};

QTEST_MAIN(ImageButtonTest)
#include "image_button_test.moc"
