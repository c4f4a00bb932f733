#include "course/core/tresc.h"
#include "course/exercises/choice/dialogi_odp/dialogiodpform.h"
#include "course/exercises/choice/mc/mcform.h"
#include "course/exercises/choice/pyt_odp/pytodpform.h"
#include "course/exercises/choice/rozumienie/rozumienieform.h"
#include "course/exercises/choice/tf/tfform.h"
#include "course/exercises/choice/zdania_pyt/zdaniapytform.h"
#include "course/exercises/ekrany_silnikow.h"
#include "course/exercises/frame/klawisze_przeciagania.h"
#include "course/launcher/uruchamianie.h"
#include "course/markup/tekstboczny.h"
#include "course/menus/ekrany.h"
#include "course/menus/mediaform.h"

#include "common/platform/controls.h"
#include "common/platform/dostepnosc.h"
#include "common/widgets/fcsimage1.h"
#include "common/widgets/freshonmouse.h"
#include "common/widgets/freshonmousepanel.h"
#include "common/widgets/mimage.h"
#include "common/widgets/transparentbutton.h"

#include "tests/support/exercise_screen.h"
#include "tests/support/kurs_demo.h"
#include "tests/support/otoczenie_nagrywajace.h"
#include "tests/support/przeglad_dostepnosci.h"
#include "tests/support/scripted_messages.h"
#include "tests/support/window_input.h"

#include <QAccessible>
#include <QApplication>
#include <QDir>
#include <QPushButton>
#include <QScreen>
#include <QtTest>

using dostepnosc::Przeglad;
using dostepnosc::przejrzyj;
using dostepnosc::tabDo;

namespace {

// The painted texts a control offers the screen reader as its children.
QStringList teksty(QWidget *kontrolka)
{
    QStringList wynik;
    QAccessibleInterface *i = QAccessible::queryAccessibleInterface(kontrolka);
    for (int k = 0; i && k < i->childCount(); ++k)
        if (QAccessibleInterface *dziecko = i->child(k); dziecko && !dziecko->object())
            wynik << dziecko->text(QAccessible::Name);
    return wynik;
}

}  // namespace

// The choice engines' screens of the demo course from the keyboard and to a screen reader: every
// control has a name and Tab reaches it, the painted questions and options are read as texts, and
// a multiple-choice and a true/false exercise are done with keys only.
class DemoKeysChoiceTest : public QObject {
    Q_OBJECT
private:
    std::unique_ptr<KursDemo> m_kurs;

    // Launches an exercise and brings its screen to the front.
    QWidget *uruchom(int index)
    {
        if (!UruchomCwiczenie(index))
            return nullptr;
        // The screen of the exercise before stays the launcher's while it is closed here.
        QWidget *okno = &Uruchamianie().AktualnyEkran->ekran();
        okno->show();
        okno->activateWindow();
        if (!QTest::qWaitForWindowActive(okno))
            return nullptr;
        return okno;
    }


private Q_SLOTS:
    void initTestCase()
    {
        m_kurs = std::make_unique<KursDemo>();
        QVERIFY(m_kurs->gotowy());
    }
    void cleanupTestCase()
    {
        m_kurs.reset();
    }

