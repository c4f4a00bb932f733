#include "trainer/core/baza_slow.h"
#include "trainer/core/form5.h"
#include "trainer/core/ustawienia.h"

#include "common/platform/bitmaps.h"
#include "common/platform/textfile.h"

#include "tests/support/scripted_messages.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QRegularExpression>
#include <QSet>

#include <gtest/gtest.h>

namespace {

const QString demoFolder = QStringLiteral(ORL_DEMO_DIR "/wordelle");

// The trainer's own start-up in the demo folder. The program writes ini.ini at its first start;
// a copy that the test made is removed again, so the folder stays as the build wrote it.
class WordelleDemo : public ::testing::Test {
protected:
    void SetUp() override
    {
        m_previous = QDir::currentPath();
        m_hadIni = QFile::exists(demoFolder + "/ini.ini");
        m_started = KonfiguracjaStartowa(demoFolder);
    }
    void TearDown() override
    {
        QDir::setCurrent(m_previous);
        if (!m_hadIni)
            QFile::remove(demoFolder + "/ini.ini");
    }

    ScriptedMessages m_messages;
    bool m_started = false;

private:
    QString m_previous;
    bool m_hadIni = false;
};

}  // namespace

TEST_F(WordelleDemo, StartsWithoutAMessageAndLoadsAConsistentBase)
{
    ASSERT_TRUE(m_started);
    EXPECT_EQ(m_messages.texts(), QStringList());
    EXPECT_FALSE(Trener().ZakonczProgram);
    EXPECT_EQ(Trener().Jezyk, 1);
    EXPECT_TRUE(Trener().PokazWynik);
    EXPECT_GE(Trener().Pary.count(), 6);

    const BazaTrenera &b = Baza();
    ASSERT_GT(b.LiczbaHasel(), 300);
    QSet<int> levels, wordGroups, sentenceGroups;
    int sentences = 0, polishLetters = 0;
    for (int i = 1; i <= b.LiczbaHasel(); ++i) {
        const _Haslo &h = b.BazaSlow[i];
        const std::string what = QString("%1 %2").arg(h.Id).arg(h.Obcy).toStdString();
        EXPECT_FALSE(NazwaGrupy(h.Grupa).isEmpty()) << what;
        EXPECT_FALSE(h.Polski.isEmpty()) << what;
        EXPECT_EQ(PozycjaWBazie(h.Id), i) << what << ": the number is used twice";
        levels.insert(h.Poziom);
        const QFileInfo recording(SciezkaNagrania(i));
        EXPECT_TRUE(recording.isFile() && recording.size() > 1000) << what;
        if (h.Polski.contains(QRegularExpression("[ąćęłńóśźż]")))
            ++polishLetters;
        if (i <= b.LiczbaHaselPierwszegoPliku) {
            EXPECT_LT(h.Id, 60000) << what;
            EXPECT_FALSE(h.Obcy.contains('<')) << what;
            wordGroups.insert(h.Grupa);
        } else {
            ++sentences;
            EXPECT_GE(h.Id, 60000) << what;
            EXPECT_TRUE(h.Obcy.indexOf('<') >= 0 && h.Obcy.indexOf('<') < h.Obcy.indexOf('>'))
                << what;
            EXPECT_FALSE(h.TlumaczenieZdania.isEmpty()) << what;
            sentenceGroups.insert(h.Grupa);
        }
    }
    EXPECT_EQ(levels, QSet<int>({1, 2}));
    EXPECT_GE(wordGroups.size(), 15);
    EXPECT_GE(sentences, 30);
    EXPECT_FALSE(wordGroups.intersects(sentenceGroups));
    EXPECT_GT(polishLetters, 50) << "Polish fields are read as Windows-1250";
}

