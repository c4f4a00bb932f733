// Content written elsewhere names files of its own choosing: side texts, transcripts, handbook
// and information pages, their pictures, style sheets and links, the print of an exercise. Each
// way a name could leave the installation (dots, absolute names, drive letters, backslash and
// slash mixes, URL encoding) is tried through the real loaders and viewers against real files
// beside the installation, which must never show.

#include "course/exercises/vocabulary/gramatyka/gramatykaform.h"
#include "course/menus/aboutform.h"

#include "common/platform/htmlview.h"
#include "common/platform/printing.h"

#include "tests/support/course_install.h"
#include "tests/support/exercise_screen.h"

#include <QPainter>
#include <QTemporaryDir>
#include <QTextBlock>
#include <QtTest>

#include <memory>

namespace {

const QColor secretColour(201, 7, 99);
const QString secretWord = QStringLiteral("TAJNE_SPOZA");
const QString secretPage = QStringLiteral("TAJNA_STRONA");

// Files beside the installation, where a name that escapes would find them.
struct Outside {
    QTemporaryDir dir;
    Outside()
    {
        const auto write = [this](const QString &name, const QByteArray &bytes) {
            QFile f(dir.filePath(name));
            f.open(QIODevice::WriteOnly);
            f.write(bytes);
        };
        write("sekret.txt", secretWord.toLatin1() + " <BR> " + secretWord.toLatin1() + "\r\n");
        write("sekret.html", "<html><body><p>" + secretPage.toLatin1() + "</p></body></html>");
        write("sekret.css", "p { color: #123456; }");
        write("sekret.png", testPicture({37, 23}, secretColour, "PNG", false));
    }
    QString path() const { return dir.path(); }
    QString name() const { return QFileInfo(dir.path()).fileName(); }
};

// The ways of naming a file of `outside` from a folder `depth` levels below the installation,
// whose parent folder also holds `outside`.
QList<std::pair<QString, QString>> hostileNames(const Outside &outside, const QString &file,
                                                int depth, bool urls)
{
    const QString up = QString("..\\").repeated(depth + 1);
    const QString upSlash = QString("../").repeated(depth + 1);
    const QString absolute = outside.path() + '/' + file;
    QList<std::pair<QString, QString>> names = {
        {"dots", up + outside.name() + '\\' + file},
        {"dots, slashes", upSlash + outside.name() + '/' + file},
        {"dots, mixed", QString("..\\/").repeated(depth + 1) + outside.name() + "\\" + file},
        {"in and out again", "x\\..\\" + up + outside.name() + '\\' + file},
        {"absolute", absolute},
        {"absolute, backslashes", QString(absolute).replace('/', '\\')},
        {"network share", "\\\\localhost" + QString(absolute).replace('/', '\\')},
        {"drive letter", "C:" + QString(absolute).replace('/', '\\')},
        {"drive letter, dots", "c:" + up + outside.name() + '\\' + file},
    };
    if (urls)
        names += {
            {"URL-encoded dots",
             QString("%2e%2e/").repeated(depth + 1) + outside.name() + '/' + file},
            {"URL-encoded backslashes",
             QString("..%5c").repeated(depth + 1) + outside.name() + "%5c" + file},
            {"file URL", "file://" + absolute},
            {"file URL with dots", "file:" + upSlash + outside.name() + '/' + file},
            {"file URL, encoded", "file://" + QString(absolute).replace("/", "%2F")},
        };
    return names;
}

void writeBase(TempInstall &install)
{
    install.writeLines("orl.ini", {"[program]", "CD=x", "Sound=1", "Umbinfo=0"});
    writeHubPictures(install);
    writeNaviPictures(install);
    install.writeBytes("Gfx/tla/mc_tlo.bmp", testPicture({800, 600}, Qt::white));
    install.writeBytes("Gfx/tla/Podr_tlo.bmp", testPicture({800, 600}, Qt::white));
    install.writeBytes("gfx/tla/about.bmp", testPicture({800, 600}, Qt::white));
    install.writeLines("cw/kurs.pol", {"1=0=Choose.=Wybierz.="});
    install.writeLines("cw/kurs.rmc", {"MC001 The stem=wrong=T_right=#"});
    // The folders the names are put in, as every course has them: a name that climbs out of
    // them would be followed by the system.
    install.writeLines("cw/Dane/tekst.txt", {"Own text"});
    install.writeLines("Gram_podr/czasy.html", {"<html><body><h1>Tenses</h1></body></html>"});
    install.writeLines("Podrecznik/index.html", {"<html><body><h1>Index</h1></body></html>"});
    install.writeLines("htm/orl.css", {".text { color: #00aa00; }"});
}

// Whether a picture holds the colour of the secret image.
bool showsSecret(const QImage &image)
{
    const QImage rgb = image.convertToFormat(QImage::Format_RGB32);
    for (int y = 0; y < rgb.height(); ++y)
        for (int x = 0; x < rgb.width(); ++x)
            if (QColor(rgb.pixel(x, y)) == secretColour)
                return true;
    return false;
}

}  // namespace