    // One exercise of every choice engine: each control a learner can press or focus has a name
    // and Tab reaches it, and the panels that paint the exercise's texts read them out.
    void everyChoiceScreenNamesItsControlsAndTabReachesThem()
    {
        struct Silnik {
            const char *nazwa;
            int kod;
            const char *panel;  // the paint box that paints the exercise's texts; none: ""
        };
        const Silnik silniki[] = {
            {"multiple choice", 15, "pb_tresc"},
            {"true/false", 16, "pb_tresc"},
            {"error spotting", 51, "DxRamka"},
            {"picture discovery", 10, ""},
            {"question and answer", 52, ""},
            {"picture comprehension", 11, ""},
            {"text with description", 48, "DXRamka"},
            {"sentence questions 35", 35, ""},
            {"sentence questions 36", 36, ""},
            {"dialogue answers", 42, ""},
        };
        OtoczenieNagrywajace otoczenie;
        QStringList bledy;
        for (const Silnik &s : silniki) {
            const int index = pierwszeCwiczenie(s.kod);
            QVERIFY2(index > 0, s.nazwa);
            QWidget *okno = uruchom(index);
            QVERIFY2(okno, s.nazwa);
            const Przeglad p = przejrzyj(okno);
            qInfo("%-28s controls %3d  named %3d  reached by Tab %3d  side text %s", s.nazwa,
                  p.kontrolki, p.nazwane, p.osiagalne,
                  Teksty().TekstBoczny.count() > 0 ? "yes" : "no");
            const QString ekran = QString::fromLatin1(s.nazwa);
            if (!p.bezNazwy.isEmpty())
                bledy << ekran + " unnamed: " + p.bezNazwy.join("; ");
            if (!p.pozaTab.isEmpty())
                bledy << ekran + " not reached by Tab: " + p.pozaTab.join("; ");
            // The side text, where the exercise shows one, reads as lines too.
            if (auto *tekst = okno->findChild<QWidget *>(QStringLiteral("pb_tekst"));
                tekst && tekst->isVisible() && Teksty().TekstBoczny.count() > 0) {
                const QStringList t = teksty(tekst);
                if (t.isEmpty() || t.contains(QString()))
                    bledy << ekran + ": the side text reads " + t.join(" | ");
            }
            if (*s.panel) {
                auto *panel = okno->findChild<QWidget *>(QLatin1String(s.panel));
                QVERIFY2(panel, s.panel);
                const QStringList t = teksty(panel);
                if (t.isEmpty() || t.contains(QString()))
                    bledy << ekran + ": " + s.panel + " reads " + t.join(" | ");
            }
            okno->close();
        }
        for (const QString &blad : bledy)
            qWarning("%s", qPrintable(blad));
        QVERIFY(bledy.isEmpty());
    }

    // The loudspeakers painted in the side text are buttons of the keyboard: Tab reaches the
    // field over each one the box shows, a screen reader reads it as a numbered loudspeaker, and
    // Space opens the same recording in the media window as a click on the loudspeaker does. A
    // loudspeaker scrolled out of the box takes its field with it, and brings it back.
    void theSideTextsLoudspeakersPlayFromTheKeyboardAsByAClick()
    {
        QWidget *okno = uruchom(pierwszeCwiczenie(15));
        QVERIFY(okno);
        TC_MC_Form &f = *EkranSilnika<TC_MC_Form>();
        QVERIFY(f.pb_tekst && f.pb_tekst->isVisible());
        QTRY_VERIFY(!f.PolaGlosnikow.Pola().empty() && Teksty().HotSpoty.count() > 0);
        TPoleKlawiatury *pole = f.PolaGlosnikow.Pola().front();
        QVERIFY(pole->isVisible());
        QAccessibleInterface *dostepne = QAccessible::queryAccessibleInterface(pole);
        QCOMPARE(dostepne->text(QAccessible::Name), QStringLiteral("Głośnik 1"));
        QCOMPARE(dostepne->role(), QAccessible::Button);
        const _HotSpot spot = Teksty().HotSpoty[1];
        QVERIFY(pole->geometry().contains(QPoint(spot.Left, spot.Top)) &&
                pole->geometry().contains(QPoint(spot.Right, spot.Bottom)));

        // The mouse first: a click on the loudspeaker passes through the field to the text.
        TMultimediaForm &media = *Ekrany().MultimediaForm.get();
        media.hide();
        okno::klik(okno, okno::wOknie(f.pb_tekst, QPoint(spot.Left + 3, spot.Top + 3)));
        QTRY_VERIFY(media.isVisible());
        const QString plik = media.mp1.fileName();
        QVERIFY2(plik.endsWith(spot.Plik), qPrintable(plik));
        media.hide();
        okno->activateWindow();
        QVERIFY(QTest::qWaitForWindowActive(okno));

        QVERIFY(tabDo(okno, pole));
        okno::klawisz(okno, Qt::Key_Space);
        QTRY_VERIFY(media.isVisible());
        QCOMPARE(media.mp1.fileName(), plik);
        QCOMPARE(media.Rodzaj(), 2);
        media.hide();

        // The arrows scroll the text by lines: the field goes with its loudspeaker, keeping its
        // name, and comes back to its first place.
        const auto widoczne = [&f] {
            QStringList nazwy;
            for (TPoleKlawiatury *p : f.PolaGlosnikow.Pola())
                if (p->isVisible())
                    nazwy << p->NazwaDostepna();
            return nazwy;
        };
        const QStringList przed = widoczne();
        const int kroki = Teksty().MaxPrzewin;
        QVERIFY(kroki > 0);
        for (int k = 1; k <= kroki; ++k) {
            okno::klikNa(f.btn_dn2);
            QTRY_COMPARE(pole->geometry().topLeft(),
                         QPoint(spot.Left - 3, spot.Top - 3 - k * WierszTekstuBocznego));
            QCOMPARE(pole->NazwaDostepna(), QStringLiteral("Głośnik 1"));
        }
        for (int k = 0; k < kroki; ++k)
            okno::klikNa(f.btn_up2);
        QTRY_COMPARE(pole->geometry().topLeft(), QPoint(spot.Left - 3, spot.Top - 3));
        QCOMPARE(widoczne(), przed);
        okno->close();
    }

