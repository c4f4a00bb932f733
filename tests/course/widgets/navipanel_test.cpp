/*
 * Tests a strip of numbered exercise tabs with arrows for stepping and scrolling: its selection,
 * its view, its signal, its cursor and its painted pixels. pasek builds a strip from plain
 * one-colour pictures, so a pixel's colour tells which picture was drawn there. The tests take the
 * places to press from the strip's own layout or from the fixed coordinates given at pasek. Tab
 * numbers start at 1 and the offset counts the tabs hidden on the left, so offset 2 with 4 shown
 * means tabs 3 to 6. The selection and the offset are separate state: the scroll arrows move only
 * the offset, while selecting a tab may move both.
 */
#include "course/widgets/navipanel.h"
#include "course/widgets/navipanel_pliki.h"

#include "common/platform/fonts.h"
#include "tests/support/scripted_messages.h"
#include "tests/support/temp_install.h"

#include <QPainter>
#include <QSignalSpy>
#include <QtTest>

#include <memory>

namespace {

// The transparent colour of the pictures. The other colours all differ from it and from each
// other, so no two parts of the strip can be confused in a grab.
const QColor Klucz(255, 0, 255);
const QColor Tlo(40, 80, 120);
const QColor Zakladka(255, 255, 255);
const QColor Wylaczona(220, 220, 220);
const QColor Wybrana(255, 240, 160);
const QColor PrzewinPrawo(0, 160, 0);
const QColor PrzewinLewo(0, 100, 0);
const QColor Nastepne(0, 0, 200);
const QColor Poprzednie(200, 0, 0);

// A plain picture whose bottom row is in the transparent colour.
QImage bitmapa(QSize size, const QColor &kolor)
{
    // This format has no alpha channel, so the bottom row can turn transparent only if the strip
    // treats the colour itself as the key.
    QImage image(size, QImage::Format_RGB32);
    image.fill(kolor);
    for (int x = 0; x < size.width(); ++x)
        image.setPixelColor(x, size.height() - 1, Klucz);
    return image;
}

// A strip with the demo's sizes: tabs 22x18, scroll arrows 14x14, exercise arrows 16x16; drawn
// from (10, 10), so the previous-exercise arrow stands at (10, 14), the counter at (36, 17), the
// next-exercise arrow at (121, 14), the left scroll arrow at (140, 14) and the first tab shown
// at x = 159, every next one 25 further.
std::unique_ptr<TnaviPanel> pasek(int ileZakladek, int ileWidac, QList<int> wylaczone = {})
{
    // The numbers in wylaczone are tab numbers from 1, not list indexes. The new strip has nothing
    // selected and offset 0; tests set what they need afterwards.
    auto panel = std::make_unique<TnaviPanel>();
    panel->setRys_Zakladka_normal(bitmapa({22, 18}, Zakladka));
    panel->setRys_Zakladka_disabled(bitmapa({22, 18}, Wylaczona));
    panel->setRys_Zakladka_click(bitmapa({22, 18}, Wybrana));
    panel->setRys_Zakladka_nast(bitmapa({14, 14}, PrzewinPrawo));
    panel->setRys_Zakladka_poprzed(bitmapa({14, 14}, PrzewinLewo));
    panel->setRys_Zakladka_nast_cwicz(bitmapa({16, 16}, Nastepne));
    panel->setRys_Zakladka_poprzed_cwicz(bitmapa({16, 16}, Poprzednie));
    panel->setKolorTla(Tlo);
    panel->setIle_zakl_wysw(ileWidac);
    for (int i = 1; i <= ileZakladek; ++i)
        panel->DodajZakladke(!wylaczone.contains(i));
    // Wide enough for four tabs: the right scroll arrow then starts at 159 + 4 * 25 + 3 = 262 and
    // ends before 276.
    panel->resize(320, 40);
    return panel;
}

// The pointer is moved away first, so that a pointer resting over the strip does not disturb the
// test. The result must be checked, as tests that use the native window need it exposed.
[[nodiscard]] bool pokaz(QWidget &w)
{
    QCursor::setPos(QPoint(2000, 2000));
    w.show();
    return QTest::qWaitForWindowExposed(&w);
}

QPoint srodek(const QRect &r)
{
    return r.center();
}

// An arrow that leads nowhere has an empty rectangle, which callers must check before pressing its
// centre. Any name other than the three tested gives the right scroll arrow.
QRect strzalka(const TnaviPanel &panel, const QString &ktora)
{
    const TUkladNawigacji u = panel.Uklad();
    if (ktora == "next")
        return u.NastepneCwiczenie;
    if (ktora == "previous")
        return u.PoprzednieCwiczenie;
    if (ktora == "left")
        return u.PrzewinLewo;
    return u.PrzewinPrawo;
}

// Only tabs in view are in the layout. A hidden or unknown number gives a null rectangle, whose
// corner (0, 0) fails the caller's position check.
QRect poleZakladki(const TnaviPanel &panel, int numer)
{
    for (const TUkladNawigacji::Zakladka &z : panel.Uklad().Zakladki) {
        if (z.Numer == numer)
            return z.Pole;
    }
    return {};
}

}  // namespace

