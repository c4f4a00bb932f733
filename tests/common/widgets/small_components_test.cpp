/*
 * Checks the small picture, label and button controls by placing them on a Screen, sending mouse
 * events and reading signals and pixels. Tests that apply to several kinds take the kind's name
 * from a _data slot and build the control through kontrolka(); the rest create their control
 * directly and check its drawing, sizing or timing. Controls are declared after their Screen,
 * which is also their parent, so they are destroyed first and the parent does not delete them a
 * second time.
 */
#include "common/platform/controls.h"
#include "common/widgets/fcsimage1.h"
#include "common/widgets/fom_cb.h"
#include "common/widgets/fom_pb.h"
#include "common/widgets/freshonmouse.h"
#include "common/widgets/freshonmousepanel.h"
#include "common/widgets/mimage.h"
#include "common/widgets/mlabel.h"

#include "tests/common/widgets/screen.h"

#include <QElapsedTimer>
#include <QPainter>
#include <QtTest>

#include <memory>

namespace {

const QColor Czerwony(200, 0, 0);
const QColor Zielony(0, 200, 0);
const QColor Zolty(200, 200, 0);

// Unlike pasek(), this has no row in the transparent colour, so any pixel of the result shows the
// given colour.
QImage plama(const QColor &colour, QSize size = {20, 10})
{
    QImage image(size, QImage::Format_RGB32);
    image.fill(colour);
    return image;
}

// One control of each kind, placed at (10, 10) on the screen, 40x20 unless it sizes itself.
std::unique_ptr<QWidget> kontrolka(const QString &kind, QWidget *screen)
{
    // Stays null if no name matches, and setGeometry() below needs an object, so a kind added to a
    // data table needs a branch here too.
    std::unique_ptr<QWidget> w;
    if (kind == "Picture")
        w = std::make_unique<platform::Picture>(screen);
    else if (kind == "PaintBox")
        w = std::make_unique<platform::PaintBox>(screen);
    else if (kind == "Label")
        w = std::make_unique<platform::Label>(screen);
    else if (kind == "TMImage")
        w = std::make_unique<TMImage>(screen);
    else if (kind == "TMLabel")
        w = std::make_unique<TMLabel>(screen);
    else if (kind == "TFreshOnMouse")
        w = std::make_unique<TFreshOnMouse>(screen);
    else if (kind == "TFreshOnMouseImage")
        w = std::make_unique<TFreshOnMouseImage>(screen);
    else if (kind == "TFresh_Pb")
        w = std::make_unique<TFresh_Pb>(screen);
    else if (kind == "TFOM_Cb")
        w = std::make_unique<TFOM_Cb>(screen);
    else if (kind == "TFCSImage1")
        w = std::make_unique<TFCSImage1>(screen);
    w->setGeometry(10, 10, 40, 20);
    // The caller owns the control although the screen is its parent. The result must be destroyed
    // before the screen, which would otherwise delete it as a child.
    return w;
}

// A double click as the window system delivers it: press, release, double-click press, release.
void podwojneKlikniecie(QWidget *w, QPoint pos)
{
    // The events go to the native window, so the position is converted from control to global to
    // window coordinates. windowHandle() is null until the window has been created, so call this
    // after pokaz().
    QWindow *window = w->window()->windowHandle();
    QTest::mouseDClick(window, Qt::LeftButton, {}, window->mapFromGlobal(w->mapToGlobal(pos)));
}

}  // namespace

class SmallComponentsTest : public QObject {
    Q_OBJECT
private Q_SLOTS:
    void hoverAwareComponentsReportTheMouseEnteringAndLeaving_data()
    {
        QTest::addColumn<QString>("kind");
        // Picture, PaintBox and Label are not in this table; their clicks are tested further down.
        for (const char *kind : {"TMImage", "TMLabel", "TFreshOnMouse", "TFreshOnMouseImage",
                                 "TFresh_Pb", "TFOM_Cb", "TFCSImage1"})
            QTest::newRow(kind) << QString(kind);
    }

    void hoverAwareComponentsReportTheMouseEnteringAndLeaving()
    {
        QFETCH(QString, kind);
        Screen screen;
        const auto control = kontrolka(kind, &screen);
        QVERIFY(screen.pokaz());
        // The control is known here just as a QWidget, so the signal is looked up by its text at
        // run time. The text must match the declared signature, or the spy stays at zero.
        QSignalSpy entered(control.get(), SIGNAL(OnMouseEnter(QWidget *)));
        QSignalSpy left(control.get(), SIGNAL(OnMouseLeave(QWidget *)));

        QTest::mouseMove(control.get(), QPoint(5, 5));
        // A second move inside the control must not report another entry.
        QTest::mouseMove(control.get(), QPoint(8, 5));
        QCOMPARE(entered.count(), 1);
        QCOMPARE(left.count(), 0);
        screen.odsun();
        QCOMPARE(entered.count(), 1);
        QCOMPARE(left.count(), 1);
        QCOMPARE(entered.at(0).at(0).value<QWidget *>(), control.get());
        QCOMPARE(left.at(0).at(0).value<QWidget *>(), control.get());
    }