    // A multiple-choice exercise with keys only: Tab comes to the questions, the digits choose
    // (a wrong one first, put right with the arrows and Space), Tab to Sprawdź and Enter check,
    // and the score is all the marks.
    void aMultipleChoiceExerciseIsDoneWithKeysOnly()
    {
        OtoczenieNagrywajace otoczenie;
        QWidget *okno = uruchom(pierwszeCwiczenie(15));
        QVERIFY(okno);
        TC_MC_Form &f = *EkranSilnika<TC_MC_Form>();
        QVERIFY(f.Pytania.size() >= 2);
        for (const PytanieMC &p : f.Pytania)
            QVERIFY(p.Poprawna >= 0 && p.Opcje.size() >= 2);
        QVERIFY(tabDo(okno, f.pb_tresc));
        QCOMPARE(f.Wskazana, (std::pair{0, 0}));

        // A wrong option of the first question, by its digit: the keys go on to question 2.
        const int zla = f.Pytania[0].Poprawna == 0 ? 1 : 0;
        okno::klawisz(okno, Qt::Key(Qt::Key_1 + zla));
        QCOMPARE(f.Wskazana, (std::pair{1, 0}));
        // Back up to the first question's right option, and Space chooses it.
        const int wstecz = 1 + int(f.Pytania[0].Opcje.size()) - 1 - f.Pytania[0].Poprawna;
        for (int k = 0; k < wstecz; ++k)
            okno::klawisz(okno, Qt::Key_Up);
        QCOMPARE(f.Wskazana, (std::pair{0, f.Pytania[0].Poprawna}));
        okno::klawisz(okno, Qt::Key_Space);
        for (int k = 0; k <= wstecz; ++k)
            okno::klawisz(okno, Qt::Key_Down);
        QCOMPARE(f.Wskazana.first, 1);
        for (size_t q = 1; q < f.Pytania.size(); ++q)
            okno::klawisz(okno, Qt::Key(Qt::Key_1 + f.Pytania[q].Poprawna));
        // The panel reads the questions and options, the chosen ones checked.
        QTRY_VERIFY(!teksty(f.pb_tresc).isEmpty());
        QAccessibleInterface *panel = QAccessible::queryAccessibleInterface(f.pb_tresc);
        int zaznaczone = 0, opcje = 0;
        for (int k = 0; k < panel->childCount(); ++k) {
            QAccessibleInterface *e = panel->child(k);
            if (e->role() != QAccessible::RadioButton)
                continue;
            ++opcje;
            QVERIFY(e->state().checkable);
            zaznaczone += e->state().checked;
        }
        int wszystkieOpcje = 0;
        for (const PytanieMC &p : f.Pytania)
            wszystkieOpcje += int(p.Opcje.size());
        QCOMPARE(opcje, wszystkieOpcje);
        QCOMPARE(zaznaczone, int(f.Pytania.size()));

        QVERIFY(tabDo(okno, f.btn_ok));
        okno::klawisz(okno, Qt::Key_Return);
        const int n = int(f.Pytania.size());
        QCOMPARE(otoczenie.wywolania.filter(QStringLiteral("score")),
                 QStringList(QStringLiteral("score 100 You scored %1 out of %1 marks in this "
                                            "exercise.")
                                 .arg(n)));
        // Escape leaves the screen as its exit does.
        okno::klawisz(okno, Qt::Key_Escape);
        QTRY_VERIFY(!okno->isVisible());
    }