// Each test builds its own strip, so no selection or offset carries over between tests or data
// rows.
class NaviPanelTest : public QObject {
    Q_OBJECT
private Q_SLOTS:
    // Runs once before all tests, so that Arial resolves to the same font in the strip and in the
    // picture it is compared with.
    void initTestCase() { platform::registerFontSubstitutions(); }

    void theArrowsMoveTheSelectionAndTheView_data()
    {
        QTest::addColumn<int>("ile");
        QTest::addColumn<int>("widac");
        QTest::addColumn<int>("aktualna");
        QTest::addColumn<int>("przesuniecie");
        QTest::addColumn<QString>("strzalka");
        QTest::addColumn<int>("nowaAktualna");
        QTest::addColumn<int>("nowePrzesuniecie");
        QTest::addColumn<int>("zdarzenia");

        // Offset 0 shows tabs 1 to 8; tab 9 comes into view as the last one with offset 9 - 8 = 1.
        QTest::newRow("next from tab 8 of 12, 8 shown, scrolls by one")
            << 12 << 8 << 8 << 0 << "next" << 9 << 1 << 1;
        QTest::newRow("next inside the view") << 12 << 4 << 2 << 0 << "next" << 3 << 0 << 1;
        // Offset 5 shows tabs 6 to 9. The step counts from the selected tab 2, not from the view,
        // and tab 3 lies left of it, so it becomes the first one shown: offset 3 - 1 = 2.
        QTest::newRow("next with the selected tab scrolled away left")
            << 12 << 4 << 2 << 5 << "next" << 3 << 2 << 1;
        // Tab 10 lies right of the view 1 to 4, so it becomes the last one shown: offset 10 - 4 =
        // 6.
        QTest::newRow("next with the selected tab scrolled away right")
            << 12 << 4 << 9 << 0 << "next" << 10 << 6 << 1;
        QTest::newRow("previous inside the view") << 12 << 4 << 3 << 0 << "previous" << 2 << 0 << 1;
        // Offset 8 shows tabs 9 to 12, so tab 8 is just outside on the left and becomes the first
        // one shown.
        QTest::newRow("previous onto the first tab shown scrolls left")
            << 12 << 4 << 9 << 8 << "previous" << 8 << 7 << 1;
        // Stepping back can also scroll right: tab 9 is beyond tabs 1 to 4 and becomes the last
        // one shown, offset 9 - 4 = 5.
        QTest::newRow("previous with the selected tab scrolled away right")
            << 12 << 4 << 10 << 0 << "previous" << 9 << 5 << 1;
        QTest::newRow("left scroll changes only the view")
            << 12 << 4 << 5 << 3 << "left" << 5 << 2 << 0;
        QTest::newRow("right scroll changes only the view")
            << 12 << 4 << 5 << 3 << "right" << 5 << 4 << 0;
        // Offset 4 is the largest useful one here, as 12 - 8 = 4 already shows tabs 5 to 12.
        QTest::newRow("right scroll up to the last tab")
            << 12 << 8 << 1 << 3 << "right" << 1 << 4 << 0;
    }

