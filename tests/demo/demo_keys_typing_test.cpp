#include "course/exercises/typing/wpis/wpisform.h"
#include "course/exercises/typing/wpisywanie1/wpisywanie1form.h"
#include "course/exercises/vocabulary/memory/memoryform.h"
#include "course/launcher/uruchamianie.h"

#include "common/platform/dostepnosc.h"
#include "common/platform/mediaplayer.h"
#include "common/widgets/transparentbutton.h"

#include "tests/support/exercise_screen.h"
#include "tests/support/kurs_demo.h"
#include "tests/support/przeglad_dostepnosci.h"
#include "tests/support/scripted_messages.h"
#include "tests/support/window_input.h"

#include <QApplication>
#include <QDir>
#include <QLabel>
#include <QLineEdit>
#include <QtTest>

using dostepnosc::Przeglad;
using dostepnosc::przejrzyj;
using dostepnosc::tabDo;

// The typing and vocabulary screens of the demo course from the keyboard and as a screen reader
// reads them.
class DemoKeysTypingTest : public QObject {
    Q_OBJECT
private:
    std::unique_ptr<KursDemo> m_kurs;

    // Launches the first exercise of a type as the browser does and gives its screen, in front.
    QWidget *otworz(int kod)
    {
        const int index = pierwszeCwiczenie(kod);
        if (index == 0)
            return nullptr;
        Uruchamianie() = StanUruchamiania{};
        Uruchamianie().ListaCwiczen.append(index);
        if (!UruchomCwiczenie(index))
            return nullptr;
        QWidget *ekran = &SilnikTypu(kod)->ekran();
        ekran->activateWindow();
        if (!QTest::qWaitForWindowActive(ekran))
            return nullptr;
        return ekran;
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

    // One exercise of every typing and vocabulary type: each control a learner can press or focus
    // has a name a screen reader says, and Tab reaches it.
    void everyScreenNamesItsControlsAndTabReachesThem_data()
    {
        QTest::addColumn<int>("kod");
        const QList<QPair<const char *, int>> typy{
            {"wpis (gap typing)", 6},     {"wpis (gap lists)", 50},  {"wpis_tab", 47},
            {"wpisywanie1", 17},          {"dial_dymki listening", 40},
            {"dial_dymki typing", 41},    {"zdania_nagrywanie", 53}, {"gramatyka", 28},
            {"krzyzowka", 14},            {"memory", 38},            {"slowka", 30},
            {"wisielec", 31},
        };
        for (const auto &[nazwa, kod] : typy)
            QTest::newRow(nazwa) << kod;
    }
    void everyScreenNamesItsControlsAndTabReachesThem()
    {
        QFETCH(int, kod);
        QWidget *ekran = otworz(kod);
        if (!ekran)
            QSKIP("the demo course has no exercise of this type");
        // The gaps and cells of a typing screen are stops of Tab besides its controls.
        const Przeglad p = przejrzyj(ekran, 2 * 60);
        qInfo("%-28s controls %3d  named %3d  reached by Tab %3d", QTest::currentDataTag(),
              p.kontrolki, p.nazwane, p.osiagalne);
        ekran->close();
        QVERIFY2(p.bezNazwy.isEmpty(), qPrintable(p.bezNazwy.join("; ")));
        QVERIFY2(p.pozaTab.isEmpty(), qPrintable(p.pozaTab.join("; ")));
    }

    // The dictation's loudspeakers from the keyboard: Tab reaches the field over each one, read
    // as a numbered loudspeaker button, and Space on it plays what a click on the loudspeaker
    // plays once its gap holds the word the recording says.
    void theDictationsLoudspeakersPlayFromTheKeyboardAsByAClick()
    {
        QWidget *ekran = otworz(17);
        QVERIFY(ekran);
        auto &f = *qobject_cast<TCW_Wpisywanie1Form *>(ekran);
        QVERIFY(!f.Glosniki.isEmpty() && !f.Glosniki[0].pierwszy.isEmpty());
        platform::MediaPlayer &gracz = Otoczenie().Odtwarzacz();
        QVERIFY(tabDo(&f, f.DXRamka));
        okno::klawisz(&f, Qt::Key_Tab);
        QCOMPARE(f.Zwiazana, f.IndeksLuki(1));
        okno::pisz(&f, f.Glosniki[0].pierwszy);

        QTRY_VERIFY(!f.PolaGlosnikowTekstu.Pola().empty());
        TPoleKlawiatury *pole = f.PolaGlosnikowTekstu.Pola().front();
        QVERIFY(pole->isVisible());
        QAccessibleInterface *dostepne = QAccessible::queryAccessibleInterface(pole);
        QCOMPARE(dostepne->text(QAccessible::Name), QStringLiteral("Głośnik 1"));
        QCOMPARE(dostepne->role(), QAccessible::Button);

        // The mouse first: the click passes through the field to the loudspeaker.
        gracz.close();
        okno::klik(&f, okno::wOknie(f.DXRamka, pole->geometry().center()));
        QTRY_VERIFY(gracz.isPlaying());
        const QString plik = gracz.fileName();
        QVERIFY2(plik.endsWith(u"Sample/" + f.Glosniki[0].nagranie + u".wav", Qt::CaseInsensitive),
                 qPrintable(plik));
        gracz.close();
        QCOMPARE(f.Tokeny[f.IndeksLuki(1)].tekst, f.Glosniki[0].pierwszy);

        QVERIFY(tabDo(&f, pole));
        QVERIFY(!gracz.isPlaying());
        okno::klawisz(&f, Qt::Key_Space);
        QTRY_VERIFY(gracz.isPlaying());
        QCOMPARE(gracz.fileName(), plik);
        gracz.close();
        ekran->close();
    }

    // A gap-fill text from the keyboard alone: Tab goes into the gaps and over them, each gap
    // read with its sentence; an answer typed into each, Tab goes on from the last gap to the
    // check, Space presses it and the score window gives every mark.
    void aGapTextIsTypedAndCheckedWithKeysOnly()
    {
        QWidget *ekran = otworz(6);
        QVERIFY(ekran);
        auto &f = *qobject_cast<TCW_WpisForm *>(ekran);
        QVERIFY(f.LiczbaLuk >= 2);
        // Tab stops on the text; Tab there opens its first gap, Shift+Tab goes back to the
        // text and Tab in again.
        QVERIFY(tabDo(&f, f.DXRamka));
        okno::klawisz(&f, Qt::Key_Tab);
        QCOMPARE(f.Zwiazana, f.IndeksLuki(1));
        QVERIFY(f.Edit1->isVisible());
        okno::klawisz(&f, Qt::Key_Tab, Qt::ShiftModifier);
        QVERIFY(f.Edit1->isHidden());
        QCOMPARE(QApplication::focusWidget(), f.DXRamka);
        okno::klawisz(&f, Qt::Key_Tab);
        QCOMPARE(f.Zwiazana, f.IndeksLuki(1));
        QVERIFY(f.Edit1->isVisible() && f.Edit1->hasFocus());
        const QImage bezZnaku = f.btn_ok->grab().toImage();
        for (int n = 1; n <= f.LiczbaLuk; ++n) {
            const int i = f.IndeksLuki(n);
            QCOMPARE(f.Zwiazana, i);
            QVERIFY(f.Edit1->hasFocus());
            const QString nazwa = QAccessible::queryAccessibleInterface(f.Edit1)->text(
                QAccessible::Name);
            QVERIFY2(nazwa.startsWith(QStringLiteral("Luka %1: ").arg(n)) && nazwa.contains("___"),
                     qPrintable(nazwa));
            okno::pisz(&f, f.Tokeny[i].odpowiedzi.value(0));
            okno::klawisz(&f, Qt::Key_Tab);
        }
        // Past the last gap the box is put away with its answer and the focus is on a control.
        QVERIFY(f.Edit1->isHidden());
        QWidget *poLukach = QApplication::focusWidget();
        QVERIFY(poLukach && poLukach != f.Edit1 && poLukach->window() == &f);
        // The gaps are read on the text with what stands in them, once it is painted again.
        QTRY_VERIFY(f.DXRamka->Elementy().size() == size_t(f.LiczbaLuk) &&
                    f.DXRamka->Elementy()[0].tekst.contains(QStringLiteral(" — ")));
        QAccessibleInterface *tekst = QAccessible::queryAccessibleInterface(f.DXRamka);
        QCOMPARE(tekst->text(QAccessible::Name), QStringLiteral("Tekst ćwiczenia"));
        QAccessibleInterface *luka1 = nullptr;
        for (int k = 0; k < tekst->childCount(); ++k)
            if (QAccessibleInterface *c = tekst->child(k);
                !c->object() && c->text(QAccessible::Name).startsWith(QStringLiteral("Luka 1:")))
                luka1 = c;
        QVERIFY(luka1);
        QCOMPARE(luka1->role(), QAccessible::EditableText);
        const QString pierwsza = f.Tokeny[f.IndeksLuki(1)].odpowiedzi.value(0).trimmed();
        QVERIFY2(luka1->text(QAccessible::Name).endsWith(QStringLiteral(" — ") + pierwsza),
                 qPrintable(luka1->text(QAccessible::Name)));

        // The check button shows its focus mark once Tab is on it.
        QVERIFY(tabDo(&f, f.btn_ok));
        QVERIFY(f.btn_ok->grab().toImage() != bezZnaku);
        OdpowiedziOkien okna;
        okno::klawisz(&f, Qt::Key_Space);
        QTRY_COMPARE(okna.widziane,
                     QStringList{QStringLiteral("score: 100 % You scored %1 out of %1 marks in "
                                                "this exercise.")
                                     .arg(f.LiczbaLuk)});
        QVERIFY(f.Sprawdzone);
        // Escape is the exit button.
        QVERIFY(f.isVisible());
        okno::klawisz(&f, Qt::Key_Escape);
        QVERIFY(!f.isVisible());
    }

    // The memory game from the keyboard alone: the cards are named face down, Space turns the
    // one Tab is on and the focus passes to the next card still face down; every pair found in
    // as many turns gives the full score, and Escape leaves.
    void theMemoryGameIsPlayedWithKeysOnly()
    {
        QWidget *ekran = otworz(38);
        QVERIFY(ekran);
        auto &f = *qobject_cast<TMemoryForm *>(ekran);
        // Nothing has the focus on a screen opened the first time (an earlier test may have left
        // some): the first Tab goes to the first card, as the cards are read, and Shift+Tab from
        // there to the screen's last control.
        if (QWidget *fokus = QApplication::focusWidget())
            fokus->clearFocus();
        QCOMPARE(QApplication::focusWidget(), nullptr);
        okno::klawisz(&f, Qt::Key_Tab);
        QCOMPARE(QApplication::focusWidget(), f.img_[0]);
        okno::klawisz(&f, Qt::Key_Tab, Qt::ShiftModifier);
        QCOMPARE(QApplication::focusWidget(), platform::KolejnoscTab(&f).back());
        QVERIFY(f.Pary.pary >= 2);
        QList<int> karty;
        for (int c = 1; c <= KartyMemory; ++c)
            if (f.Rozdanie[size_t(c - 1)] != 0)
                karty << c;
        QCOMPARE(int(karty.size()), 2 * f.Pary.pary);
        OdpowiedziOkien okna;
        int tury = 0;
        while (!karty.isEmpty()) {
            const int a = karty.takeFirst();
            const auto b = std::find_if(karty.begin(), karty.end(), [&](int c) {
                return Para(f.Rozdanie[size_t(a - 1)], f.Rozdanie[size_t(c - 1)]);
            });
            QVERIFY(b != karty.end());
            const int drugaKarta = *b;
            karty.erase(b);
            platform::Picture *pierwsza = f.img_[size_t(a - 1)];
            QCOMPARE(QAccessible::queryAccessibleInterface(pierwsza)->text(QAccessible::Name),
                     QStringLiteral("Karta %1, zakryta").arg(a));
            QCOMPARE(QAccessible::queryAccessibleInterface(pierwsza)->role(), QAccessible::Button);
            QVERIFY(tabDo(&f, pierwsza));
            okno::klawisz(&f, Qt::Key_Space);
            QVERIFY(pierwsza->isHidden());
            // The open card is read by what it shows.
            QCOMPARE(QAccessible::queryAccessibleInterface(f.lbl_[size_t(a - 1)])
                         ->text(QAccessible::Name),
                     QStringLiteral("Karta %1: %2").arg(a).arg(f.lbl_[size_t(a - 1)]->text()));
            if (!karty.isEmpty()) {
                QWidget *fokus = QApplication::focusWidget();
                QVERIFY(fokus && fokus != pierwsza &&
                        std::find(f.img_.begin(), f.img_.end(), fokus) != f.img_.end());
            }
            QVERIFY(tabDo(&f, f.img_[size_t(drugaKarta - 1)]));
            okno::klawisz(&f, Qt::Key_Enter);
            ++tury;
            QCOMPARE(f.Tury, tury);
            QCOMPARE(f.Znalezione, tury);
        }
        QTRY_COMPARE(okna.widziane,
                     QStringList{QStringLiteral("score: %1 % You found all %2 pairs in %2 trials.")
                                     .arg(WynikMemory(tury, f.Pary.pary))
                                     .arg(f.Pary.pary)});
        QTRY_COMPARE(QApplication::focusWidget(), f.btn_jeszcze_raz);
        okno::klawisz(&f, Qt::Key_Escape);
        QVERIFY(!f.isVisible());
    }
};

QTEST_MAIN(DemoKeysTypingTest)
#include "demo_keys_typing_test.moc"
