#include "course/app/ekrany.h"
#include "course/app/typy_cwiczen.h"
#include "course/core/konfiguracja.h"
#include "course/core/postepy.h"
#include "course/core/tresc.h"
#include "course/exercises/choice/dd/ddform.h"
#include "course/exercises/choice/def/defform.h"
#include "course/exercises/choice/dialogi_dd/dialogiddform.h"
#include "course/exercises/choice/ustawianie/ustawianieform.h"
#include "course/exercises/frame/klawisze_przeciagania.h"
#include "course/exercises/typing/dialogi/dialogiform.h"
#include "course/exercises/typing/zdania/zdaniaform.h"
#include "course/exercises/vocabulary/prezentacje/prezentacjeform.h"
#include "course/launcher/uruchamianie.h"

#include "common/widgets/etykieta_przeciagana.h"
#include "common/widgets/mimage.h"
#include "common/widgets/transparentbutton.h"

#include "common/users/uzytkownicy.h"

#include "tests/support/exercise_screen.h"
#include "tests/support/kurs_demo.h"
#include "tests/support/przeglad_dostepnosci.h"
#include "tests/support/scripted_messages.h"
#include "tests/support/window_input.h"

#include <QApplication>
#include <QDir>
#include <QFileInfo>
#include <QTemporaryDir>
#include <QtTest>

using dostepnosc::Przeglad;
using dostepnosc::przejrzyj;
using dostepnosc::tabDo;

namespace {

// The exercise types of the screens where words are dragged, or matched by pointing.
const int typy[] = {19, 18, 49, 27, 12, 13, 20, 21, 22, 23, 24, 1, 2, 3, 4};


// How many controls of the screen Shift+Tab reaches, going round.
int osiagalneWstecz(QWidget *ekran)
{
    QSet<QWidget *> osiagniete;
    for (int k = 0; k < 100; ++k) {
        okno::klawisz(ekran, Qt::Key_Backtab, Qt::ShiftModifier);
        if (QWidget *f = QApplication::focusWidget(); f && f->window() == ekran)
            osiagniete.insert(f);
    }
    return int(osiagniete.size());
}

// The keyboard's mark over the places of a carried word.
QWidget *znakMiejsca(QWidget *ekran)
{
    return ekran->findChild<QWidget *>(QStringLiteral("miejsce_upuszczenia"));
}

// With a word carried, Tab until the mark stands on the place whose name begins so.
bool tabDoMiejsca(QWidget *ekran, const TKlawiszePrzeciagania &klawisze, const QString &nazwa)
{
    for (int k = 0; k < 50 && klawisze.Biezace(); ++k) {
        if (klawisze.Biezace()->nazwa.startsWith(nazwa))
            return true;
        okno::klawisz(ekran, Qt::Key_Tab);
    }
    return false;
}

}  // namespace

// The drag screens of the demo course from the keyboard and to a screen reader.
class DemoKeysDragTest : public QObject {
    Q_OBJECT
private:
    QTemporaryDir m_uczen;
    std::unique_ptr<KursDemo> m_kurs;
    std::unique_ptr<OdpowiedziOkien> m_okna;

    // The check pressed with the key after Tab brought the focus there (Key_unknown: clicked),
    // and the screen closed: the score window's percentage and sentence.
    QString sprawdz(QWidget *ekran, QWidget *przycisk, Qt::Key klawisz)
    {
        const qsizetype okna = m_okna->widziane.size();
        if (klawisz == Qt::Key_unknown) {
            okno::klikNa(przycisk);
        } else {
            if (!tabDo(ekran, przycisk))
                return "check not reached";
            okno::klawisz(ekran, klawisz);
        }
        const QString tekst = wynik(okna);
        ekran->close();
        return tekst;
    }

    // The score window's percentage and sentence, the first window answered after `przed` ones.
    QString wynik(qsizetype przed)
    {
        for (int k = 0; k < 300 && m_okna->widziane.size() == przed; ++k)
            QTest::qWait(10);
        return m_okna->widziane.size() > przed ? m_okna->widziane[przed] : QString();
    }

