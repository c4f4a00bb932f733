#include "course/exercises/choice/zdania_pyt/animacja.h"
#include "course/exercises/choice/zdania_pyt/zdaniapytform.h"
#include "course/menus/tlumaczenieform.h"

#include "common/platform/controls.h"
#include "common/platform/random.h"
#include "common/widgets/freshonmousepanel.h"
#include "common/widgets/transparentbutton.h"

#include "tests/support/course_install.h"
#include "tests/support/exercise_screen.h"

#include <QtTest>

#include <memory>

namespace {

// Type 35 at the origin (100, 120); type 36 at the default origin; a type 35 exercise of the
// animated picture without its animation file.
void writeCourse(TempInstall &install)
{
    install.writeLines("orl.ini", {"[program]", "CD=x", "Sound=1", "Umbinfo=0"});
    writeHubPictures(install);
    writeNaviPictures(install);
    install.writeBytes("Gfx/tla/dial_tlo.bmp", testPicture({800, 600}, QColor(220, 230, 240)));
    install.writeBytes("Gfx/znaczki/pusty.bmp", testPicture({17, 16}, Qt::white));
    install.writeBytes("Gfx/znaczki/zaznaczony.bmp", testPicture({17, 16}, Qt::darkBlue));
    install.writeLines("cw/kurs.pol",
                       {"1=35=Listen and choose the answer.=Posłuchaj i wybierz.=",
                        "2=36=Choose the best reply.=Wybierz najlepszą odpowiedź.="});
    install.writeLines("cw/kurs.kor",
                       {"pyta35", "1=100=120=0=0=4=", "======Answers=", "P1=P2=P3=", "-----",
                        "pytb36", "2=", "======Replies=", "R1=R2=R3=R4=", "-----", "120735",
                        "1=", "======Fish=", "P1=P2=", "-----"});
    install.writeLines("cw/kurs.uni", {"***", "Listening ORL", "pyta35=", "pytb36=", "120735="});
    install.writeLines(
        "cw/kurs.zd2",
        {"P1=q1=Where do you live?=In Gdańsk.====", "P2=q2=How old are you?=Seventeen.====",
         "P3=q3=What is your name?=Anna.====",
         "R1=r1=Tea?=Herbaty?=Yes, please.=Tak, poproszę.=r1r=",
         "R2=r2=Are you ready?=Gotowy?=Not yet.=Jeszcze nie.=r2r=",
         "R3=r3=Nice day?=Ładny dzień?=Lovely.=Piękny.=r3r=",
         "R4=r4=Sorry I'm late.=Przepraszam za spóźnienie.=Never mind.=Nic nie szkodzi.=r4r="});
    for (const char *name : {"q1", "q2", "q3", "r1", "r2", "r3", "r4", "r1r", "r2r", "r3r", "r4r"})
        install.writeBytes(QString("on_cd/ZdaniaNew_wav/%1.wav").arg(name), testTone(200));
}

// The answer each question's own row shows.
const QMap<QString, QString> answers{
    {"Where do you live?", "In Gdańsk."}, {"How old are you?", "Seventeen."},
    {"What is your name?", "Anna."},      {"Tea?", "Yes, please."},
    {"Are you ready?", "Not yet."},       {"Nice day?", "Lovely."},
    {"Sorry I'm late.", "Never mind."},
};

}  // namespace

class ZdaniaPytFormTest : public QObject {
    Q_OBJECT
private:
    std::unique_ptr<KursTestowy> kurs;

    TZdaniaPytForm &form() { return *EkranSilnika<TZdaniaPytForm>(); }

    int visibleRows()
    {
        int n = 0;
        for (int i = 1; i <= MaksOpcjiZdanPyt; ++i)
            n += form().cb_[size_t(i - 1)]->isVisible();
        return n;
    }
    // The rows as the learner finds them: the one showing the answer of the question set up (its
    // text is in the still hidden question label), and another one.
    int rightRow()
    {
        const QString answer = answers.value(form().lbl_pyt->text());
        for (int i = 1; i <= MaksOpcjiZdanPyt; ++i)
            if (form().lbl_[size_t(i - 1)]->isVisible() &&
                form().lbl_[size_t(i - 1)]->text() == answer)
                return i;
        return 0;
    }
    int wrongRow() { return rightRow() == 1 ? 2 : 1; }
    // The middle of row n's mark or the start of its label, where the layout puts them.
    QPoint markAt(QPoint origin, int n) { return uklad_zdan_pyt::znak(origin, n) + QPoint(8, 8); }
    QPoint labelAt(QPoint origin, int n)
    {
        return uklad_zdan_pyt::etykieta(origin, n) + QPoint(10, 6);
    }
    QImage mark(int n) { return form().cb_[size_t(n - 1)]->picture(); }
    void rightClick(QPoint p) { QTest::mouseClick(okno::uchwyt(&form()), Qt::RightButton, {}, p); }

private Q_SLOTS:
    void init()
    {
        platform::seedRandom(7);
        kurs = std::make_unique<KursTestowy>();
        kurs->uruchom(writeCourse);
        QVERIFY(QTest::qWaitForWindowExposed(&form()));
    }
    void cleanup()
    {
        ZatrzymajOdtwarzanie();
        kurs.reset();
    }