    // A true/false exercise with keys only: on the first statement's mark the keys 1 and 2
    // answer statement after statement, one answer is put right with the arrows and Space, and
    // Space on Sprawdź checks.
    void aTrueFalseExerciseIsDoneWithKeysOnly()
    {
        OtoczenieNagrywajace otoczenie;
        QWidget *okno = uruchom(pierwszeCwiczenie(16));
        QVERIFY(okno);
        TC_TF_Form &f = *EkranSilnika<TC_TF_Form>();
        const int n = int(f.Stwierdzenia.size());
        QVERIFY(n >= 2);
        QVERIFY(tabDo(okno, f.L_[0]));
        // The first one wrong: the focus goes on to the next statement.
        okno::klawisz(okno, f.Stwierdzenia[0].Prawda ? Qt::Key_2 : Qt::Key_1);
        QCOMPARE(QApplication::focusWidget(), f.L_[1]);
        for (int i = 1; i < n; ++i)
            okno::klawisz(okno, f.Stwierdzenia[size_t(i)].Prawda ? Qt::Key_1 : Qt::Key_2);
        QCOMPARE(f.Wybory[0], f.Stwierdzenia[0].Prawda ? WyborTF::Falsz : WyborTF::Prawda);
        // Up to the first statement, across to its right mark, and Space.
        for (int i = 0; i < n; ++i)
            okno::klawisz(okno, Qt::Key_Up);
        okno::klawisz(okno, f.Stwierdzenia[0].Prawda ? Qt::Key_Left : Qt::Key_Right);
        QCOMPARE(QApplication::focusWidget(), f.Stwierdzenia[0].Prawda ? f.L_[0] : f.R_[0]);
        okno::klawisz(okno, Qt::Key_Space);
        // The marks read as check boxes with the choice.
        for (int i = 0; i < n; ++i) {
            const bool p = f.Stwierdzenia[size_t(i)].Prawda;
            QAccessibleInterface *prawda = QAccessible::queryAccessibleInterface(f.L_[size_t(i)]);
            QAccessibleInterface *falsz = QAccessible::queryAccessibleInterface(f.R_[size_t(i)]);
            QCOMPARE(prawda->role(), QAccessible::CheckBox);
            QCOMPARE(prawda->text(QAccessible::Name),
                     QStringLiteral("True: ") + f.Stwierdzenia[size_t(i)].Tekst);
            QCOMPARE(prawda->state().checked, p);
            QCOMPARE(falsz->state().checked, !p);
        }
        // Shift+Tab goes back over the reading order: from Sprawdź to the last "False" mark.
        QVERIFY(tabDo(okno, f.btn_ok));
        okno::klawisz(okno, Qt::Key_Tab, Qt::ShiftModifier);
        QCOMPARE(QApplication::focusWidget(), f.R_[size_t(n - 1)]);
        okno::klawisz(okno, Qt::Key_Tab, Qt::ShiftModifier);
        QCOMPARE(QApplication::focusWidget(), f.L_[size_t(n - 1)]);
        QVERIFY(tabDo(okno, f.btn_ok));
        okno::klawisz(okno, Qt::Key_Space);
        QCOMPARE(otoczenie.wywolania.filter(QStringLiteral("score")),
                 QStringList(QStringLiteral("score 100 You scored %1 out of %1 marks in this "
                                            "exercise.")
                                 .arg(n)));
        okno->close();
    }