    void aClickIsALeftPressAndReleaseOnTheControl_data()
    {
        QTest::addColumn<QString>("kind");
        for (const char *kind : {"Picture", "PaintBox", "Label"})
            QTest::newRow(kind) << QString(kind);
    }

    void aClickIsALeftPressAndReleaseOnTheControl()
    {
        QFETCH(QString, kind);
        Screen screen;
        const auto control = kontrolka(kind, &screen);
        QVERIFY(screen.pokaz());
        QSignalSpy clicked(control.get(), SIGNAL(OnClick(QWidget *)));
        QSignalSpy up(control.get(), SIGNAL(OnMouseUp(Qt::MouseButton, int, int)));

        QTest::mouseClick(control.get(), Qt::LeftButton, {}, QPoint(3, 4));
        QCOMPARE(clicked.count(), 1);
        QCOMPARE(clicked.at(0).at(0).value<QWidget *>(), control.get());
        // The coordinates are the control's own: (3, 4) is reported although the control stands at
        // (10, 10) on the screen.
        QCOMPARE(up.at(0), (QVariantList{QVariant::fromValue(Qt::LeftButton), 3, 4}));
        QTest::mouseClick(control.get(), Qt::RightButton, {}, QPoint(3, 4));
        QTest::mousePress(control.get(), Qt::LeftButton, {}, QPoint(3, 4));
        // x = 60 lies beyond the width of 40, so this release makes no click. It is still reported
        // by OnMouseUp, which gives three releases: left, right and this one.
        QTest::mouseRelease(control.get(), Qt::LeftButton, {}, QPoint(60, 4));  // let go outside
        QCOMPARE(clicked.count(), 1);
        QCOMPARE(up.count(), 3);
    }

    // The two presses give either one click and one OnDblClick, or two clicks and no OnDblClick.
    // The signals therefore add up to two in each row, which the 2 - clicks check relies on.
    void aDoubleClickCountsAsTwoClicksOnlyWhereSaid_data()
    {
        QTest::addColumn<QString>("kind");
        QTest::addColumn<int>("clicks");
        QTest::newRow("Picture") << "Picture" << 1;
        QTest::newRow("TMLabel") << "TMLabel" << 1;
        QTest::newRow("TFOM_Cb") << "TFOM_Cb" << 2;
        QTest::newRow("TFCSImage1") << "TFCSImage1" << 2;
    }

    void aDoubleClickCountsAsTwoClicksOnlyWhereSaid()
    {
        QFETCH(QString, kind);
        QFETCH(int, clicks);
        Screen screen;
        const auto control = kontrolka(kind, &screen);
        QVERIFY(screen.pokaz());
        QSignalSpy clicked(control.get(), SIGNAL(OnClick(QWidget *)));
        QSignalSpy doubled(control.get(), SIGNAL(OnDblClick(QWidget *)));

        podwojneKlikniecie(control.get(), QPoint(5, 5));
        // 400 ms is longer than the 250 ms that TFCSImage1 waits before its first repeat, so a
        // timer left running would add a click.
        QTest::qWait(400);  // a repeating control repeats nothing after the release
        QCOMPARE(clicked.count(), clicks);
        QCOMPARE(doubled.count(), 2 - clicks);
    }

    void aPictureLeavesOutItsTransparentColourOnlyWhenAskedTo()
    {
        // 20x10 in Czerwony, with row 9, the bottom one, in the transparent colour.
        QImage image = plama(Czerwony, {20, 10});
        for (int x = 0; x < 20; ++x)
            image.setPixelColor(x, 9, Klucz);
        Screen screen;
        platform::Picture opaque(&screen);
        platform::Picture transparent(&screen);
        platform::Picture stretched(&screen);
        for (platform::Picture *p : {&opaque, &transparent, &stretched}) {
            p->setAutoSize(true);
            p->setPicture(image);
        }
        QCOMPARE(opaque.size(), QSize(20, 10));
        transparent.setTransparent(true);
        transparent.move(30, 0);
        // Automatic sizing is switched off first so that the 40x40 geometry set below is kept.
        stretched.setAutoSize(false);
        stretched.setStretch(true);
        stretched.setGeometry(0, 50, 40, 40);
        QVERIFY(screen.pokaz());

        // Without setTransparent() the Klucz row is drawn as an ordinary colour.
        QCOMPARE(screen.piksel({5, 9}), Klucz);
        QCOMPARE(screen.piksel({35, 8}), Czerwony);
        QCOMPARE(screen.piksel({35, 9}), Tlo);
        // The picture is scaled by 2 across and 4 down, so its row 9 lands on y 86 to 89. Row 80
        // is (80 - 50) / 4 = 7, still Czerwony, and row 88 is in the Klucz band. x = 38 is beyond
        // the unscaled width of 20.
        QCOMPARE(screen.piksel({38, 80}), Czerwony);
        QCOMPARE(screen.piksel({38, 88}), Klucz);
    }

