/*
 * Checks the dictionary reader in layers: the base64 numbers of the index, gzip unpacking, parsing
 * of single articles, and at last a whole dictionary opened from disk. Parser tests pass article
 * text straight to the free functions and compare the results with tables. The last test builds an
 * index and a compressed text with the two helpers below, so the same offsets are encoded here and
 * decoded by the reader. Article literals are UTF-8, which is why they go through
 * QString::fromUtf8 before parsing or comparison.
 */
#include "demo/freedict.h"

#include <QTemporaryDir>

#include <vector>

#include <gtest/gtest.h>
#include <zlib.h>

using demo::FirstSense;

namespace {

// gzip data as dictzip writes it: one member with the gzip header.
QByteArray gzip(const QByteArray &plain)
{
    // Zero-initialising matters: deflateInit2 reads zalloc, zfree and opaque, and null there
    // selects zlib's own allocator.
    z_stream stream{};
    // Adding 16 to the window bits makes zlib write a gzip header and trailer instead of the zlib
    // ones.
    EXPECT_EQ(deflateInit2(&stream, Z_BEST_COMPRESSION, Z_DEFLATED, 16 + MAX_WBITS, 8,
                           Z_DEFAULT_STRATEGY),
              Z_OK);
    // The buffer is sized for the worst case up front, so a single deflate call with Z_FINISH can
    // reach Z_STREAM_END; there is no loop to supply more output space.
    QByteArray out(qsizetype(deflateBound(&stream, uLong(plain.size()))) + 32, '\0');
    stream.next_in = reinterpret_cast<Bytef *>(const_cast<char *>(plain.data()));
    stream.avail_in = uInt(plain.size());
    stream.next_out = reinterpret_cast<Bytef *>(out.data());
    stream.avail_out = uInt(out.size());
    EXPECT_EQ(deflate(&stream, Z_FINISH), Z_STREAM_END);
    // Cuts the worst-case buffer down to the bytes really written, otherwise zero padding would
    // follow the gzip trailer.
    out.resize(qsizetype(stream.total_out));
    deflateEnd(&stream);
    return out;
}

// Inverse of demo::dictdNumber for values of zero and up; a negative value would give a negative
// index into the alphabet. The remainders come out lowest digit first, so each is prepended: 133
// gives 5 (F), then 2 (C), hence "CF".
QByteArray dictdDigits(qint64 value)
{
    static const char alphabet[] =
        "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789+/";
    QByteArray digits;
    // The body runs once even for 0, which must be written as "A" because an empty string is not a
    // number.
    do {
        digits.prepend(alphabet[value % 64]);
        value /= 64;
    } while (value > 0);
    return digits;
}

}  // namespace

TEST(FreeDict, NumbersAreDictdBase64MostSignificantFirst)
{
    // The single digits sit at the edges of the alphabet's ranges: A-Z is 0-25, a-z is 26-51, 0-9
    // is 52-61, then + and /. In "E4bx" the digits are 4, 56, 27 and 49.
    const std::pair<const char *, qint64> cases[] = {
        {"A", 0},
        {"B", 1},
        {"a", 26},
        {"0", 52},
        {"+", 62},
        {"/", 63},
        {"BA", 64},
        {"Cj", 2 * 64 + 35},
        {"BSE", 64 * 64 + 18 * 64 + 4},
        {"E4bx", ((4 * 64 + 56) * 64 + 27) * 64 + 49},
    };
    for (auto [digits, value] : cases)
        EXPECT_EQ(demo::dictdNumber(digits), value) << digits;
    // Empty text, base64 padding, a space inside and a minus sign must each give no value, rather
    // than 0 or the part read so far.
    for (const char *bad : {"", "B=", "A B", "-1"})
        EXPECT_EQ(demo::dictdNumber(bad), std::nullopt) << bad;
}