    // The sorting exercise with every word in its column but two of different columns (the
    // first of each in the alphabet), which swap: by keys, or by the mouse dragging each word
    // there. The score window's text.
    QString posortuj(int index, bool klawiszami)
    {
        QWidget *ekran = uruchom(index);
        if (!ekran)
            return "not started";
        auto &f = static_cast<TC_DDForm &>(*ekran);
        std::vector<int> cele = f.Zadanie.Kolumny;
        const auto pierwsze = [&](auto warunek) {
            int najmniejsze = -1;
            for (int i = 0; i < f.Zadanie.Slowa.size(); ++i)
                if (warunek(i) && (najmniejsze < 0 || f.Zadanie.Slowa[i] < f.Zadanie.Slowa[najmniejsze]))
                    najmniejsze = i;
            return najmniejsze;
        };
        const int a = pierwsze([](int) { return true; });
        const int b = pierwsze([&](int i) { return cele[size_t(i)] != cele[size_t(a)]; });
        if (a < 0 || b < 0)
            return "no two columns";
        std::swap(cele[size_t(a)], cele[size_t(b)]);
        for (int i = 0; i < f.Zadanie.Slowa.size(); ++i) {
            const int k = cele[size_t(i)];
            TEtykietaPrzeciagana *slowo = f.lbl_[size_t(i)];
            if (!klawiszami) {
                okno::przeciagnij(ekran, okno::wOknie(slowo, slowo->rect().center()),
                                  f.Tabela.Kolumna(k).center());
                continue;
            }
            if (!tabDo(ekran, slowo))
                return "word not reached: " + slowo->text();
            okno::klawisz(ekran, Qt::Key_Space);
            if (!slowo->Podniesiona() || !znakMiejsca(ekran)->isVisible())
                return "not picked up: " + slowo->text();
            if (!tabDoMiejsca(ekran, *f.Klawisze, "Kolumna " + f.Zadanie.Naglowki[k - 1]))
                return "no column for " + slowo->text();
            if (!znakMiejsca(ekran)->geometry().contains(f.Tabela.Kolumna(k).center()))
                return "the mark is not on the column";
            okno::klawisz(ekran, Qt::Key_Space);
            if (f.Komorki.KolumnaEtykiety(i + 1) != k || slowo->Podniesiona() ||
                znakMiejsca(ekran)->isVisible())
                return "not dropped: " + slowo->text();
            // The word went on from the keyboard's focus, still framed by its mark.
            if (QApplication::focusWidget() != slowo)
                return "the focus left the word";
        }
        return sprawdz(ekran, f.btn_ok, klawiszami ? Qt::Key_Space : Qt::Key_unknown);
    }


    // Starts an exercise as the browser does, on a screen of its own.
    QWidget *uruchom(int index)
    {
        Uruchamianie().AktualnyEkran = nullptr;
        Uruchamianie().AktualnyPanel = nullptr;
        if (!UruchomCwiczenie(index)) {
            qWarning("%s did not start", qPrintable(Tresc().Cwiczenia[index].Id));
            return nullptr;
        }
        QWidget *ekran = &Uruchamianie().AktualnyEkran->ekran();
        // A screen that opens with a window of its own (a transcript) has it answered first.
        for (int k = 0; k < 200 && QApplication::activeModalWidget(); ++k)
            QTest::qWait(10);
        ekran->activateWindow();
        if (!QTest::qWaitForWindowActive(ekran)) {
            qWarning("%s is not active (visible %d, active %s)", qPrintable(Tresc().Cwiczenia[index].Id),
                     ekran->isVisible(), QApplication::activeWindow() ? QApplication::activeWindow()->metaObject()->className() : "none");
            return nullptr;
        }
        return ekran;
    }