    void theArrowsMoveTheSelectionAndTheView()
    {
        QFETCH(int, ile);
        QFETCH(int, widac);
        QFETCH(int, aktualna);
        QFETCH(int, przesuniecie);
        QFETCH(QString, strzalka);
        QFETCH(int, nowaAktualna);
        QFETCH(int, nowePrzesuniecie);
        QFETCH(int, zdarzenia);

        auto panel = pasek(ile, widac);
        // The selection is set before the offset because UstawAktualna scrolls the tab into view;
        // in the other order the rows with the selected tab out of view could not be set up.
        panel->UstawAktualna(aktualna);
        panel->setPrzesuniecie(przesuniecie);
        QSignalSpy wybrano(panel.get(), &TnaviPanel::Wybrano_Zakladke);
        // The fetched variable hides the helper of the same name, hence the leading colons.
        const QRect r = ::strzalka(*panel, strzalka);
        QVERIFY(!r.isEmpty());

        QTest::mousePress(panel.get(), Qt::LeftButton, {}, srodek(r));
        QCOMPARE(panel->Aktualna(), nowaAktualna);
        QCOMPARE(panel->Przesuniecie(), nowePrzesuniecie);
        QCOMPARE(wybrano.count(), zdarzenia);
        // The signal carries the strip itself as its sender argument. It is read only when a
        // signal is expected, since the spy is empty otherwise.
        if (zdarzenia > 0)
            QCOMPARE(wybrano.at(0).at(0).value<QWidget *>(), panel.get());
    }

    void ustawAktualnaScrollsTheTabIntoView_data()
    {
        QTest::addColumn<int>("przesuniecie");
        QTest::addColumn<int>("n");
        QTest::addColumn<int>("aktualna");
        QTest::addColumn<int>("nowePrzesuniecie");

        // 12 tabs, 4 shown; the strip starts unselected.
        QTest::newRow("inside the view") << 2 << 4 << 4 << 2;
        // Offset 2 shows tabs 3 to 6, so tab 6 is still inside and nothing moves.
        QTest::newRow("last one shown") << 2 << 6 << 6 << 2;
        // Scrolls no further than needed: tab 9 ends up last, with tabs 6 to 9 shown.
        QTest::newRow("beyond the right end") << 0 << 9 << 9 << 5;
        // From the other side the tab ends up first: offset 3 - 1 = 2 shows tabs 3 to 6.
        QTest::newRow("left of the view") << 6 << 3 << 3 << 2;
        QTest::newRow("first one hidden on the left") << 6 << 6 << 6 << 5;
        // A number outside 1 to 12 changes neither the selection nor the offset.
        QTest::newRow("no tab 0: refused") << 3 << 0 << -1 << 3;
        QTest::newRow("no tab 13: refused") << 3 << 13 << -1 << 3;
    }

    void ustawAktualnaScrollsTheTabIntoView()
    {
        QFETCH(int, przesuniecie);
        QFETCH(int, n);
        QFETCH(int, aktualna);
        QFETCH(int, nowePrzesuniecie);

        auto panel = pasek(12, 4);
        QCOMPARE(panel->Aktualna(), -1);
        panel->setPrzesuniecie(przesuniecie);
        panel->UstawAktualna(n);
        QCOMPARE(panel->Aktualna(), aktualna);
        QCOMPARE(panel->Przesuniecie(), nowePrzesuniecie);
    }

    void pressingATab_data()
    {
        QTest::addColumn<int>("tab");
        QTest::addColumn<QPoint>("gdzie");  // from the tab's top-left corner
        QTest::addColumn<int>("aktualna");
        QTest::addColumn<int>("zdarzenia");

        // 12 tabs, 4 shown from tab 3, tab 5 disabled, tab 4 selected.
        QTest::newRow("an enabled tab is selected") << 3 << QPoint(10, 10) << 3 << 1;
        // The picture covers offsets 0 to 21 across, but the field that reacts goes one pixel
        // further, to 22.
        QTest::newRow("its right and bottom edges count") << 6 << QPoint(22, 18) << 6 << 1;
        // The field starts at y = 10 while an enabled tab's picture is drawn from y = 14.
        QTest::newRow("its top edge counts, above the bitmap") << 6 << QPoint(0, 0) << 6 << 1;
        QTest::newRow("the gap after it does not") << 3 << QPoint(23, 10) << 4 << 0;
        // This is y = 29, still on the picture drawn from y = 14, but past the field's last row,
        // 28. The field decides, not the picture.
        QTest::newRow("below it does not") << 3 << QPoint(10, 19) << 4 << 0;
        // The signal alone does not mean that the selection changed; a receiver has to look at
        // Aktualna.
        QTest::newRow("a disabled tab fires but is not selected") << 5 << QPoint(10, 10) << 4 << 1;
        QTest::newRow("the selected tab does nothing") << 4 << QPoint(10, 10) << 4 << 0;
    }