class ContainmentTest : public QObject {
    Q_OBJECT
private:
    std::unique_ptr<Outside> outside;
    std::unique_ptr<KursTestowy> kurs;

    void clickText(QTextBrowser &view, QWidget &window, const QString &text)
    {
        const int at = view.document()->toPlainText().indexOf(text);
        QVERIFY2(at >= 0, qPrintable(text));
        QTextCursor cursor(view.document());
        cursor.setPosition(at + 1);
        okno::klik(&window, okno::wOknie(view.viewport(), view.cursorRect(cursor).center()));
    }

private Q_SLOTS:
    // One folder beside the installations for the whole run, so that the rows name it.
    void initTestCase() { outside = std::make_unique<Outside>(); }
    void cleanupTestCase() { outside.reset(); }
    void cleanup()
    {
        kurs.reset();
        Teksty() = {};
        platform::setPrintToPdfFile({});
    }

    // Side texts and transcripts named by the catalogue: the learner is told the file asked for
    // is not there, and its words never reach the text panel or the listening window.
    void sideTextsAndTranscriptsReadNothingOutside_data()
    {
        QTest::addColumn<QString>("name");
        for (const auto &[tag, name] : hostileNames(*outside, "sekret.txt", 2, false))
            QTest::newRow(qPrintable(tag)) << name;
    }
    void sideTextsAndTranscriptsReadNothingOutside()
    {
        QFETCH(QString, name);
        kurs = std::make_unique<KursTestowy>();
        kurs->uruchom([&](TempInstall &install) {
            writeBase(install);
            // Followed as the system would, the name does lead to the file beside.
            QVERIFY(QFileInfo(install.path() + "../" + outside->name() + "/sekret.txt").isFile());
            install.writeLines(
                "cw/kurs.kor",
                {"OR0115", "1=", "===" + name + "===Hostile=" + name + "=", "MC001=", ""});
            install.writeLines("cw/kurs.uni", {"***", "Reading ORL", "OR0115="});
        });
        QStringList words;
        for (const QString &w : Teksty().TekstBoczny)
            words << w;
        for (const QString &w : Teksty().TekstListening)
            words << w;
        QVERIFY2(!words.join(' ').contains(secretWord), qPrintable(words.join(' ')));
        // Both names are said as asked, below the installation, and nothing else is said.
        const QStringList said = kurs->messages->texts();
        QCOMPARE(said.size(), 2);
        for (const QString &text : said) {
            QVERIFY2(text.startsWith("Nie znaleziono pliku " + kurs->install->path()) &&
                         text.endsWith("sekret.txt"),
                     qPrintable(text));
        }
    }