    // The focus mark around a small mark the keys move to shows on the screen: on the white
    // panel nearly half of its outline is dark, as a learner sees it.
    void theFocusMarkOfASmallMarkShowsOnTheScreen()
    {
        OtoczenieNagrywajace otoczenie;
        QWidget *okno = uruchom(pierwszeCwiczenie(16));
        QVERIFY(okno);
        TC_TF_Form &f = *EkranSilnika<TC_TF_Form>();
        QWidget *znak = f.L_[1];
        // The share of the outline one pixel inside the control that shows dark.
        const auto ciemnyObrys = [&] {
            znak->repaint();
            const QImage ekran =
                okno->screen()->grabWindow(okno->winId()).toImage().convertToFormat(
                    QImage::Format_RGB32);
            const QRect r = QRect(okno::wOknie(znak, {0, 0}), znak->size()).adjusted(1, 1, -1, -1);
            int ciemne = 0, wszystkie = 0;
            const auto licz = [&](int x, int y) {
                ++wszystkie;
                ciemne += QColor(ekran.pixel(x, y)).lightness() < 100;
            };
            for (int x = r.left(); x <= r.right(); ++x) {
                licz(x, r.top());
                licz(x, r.bottom());
            }
            for (int y = r.top() + 1; y < r.bottom(); ++y) {
                licz(r.left(), y);
                licz(r.right(), y);
            }
            return double(ciemne) / wszystkie;
        };
        const double bezFokusu = ciemnyObrys();
        QVERIFY(tabDo(okno, znak));
        const double zFokusem = ciemnyObrys();
        qInfo("dark outline of the mark: %.2f without the focus, %.2f with it", bezFokusu,
              zFokusem);
        QVERIFY(zFokusem >= 0.45);
        QVERIFY(zFokusem > bezFokusu + 0.2);
        okno->close();
    }

    // The first Tab on a screen just shown comes to its first control in reading order, and
    // Shift+Tab to its last: the focus that only fell to a control as the screen came to the
    // front is no place of the keyboard's to go on from.
    void theFirstTabOnAScreenComesToItsFirstControl()
    {
        OtoczenieNagrywajace otoczenie;
        const int kody[] = {42, 52, 15, 16, 35, 11};
        for (const int kod : kody) {
            for (const bool wstecz : {false, true}) {
                QWidget *okno = uruchom(pierwszeCwiczenie(kod));
                QVERIFY(okno);
                const std::vector<QWidget *> kolejnosc = platform::KolejnoscTab(okno);
                QVERIFY(!kolejnosc.empty());
                okno::klawisz(okno, Qt::Key_Tab, wstecz ? Qt::ShiftModifier : Qt::NoModifier);
                QWidget *oczekiwana = wstecz ? kolejnosc.back() : kolejnosc.front();
                QVERIFY2(QApplication::focusWidget() == oczekiwana,
                         qPrintable(QStringLiteral("type %1%2: %3 instead of %4")
                                        .arg(kod)
                                        .arg(wstecz ? " (Shift+Tab)" : "")
                                        .arg(QApplication::focusWidget()
                                                 ? QApplication::focusWidget()->objectName()
                                                 : QStringLiteral("nothing"))
                                        .arg(oczekiwana->objectName())));
                okno->close();
            }
        }
    }

