#include "course/app/ekrany.h"
#include "course/app/typy_cwiczen.h"
#include "course/core/konfiguracja.h"
#include "course/core/tresc.h"
#include "course/exercises/choice/def/defform.h"
#include "course/exercises/ekrany_silnikow.h"
#include "course/launcher/uruchamianie.h"
#include "course/menus/ekrany.h"

#include "common/platform/controls.h"
#include "common/platform/fonts.h"
#include "common/widgets/etykieta_przeciagana.h"

#include "tests/support/exercise_screen.h"
#include "tests/support/scripted_messages.h"

#include <QDir>
#include <QLabel>
#include <QtTest>

// The demo course on the program's own screens, where what a screen lays out depends on the
// exercise's content.
class DemoScreensTest : public QObject {
    Q_OBJECT
private:
    QString m_previous;
    std::unique_ptr<ScriptedMessages> m_messages;

private Q_SLOTS:
    void initTestCase()
    {
        m_previous = QDir::currentPath();
        QVERIFY(QDir::setCurrent(ORL_DEMO_DIR "/lernika"));
        m_messages = std::make_unique<ScriptedMessages>();
        UtworzEkranyKursu();
        QCOMPARE(m_messages->texts(), QStringList());
    }
    void cleanupTestCase()
    {
        ZwolnijEkranyKursu();
        QDir::setCurrent(m_previous);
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
        QCOMPARE(m_messages->texts(), QStringList());
    }
};

QTEST_MAIN(DemoScreensTest)
#include "demo_screens_test.moc"