    // Information pages: pictures, style sheets and links that lead outside are left out or do
    // nothing; the page itself shows, with its own picture and the browser's web links.
    void informationPagesReachOnlyTheirTree_data()
    {
        QTest::addColumn<QString>("picture");
        QTest::addColumn<QString>("sheet");
        QTest::addColumn<QString>("page");
        QTest::addColumn<bool>("inside");  // the names lead to missing files of the tree
        const auto pictures = hostileNames(*outside, "sekret.png", 1, true);
        const auto sheets = hostileNames(*outside, "sekret.css", 1, true);
        const auto pages = hostileNames(*outside, "sekret.html", 1, true);
        for (qsizetype i = 0; i < pictures.size(); ++i)
            QTest::newRow(qPrintable(pictures[i].first))
                << pictures[i].second << sheets[i].second << pages[i].second << false;
        // Names that exist only in the current directory or the viewer's search paths.
        QTest::newRow("current directory, search paths") << "sekret.png"
                                                         << "sekret.css"
                                                         << "sekret.html" << true;
    }
    void informationPagesReachOnlyTheirTree()
    {
        QFETCH(QString, picture);
        QFETCH(QString, sheet);
        QFETCH(QString, page);
        QFETCH(bool, inside);
        kurs = std::make_unique<KursTestowy>();
        kurs->uruchom([&](TempInstall &install) {
            writeBase(install);
            install.writeLines("cw/kurs.kor", {"OR0115", "1=", "======Plain=", "MC001=", ""});
            install.writeLines("cw/kurs.uni", {"***", "Reading ORL", "OR0115="});
            install.writeBytes("htm/Own.png",
                               testPicture({20, 20}, QColor(0, 90, 200), "PNG", false));
            install.writeLines(
                "htm/about.html",
                {"<html><head><link rel=\"stylesheet\" href=\"" + sheet + "\"></head><body>",
                 "<p>First page <img src=\"own.PNG\"> <img src=\"" + picture + "\"></p>",
                 "<p><a href=\"" + page + "\">escaping link</a></p>",
                 "<p><a href=\"javascript:alert(1)\">script link</a> <a "
                 "href=\"ftp://example.org/x\">ftp link</a></p>",
                 "</body></html>"});
        });
        TAboutForm &about = *Ekrany().AboutForm;
        platform::HtmlView &view = *about.HTMLViewer1;
        // The fallbacks a viewer has of its own: the current directory and its search paths.
        view.setSearchPaths({outside->path()});
        QDir::setCurrent(outside->path());
        about.Pokaz("gfx\\tla\\about.bmp", "htm\\about.html");
        QDir::setCurrent(kurs->install->path());
        QVERIFY(QTest::qWaitForWindowExposed(&about));
        const QImage screen = view.viewport()->grab().toImage();

        QVERIFY(view.toPlainText().contains("First page"));
        QVERIFY(!showsSecret(screen));
        // The page's own picture is there, the other is not.
        QCOMPARE(QColor(view.document()
                            ->resource(QTextDocument::ImageResource, QUrl("own.PNG"))
                            .value<QImage>()
                            .pixel(5, 5)),
                 QColor(0, 90, 200));
        const QImage other =
            view.document()->resource(QTextDocument::ImageResource, QUrl(picture)).value<QImage>();
        QVERIFY(other.size() != QSize(37, 23));
        const QTextCharFormat text = view.document()->begin().begin().fragment().charFormat();
        QVERIFY(text.foreground().color() != QColor(0x12, 0x34, 0x56));

        // Links of other schemes, and links that leave the tree, do nothing at all.
        for (const char *link : {"script link", "ftp link", "escaping link"}) {
            clickText(view, about, QString::fromLatin1(link));
            QVERIFY(!view.toPlainText().contains(secretPage));
            if (inside && QByteArrayView(link) == "escaping link")
                break;
            QVERIFY(view.toPlainText().contains("First page"));
            QVERIFY(about.btn_back->isHidden());
        }
        // A page of the tree that is missing is said to be missing.
        const QStringList said =
            inside
                ? QStringList{"Nie znaleziono pliku: " + kurs->install->path() + "htm/sekret.html"}
                : QStringList{};
        QCOMPARE(kurs->messages->texts(), said);
    }

    // A handbook page named by the catalogue: the missing page is reported with what was asked
    // for, and the index shows instead.
    void handbookPagesReachOnlyTheInstallation_data()
    {
        QTest::addColumn<QString>("name");
        for (const auto &[tag, name] : hostileNames(*outside, "sekret", 1, false))
            QTest::newRow(qPrintable(tag)) << name;
    }
    void handbookPagesReachOnlyTheInstallation()
    {
        QFETCH(QString, name);
        kurs = std::make_unique<KursTestowy>();
        kurs->uruchom([&](TempInstall &install) {
            writeBase(install);
            install.writeLines("cw/kurs.kor", {"gram28", "1=", name + "=====Hostile=", "", ""});
            install.writeLines("cw/kurs.uni", {"***", "Use of English ORL", "gram28="});
        });
        TGramatyka_Form &form = *EkranSilnika<TGramatyka_Form>();
        const QStringList said = kurs->messages->texts();
        QCOMPARE(said.size(), 1);
        QVERIFY2(said[0].startsWith("Brak pliku podręcznika: " + kurs->install->path()) &&
                     said[0].endsWith("sekret.html"),
                 qPrintable(said[0]));
        QCOMPARE(form.FrameViewer1->document()->firstBlock().text().trimmed(),
                 QStringLiteral("Index"));
        QVERIFY(!form.FrameViewer1->toPlainText().contains(secretPage));
    }