    // The dialogue with every line on its own slot but the first two that move, which swap:
    // by keys, or by the mouse dragging each line there. The score window's text.
    QString ulozDialog(int index, bool klawiszami)
    {
        QWidget *ekran = uruchom(index);
        if (!ekran)
            return "not started";
        auto &f = static_cast<TDialogiDD_Form &>(*ekran);
        std::vector<int> cele(f.Kwestie.size() + 1);  // per line, its slot
        std::vector<int> ruchome;
        for (int k = 1; k <= int(f.Kwestie.size()); ++k) {
            cele[size_t(k)] = k;
            if (f.Kwestie[k - 1].ruchoma)
                ruchome.push_back(k);
        }
        if (ruchome.size() < 2)
            return "fewer than two lines move";
        std::swap(cele[size_t(ruchome[0])], cele[size_t(ruchome[1])]);
        for (const int k : ruchome) {
            const int p = cele[size_t(k)];
            TEtykietaPrzeciagana *linia = f.EtykietaKwestii(k);
            if (!klawiszami) {
                okno::przeciagnij(ekran, okno::wOknie(linia, linia->rect().center()),
                                  f.Podstawki.Prostokat(p).center());
                continue;
            }
            if (!tabDo(ekran, linia))
                return "line not reached: " + linia->text();
            okno::klawisz(ekran, Qt::Key_Space);
            if (!tabDoMiejsca(ekran, *f.Klawisze, QStringLiteral("Miejsce %1").arg(p)) ||
                f.Klawisze->Biezace()->nazwa != QStringLiteral("Miejsce %1").arg(p))
                return QStringLiteral("no slot %1").arg(p);
            if (!znakMiejsca(ekran)->geometry().contains(f.pod_[size_t(p - 1)]->geometry()))
                return "the mark is not on the slot";
            okno::klawisz(ekran, Qt::Key_Space);
            if (f.Podstawki.PodstawkaKwestii(k) != p)
                return "not dropped: " + linia->text();
        }
        return sprawdz(ekran, f.btn_OK, klawiszami ? Qt::Key_Return : Qt::Key_unknown);
    }

private Q_SLOTS:
    void initTestCase()
    {
        m_kurs = std::make_unique<KursDemo>();
        QVERIFY(m_kurs->gotowy());
        // The results go to a learner's folder of the test's own.
        QVERIFY(UstawKatalogUzytkownika(m_uczen.path() + "/", 1));
        WczytajPostepy();
        m_okna = std::make_unique<OdpowiedziOkien>();
    }
    void cleanupTestCase()
    {
        m_okna.reset();
        m_kurs.reset();
    }

    // One exercise of every type: each control has a name and Tab reaches it.
    void everyDragScreenNamesItsControlsAndTabReachesThem()
    {
        for (const int typ : typy) {
            const int index = pierwszeCwiczenie(typ);
            if (index == 0) {
                qInfo("type %2d: not in the demo course", typ);
                continue;
            }
            QWidget *ekran = uruchom(index);
            QVERIFY2(ekran, qPrintable(Tresc().Cwiczenia[index].Id));
            const QString nazwa = QStringLiteral("type %1 %2 (%3)")
                                      .arg(typ, 2)
                                      .arg(Tresc().Cwiczenia[index].Id.trimmed(),
                                           QString::fromLatin1(ekran->metaObject()->className()));
            const Przeglad p = przejrzyj(ekran);
            qInfo("%-40s controls %3d  named %3d  reached by Tab %3d", qPrintable(nazwa),
                  p.kontrolki, p.nazwane, p.osiagalne);
            QVERIFY2(p.bezNazwy.isEmpty(), qPrintable(nazwa + ": " + p.bezNazwy.join("; ")));
            if (typ == 3) {
                // The typing box keeps Tab for its words; Shift+Tab leaves it for the rest.
                QCOMPARE(p.osiagalne, 1);
                QCOMPARE(osiagalneWstecz(ekran), p.kontrolki);
            } else {
                QVERIFY2(p.pozaTab.isEmpty(), qPrintable(nazwa + ": " + p.pozaTab.join("; ")));
            }
            ekran->close();
            QTRY_VERIFY(!ekran->isVisible());
        }
    }

    // A sorting exercise done with keys only scores as the same placing by the mouse.
    void aSortingExerciseIsDoneWithKeysAsWithTheMouse()
    {
        const int index = pierwszeCwiczenie(19);
        QVERIFY(index > 0);
        const QString klawisze = posortuj(index, true);
        const QString mysz = posortuj(index, false);
        qInfo("sorting, keys: %s; mouse: %s", qPrintable(klawisze), qPrintable(mysz));
        QVERIFY2(klawisze.startsWith("score: "), qPrintable(klawisze));
        QCOMPARE(klawisze, mysz);
        // One word of the exercise stood in the wrong column.
        QVERIFY2(!klawisze.startsWith("score: 100"), qPrintable(klawisze));
    }