    void pressingATab()
    {
        QFETCH(int, tab);
        QFETCH(QPoint, gdzie);
        QFETCH(int, aktualna);
        QFETCH(int, zdarzenia);

        auto panel = pasek(12, 4, {5});
        // Tab 4 is within tabs 3 to 6, so selecting it afterwards leaves the offset at 2.
        panel->setPrzesuniecie(2);
        panel->UstawAktualna(4);
        const QRect pole = poleZakladki(*panel, tab);
        // Checks the field before pressing in it: tab 6, for example, starts at 159 + 3 * 25 =
        // 234.
        QCOMPARE(pole.topLeft(), QPoint(159 + (tab - 3) * 25, 10));
        QSignalSpy wybrano(panel.get(), &TnaviPanel::Wybrano_Zakladke);

        QTest::mousePress(panel.get(), Qt::LeftButton, {}, pole.topLeft() + gdzie);
        QCOMPARE(panel->Aktualna(), aktualna);
        QCOMPARE(panel->Przesuniecie(), 2);
        QCOMPARE(wybrano.count(), zdarzenia);
    }

    // Quick clicks on an arrow must not lose a step. The first press selects tab 4, still in the
    // view 1 to 4; the second selects tab 5 and scrolls to offset 1.
    void aDoubleClickCountsAsTwoPresses()
    {
        auto panel = pasek(12, 4);
        panel->UstawAktualna(3);
        QVERIFY(pokaz(*panel));
        QSignalSpy wybrano(panel.get(), &TnaviPanel::Wybrano_Zakladke);

        const QPoint p = srodek(panel->Uklad().NastepneCwiczenie);
        // The native window exists only once the strip has been shown. The point is mapped through
        // global coordinates because the events go to the window and not to the widget.
        QWindow *window = panel->windowHandle();
        QTest::mouseDClick(window, Qt::LeftButton, {},
                           window->mapFromGlobal(panel->mapToGlobal(p)));
        QCOMPARE(panel->Aktualna(), 5);
        QCOMPARE(panel->Przesuniecie(), 1);
        QCOMPARE(wybrano.count(), 2);
    }

    void theHandShowsOverTabsAndArrowsOnly()
    {
        auto panel = pasek(12, 4, {2});
        panel->UstawAktualna(1);
        QVERIFY(pokaz(*panel));

        // The view starts at tab 1, whose field ends at x = 181; tab 2 starts at 184, so x = 183
        // belongs to neither. The hand shows over disabled and selected tabs too, and where an
        // arrow is absent its place counts as background.
        const struct {
            QPoint p;
            Qt::CursorShape kursor;
        } przypadki[] = {
            {{170, 20}, Qt::PointingHandCursor},  // tab 1, selected
            {{195, 20}, Qt::PointingHandCursor},  // tab 2, disabled
            {{183, 20}, Qt::ArrowCursor},         // between tabs 1 and 2
            {{128, 22}, Qt::PointingHandCursor},  // next exercise
            {{18, 22}, Qt::ArrowCursor},          // no previous exercise from tab 1
            {{146, 22}, Qt::ArrowCursor},         // no left scroll arrow yet
            {{268, 22}, Qt::PointingHandCursor},  // right scroll arrow
            {{300, 22}, Qt::ArrowCursor},
        };
        for (const auto &przypadek : przypadki) {
            QTest::mouseMove(panel.get(), przypadek.p);
            QCOMPARE(panel->cursor().shape(), przypadek.kursor);
        }
    }

