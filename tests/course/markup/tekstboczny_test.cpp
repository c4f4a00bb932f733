#include "course/markup/tekstboczny.h"

#include "course/core/konfiguracja.h"

#include "tests/support/scripted_messages.h"
#include "tests/support/temp_install.h"

#include <QImage>
#include <QPainter>
#include <QWidget>

#include <gtest/gtest.h>

namespace {

class SideText : public ::testing::Test {
protected:
    void SetUp() override
    {
        install.writeLines("orl.ini", {"[program]", "CD=x", "Sound=0", "Umbinfo=0"});
        WczytajKonfiguracje();
        // Teksty() outlives a test, so words left by the one before must go.
        WyczyscTekstBoczny();
    }
    void load(const QStringList &lines)
    {
        install.writeLines("cw/Dane/tekst.txt", lines);
        WczytajTekstBoczny("tekst.txt");
    }
    QStringList words() const
    {
        QStringList result;
        for (const QString &word : Teksty().TekstBoczny)
            result.append(word);
        return result;
    }
    // Paints the side text into a box of the given size, as a screen's paint event does.
    QImage paint(QSize size)
    {
        box.resize(size);
        QImage image(size, QImage::Format_ARGB32);
        image.fill(Qt::white);
        QPainter painter(&image);
        RysujTekstBoczny(painter, box, up, down, speaker);
        return image;
    }

    TempInstall install;
    ScriptedMessages messages;
    // Solid red on a white page lets one pixel prove that the picture was drawn, and its 16 by 14
    // size fixes the expected edges of a spot.
    QPixmap speaker = [] {
        QPixmap p(16, 14);
        p.fill(Qt::red);
        return p;
    }();
    // The buttons are separate windows that are not children of the box, so the tests ask
    // isHidden(), which tells whether each was itself hidden.
    QWidget box, up, down;
    const QFont font = CzcionkaTekstuBocznego();
    // Built from font, so it must stay declared after it: members are initialised in the order of
    // declaration.
    const QFontMetrics metrics{font};
    int width(const QString &text) const { return metrics.horizontalAdvance(text); }
};

// Splits as a loaded line would be split, but keeps the layout tests free of files.
QStringList tokens(const QString &text)
{
    return text.split(u' ');
}

}  // namespace

TEST_F(SideText, LinesSplitIntoWordsAndDoubleBlanksGiveEmptyWords)
{
    // Two leading blanks give two empty words and the double blank gives one. The trailing blank
    // and the empty line give none, and a tab character does not separate words.
    load({"  One  two\tthree ", "", "<b>Four</b>"});
    EXPECT_EQ(words(), (QStringList{"", "", "One", "", "two\tthree", "<b>Four</b>"}));
    EXPECT_TRUE(messages.texts().isEmpty());
}

TEST_F(SideText, LoadingResetsTheScrollAndAMissingFileIsReported)
{
    load({"a"});
    // Set by hand so that the zero below can only come from the second loading.
    Teksty().PrzewinTekstu = 3;
    load({"b c"});
    EXPECT_EQ(Teksty().PrzewinTekstu, 0);
    WczytajTekstBoczny("brak.txt");
    EXPECT_TRUE(words().isEmpty());
    EXPECT_EQ(messages.texts(),
              QStringList{"Nie znaleziono pliku " + install.path() + "cw/Dane/brak.txt"});
}

TEST_F(SideText, WordsPastTheCapacityAreLeftOutWithOneMessage)
{
    QStringList lines;
    for (int i = 0; i < 100; ++i)
        lines.append(QString("w ").repeated(20));  // 2000 words
    install.writeLines("cw/Dane/dlugi.txt", lines);
    // The same 2000 words go to both loaders, whose limits differ: 1800 are kept here and 1400
    // there, with one message from each.
    WczytajTekstBoczny("dlugi.txt");
    WczytajListening("dlugi.txt");
    EXPECT_EQ(Teksty().TekstBoczny.count(), 1800);
    EXPECT_EQ(Teksty().TekstListening.count(), 1400);
    EXPECT_EQ(messages.texts(), (QStringList{"Za dlugi text boczny!",
                                             "Listening - za duzo wyrazow - zwiekszyc limit!"}));
}

