#include "course/core/konfiguracja.h"
#include "course/core/tresc.h"
#include "course/hub/hub.h"

#include "tests/support/scripted_messages.h"

#include <QDir>

#include <gtest/gtest.h>

// The generated demo course is what a newcomer meets first: it must load without a single
// message, fill every table, and every section entry must lead to a catalogued exercise whose
// instruction exists.
TEST(DemoInstallation, LernikaLoadsCompletelyAndConsistently)
{
    const QString previous = QDir::currentPath();
    ASSERT_TRUE(QDir::setCurrent(ORL_DEMO_DIR "/lernika"));
    ScriptedMessages messages;
    WczytajKonfiguracje();
    WczytajTresciKursu();
    QDir::setCurrent(previous);
    EXPECT_EQ(messages.texts(), QStringList());
    EXPECT_FALSE(Ustawienia().ZakonczProgram);

    const TresciKursu &t = Tresc();
    ASSERT_EQ(t.Units.count(), 20);
    for (int u = 1; u <= t.Units.count(); ++u) {
        EXPECT_GT(t.Units[u].Liczba, 0) << "section " << u;
        for (int e = 1; e <= t.Units[u].Liczba; ++e) {
            const QString &id = t.Units[u].Pozycje[e];
            const auto record = std::find_if(t.Cwiczenia.begin(), t.Cwiczenia.end(),
                                             [&](const _Cwiczenia &c) { return c.Id == id; });
            ASSERT_NE(record, t.Cwiczenia.end()) << id.toStdString();
            EXPECT_NE(Polecenie(PoleLiczba(1, record->Liczby)), "Nie znalazlem polecenia")
                << id.toStdString();
            EXPECT_FALSE(PoleTekst(7, record->Teksty).isEmpty()) << id.toStdString();
        }
    }
    const std::pair<const char *, int> counts[] = {
        {"MCRozum", t.MCRozum.count()},
        {"TFRozum", t.TFRozum.count()},
        {"DefRozum", t.DefRozum.count()},
        {"DDRozum", t.DDRozum.count()},
        {"Ustawiania", t.Ustawiania.count()},
        {"WpisTab", t.WpisTab.count()},
        {"ZdaniaNagrywanie", t.ZdaniaNagrywanie.count()},
        {"PytOdp", t.PytOdp.count()},
        {"Bady", t.Bady.count()},
        {"Krzyzowki", t.Krzyzowki.count()},
        {"Slowka", t.Slowka.count()},
        {"Zdania", t.Zdania.count()},
        {"ZdaniaNowe", t.ZdaniaNowe.count()},
        {"Akapity", t.Akapity.count()},
        {"Dialogi", t.Dialogi.count()},
        {"Rozumienia", t.Rozumienia.count()},
        {"Prezentacje", t.Prezentacje.count()},
        {"Polecenia", t.Polecenia.count()},
    };
    for (auto [table, count] : counts)
        EXPECT_GT(count, 0) << table;
    EXPECT_TRUE(std::any_of(t.Polecenia.begin(), t.Polecenia.end(), [](const _TPolecenia &p) {
        return p.Tekst2.contains(u'ó');
    })) << "instructions carry Polish letters";
}

// Every picture and sound the hub needs is in the demo installation.
TEST(DemoInstallation, LernikaHubFindsItsIconsAndSounds)
{
    const QString previous = QDir::currentPath();
    ASSERT_TRUE(QDir::setCurrent(ORL_DEMO_DIR "/lernika"));
    ScriptedMessages messages;
    WczytajKonfiguracje();
    {
        TForm5 hub;
        EXPECT_EQ(hub.MyImageList1.Ile(), 69);
        EXPECT_FALSE(hub.img_glosnik.isNull());
        EXPECT_TRUE(hub.MediaPlayer1.open(SciezkaProgramu(u"Wav\\start.wav")));
        EXPECT_GT(hub.MediaPlayer1.length(), 1000);
        EXPECT_TRUE(QFile::exists(SciezkaProgramu(u"htm\\orl.css")));
    }
    QDir::setCurrent(previous);
    EXPECT_EQ(messages.texts(), QStringList());
}