    void aPaintBoxIsPaintedByItsOwner()
    {
        Screen screen;
        platform::PaintBox box(&screen);
        box.setGeometry(10, 10, 40, 40);
        // The painter works in the box's own coordinates: the square at (5, 5) appears on the
        // screen at 15 to 24 in both directions. The point (30, 30) is inside the box but
        // unpainted, so the screen shows through.
        connect(&box, &platform::PaintBox::OnPaint, &box, [](QPainter &painter) {
            QVERIFY(painter.isActive());
            painter.fillRect(5, 5, 10, 10, Zielony);
        });
        QVERIFY(screen.pokaz());
        QCOMPARE(screen.piksel({16, 16}), Zielony);
        QCOMPARE(screen.piksel({30, 30}), Tlo);
    }

    void theCheckBoxShowsThePictureOfAktywnyAndDoesNotToggleItself()
    {
        Screen screen;
        TFOM_Cb box(&screen);
        // The two state pictures differ in size as well as colour, because the box takes the size
        // of the picture it shows.
        box.setRysunek(plama(Czerwony, {20, 10}));
        box.setRysunek_Om(plama(Zolty));
        box.setRysunek_Checked(plama(Zielony, {30, 15}));
        box.setAktywny(false);
        QVERIFY(screen.pokaz());
        QCOMPARE(box.size(), QSize(20, 10));
        QCOMPARE(screen.piksel({5, 5}), Czerwony);

        QSignalSpy clicked(&box, &TFOM_Cb::OnClick);
        QTest::mouseClick(&box, Qt::LeftButton, {}, QPoint(5, 5));
        QCOMPARE(clicked.count(), 1);
        // A click is just reported; the owner has to call setAktywny() to change the box.
        QVERIFY(!box.Aktywny());
        QCOMPARE(screen.piksel({5, 5}), Czerwony);

        box.setAktywny(true);
        QVERIFY(box.Aktywny());
        QCOMPARE(box.size(), QSize(30, 15));
        // (25, 12) lies outside the 20x10 picture and inside the 30x15 one, so it also proves that
        // the box grew.
        QCOMPARE(screen.piksel({25, 12}), Zielony);

        // Setting the value it already has shows the picture again.
        box.setRysunek_Checked(plama(Zolty, {30, 15}));
        // Replacing the picture does not redraw the box. The next setAktywny(true) does, so that
        // setter must not return early when the value is unchanged.
        QCOMPARE(screen.piksel({25, 12}), Zielony);
        box.setAktywny(true);
        QCOMPARE(screen.piksel({25, 12}), Zolty);
    }

    void holdingTheRepeatingButtonForASecondRepeatsItsClick()
    {
        Screen screen;
        TFCSImage1 arrow(&screen);
        arrow.setGeometry(10, 10, 20, 20);
        QCOMPARE(arrow.InitRepeatpause(), 250);
        QCOMPARE(arrow.Repeatpause(), 75);
        QVERIFY(screen.pokaz());
        QElapsedTimer held;
        QList<qint64> at;  // when each click came, from the press
        connect(&arrow, &TFCSImage1::OnClick, this, [&] { at.append(held.elapsed()); });

        QTest::mousePress(&arrow, Qt::LeftButton, {}, QPoint(5, 5));
        // Started just after the press, so the times read slightly short. The limits below allow
        // for this and for timer inaccuracy: 237 for 250 ms and 70 for 75 ms.
        held.start();
        QTest::qWait(200);
        QCOMPARE(at.size(), 0);
        QTest::qWait(800);
        // The real time is measured because qWait() may overrun, and a longer hold allows more
        // repeats. For exactly 1000 ms the limit is 1 + 750 / 75 = 11.
        const qint64 heldFor = held.elapsed();
        const int repeats = int(at.size());
        // A second held: 250 ms to the first repeat, then one every 75 ms (about 11). A busy
        // machine may deliver fewer, never more, and never closer together.
        const int most = 1 + int((heldFor - 250) / 75);
        // One repeat above the computed limit is accepted. The lower bound also ensures that
        // at.first() below has an element.
        QVERIFY2(repeats >= 5 && repeats <= most + 1, qPrintable(QString::number(repeats)));
        QVERIFY2(at.first() >= 237, qPrintable(QString::number(at.first())));
        for (int i = 1; i < repeats; ++i)
            QVERIFY2(at[i] - at[i - 1] >= 70, qPrintable(QString::number(at[i] - at[i - 1])));
        QTest::mouseRelease(&arrow, Qt::LeftButton, {}, QPoint(5, 5));
        // The release adds one ordinary click to the repeats. The 300 ms wait after it exceeds
        // both pauses, so a timer still running would show.
        QCOMPARE(at.size(), repeats + 1);
        QTest::qWait(300);
        QCOMPARE(at.size(), repeats + 1);
    }
};

QTEST_MAIN(SmallComponentsTest)
#include "small_components_test.moc"
