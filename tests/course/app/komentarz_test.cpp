#include "course/exercises/frame/ramka.h"

#include "common/platform/controls.h"

#include "tests/support/course_install.h"
#include "tests/support/exercise_screen.h"

#include <QtTest>

#include <memory>

namespace {

// One exercise of the type with the comment given in Teksty 6; its one item id has no record,
// so every screen comes up with its frame alone.
std::function<void(TempInstall &)> course(const QString &type, const QString &comment)
{
    return [=](TempInstall &install) {
        install.writeLines("orl.ini", {"[program]", "CD=x", "Sound=0", "Umbinfo=0"});
        writeHubPictures(install);
        writeNaviPictures(install);
        const QString id = QStringLiteral("kom1") + type;
        install.writeLines("cw/kurs.pol", {"1=0=Do the exercise.=Zrób ćwiczenie.="});
        install.writeLines("cw/kurs.kor", {id, "1=0=0=0=0=4=",
                                           "=====" + comment + "=Comment line=", "XX001=", ""});
        install.writeLines("cw/kurs.uni", {"***", "Section 1", id + "="});
        install.writeLines("slowka.txt", {});
    };
}

}  // namespace

// The comment line at the bottom of an exercise screen: only the screens that have it show it,
// and only when the exercise gives a comment; an empty "Komentarz:" is never drawn.
class KomentarzTest : public QObject {
    Q_OBJECT
private:
    std::unique_ptr<KursTestowy> kurs;

private Q_SLOTS:
    void cleanup() { kurs.reset(); }

    void theCommentLineShowsOnlyAComment_data()
    {
        QTest::addColumn<QString>("type");
        QTest::addColumn<bool>("screenHasTheLine");
        const struct {
            const char *name;
            const char *type;
            bool line;
        } screens[] = {
            {"picture comprehension", "11", true}, {"sentence dictation", "12", true},
            {"word order", "13", true},            {"crossword", "14", true},
            {"word list", "30", true},             {"hangman", "31", true},
            {"handbook", "28", true},              {"dialogue in order", "49", true},
            {"presentation", "01", true},          {"dictation", "17", false},
            {"multiple choice", "15", false},
        };
        for (const auto &s : screens)
            QTest::newRow(s.name) << QString(s.type) << s.line;
    }
    void theCommentLineShowsOnlyAComment()
    {
        QFETCH(QString, type);
        QFETCH(bool, screenHasTheLine);
        for (const auto &[comment, shown] : {std::pair{QStringLiteral("Listen twice."), true},
                                             {QString(), false},
                                             {QStringLiteral("   "), false}}) {
            kurs = std::make_unique<KursTestowy>();
            kurs->uruchom(course(type, comment));
            QVERIFY(Uruchamianie().AktualnyEkran);
            auto *ekran = dynamic_cast<TRamkaCwiczenia *>(&Uruchamianie().AktualnyEkran->ekran());
            QVERIFY(ekran);
            QVERIFY(QTest::qWaitForWindowExposed(ekran));
            QCOMPARE(ekran->lbl_komentarz->isVisible(), screenHasTheLine && shown);
            if (ekran->lbl_komentarz->isVisible())
                QCOMPARE(ekran->lbl_komentarz->text(), "Komentarz: " + comment);
            kurs.reset();
        }
    }
};

QTEST_MAIN(KomentarzTest)
#include "komentarz_test.moc"
