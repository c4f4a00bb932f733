#include "course/app/ekrany.h"
#include "course/app/typy_cwiczen.h"
#include "course/core/konfiguracja.h"
#include "course/core/tresc.h"
#include "course/exercises/choice/def/defform.h"
#include "course/exercises/ekrany_silnikow.h"
#include "course/exercises/frame/ramka.h"
#include "course/exercises/opis_silnika.h"
#include "course/launcher/uruchamianie.h"
#include "course/menus/ekrany.h"

#include "common/platform/controls.h"
#include "common/platform/fonts.h"
#include "common/widgets/etykieta_przeciagana.h"

#include "tests/support/exercise_screen.h"
#include "tests/support/kurs_demo.h"
#include "tests/support/scripted_messages.h"
#include "tests/support/window_input.h"

#include <QApplication>
#include <QDir>
#include <QImage>
#include <QLabel>
#include <QtTest>

// The demo course on the program's own screens, where what a screen lays out depends on the
// exercise's content.
class DemoScreensTest : public QObject {
    Q_OBJECT
private:
    std::unique_ptr<KursDemo> m_kurs;

private Q_SLOTS:
    void initTestCase()
    {
        m_kurs = std::make_unique<KursDemo>();
        QVERIFY(m_kurs->gotowy());
        QCOMPARE(m_kurs->komunikaty().texts(), QStringList());
    }
    void cleanupTestCase()
    {
        m_kurs.reset();
    }

    // Every definitions exercise of the demo keeps its words on the bank and its definitions,
    // dashes and slots on the panel below, where its picture draws them.
    void everyDefinitionsExerciseFitsThePanelsOfItsPicture()
    {
        namespace d = uklad_definicji;
        int exercises = 0;
        for (int index = 1; index <= Tresc().Cwiczenia.count(); ++index) {
            const QString id = Tresc().Cwiczenia[index].Id;
            if (KodTypu(id) != 18)
                continue;
            ++exercises;
            QVERIFY(UruchomCwiczenie(index));
            TC_DefForm &f = *EkranSilnika<TC_DefForm>();
            QVERIFY(QTest::qWaitForWindowExposed(&f));
            const int items = int(f.Pozycje.size());
            QVERIFY2(items > 0, qPrintable(id));
            QVERIFY2(d::panelDefinicji.contains(f.DxRamka->geometry()), qPrintable(id));
            for (int k = 0; k < items; ++k) {
                const QString what = id + " " + f.lbl_[size_t(k)]->text();
                QVERIFY2(d::panelPuli.contains(f.lbl_[size_t(k)]->geometry()), qPrintable(what));
                QVERIFY2(d::panelDefinicji.contains(f.podkl_[size_t(k)]->geometry()),
                         qPrintable(what));
                QVERIFY2(d::panelDefinicji.contains(f.mys_[size_t(k)]->geometry()),
                         qPrintable(what));
            }
        }
        QVERIFY(exercises >= 2);
        QCOMPARE(m_kurs->komunikaty().texts(), QStringList());
    }
    // Every type code of every row of the engine registry, launched through the launcher from
    // the first demo exercise of that code, shows that row's own screen and nothing else: the
    // engine's class, in front, with the instruction the content gives painted on it. The exit
    // button closes it again.
    void everyEngineOfTheRegistryShowsItsOwnScreen()
    {
        const std::span<const OpisSilnika *const> silniki = Silniki();
        QVERIFY(!silniki.empty());
        // What the tests before left open.
        for (size_t wiersz = 0; wiersz < silniki.size(); ++wiersz)
            if (EkranCwiczenia *e = ZrobionyEkranSilnika(wiersz))
                e->ekran().close();
        m_kurs->komunikaty().clear();
        // Some engines open a window of their own as they start (the listening transcript).
        OdpowiedziOkien okna;
        for (size_t wiersz = 0; wiersz < silniki.size(); ++wiersz) {
            const OpisSilnika &silnik = *silniki[wiersz];
            QVERIFY2(!silnik.kody.isEmpty(), silnik.nazwa);
            for (const int kod : silnik.kody) {
                const QString co = QStringLiteral("%1 (type %2)").arg(silnik.nazwa).arg(kod);
                int index = 1;
                while (index <= Tresc().Cwiczenia.count() &&
                       KodTypu(Tresc().Cwiczenia[index].Id) != kod)
                    ++index;
                QVERIFY2(index <= Tresc().Cwiczenia.count(),
                         qPrintable(co + ": no exercise in the demo"));
                const _Cwiczenia &rekord = Tresc().Cwiczenia[index];

                Uruchamianie() = StanUruchamiania{};
                QVERIFY2(UruchomCwiczenie(index), qPrintable(co));
                EkranCwiczenia *ekran = EkranSilnika(wiersz);
                QVERIFY2(ekran, qPrintable(co));
                QWidget &okno = ekran->ekran();
                QVERIFY2(QTest::qWaitForWindowExposed(&okno), qPrintable(co));
                QCOMPARE(okno.metaObject()->className(), silnik.ramka().klasa);
                QCOMPARE(okno.objectName(), QString::fromLatin1(silnik.ramka().klasa));
                QCOMPARE(Uruchamianie().AktualnyEkran, ekran);
                // No other exercise screen shows beside it.
                for (size_t inny = 0; inny < silniki.size(); ++inny)
                    if (EkranCwiczenia *e = ZrobionyEkranSilnika(inny); e && e != ekran)
                        QVERIFY2(!e->ekran().isVisible(),
                                 qPrintable(co + " beside " + silniki[inny]->nazwa));

                auto *ramka = dynamic_cast<TRamkaCwiczenia *>(ekran);
                QVERIFY2(ramka, qPrintable(co));
                QCOMPARE(ramka->Cwiczenie(), index);
                const QString polecenie = Polecenie(PoleLiczba(1, rekord.Liczby));
                QVERIFY2(!polecenie.isEmpty(), qPrintable(co + ": " + rekord.Id));
                QCOMPARE(ramka->lbl_polecenie->text(), polecenie);
                QVERIFY2(ramka->lbl_polecenie->isVisible(), qPrintable(co));
                // The instruction is drawn: its place on the screen is not one flat colour.
                const QRect miejsce(ramka->lbl_polecenie->mapTo(&okno, QPoint()),
                                    ramka->lbl_polecenie->size());
                const QImage obraz = okno.grab(miejsce).toImage();
                bool narysowane = false;
                for (int y = 0; y < obraz.height() && !narysowane; ++y)
                    for (int x = 0; x < obraz.width() && !narysowane; ++x)
                        narysowane = obraz.pixel(x, y) != obraz.pixel(0, 0);
                QVERIFY2(narysowane, qPrintable(co));

                okno::klikNa(ramka->btn_exit);
                QTRY_VERIFY2(!okno.isVisible(), qPrintable(co));
                QVERIFY2(m_kurs->komunikaty().texts().isEmpty(),
                         qPrintable(co + ": " + m_kurs->komunikaty().texts().join("; ")));
            }
        }
        Uruchamianie() = StanUruchamiania{};
    }
};

QTEST_MAIN(DemoScreensTest)
#include "demo_screens_test.moc"