    void onlyTheFirstChoiceOfAQuestionCountsAndTheScoreIsRecorded()
    {
        TZdaniaPytForm &f = form();
        const QPoint origin(100, 120);
        QCOMPARE(f.btn_odtworz->pos(), origin + QPoint(0, 40));
        QVERIFY(f.btn_odtworz->isVisible());
        QVERIFY(!f.btn_play->isVisible() && !f.btn_jeszcze_raz->isVisible());
        QVERIFY(!f.Animate1->isVisible());
        QCOMPARE(visibleRows(), 2);  // three items: the two others' rows less one
        QCOMPARE(f.lbl_[1]->pos() - f.cb_[1]->pos(), QPoint(32, -2));
        OdpowiedziOkien windows;

        // The mark under the mouse lights up and goes back when the mouse leaves.
        okno::ruch(&f, markAt(origin, 1));
        QCOMPARE(mark(1), f.check_1);
        okno::ruch(&f, QPoint(600, 400));
        QCOMPARE(mark(1), f.check_0);

        // Question 1: a right first choice shows the question; a later wrong click changes
        // nothing.
        QCOMPARE(f.lbl_pyt->text(), QStringLiteral("Where do you live?"));
        QVERIFY(!f.lbl_pyt->isVisible() && !f.btn_next->isVisible());
        int right = rightRow(), wrong = wrongRow();
        QVERIFY(right > 0);
        okno::klik(&f, markAt(origin, right));
        QCOMPARE(mark(right), f.check_2);
        QVERIFY(f.lbl_pyt->isVisible());
        QCOMPARE(f.lbl_pyt->pos(), origin);
        QVERIFY(f.btn_next->isVisible());
        QCOMPARE(f.btn_next->pos(), QPoint(100, uklad_zdan_pyt::znak(origin, 2).y() + 30));
        okno::klik(&f, labelAt(origin, wrong));
        QCOMPARE(mark(wrong), f.check_0);
        okno::ruch(&f, markAt(origin, wrong));
        QCOMPARE(mark(wrong), f.check_0);  // no hover once answered

        // Question 2: a wrong first choice (on the label) counts and cannot be corrected.
        okno::klikNa(f.btn_next);
        QVERIFY(!f.btn_next->isVisible() && !f.lbl_pyt->isVisible());
        QCOMPARE(f.lbl_pyt->text(), QStringLiteral("How old are you?"));
        right = rightRow();
        wrong = wrongRow();
        QCOMPARE(mark(right), f.check_0);
        okno::klik(&f, labelAt(origin, wrong));
        QCOMPARE(mark(wrong), f.check_2);
        QVERIFY(!f.lbl_pyt->isVisible());
        QVERIFY(f.btn_next->isVisible());
        okno::klik(&f, markAt(origin, right));
        QCOMPARE(mark(right), f.check_0);
        QVERIFY(!f.lbl_pyt->isVisible());
        QVERIFY(windows.widziane.isEmpty());

        // Question 3, the last: its choice ends the exercise with 2 right of 3.
        okno::klikNa(f.btn_next);
        okno::klik(&f, markAt(origin, rightRow()));
        QCOMPARE(windows.widziane,
                 QStringList{"score: 67 % You scored 2 out of 3 marks in this exercise."});
        QVERIFY(f.btn_jeszcze_raz->isVisible());
        QVERIFY(!f.btn_next->isVisible());

        const QByteArray stat = kurs->install->readBytes("1/stat.t");
        QCOMPARE(stat.size(), RozmiarRekorduPostepu);
        const _Postep record = OdkodujPostep(stat);
        QCOMPARE(record.Cwiczenie, QStringLiteral("pyta35"));
        QCOMPARE(record.Wynik, 67);
        QCOMPARE(record.Liczba, 1);

        // Try again: the first question afresh, nothing answered.
        okno::klikNa(f.btn_jeszcze_raz);
        QVERIFY(!f.btn_jeszcze_raz->isVisible());
        QCOMPARE(f.lbl_pyt->text(), QStringLiteral("Where do you live?"));
        QVERIFY(!f.lbl_pyt->isVisible());
        okno::klik(&f, markAt(origin, wrongRow()));
        QVERIFY(f.btn_next->isVisible());
        QCOMPARE(windows.widziane.size(), 1);
        QVERIFY(kurs->messages->texts().isEmpty());
    }