    // A sentence put in order with keys only, one word through the bin and back; a word picked
    // up and put back with Escape moves nowhere.
    void aSentenceIsOrderedWithKeysOnly()
    {
        QWidget *ekran = uruchom(pierwszeCwiczenie(13));
        QVERIFY(ekran);
        auto &f = static_cast<TZdaniaForm &>(*ekran);
        const QStringList cel = f.Zdania[f.Biezace - 1].zdanie.trimmed().split(u' ');
        const auto pole = [&](int d) { return f.PolaWiersza[size_t(d - 1)]; };
        // The place over tile t of the row, in the screen.
        const auto nadKafelkiem = [&](int t) {
            return pole(t)->geometry().translated(f.pb_tresc->pos()).center();
        };
        const auto tabDoPunktu = [&](QPoint punkt) {
            for (int k = 0; k < 50 && f.Klawisze->Biezace(); ++k) {
                if (znakMiejsca(ekran)->geometry().contains(punkt))
                    return true;
                okno::klawisz(ekran, Qt::Key_Tab);
            }
            return false;
        };

        const QStringList przed = f.Wiersz;
        QVERIFY(tabDo(ekran, pole(1)));
        QCOMPARE(QAccessible::queryAccessibleInterface(pole(1))->text(QAccessible::Name),
                 f.Wiersz[0]);
        okno::klawisz(ekran, Qt::Key_Space);
        QVERIFY(pole(1)->Podniesione());
        okno::klawisz(ekran, Qt::Key_Tab);
        okno::klawisz(ekran, Qt::Key_Escape);
        QCOMPARE(f.Wiersz, przed);
        QVERIFY(!pole(1)->Podniesione());
        QVERIFY(!znakMiejsca(ekran)->isVisible());
        QCOMPARE(QApplication::focusWidget(), pole(1));
        QVERIFY(f.isVisible());

        // Into the bin, and back to the front of the row.
        okno::klawisz(ekran, Qt::Key_Space);
        QVERIFY(tabDoMiejsca(ekran, *f.Klawisze, "Do kosza"));
        okno::klawisz(ekran, Qt::Key_Space);
        QCOMPARE(f.Kosz, QStringList{przed[0]});
        QVERIFY(f.PolaKosza[0]->isVisible());
        QVERIFY(tabDo(ekran, f.PolaKosza[0]));
        okno::klawisz(ekran, Qt::Key_Space);
        QVERIFY(tabDoMiejsca(ekran, *f.Klawisze, "Przed: " + f.Wiersz[0]));
        okno::klawisz(ekran, Qt::Key_Space);
        QCOMPARE(f.Wiersz, przed);
        QVERIFY(f.Kosz.isEmpty());

        for (int i = 1; i <= cel.size(); ++i) {
            if (f.Wiersz[i - 1] == cel[i - 1])
                continue;
            const int d = int(f.Wiersz.indexOf(cel[i - 1], i)) + 1;
            QVERIFY2(d > i, qPrintable(cel[i - 1]));
            QVERIFY(tabDo(ekran, pole(d)));
            okno::klawisz(ekran, Qt::Key_Space);
            QVERIFY(tabDoPunktu(nadKafelkiem(i)));
            okno::klawisz(ekran, Qt::Key_Space);
            QCOMPARE(f.Wiersz[i - 1], cel[i - 1]);
        }
        QVERIFY(tabDo(ekran, f.btn_sprawdz));
        okno::klawisz(ekran, Qt::Key_Space);
        QCOMPARE(f.lbl_info->text(), QStringLiteral("Bardzo dobrze!!!"));
        QCOMPARE(f.lbl_odp->text(), cel.join(u' '));
        ekran->close();
    }