// The kind code (field 9) is not kept by the reader: the raw lines show which sentences offer a
// choice, and each of those has three wrong answers, none of them the right one.
TEST_F(WordelleDemo, EveryChoiceSentenceHasThreeWrongAnswers)
{
    ASSERT_TRUE(m_started);
    const std::optional<QList<QByteArray>> lines =
        platform::readByteLines(SciezkaTrenera(u"sb_orl_umb.txt"));
    ASSERT_TRUE(lines.has_value());
    QSet<QString> kinds;
    for (const QByteArray &line : *lines) {
        const QList<QByteArray> fields = line.split('=');
        ASSERT_GE(fields.size(), 10) << line.toStdString();
        const QString kind = QString::fromLatin1(fields[8]);
        kinds.insert(kind);
        const std::optional<_Haslo> h = WczytajHaslo(line, platform::CodePage::Windows1252);
        ASSERT_TRUE(h.has_value()) << line.toStdString();
        if (kind != "z")
            continue;
        const QStringList wrong = h->Dystraktory.split('/');
        const QString gap = h->Obcy.section('<', 1).section('>', 0, 0);
        EXPECT_EQ(wrong.size(), 3) << line.toStdString();
        EXPECT_FALSE(wrong.contains(gap)) << line.toStdString();
    }
    EXPECT_EQ(kinds, QSet<QString>({"z", "q"}));
}

// Every button strip loads into the trainer's image list, keeps its transparent colour out of
// the drawing, and the buttons fit the places the windows give them.
TEST_F(WordelleDemo, ButtonStripsAndBackgroundsFitTheirWindows)
{
    ASSERT_TRUE(m_started);
    {
        TForm5 holder;
        EXPECT_EQ(holder.MyImageList1.Ile(), PaskiPrzyciskow().size());
    }
    EXPECT_EQ(m_messages.texts(), QStringList());
    for (const PasekPrzyciskow &pasek : PaskiPrzyciskow()) {
        const QString name = QString::fromUtf16(pasek.plik);
        const QImage strip = platform::loadBitmap(SciezkaTrenera(name));
        ASSERT_FALSE(strip.isNull()) << name.toStdString();
        EXPECT_EQ(strip.pixel(0, strip.height() - 1), 0xffff00ffu) << name.toStdString();
        const int frame = strip.width() / 2;
        for (int f = 0; f < 2; ++f)
            EXPECT_NE(strip.pixel(f * frame + frame / 2, strip.height() / 2), 0xffff00ffu)
                << name.toStdString() << " frame " << f;
    }

    const auto sizeOf = [](const char16_t *name) {
        return platform::loadBitmap(SciezkaTrenera(name)).size();
    };
    // The login buttons (ok, anuluj, nowy_user) within 88 × 24; the close button inside the
    // 400 × 120 message box from (330, 84).
    for (const char16_t *button :
         {u"but_v\\ok.bmp", u"but_v\\anuluj.bmp", u"but_v\\nowy_user.bmp"}) {
        const QSize strip = sizeOf(button);
        EXPECT_LE(strip.width() / 2, 88);
        EXPECT_LE(strip.height(), 24);
    }
    const QSize close = sizeOf(u"but_v\\anuluj.bmp");
    EXPECT_LE(330 + close.width() / 2, 400);
    EXPECT_LE(84 + close.height(), 120);

    const std::pair<QString, QSize> backgrounds[] = {
        {"Gfx_v\\logowanie.bmp", {400, 300}},
        {"Gfx_v\\nowy_uzytkownik.bmp", {400, 200}},
        {"Gfx_v\\info.bmp", {400, 120}},
    };
    for (const auto &[name, size] : backgrounds)
        EXPECT_EQ(platform::loadBitmap(SciezkaTrenera(name)).size(), size) << name.toStdString();
    for (int n = 1; n <= 18; ++n)
        EXPECT_EQ(platform::loadBitmap(SciezkaTrenera(QString("tla_v\\tlo_%1.bmp").arg(n))).size(),
                  QSize(800, 600))
            << n;
}
