// The viewer's own reading of what a page names, apart from any screen.

#include "common/platform/htmlview.h"

#include <QFile>
#include <QTemporaryDir>
#include <QTextCursor>
#include <QTextDocument>
#include <QtTest>

class HtmlViewTest : public QObject {
    Q_OBJECT

private Q_SLOTS:
    // A style sheet saved by an editor that puts a UTF-8 byte order mark first keeps its first
    // rule, as one without the mark does.
    void aStyleSheetKeepsItsFirstRuleAfterAByteOrderMark_data()
    {
        QTest::addColumn<QByteArray>("sheet");
        QTest::newRow("no mark") << QByteArray("p { color: #00aa00; }");
        QTest::newRow("mark") << QByteArray("\xEF\xBB\xBFp { color: #00aa00; }");
    }
    void aStyleSheetKeepsItsFirstRuleAfterAByteOrderMark()
    {
        QFETCH(QByteArray, sheet);
        QTemporaryDir folder;
        QFile css(folder.filePath("orl.css"));
        QVERIFY(css.open(QIODevice::WriteOnly));
        css.write(sheet);
        css.close();
        QFile page(folder.filePath("strona.html"));
        QVERIFY(page.open(QIODevice::WriteOnly));
        page.write("<link rel=\"stylesheet\" href=\"ORL.css\" type=\"text/css\">"
                   "<BODY><p>Body</p></BODY>");
        page.close();
        platform::HtmlView view;
        QVERIFY(view.loadFile(page.fileName()));
        QCOMPARE(view.document()->find("Body").charFormat().foreground().color(),
                 QColor(0x00, 0xaa, 0x00));
    }
};

QTEST_MAIN(HtmlViewTest)
#include "htmlview_test.moc"