    // 12 tabs, 4 shown, tab 5 selected (tabs 2 to 5 shown), tab 3 disabled.
    void theStripIsPaintedAsLaidOut()
    {
        auto panel = pasek(12, 4, {3});
        panel->UstawAktualna(5);
        QCOMPARE(panel->Przesuniecie(), 1);
        // Both pictures are brought to the same format, so that their raw pixel values can be
        // compared.
        const QImage shot = panel->grab().toImage().convertToFormat(QImage::Format_RGB32);

        QImage wzor(panel->size(), QImage::Format_RGB32);
        wzor.fill(Tlo);
        {
            QPainter p(&wzor);
            // One row less than the picture's height, because the bottom row is transparent and
            // leaves the background visible.
            auto rysuj = [&](int x, int y, QSize size, const QColor &kolor) {
                p.fillRect(QRect(QPoint(x, y), size - QSize(0, 1)), kolor);
            };
            // drawText takes the baseline, so the ascent is added to let y mean the top of the
            // text.
            auto pisz = [&](int x, int y, const QString &tekst, const QColor &kolor, int punkty) {
                p.setFont(platform::fontPt("Arial", punkty));
                p.setPen(kolor);
                p.drawText(QPoint(x, y + p.fontMetrics().ascent()), tekst);
            };
            // The font is set before measuring, as the width depends on it. A label 4 pixels wide
            // starts at x + (22 - 4) / 2 + 1 = x + 10.
            auto etykieta = [&](int x, const QString &tekst, const QColor &kolor) {
                p.setFont(platform::fontPt("Arial", 6));
                pisz(x + (22 - p.fontMetrics().horizontalAdvance(tekst)) / 2 + 1, 19, tekst, kolor,
                     6);
            };
            rysuj(10, 14, {16, 16}, Poprzednie);
            pisz(36, 17, "exercise 5 / 12", QColor(102, 102, 102), 8);
            rysuj(121, 14, {16, 16}, Nastepne);
            rysuj(140, 14, {14, 14}, PrzewinLewo);
            rysuj(159, 14, {22, 18}, Zakladka);
            etykieta(159, "2", Qt::black);
            // A disabled tab's picture is drawn 2 pixels higher than the others, while its label
            // stays at the common height.
            rysuj(184, 12, {22, 18}, Wylaczona);
            etykieta(184, "3", QColor(180, 180, 180));
            rysuj(209, 14, {22, 18}, Zakladka);
            etykieta(209, "4", Qt::black);
            rysuj(234, 14, {22, 18}, Wybrana);
            etykieta(234, "5", QColor(153, 153, 153));
            rysuj(262, 14, {14, 14}, PrzewinPrawo);
        }
        // Compared pixel by pixel, row by row, so that a failure names the place of the first
        // difference.
        for (int y = 0; y < wzor.height(); ++y)
            for (int x = 0; x < wzor.width(); ++x)
                if (shot.pixel(x, y) != wzor.pixel(x, y))
                    QFAIL(qPrintable(QString("first difference at (%1, %2)").arg(x).arg(y)));

        // The grab above has painted the strip, so the stored layout and the tabs' own drawing
        // data describe that painting.
        const TUkladNawigacji &ostatnie = panel->OstatnieRysowanie();
        QCOMPARE(ostatnie.PrzewinPrawo, QRect(262, 14, 14, 14));
        // Indexes run from 0: entry 0 is tab 1, scrolled out on the left, and entry 4 is tab 5,
        // fourth in view at 159 + 3 * 25 = 234. Its stored Y is the field's top, 10, not the
        // picture's 14.
        QVERIFY(!panel->Zakladki()[0].Narysowana);
        QVERIFY(panel->Zakladki()[1].Narysowana);
        QCOMPARE(QPoint(panel->Zakladki()[4].X, panel->Zakladki()[4].Y), QPoint(234, 10));
    }

    void arrowsShowOnlyWhereTheyLead_data()
    {
        QTest::addColumn<int>("aktualna");
        QTest::addColumn<bool>("poprzednie");
        QTest::addColumn<bool>("nastepne");
        QTest::addColumn<bool>("lewo");
        QTest::addColumn<bool>("prawo");
        QTest::newRow("first of 12") << 1 << false << true << false << true;
        // Selecting tab 12 scrolls to offset 8, which shows tabs 9 to 12 and leaves nothing
        // further right.
        QTest::newRow("last of 12") << 12 << true << false << true << false;
    }