TEST_F(SideText, AWordAfterATabPastTheRightEdgeStartsANewLineWhateverTheNumber)
{
    // The second number is the largest int: adding a word's width to it unchecked would overflow
    // instead of comparing as past the edge.
    for (const char *tab : {"[TAB=5000]", "[TAB=2147483647]"}) {
        const UkladTekstu uklad =
            UlozTekstBoczny(tokens(QString("a %1 b [FUNT] c").arg(tab)), 400, 0, {16, 14});
        // The tab itself yields no element, leaving a, b, the pound sign and c.
        ASSERT_EQ(uklad.elementy.size(), 4) << tab;
        EXPECT_EQ(uklad.elementy[1].pozycja, QPoint(0, 38)) << tab;  // b
        EXPECT_EQ(uklad.elementy[3].pozycja,
                  QPoint(width("b ") + width(QStringLiteral("\u00a3 ")), 38))
            << tab;  // c
    }
}

TEST_F(SideText, AWordThatReachesTheRightEdgeWraps)
{
    const int first = width("aa ");  // a word moves the pen past itself and one blank
    const int two = width("aa");
    // "aa aa": the second word would end exactly at the edge, so it goes to the next line.
    const UkladTekstu reaches = UlozTekstBoczny(tokens("aa aa"), first + two, 0, {16, 14});
    ASSERT_EQ(reaches.elementy.size(), 2);
    EXPECT_EQ(reaches.elementy[1].pozycja, QPoint(0, 38));
    // One pixel more and it stays on the first line.
    const UkladTekstu fits = UlozTekstBoczny(tokens("aa aa"), first + two + 1, 0, {16, 14});
    EXPECT_EQ(fits.elementy[1].pozycja, QPoint(first, 19));
    EXPECT_EQ(fits.koncoweY, 19);
}

TEST_F(SideText, TagsMoveThePen)
{
    const UkladTekstu uklad = UlozTekstBoczny(
        tokens("a <BR> b [tab=100] c [TAB=200] d <br> <b> e </B> f [FUNT] g <HS_OTHER> h"), 1000, 0,
        {16, 14});
    QList<QPoint> at;
    for (const ElementTekstu &e : uklad.elementy)
        at.append(e.pozycja);
    // The word e stands between the bold tags, so its advance must be measured in bold; f is
    // measured in the plain font again.
    QFont bold = font;
    bold.setBold(true);
    const int e = QFontMetrics(bold).horizontalAdvance("e ");
    const int f = width("f ");
    const int pound = width(QStringLiteral("\u00a3 "));
    ASSERT_EQ(at.size(), 9);
    EXPECT_EQ(at[0], QPoint(0, 19));    // a
    EXPECT_EQ(at[1], QPoint(0, 38));    // b
    EXPECT_EQ(at[2], QPoint(100, 38));  // c: a lower-case tab works the same
    EXPECT_EQ(at[3], QPoint(200, 38));  // d
    EXPECT_EQ(at[4], QPoint(0, 57));    // e, bold
    EXPECT_TRUE(uklad.elementy[4].czcionka.bold());
    EXPECT_EQ(at[5], QPoint(e, 57));  // f, no longer bold
    EXPECT_FALSE(uklad.elementy[5].czcionka.bold());
    EXPECT_EQ(uklad.elementy[6].tekst, QStringLiteral("\u00a3"));
    EXPECT_EQ(at[6], QPoint(e + f, 57));          // the pound sign
    EXPECT_EQ(at[7], QPoint(e + f + pound, 57));  // g
    EXPECT_EQ(uklad.elementy[8].tekst, "h");      // <HS_OTHER> drew nothing
    EXPECT_EQ(at[8], QPoint(e + f + pound + width("g "), 57));
}

TEST_F(SideText, ThePoundTagMatchesInAnyCase)
{
    for (const char *tag : {"[FUNT]", "[funt]", "[Funt]"}) {
        const UkladTekstu uklad =
            UlozTekstBoczny(tokens(QString("5 %1 only").arg(tag)), 1000, 0, {16, 14});
        ASSERT_EQ(uklad.elementy.size(), 3) << tag;
        EXPECT_EQ(uklad.elementy[1].rodzaj, ElementTekstu::Rodzaj::Funt) << tag;
        EXPECT_EQ(uklad.elementy[1].tekst, QStringLiteral("\u00a3")) << tag;
    }
}