    // A digit held down chooses once, as a click does: its repeats would go on choosing the
    // same option for the questions and statements after it.
    void aHeldDigitChoosesOnce()
    {
        OtoczenieNagrywajace otoczenie;
        {
            QWidget *okno = uruchom(pierwszeCwiczenie(15));
            QVERIFY(okno);
            TC_MC_Form &f = *EkranSilnika<TC_MC_Form>();
            QVERIFY(f.Pytania.size() >= 3);
            QVERIFY(tabDo(okno, f.pb_tresc));
            okno::przytrzymaj(okno, Qt::Key_2, 6);
            QCOMPARE(f.Wskazana, (std::pair{1, 0}));
            for (size_t q = 0; q < f.Pytania.size(); ++q)
                for (size_t o = 0; o < f.Pola[q].size(); ++o)
                    QCOMPARE(f.Pola[q][o].Zaznaczona, q == 0 && o == 1);
            okno->close();
        }
        {
            QWidget *okno = uruchom(pierwszeCwiczenie(16));
            QVERIFY(okno);
            TC_TF_Form &f = *EkranSilnika<TC_TF_Form>();
            QVERIFY(f.Stwierdzenia.size() >= 3);
            QVERIFY(tabDo(okno, f.L_[0]));
            okno::przytrzymaj(okno, Qt::Key_1, 6);
            QCOMPARE(QApplication::focusWidget(), f.L_[1]);
            QCOMPARE(f.Wybory[0], WyborTF::Prawda);
            for (size_t i = 1; i < f.Stwierdzenia.size(); ++i)
                QCOMPARE(f.Wybory[i], WyborTF::Brak);
            okno->close();
        }
    }