TEST(FreeDict, GunzipReadsMembersOneAfterAnotherAndRefusesCutData)
{
    const QByteArray first = QByteArray("abandon /x/ <V>\n 1.  zostawiać\n").repeated(40);
    const QByteArray second = "sun /sVn/ <N>\n  słońce\n";
    // Two complete gzip members back to back must unpack to both texts joined, so reading may not
    // stop at the end of the first member.
    EXPECT_EQ(demo::gunzip(QByteArray(gzip(first) + gzip(second))), QByteArray(first + second));
    QString error;
    // The gzip trailer is 8 bytes, so removing 12 also takes the last 4 bytes of compressed data.
    // The result must be empty with an error text, not the part that could be unpacked.
    EXPECT_EQ(demo::gunzip(gzip(first).chopped(12), &error), std::nullopt);
    EXPECT_FALSE(error.isEmpty());
    EXPECT_EQ(demo::gunzip("not gzip at all"), std::nullopt);
}

// Each shape of article the dictionary uses, and what the trainer takes from it.
TEST(FreeDict, FirstSenseAndWordClassOfEachArticleShape)
{
    struct Case {
        const char *article;
        const char *polish;  // nullptr: no sense
        // 1 is a noun, 2 an adjective, 3 a verb, and 4 anything else, including an article with no
        // tag.
        int wordClass;
    };
    // Only the first sense counts, so "mother" gives the noun and not "matkować". Notes in round
    // or square brackets are dropped, along with the space left before a comma: "zły (at - na)
    // (with - na)  (for - za) , gniewny" becomes "zły, gniewny". Repeats left after that merge, as
    // "sprawdzać" does under "test". In "weather" the translation is what follows the double space
    // after the English phrase. Examples, cross-references and compound sections such as <N Comp>
    // give no sense.
    const Case cases[] = {
        {"abandon /əˈbændən/ <V>\n 1.  zostawiać, opuszczać\n 2.  rzucać\n", "zostawiać, opuszczać",
         3},
        {"abbey /ˈæbɪ/ <N>\n  opactwo, klasztor\n", "opactwo, klasztor", 1},
        {"cheap /ʧi:p/ <Adj>\n 1.  tani\n 2.  niewyszukany\n", "tani", 2},
        {"mother /ˈmʌðə/\nI.  <N>  matka\nII.  <V> 1.  matkować\n", "matka", 1},
        {"abide /əˈbaɪd/\nI.  <V> 1.  trwać\n 2.  cannot abide (:can NEG :abide)\n", "trwać", 3},
        {"above /əˈbʌv/\nI.  <Prep>  ponad\nII.  <Adv> 1.  wyżej\n", "ponad", 4},
        {"dog /dɒg/\nI.  <N> 1.  [gatunek]  pies\n 2.  [samiec]  pies\n", "pies", 1},
        {"happy /ˈhæpɪ/ <Adj>\n 1.  a. szczęśliwy\n b.\n      \"Happy New Year\"  - "
         "Szczęśliwego Nowego Roku\n",
         "szczęśliwy", 2},
        {"angry /ˈæŋgrɪ/ <Adj>\n 1.  zły (at - na)  (with - na)  (for - za) , gniewny\n",
         "zły, gniewny", 2},
        {"test /test/\nI.  <V>  sprawdzać, sprawdzać (sb on sth - coś u kogoś) , testować\n",
         "sprawdzać, testować", 3},
        {"weather /ˈweðə/\nI.  the weather  pogoda\nII.  <V> 1.  wietrzeć\n", "pogoda", 4},
        {"eye /aɪ/\nI.  <N>  oko (for - do)\n", "oko", 1},
        {"afar /əˈfɑ:/\n  from afar (:from :afar)\n - z oddali\n", nullptr, 4},
        {"AA /x/\nI.\n   See also: {Alcoholics Anonymous}\n", nullptr, 4},
        {"Abominable /x/\nI.  <N Comp>Abominable Snowman   yeti\n", nullptr, 4},
    };
    for (const Case &c : cases) {
        const std::optional<FirstSense> sense = demo::firstSense(QString::fromUtf8(c.article));
        // Articles without a sense end here, so the wordClass in their rows is not compared.
        if (!c.polish) {
            EXPECT_EQ(sense.has_value(), false) << c.article;
            continue;
        }
        ASSERT_TRUE(sense.has_value()) << c.article;
        EXPECT_EQ(sense->polish, QString::fromUtf8(c.polish)) << c.article;
        EXPECT_EQ(sense->wordClass, c.wordClass) << c.article;
    }
}