    void arrowsShowOnlyWhereTheyLead()
    {
        QFETCH(int, aktualna);
        QFETCH(bool, poprzednie);
        QFETCH(bool, nastepne);
        QFETCH(bool, lewo);
        QFETCH(bool, prawo);
        auto panel = pasek(12, 4);
        panel->UstawAktualna(aktualna);
        const QImage shot = panel->grab().toImage();
        // Each point lies inside the place of one arrow. The background there shows that an absent
        // arrow leaves a gap and does not shift the rest of the strip.
        QCOMPARE(shot.pixelColor(18, 22), poprzednie ? Poprzednie : Tlo);
        QCOMPARE(shot.pixelColor(128, 22), nastepne ? Nastepne : Tlo);
        QCOMPARE(shot.pixelColor(146, 22), lewo ? PrzewinLewo : Tlo);
        QCOMPARE(shot.pixelColor(268, 22), prawo ? PrzewinPrawo : Tlo);
    }

    void withoutTabsOnlyTheBackgroundIsPainted()
    {
        // With no tabs there is no counter and no arrow either; a single differing pixel fails the
        // comparison.
        auto panel = pasek(0, 4);
        const QImage shot = panel->grab().toImage().convertToFormat(QImage::Format_RGB32);
        QImage tlo(shot.size(), QImage::Format_RGB32);
        tlo.fill(Tlo);
        QCOMPARE(shot, tlo);
    }

    void thePicturesAreLoadedFromTheProgramFolder()
    {
        TempInstall install;
        ScriptedMessages messages;
        // The sizes all differ, so a picture loaded into the wrong property shows up. The file for
        // the right scroll arrow is left out on purpose, to see how a missing one is handled.
        const QList<QPair<const char *, QSize>> pliki{
            {navipanel_pliki::Zakladka, {22, 18}},
            {navipanel_pliki::ZakladkaNieaktywna, {21, 18}},
            {navipanel_pliki::ZakladkaWybrana, {23, 18}},
            {navipanel_pliki::PrzewinLewo, {15, 16}},
            {navipanel_pliki::CwiczenieNastepne, {17, 18}},
            {navipanel_pliki::CwiczeniePoprzednie, {19, 18}},
        };
        for (const auto &[nazwa, rozmiar] : pliki) {
            // Stored in capitals: the names are matched without regard to case.
            const QString naDysku = QString(nazwa).replace('\\', '/').toUpper();
            QImage obraz = bitmapa(rozmiar, Qt::gray);
            QBuffer bufor;
            bufor.open(QIODevice::WriteOnly);
            obraz.save(&bufor, "BMP");
            install.writeBytes(naDysku, bufor.data());
        }
        TnaviPanel panel;
        const QImage dotychczasowy = bitmapa({5, 5}, Qt::red);
        // Set beforehand, to show that a picture which fails to load leaves the earlier one in
        // place.
        panel.setRys_Zakladka_nast(dotychczasowy);

        ZaladujRysunkiNawigacji(panel, install.path());
        // The one missing file is reported once, and the other six pictures are still loaded.
        QCOMPARE(messages.texts(), QStringList{"Nie moge otworzyc pliku : \"" + install.path() +
                                               "GFX/NAVI/przewin_prawo.bmp\""});
        QCOMPARE(panel.Rys_Zakladka_normal().size(), QSize(22, 18));
        QCOMPARE(panel.Rys_Zakladka_disabled().size(), QSize(21, 18));
        QCOMPARE(panel.Rys_Zakladka_click().size(), QSize(23, 18));
        QCOMPARE(panel.Rys_Zakladka_poprzed().size(), QSize(15, 16));
        QCOMPARE(panel.Rys_Zakladka_nast_cwicz().size(), QSize(17, 18));
        QCOMPARE(panel.Rys_Zakladka_poprzed_cwicz().size(), QSize(19, 18));
        QCOMPARE(panel.Rys_Zakladka_nast(), dotychczasowy);
    }
};

QTEST_MAIN(NaviPanelTest)
#include "navipanel_test.moc"