TEST_F(SideText, RecordingSpotsOpenTheirLineAndAreHitInclusively)
{
    load({"intro <BR> <HS_WAV_\"track1.wav\"> Listen to this. <BR> <HS_WAV_\"b.wav\"> B"});
    // The spots are read after a painting because it is the drawing that records them.
    const QImage image = paint({300, 200});
    ASSERT_EQ(Teksty().HotSpoty.count(), 2);
    // The list counts from 1.
    const _HotSpot &spot = Teksty().HotSpoty[1];
    EXPECT_EQ(spot.Plik, "track1.wav");
    EXPECT_EQ(spot.Dzwiek, 1);
    // Right is 0 + 16 and Bottom is 38 + 14, each one past the picture's last pixel. Since both
    // edges count as hits, x 16 and y 52 still belong to the spot, while 17 and 53 do not.
    EXPECT_EQ(QRect(QPoint(spot.Left, spot.Top), QPoint(spot.Right, spot.Bottom)),
              QRect(QPoint(0, 38), QPoint(16, 52)));
    EXPECT_EQ(image.pixelColor(5, 45), QColor(Qt::red));  // the loudspeaker is drawn there

    EXPECT_EQ(SpotTekstuBocznego(16, 52), &spot);  // right and bottom edges still hit
    EXPECT_EQ(SpotTekstuBocznego(0, 38), &spot);
    EXPECT_EQ(SpotTekstuBocznego(17, 52), nullptr);
    EXPECT_EQ(SpotTekstuBocznego(16, 53), nullptr);

    QString opened;
    UstawOtwieranieNagrania([&](const QString &path) { opened = path; });
    KliknijTekstBoczny(8, 40);
    EXPECT_EQ(opened, Ustawienia().KatalogCD + "Sample/track1.wav");
    KursorTekstuBocznego(box, 8, 40);
    EXPECT_EQ(box.cursor().shape(), Qt::PointingHandCursor);
    KursorTekstuBocznego(box, 100, 100);
    EXPECT_EQ(box.cursor().shape(), Qt::ArrowCursor);
    // The handler refers to the local string above and must not outlive this test.
    UstawOtwieranieNagrania({});
}

TEST_F(SideText, OnlyTwentySpotsOfOnePaintingCanBeClicked)
{
    QStringList lines;
    for (int i = 1; i <= 25; ++i)
        lines.append(QString("<HS_WAV_\"%1.wav\"> <BR>").arg(i));
    load({lines.join(' ')});
    // Tall enough for all 25 lines, the last at 19 + 24 * 19 = 475, so the limit and not the box
    // keeps the count at 20.
    paint({300, 1000});
    EXPECT_EQ(Teksty().HotSpoty.count(), 20);
    EXPECT_EQ(Teksty().HotSpoty[20].Plik, "20.wav");
    EXPECT_EQ(SpotTekstuBocznego(5, 19 + 20 * 19 + 2), nullptr);  // spot 21 is drawn only
}

TEST_F(SideText, FortyLinesInABoxOfTwentyScrollDownToTheLastLine)
{
    QStringList lines;
    for (int i = 1; i <= 40; ++i)
        lines.append(QString("Line%1 <BR>").arg(i));
    load({lines.join(' ')});
    paint({300, 20 * 19});
    EXPECT_FALSE(up.isVisibleTo(&box) && !up.isHidden());
    EXPECT_TRUE(up.isHidden());
    EXPECT_FALSE(down.isHidden());
    // The text ends one line below "Line40": 40 line breaks put the pen at 19 + 40 * 19.
    EXPECT_EQ(Teksty().MaxPrzewin, (19 + 40 * 19 - 20 * 19) / 19 + 1);

    // Far more steps than the limit of 22, to show that scrolling stops there; the way back up is
    // tried against zero in the same manner.
    for (int i = 0; i < 100; ++i)
        PrzewinTekstBocznyWDol(box, up, down);
    EXPECT_EQ(Teksty().PrzewinTekstu, Teksty().MaxPrzewin);
    EXPECT_TRUE(down.isHidden());
    EXPECT_FALSE(up.isHidden());
    // Later paintings leave the buttons alone.
    paint({300, 20 * 19});
    EXPECT_TRUE(down.isHidden());

    PrzewinTekstBocznyWGore(box, up, down);
    EXPECT_EQ(Teksty().PrzewinTekstu, Teksty().MaxPrzewin - 1);
    EXPECT_FALSE(down.isHidden());
    for (int i = 0; i < 100; ++i)
        PrzewinTekstBocznyWGore(box, up, down);
    EXPECT_EQ(Teksty().PrzewinTekstu, 0);
    EXPECT_TRUE(up.isHidden());
}

TEST_F(SideText, AShortTextNeedsNoScrollButtons)
{
    load({"Just one line."});
    // Both are shown first, so finding them hidden proves that the painting did it.
    down.show();
    up.show();
    paint({300, 100});
    EXPECT_TRUE(up.isHidden());
    EXPECT_TRUE(down.isHidden());
}