// Every sense of an article in its order, with the part of speech of its section; the
// sections of other headwords (compounds, phrasal verbs) end the senses.
TEST(FreeDict, SensesOfAnArticleKeepTheirOrder)
{
    // Under "train" the numbering restarts in section II, and "tresować" takes the verb class of
    // that section, not the noun class of the first. An article holding just a phrase gives an
    // empty list.
    const struct {
        const char *article;
        std::vector<std::pair<const char *, int>> senses;
    } cases[] = {
        {"medicine /x/ <N>\n 1.  medycyna\n 2.  lekarstwo\n", {{"medycyna", 1}, {"lekarstwo", 1}}},
        {"train /x/\nI.  <N> 1.  pociąg, kolejka\n 2.  tren\nII.  <V> 1.  tresować\n",
         {{"pociąg, kolejka", 1}, {"tren", 1}, {"tresować", 3}}},
        {"chicken /x/\nI.  <N> 1.  kurczę\nII.  <V Phras>chicken out   wystraszyć się\n",
         {{"kurczę", 1}}},
        {"afar /x/\n  from afar (:from :afar)\n - z oddali\n", {}},
    };
    for (const auto &c : cases) {
        const QList<FirstSense> senses = demo::senses(QString::fromUtf8(c.article));
        // Has to be an ASSERT: the loop below indexes the expected senses by the position in the
        // actual list.
        ASSERT_EQ(senses.size(), qsizetype(c.senses.size())) << c.article;
        for (qsizetype i = 0; i < senses.size(); ++i) {
            EXPECT_EQ(senses[i].polish, QString::fromUtf8(c.senses[i].first)) << c.article;
            EXPECT_EQ(senses[i].wordClass, c.senses[i].second) << c.article;
        }
    }
}

// The articles made from Wiktionary: the headword line with its part of speech and gender, then
// a line of translations per sense, each followed by notes in the source language.
TEST(FreeDict, WikDictArticlesGiveEverySenseWithItsTranslations)
{
    struct Case {
        const char *article;
        const char *headword;
        int wordClass;
        const char *gender;
        QList<QStringList> senses;
    };
    // A number at the end of a translation line belongs to the notes and opens no sense: "dom 2."
    // gives just "dom". A number at the start of a line does, as in "2. odejść (z pracy), iść",
    // which also loses its bracketed note. Repeats are kept across senses, so "pies" appears in
    // both senses of "Hund". Gender is an empty string when the tag has none, and one or two
    // pronunciations may stand before the tag.
    const Case cases[] = {
        {"Hund /hʊnt/ <n, masc>\n1. pies, suka\nHaustier\n2. pies\ngemeiner Mensch\n", "Hund", 1,
         "masc", {{"pies", "suka"}, {"pies"}}},
        {"Haus /haʊ̯s/ <n, neut>\ndom 2.\nGebäude\n 3.\nzum Wohnen\n", "Haus", 1, "neut",
         {{"dom"}}},
        {"gehen /ɡeːn/ /ˈɡeːən/ <v>\n1. iść, chodzić 2.\nsich fortbewegen\n 3.\nmit Infinitiv\n"
         "2. odejść (z pracy), iść\nverlassen\n",
         "gehen", 3, "", {{"iść", "chodzić"}, {"odejść", "iść"}}},
        {"casa //ˈkasa// //ˈkaza// <n>\ndom 2.\nedificio\n", "casa", 1, "", {{"dom"}}},
        {"schön /ʃøːn/ <adj>\npiękny, ładny\nästhetisch\n", "schön", 2, "", {{"piękny", "ładny"}}},
        {"dom /dɔ̃m/ <n>\n1. дом 2.\n(architektura) budynek\n2. династия, род\n(heraldyka) ród\n",
         "dom", 1, "", {{"дом"}, {"династия", "род"}}},
        {"Aalen /aː.lən/ <pn>\nAalen\nVille\n", "Aalen", 4, "", {{"Aalen"}}},
    };
    for (const Case &c : cases) {
        const std::optional<demo::WikDictArticle> a =
            demo::wikDictArticle(QString::fromUtf8(c.article));
        ASSERT_TRUE(a.has_value()) << c.article;
        EXPECT_EQ(a->headword, QString::fromUtf8(c.headword)) << c.article;
        EXPECT_EQ(a->wordClass, c.wordClass) << c.article;
        EXPECT_EQ(a->gender, QString::fromUtf8(c.gender)) << c.article;
        EXPECT_EQ(a->senses, c.senses) << c.article;
    }
    // A headword line with no translations after it makes no article.
    EXPECT_FALSE(demo::wikDictArticle("alone /x/ <n>\n").has_value());
}