    void aRightReplyIsLeftAloneAndPlayed()
    {
        TZdaniaPytForm &f = form();
        OdtwarzanePliki played;
        QVERIFY(UruchomCwiczenie(2));
        QVERIFY(QTest::qWaitForWindowExposed(&f));
        const QPoint origin = uklad_zdan_pyt::domyslnyPoczatek;
        QCOMPARE(f.btn_odtworz->pos(), origin + QPoint(0, 40));
        QCOMPARE(visibleRows(), 3);
        QTRY_COMPARE(played.pliki, QStringList{"r1.wav"});

        // The translations: the instruction's, each reply's on its row.
        TTlumaczenieForm *popup = Ekrany().TlumaczenieForm;
        rightClick(okno::wOknie(f.lbl_polecenie, QPoint(30, 8)));
        QVERIFY(popup->isVisible());
        QCOMPARE(popup->Label1->text(), QStringLiteral("Wybierz najlepszą odpowiedź."));
        popup->hide();
        const int right = rightRow();
        rightClick(labelAt(origin, right));
        QCOMPARE(popup->Label1->text(), QStringLiteral("Tak, poproszę."));
        popup->hide();
        QCOMPARE(mark(right), f.check_0);  // a right click chooses nothing

        okno::klik(&f, labelAt(origin, right));
        QVERIFY(f.lbl_pyt->isVisible());
        QCOMPARE(visibleRows(), 1);
        QVERIFY(f.cb_[size_t(right - 1)]->isVisible());
        QTRY_COMPARE(played.pliki, (QStringList{"r1.wav", "r1r.wav"}));
        rightClick(okno::wOknie(f.lbl_pyt, QPoint(5, 5)));
        QCOMPARE(popup->Label1->text(), QStringLiteral("Herbaty?"));
        popup->hide();
        // The reply again.
        okno::klik(&f, markAt(origin, right));
        QTRY_COMPARE(played.pliki.size(), 3);
        QCOMPARE(played.pliki.last(), QStringLiteral("r1r.wav"));

        // A wrong choice plays nothing and leaves the rows; the question can be heard again.
        okno::klikNa(f.btn_next);
        QTRY_COMPARE(played.pliki.last(), QStringLiteral("r2.wav"));
        const int wrong = wrongRow();
        okno::klik(&f, markAt(origin, wrong));
        QCOMPARE(visibleRows(), 3);
        QVERIFY(!f.lbl_pyt->isVisible());
        okno::klikNa(f.btn_odtworz);
        QTRY_COMPARE(played.pliki.size(), 5);
        QCOMPARE(played.pliki.mid(3), (QStringList{"r2.wav", "r2.wav"}));
        QVERIFY(kurs->messages->texts().isEmpty());
    }

    void theAnimatedPictureShowsItsFilmWhenItIsThere()
    {
        TZdaniaPytForm &f = form();
        QVERIFY(UruchomCwiczenie(3));
        QVERIFY(!f.Animate1->isVisible());
        QCOMPARE(visibleRows(), 1);  // two items: one row, the right one
        QVERIFY(kurs->messages->texts().isEmpty());

        kurs->install->writeBytes("Gfx/rybka.avi", testAvi({32, 24}, 10, QColor(250, 120, 20)));
        // Left and started again from the list of exercises, as the browser starts one.
        okno::klikNa(f.btn_exit);
        Uruchamianie().AktualnyEkran = nullptr;
        QVERIFY(UruchomCwiczenie(3));
        QVERIFY(QTest::qWaitForWindowExposed(&f));
        QVERIFY(f.Animate1->isVisible());
        // Its pictures come and the control takes their size.
        QTRY_COMPARE(f.Animate1->size(), QSize(32, 24));
        const QColor shown = f.Animate1->grab().toImage().pixelColor(16, 12);
        QVERIFY2(qAbs(shown.red() - 250) < 12 && qAbs(shown.green() - 120) < 12 &&
                     qAbs(shown.blue() - 20) < 12,
                 qPrintable(shown.name()));
        // Another exercise has none, and closing the screen stops it.
        QVERIFY(UruchomCwiczenie(1));
        QVERIFY(!f.Animate1->isVisible());
        QVERIFY(UruchomCwiczenie(3));
        QTRY_VERIFY(f.Animate1->Gra());
        okno::klikNa(f.btn_exit);
        QVERIFY(!f.Animate1->isVisible() && !f.Animate1->Gra());
        QVERIFY(kurs->messages->texts().isEmpty());
    }
};

QTEST_MAIN(ZdaniaPytFormTest)
#include "zdaniapytform_test.moc"