    // On the other drag screens the first word goes to its own place from the keyboard and the
    // screen takes it there as from the mouse.
    void theOtherDragScreensTakeAWordToItsPlaceFromTheKeyboard()
    {
        // Definitions: into the slot of its definition.
        {
            QWidget *ekran = uruchom(pierwszeCwiczenie(18));
            QVERIFY(ekran);
            auto &f = static_cast<TC_DefForm &>(*ekran);
            const int slot = f.PrawySlot[0];
            QVERIFY(tabDo(ekran, f.lbl_[0]));
            okno::klawisz(ekran, Qt::Key_Space);
            QVERIFY(tabDoMiejsca(ekran, *f.Klawisze, QStringLiteral("Miejsce %1: ").arg(slot)));
            okno::klawisz(ekran, Qt::Key_Space);
            QCOMPARE(f.WSlocie[size_t(slot - 1)], 1);
            QVERIFY(f.podkl_[size_t(slot - 1)]->geometry().contains(f.lbl_[0]->geometry()));
            ekran->close();
        }
        // Dialogue gaps: the word of the first gap into it, which takes it in.
        {
            QWidget *ekran = uruchom(pierwszeCwiczenie(24));
            QVERIFY(ekran);
            auto &f = static_cast<TDialogi_Form &>(*ekran);
            QVERIFY(tabDo(ekran, f.lbl_[0]));
            okno::klawisz(ekran, Qt::Key_Space);
            QVERIFY(tabDoMiejsca(ekran, *f.Klawisze, "Luka 1: "));
            QVERIFY(f.Klawisze->Biezace()->nazwa.contains(QStringLiteral("…")));
            okno::klawisz(ekran, Qt::Key_Space);
            QVERIFY(f.UzyteLuki[0]);
            QCOMPARE(f.Dobre, 1);
            QVERIFY(!f.lbl_[0]->isVisible());
            // The keyboard goes on from the next control in reading order.
            QVERIFY(QApplication::focusWidget() && QApplication::focusWidget()->window() == ekran);
            ekran->close();
        }
        // Words on a picture: onto the question mark of its place.
        {
            QWidget *ekran = uruchom(pierwszeCwiczenie(2));
            QVERIFY(ekran);
            auto &f = static_cast<TPrezentacje_Form &>(*ekran);
            QVERIFY(tabDo(ekran, f.wyr_[0]));
            okno::klawisz(ekran, Qt::Key_Space);
            const QPoint pytajnik = f.img_[0]->geometry().center();
            for (int k = 0; k < 30 && !znakMiejsca(ekran)->geometry().contains(pytajnik); ++k)
                okno::klawisz(ekran, Qt::Key_Tab);
            QVERIFY(znakMiejsca(ekran)->geometry().contains(pytajnik));
            QCOMPARE(f.Klawisze->Biezace()->nazwa, f.img_[0]->accessibleName());
            okno::klawisz(ekran, Qt::Key_Space);
            QCOMPARE(f.Umieszczone, 1);
            QVERIFY(!f.wyr_[0]->Przeciaganie());
            QVERIFY(!f.img_[0]->isVisible());
            ekran->close();
        }
        // The presentation: a word pressed from the keyboard plays as clicked.
        {
            QWidget *ekran = uruchom(pierwszeCwiczenie(1));
            QVERIFY(ekran);
            auto &f = static_cast<TPrezentacje_Form &>(*ekran);
            QVERIFY(f.wyr_[0]->isVisible());
            OdtwarzanePliki grane;
            QVERIFY(tabDo(ekran, f.wyr_[0]));
            okno::klawisz(ekran, Qt::Key_Space);
            QCOMPARE(grane.pliki, QStringList{QFileInfo(f.Nagranie(1)).fileName()});
            ekran->close();
        }
        // Matching: the first left word connected to its partner.
        {
            QWidget *ekran = uruchom(pierwszeCwiczenie(27));
            QVERIFY(ekran);
            auto &f = static_cast<TUstawianieForm &>(*ekran);
            const int cel = f.Lewe[0].cel;
            QVERIFY(cel >= 1);
            QVERIFY(tabDo(ekran, f.PolaLewych[0]));
            okno::klawisz(ekran, Qt::Key_Space);
            QVERIFY(f.PolaLewych[0]->Podniesione());
            QVERIFY(tabDoMiejsca(ekran, *f.Klawisze, "Połącz z: " + f.Prawe[cel - 1].slowo));
            okno::klawisz(ekran, Qt::Key_Space);
            QCOMPARE(f.Laczenie.LiniaWyrazu(1).prawy, cel);
            QVERIFY(f.Laczenie.LiniaWyrazu(1).widoczna());
            QCOMPARE(QAccessible::queryAccessibleInterface(f.PolaLewych[0])->text(QAccessible::Name),
                     f.Lewe[0].slowo + ", połączone z: " + f.Prawe[cel - 1].slowo);
            ekran->close();
        }
    }

    // A dialogue put in order with keys only scores as the same order made by the mouse.
    void aDialogueIsOrderedWithKeysAsWithTheMouse()
    {
        const int index = pierwszeCwiczenie(49);
        QVERIFY(index > 0);
        const QString klawisze = ulozDialog(index, true);
        const QString mysz = ulozDialog(index, false);
        qInfo("dialogue, keys: %s; mouse: %s", qPrintable(klawisze), qPrintable(mysz));
        QVERIFY2(klawisze.startsWith("score: "), qPrintable(klawisze));
        QCOMPARE(klawisze, mysz);
        QVERIFY2(!klawisze.startsWith("score: 100"), qPrintable(klawisze));
    }
};

QTEST_MAIN(DemoKeysDragTest)
#include "demo_keys_drag_test.moc"