    // The other screens that offer a choice take it from the digits as from a click, and the
    // screens with a KONIEC of their own leave by Escape through it.
    void theOtherChoiceScreensTakeDigits()
    {
        OtoczenieNagrywajace otoczenie;
        {
            // Sentence questions: the right row's digit answers; the keys go on to the next
            // question's button, and the arrows move over the marks.
            QWidget *okno = uruchom(pierwszeCwiczenie(35));
            QVERIFY(okno);
            TZdaniaPytForm &f = *EkranSilnika<TZdaniaPytForm>();
            QVERIFY(f.Zdania.size() >= 2);
            okno::klawisz(okno, Qt::Key(Qt::Key_1 + f.Opcje.prawidlowy - 1));
            QCOMPARE(f.Dobre, 1);
            QVERIFY(f.lbl_pyt->isVisible());
            QAccessibleInterface *znak =
                QAccessible::queryAccessibleInterface(f.cb_[size_t(f.Opcje.prawidlowy - 1)]);
            QCOMPARE(znak->role(), QAccessible::CheckBox);
            QVERIFY(znak->state().checked);
            QCOMPARE(znak->text(QAccessible::Name),
                     f.lbl_[size_t(f.Opcje.prawidlowy - 1)]->text());
            QCOMPARE(QApplication::focusWidget(), f.btn_next);
            okno::klawisz(okno, Qt::Key_Return);
            QCOMPARE(f.Biezace, 2);
            QVERIFY(!QAccessible::queryAccessibleInterface(f.cb_[0])->state().checked);
            okno::klawisz(okno, Qt::Key_Down);
            QCOMPARE(QApplication::focusWidget(), f.cb_[0]);
            okno::klawisz(okno, Qt::Key_Down);
            QCOMPARE(QApplication::focusWidget(), f.cb_[1]);
            okno::klawisz(okno, Qt::Key_Up);
            okno::klawisz(okno, Qt::Key_Up);
            QCOMPARE(QApplication::focusWidget(), f.cb_[size_t(f.IleOpcji - 1)]);
            okno->close();
        }
        {
            // Picture comprehension: the digit of the right picture answers and the keys go on
            // to "Następne"; Escape is KONIEC.
            QWidget *okno = uruchom(pierwszeCwiczenie(11));
            QVERIFY(okno);
            TRozumienieForm &f = *EkranSilnika<TRozumienieForm>();
            const int prawidlowy = f.Zadania[0].prawidlowy;
            okno::klawisz(okno, Qt::Key(Qt::Key_1 + prawidlowy - 1));
            QVERIFY(f.Odpowiedziano());
            QVERIFY(f.btn_next->isVisible());
            QCOMPARE(QApplication::focusWidget(), f.btn_next);
            QVERIFY(f.Shape1->isVisible());
            QCOMPARE(f.img_[size_t(prawidlowy - 1)]->accessibleName(),
                     QStringLiteral("Obrazek %1: dobra odpowiedź").arg(prawidlowy));
            okno::klawisz(okno, Qt::Key_Escape);
            QTRY_VERIFY(!okno->isVisible());
        }
        {
            // Picture discovery: Escape leaves from the answer box too, as KONIEC does.
            QWidget *okno = uruchom(pierwszeCwiczenie(10));
            QVERIFY(okno);
            QWidget *pole = okno->findChild<QWidget *>(QStringLiteral("Edit1"));
            QVERIFY(tabDo(okno, pole));
            okno::pisz(okno, QStringLiteral("ca"));
            okno::klawisz(okno, Qt::Key_Escape);
            QTRY_VERIFY(!okno->isVisible());
        }
        {
            // Question and answer: Enter presses the focused button, once however long it is
            // held; Escape is KONIEC.
            QWidget *okno = uruchom(pierwszeCwiczenie(52));
            QVERIFY(okno);
            TPytOdpForm &f = *EkranSilnika<TPytOdpForm>();
            QVERIFY(f.Pytania.size() >= 2);
            QVERIFY(tabDo(okno, f.btn_sprawdz));
            okno::przytrzymaj(okno, Qt::Key_Return, 5);
            QVERIFY(f.lbl_odpowiedz->isVisible());
            QCOMPARE(f.Biezace, 1);
            QCOMPARE(QApplication::focusWidget(), f.btn_nastepne);
            okno::przytrzymaj(okno, Qt::Key_Enter, 5);
            QCOMPARE(f.Biezace, 2);
            QVERIFY(!f.lbl_odpowiedz->isVisible());
            QCOMPARE(QApplication::focusWidget(), f.btn_sprawdz);
            okno::klawisz(okno, Qt::Key_Escape);
            QTRY_VERIFY(!okno->isVisible());
        }
        {
            // Dialogue answers: started from the keys, played up to its first choice line (each
            // recording ending), whose options are named and reached by Tab; the right one's
            // digit writes it into the dialogue.
            QWidget *okno = uruchom(pierwszeCwiczenie(42));
            QVERIFY(okno);
            TDialogiOdpowiedziForm &f = *EkranSilnika<TDialogiOdpowiedziForm>();
            QVERIFY(tabDo(okno, f.btn_start));
            okno::klawisz(okno, Qt::Key_Space);
            for (int k = 0; k < f.Linie.size() && !f.Czeka; ++k)
                f.Kontynuacja();
            QVERIFY(f.Czeka);
            QVERIFY(f.panel_odp->isVisible());
            const Przeglad p = przejrzyj(okno);
            qInfo("%-28s controls %3d  named %3d  reached by Tab %3d", "dialogue answers, choice",
                  p.kontrolki, p.nazwane, p.osiagalne);
            QVERIFY2(p.bezNazwy.isEmpty(), qPrintable(p.bezNazwy.join("; ")));
            QVERIFY2(p.pozaTab.isEmpty(), qPrintable(p.pozaTab.join("; ")));
            QVERIFY(p.kontrolki >= 1 + int(f.Opcje.size()));  // the options and the exit
            int dobra = 0;
            while (!f.Opcje[dobra].dobra)
                ++dobra;
            const QString tekst = f.Opcje[dobra].tekst.simplified();
            okno::klawisz(okno, Qt::Key(Qt::Key_1 + dobra));
            QCOMPARE(f.Dobre, 1);
            QVERIFY(!f.panel_odp->isVisible());
            QTRY_VERIFY(teksty(f.Pb1).contains(tekst));
            okno->close();
        }
    }
};

QTEST_MAIN(DemoKeysChoiceTest)
#include "demo_keys_choice_test.moc"