    // The print of an exercise: its own style sheet (named absolutely) applies, a picture or
    // sheet from outside does not.
    void thePrintOfAnExerciseReachesOnlyTheInstallation()
    {
        kurs = std::make_unique<KursTestowy>();
        kurs->uruchom([&](TempInstall &install) {
            writeBase(install);
            install.writeLines("cw/kurs.kor", {"OR0115", "1=", "======Plain=", "MC001=", ""});
            install.writeLines("cw/kurs.uni", {"***", "Reading ORL", "OR0115="});
        });
        QStringList body;
        for (const auto &[tag, name] : hostileNames(*outside, "sekret.png", 0, true))
            body << "<img src=\"" + name + "\">";
        for (const auto &[tag, name] : hostileNames(*outside, "sekret.css", 0, true))
            body << "<link rel=\"stylesheet\" href=\"" + name + "\">";
        platform::setPrintToPdfFile(kurs->install->path() + "druk.pdf");
        OdpowiedziOkien okna;
        DrukujStrone("<p>Printed header</p>", body.join("\n") + "<p>Printed body</p>", false);
        QTextDocument &page = *Ekrany().Form5->HTML->document();
        QVERIFY(page.toPlainText().contains("Printed body"));
        QTextCursor at = page.find("Printed body");
        QCOMPARE(at.charFormat().foreground().color(), QColor(0x00, 0xaa, 0x00));
        for (const auto &[tag, name] : hostileNames(*outside, "sekret.png", 0, true)) {
            const QImage image =
                page.resource(QTextDocument::ImageResource, QUrl(name)).value<QImage>();
            QVERIFY2(image.size() != QSize(37, 23), qPrintable(tag));
        }
        QVERIFY(QFileInfo::exists(kurs->install->path() + "druk.pdf"));
    }

    // A "#" or "?" in the name of the installation's folder is part of that name, as the print
    // writes its sheet's: the sheet and a picture named absolutely apply; such a name that
    // climbs out is still refused.
    void aFolderWithHashOrQuestionMarkInItsNameKeepsItsSheetAndPictures_data()
    {
        QTest::addColumn<QString>("folderName");
        QTest::newRow("hash") << "Kurs #2";
        QTest::newRow("question mark") << "Kurs?a=1";
        QTest::newRow("both") << "Kurs ?#2";
    }
    void aFolderWithHashOrQuestionMarkInItsNameKeepsItsSheetAndPictures()
    {
        QFETCH(QString, folderName);
        QTemporaryDir top;
        const QString folder = top.path() + '/' + folderName + '/';
        QVERIFY(QDir().mkpath(folder + "htm"));
        const auto write = [](const QString &path, const QByteArray &bytes) {
            QFile f(path);
            QVERIFY(f.open(QIODevice::WriteOnly));
            f.write(bytes);
        };
        write(folder + "htm/orl.css", "p { color: #00aa00; }");
        write(folder + "htm/obraz.png", testPicture({29, 17}, Qt::blue, "PNG", false));
        write(top.path() + "/sekret.png", testPicture({37, 23}, secretColour, "PNG", false));
        const QString own = folder + "htm\\obraz.png";
        const QString climbing = folder + "#\\..\\..\\sekret.png";
        platform::HtmlView view;
        view.setPage("<link rel=\"stylesheet\" href=\"" + folder +
                         "htm\\orl.css\" type=\"text/css\"><p>Body</p><img src=\"" + own +
                         "\"><img src=\"" + climbing + "\">",
                     folder);
        QTextDocument &page = *view.document();
        QCOMPARE(page.find("Body").charFormat().foreground().color(), QColor(0x00, 0xaa, 0x00));
        QCOMPARE(page.resource(QTextDocument::ImageResource, QUrl(own)).value<QImage>().size(),
                 QSize(29, 17));
        const QImage outside =
            page.resource(QTextDocument::ImageResource, QUrl(climbing)).value<QImage>();
        QVERIFY(outside.size() != QSize(37, 23));
    }
};

QTEST_MAIN(ContainmentTest)
#include "containment_test.moc"