// A tiny dictionary in the installed format: the index points by base64 offsets into the gzip
// text; it files "SALT" and "salt", "Sun." and "sun" under the same lower-case key.
TEST(FreeDict, IndexOffsetsLeadToTheArticlesWrittenForTheHeadword)
{
    // The order matters twice: keys are sorted as in an index, and "SALT" stands before "salt", so
    // simply taking the first article under a key would fail below. The row of dots makes the info
    // article 133 bytes long, which pushes the later offsets to two or more digits.
    const QList<std::pair<QByteArray, QByteArray>> articles{
        {"00databaseinfo",
         QByteArray("00-database-info\nA small test dictionary.\n") + QByteArray(90, '.') + '\n'},
        {"salt", "SALT /sɔ:lt/\n  rozmowy o broni\n"},
        {"salt", "salt /sɒlt/\nI.  <N>  sól\nII.  <V>  solić\n"},
        {"sun", "Sun.\n  niedziela\n"},
        {"sun", "sun /sʌn/\nI.  <N> 1.  słońce\n"},
        {"zebra", "zebra /ˈzebrə/ <N>\n  zebra\n"},
    };
    QByteArray text, index;
    for (const auto &[headword, article] : articles) {
        // The offset is the text size before the article is appended, so this must come ahead of
        // the append. Both numbers count bytes of the uncompressed text, not characters; the first
        // "salt" line starts at 133, written "CF".
        index +=
            headword + '\t' + dictdDigits(text.size()) + '\t' + dictdDigits(article.size()) + '\n';
        text += article;
    }
    QTemporaryDir dir;
    // The QFile is closed when the lambda returns, so the bytes are on disk before the dictionary
    // opens them. WriteOnly truncates, which lets the second call for t.index replace the old one.
    const auto write = [&](const QString &name, const QByteArray &bytes) {
        QFile file(dir.filePath(name));
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
        file.write(bytes);
    };
    write("t.index", index);
    write("t.dict.dz", gzip(text));

    demo::FreeDict dictionary;
    QString error;
    ASSERT_TRUE(dictionary.open(dir.filePath("t.index"), dir.filePath("t.dict.dz"), &error))
        << error.toStdString();
    // The info entry is left out, and a key with two articles is listed once.
    EXPECT_EQ(dictionary.headwords(), QStringList({"salt", "sun", "zebra"}));
    EXPECT_EQ(dictionary.articles("sun").size(), 2);
    // The spelling in the article's own first line decides between articles sharing a key: "salt"
    // must skip the "SALT" article. "Zebra" has no article spelled that way and falls back to
    // "zebra".
    const std::pair<const char *, const char *> senses[] = {
        {"salt", "sól"},       {"SALT", "rozmowy o broni"}, {"sun", "słońce"},
        {"Sun.", "niedziela"}, {"Zebra", "zebra"},
    };
    for (auto [headword, polish] : senses) {
        const std::optional<FirstSense> sense = dictionary.sense(headword);
        ASSERT_TRUE(sense.has_value()) << headword;
        EXPECT_EQ(sense->polish, QString::fromUtf8(polish)) << headword;
    }
    EXPECT_EQ(dictionary.sense("moon").has_value(), false);

    // An offset past the end of the text is refused, not read.
    write("t.index", index + "moon\t" + dictdDigits(text.size()) + "\tB\n");
    EXPECT_FALSE(dictionary.open(dir.filePath("t.index"), dir.filePath("t.dict.dz"), &error));
    EXPECT_TRUE(error.contains("line 7")) << error.toStdString();
}
