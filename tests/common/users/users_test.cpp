/*
 * Drives the login and new-learner windows with simulated keys and clicks, and checks what they
 * leave in usr.t, in the learners' folders and in the global Uzytkownicy() state. A test writes
 * usr.t into a temporary installation folder, opens the windows in the course player's or the
 * trainer's variant, acts on them, then compares the file bytes, the list in memory and the
 * messages caught by ScriptedMessages. Some tests skip the windows and call the list functions
 * directly. The global list outlives a test, so init() resets it along with the folder. The
 * new-learner window opened from the login runs its own modal loop, so actions on it have to be
 * queued with wTrakcie() before the click that opens it.
 */
#include "common/users/logowanie.h"

#include "common/platform/controls.h"
#include "common/platform/filelock.h"
#include "common/platform/textfile.h"
#include "common/widgets/myimagelist.h"
#include "common/widgets/transparentbutton.h"

#include "tests/support/scripted_messages.h"
#include "tests/support/temp_install.h"

#include <QDir>
#include <QFileInfo>
#include <QLineEdit>
#include <QListWidget>
#include <QTimer>
#include <QtTest>

#include <unistd.h>

#include <functional>
#include <memory>

namespace {

// Compared with the whole list of messages, so a second message or any change of wording fails the
// tests that use it.
const QString duplikat =
    QStringLiteral("Wpisany identyfikator już istnieje. Proszę wprowadzić inny.");

// usr.t as "Numer=Nazwa" entries joined by "|", the kept lines after a "#".
QString lista()
{
    QStringList wpisy;
    for (const _Uzytkownik &u : Uzytkownicy().Lista)
        wpisy.append(QString::number(u.Numer) + u'=' + u.Nazwa);
    // The "#" is added only when there are kept lines, so an empty list with nothing kept gives an
    // empty string. Two learners and two kept lines give, for example, "1=Ala|2=Iga#x7=Ola|=Ewa".
    const QString zachowane = Uzytkownicy().ZachowaneWiersze.join(u'|');
    return wpisy.join(u'|') + (zachowane.isEmpty() ? QString() : u'#' + zachowane);
}

// One bottom-left pixel differs from the fill. Tests that sample the picture therefore do it at
// (5, 5), well away from that corner.
QByteArray bmp(QSize size, QColor colour)
{
    QImage image(size, QImage::Format_RGB32);
    image.fill(colour);
    image.setPixelColor(0, size.height() - 1, QColor(255, 0, 255));
    QByteArray bytes;
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::WriteOnly);
    image.save(&buffer, "BMP");
    return bytes;
}

// Types the text key by key; letters beyond ASCII arrive as key events carrying their text.
void wpisz(QWidget *w, const QString &tekst)
{
    for (const QChar c : tekst) {
        if (c.unicode() < 128)
            QTest::keyClick(w, c.toLatin1());
        else
            QTest::sendKeyEvent(QTest::Click, w, Qt::Key_unknown, QString(c), Qt::NoModifier);
    }
}

// The event is sent to w itself, even if something else lies over it; clickAt() looks the receiver
// up by position instead.
void click(QWidget *w)
{
    QTest::mouseClick(w, Qt::LeftButton, {}, w->rect().center());
}

// A click at a point of the window, received by the control the learner sees there.
void clickAt(QWidget *okno, QPoint p)
{
    // childAt() passes over hidden children, so a click where a hidden button would be lands on
    // whatever is visible there. That is what the OK test relies on.
    QWidget *w = okno->childAt(p);
    QVERIFY(w);
    QTest::mouseClick(w, Qt::LeftButton, {}, w->mapFrom(okno, p));
}

// The events of a double click as the window system sends them.
void dwuklik(QWidget *w, QPoint p)
{
    // The first click supplies the press and release that come before a double click, and the last
    // call releases the button that the double click left pressed.
    QTest::mouseClick(w, Qt::LeftButton, {}, p);
    QTest::mouseDClick(w, Qt::LeftButton, {}, p);
    QTest::mouseRelease(w, Qt::LeftButton, {}, p);
}

// The point is in the coordinates of the list's viewport, so the event must be sent to viewport()
// and not to the list itself.
QPoint wiersz(QListWidget *lista, int row)
{
    return lista->visualItemRect(lista->item(row)).center();
}

}  // namespace

class UsersTest : public QObject {
    Q_OBJECT
private:
    // Made in init() and destroyed in cleanup(), so no test sees another's folder, messages or
    // icons.
    std::unique_ptr<TempInstall> install;
    std::unique_ptr<ScriptedMessages> messages;
    std::unique_ptr<TMyImageList> ikony;
    // Raised only by the callback of the course player's variant. It tells whether a login went
    // through to loading the progress, and that it did so once.
    int wczytanePostepy = 0;

    // The name is appended as it is, so the installation path has to end with a separator.
    QString sciezka(const QString &nazwa) const { return install->path() + nazwa; }
    void usr(const QStringList &wiersze) { install->writeLines("usr.t", wiersze); }
    QStringList wierszeUsr() const
    {
        // A file that cannot be read gives a marker entry instead of an empty list, so it cannot
        // pass for a usr.t without lines.
        return platform::readTextLines(sciezka("usr.t")).value_or(QStringList{"<none>"});
    }

    WariantLogowania lernika()
    {
        // The icons are dereferenced here, so a variant can be built only after init() has made
        // them.
        return WariantLernika(install->path(), *ikony, [this] { ++wczytanePostepy; });
    }
    WariantLogowania wordelle()
    {
        // Unlike the course player's variant, this one gets its own login step, which sets the
        // learner's folder by number. It leaves wczytanePostepy alone, and no test expects the
        // message "75".
        return WariantWordelle(
            install->path(), *ikony,
            [this](const _Uzytkownik &u) {
                return UstawKatalogUzytkownika(install->path(), u.Numer);
            },
            [](QWidget *) { platform::Komunikat(QStringLiteral("75")); });
    }

    // Runs the actions while the new-learner window is shown modally; whatever happens, the
    // window is closed afterwards so no test can hang in its loop.
    static void wTrakcie(TForm10 &okno, std::function<void()> akcje)
    {
        // The zero timer fires once the modal loop of the window runs, so this must be called
        // before the click that opens it. The actions are copied into the timer, but what they
        // capture by reference must live until that click returns.
        QTimer::singleShot(0, &okno, [&okno, akcje] {
            if (QTest::qWaitForWindowExposed(&okno))
                akcje();
            else
                QFAIL("the new-learner window was not shown");
            // A check that fails inside the actions returns only from them, so the window is still
            // closed here. If the actions have closed it already, its result is left as it was.
            if (okno.isVisible())
                okno.reject();
        });
    }

    // Members are destroyed in reverse order, so form9 goes before form10, to which it was given a
    // raw pointer. Swapping the two fields would turn that round.
    struct Logowanie {
        std::unique_ptr<TForm10> form10;
        std::unique_ptr<TForm9> form9;
    };
    // Opening the login reads usr.t, so a test has to write the file before calling this. The
    // window is shown without a modal loop, and the test goes on while it is open.
    Logowanie pokazLogowanie(const WariantLogowania &w)
    {
        Logowanie l;
        l.form10 = std::make_unique<TForm10>(w);
        l.form9 = std::make_unique<TForm9>(w, l.form10.get());
        l.form9->show();
        // QVERIFY returns without a value and cannot be used in a function that returns one, hence
        // qFatal, which ends the whole run.
        if (!QTest::qWaitForWindowExposed(l.form9.get()))
            qFatal("the login window was not shown");
        return l;
    }
    // Shows the window without a login and without a modal loop, so a test acts on it directly and
    // needs no wTrakcie().
    std::unique_ptr<TForm10> pokazNowegoUcznia(const WariantLogowania &w)
    {
        auto f = std::make_unique<TForm10>(w);
        f->show();
        if (!QTest::qWaitForWindowExposed(f.get()))
            qFatal("the new-learner window was not shown");
        return f;
    }

private Q_SLOTS:
    // Qt Test calls this before each test function and again for each of its data rows. The folder
    // comes first because the icon file is written into it.
    void init()
    {
        install = std::make_unique<TempInstall>();
        messages = std::make_unique<ScriptedMessages>();
        Uzytkownicy() = {};
        wczytanePostepy = 0;
        install->writeBytes("icon.bmp", bmp({176, 24}, Qt::darkGreen));
        ikony = std::make_unique<TMyImageList>();
        // The same plain bitmap is loaded 54 times; no test here looks at the icons themselves.
        for (int i = 0; i <= 53; ++i)
            ikony->DodajZPliku(sciezka("icon.bmp"), 2, 0, 0);
    }
    // Runs after a failed test too. The order is the reverse of init(), so the folder is removed
    // last.
    void cleanup()
    {
        ikony.reset();
        messages.reset();
        install.reset();
    }

    void readsTheListFromUsrT_data()
    {
        QTest::addColumn<QByteArray>("plik");
        QTest::addColumn<QString>("oczekiwana");
        // The last line counts even without a line end. A line without "=" is dropped altogether,
        // so no "#" part is expected.
        QTest::newRow("blank lines and lines without =")
            << QByteArray("\r\n  1=Ala  \r\n\r\nbez znaku\r\n   \r\n2=Ola") << "1=Ala|2=Ola";
        QTest::newRow("blanks around number and name")
            << QByteArray(" 7 =  Jan Kowalski \r\n") << "7=Jan Kowalski";
        // Only the first "=" separates the number from the name; later ones, and the blanks around
        // them, belong to the name.
        QTest::newRow("name holding =") << QByteArray("3=a=b = c\r\n") << "3=a=b = c";
        QTest::newRow("empty name") << QByteArray("4=\r\n") << "4=";
        // Lines that have "=" but no valid number before it are not listed, but they are kept,
        // unlike lines with no "=" at all.
        QTest::newRow("no number before =")
            << QByteArray("1=Ala\r\nx7=Ola\r\n=Ewa\r\n2=Iga\r\n") << "1=Ala|2=Iga#x7=Ola|=Ewa";
        QTest::newRow("LF only") << QByteArray("1=Ala\n2=Ola\n") << "1=Ala|2=Ola";
        // An editor's byte order mark: the first learner is listed all the same, his name in
        // the UTF-8 the mark announces.
        QTest::newRow("byte order mark") << QByteArray("\xEF\xBB\xBF"
                                                       "1=\xC5\x81ukasz\r\n2=Ola\r\n")
                                         << "1=Łukasz|2=Ola";
    }
    void readsTheListFromUsrT()
    {
        QFETCH(QByteArray, plik);
        QFETCH(QString, oczekiwana);
        install->writeBytes("usr.t", plik);
        WczytajUzytkownikow(install->path());
        QCOMPARE(lista(), oczekiwana);
    }

    void missingUsrTGivesAnEmptyListAndOnlyTheNewLearnerButton()
    {
        auto l = pokazLogowanie(lernika());
        QCOMPARE(Uzytkownicy().Lista.count(), 0);
        QCOMPARE(l.form9->ComboBox1->count(), 0);
        QVERIFY(!l.form9->B_OK->isVisible());
        QVERIFY(l.form9->L_powtorki->isVisible());
        // With nobody to choose, Enter must not log in or close the window.
        QTest::keyClick(l.form9->ComboBox1, Qt::Key_Return);
        QVERIFY(l.form9->isVisible());
    }

    void unreadableLinesAreWrittenBackAfterTheList()
    {
        usr({"2=Ola", "x7=Ewa", "5=Iga"});
        WczytajUzytkownikow(install->path());
        QCOMPARE(DodajUzytkownika(install->path(), "Nowy", 100), WynikDodania::Dodano);
        // The new number is 5 + 1 = 6: the kept line "x7=Ewa" does not count as number 7. That
        // line moves from the middle of the file to its end.
        QCOMPARE(install->readBytes("usr.t"), QByteArray("2=Ola\r\n5=Iga\r\n6=Nowy\r\nx7=Ewa\r\n"));
    }

    void aNewLearnerAfterTheHighestPossibleNumberTakesTheSmallestFreeOne()
    {
        // One more than 2147483647 does not fit in an int, so the next number cannot be the
        // highest plus one. Numbers 1 and 3 are taken, which leaves 2, and the newcomer is still
        // written last.
        usr({"1=Ala", "2147483647=Ola", "3=Ewa"});
        WczytajUzytkownikow(install->path());
        QCOMPARE(DodajUzytkownika(install->path(), "Nowy", 100), WynikDodania::Dodano);
        QCOMPARE(wierszeUsr(), QStringList({"1=Ala", "2147483647=Ola", "3=Ewa", "2=Nowy"}));
    }

    void learnersPastTheTableAreKept()
    {
        QStringList wiersze;
        for (int i = 1; i <= NajwiecejUzytkownikow + 2; ++i)
            wiersze.append(QString::number(i) + "=U" + QString::number(i));
        usr(wiersze);
        WczytajUzytkownikow(install->path());
        QCOMPARE(Uzytkownicy().Lista.count(), NajwiecejUzytkownikow);
        QCOMPARE(Uzytkownicy().ZachowaneWiersze, QStringList({"101=U101", "102=U102"}));
        QVERIFY(ZapiszUzytkownikow(install->path()));
        QCOMPARE(wierszeUsr(), wiersze);
    }

    void polishNamesSurviveAWriteAndARead()
    {
        const QString nazwa = QStringLiteral("ąęśłżźćńó Łódź");
        QCOMPARE(DodajUzytkownika(install->path(), nazwa, 100), WynikDodania::Dodano);
        // The file holds one byte per letter, in Windows-1250. The "d" is written as \x64 because
        // a plain d after \xF3 would be read as part of that escape.
        QCOMPARE(install->readBytes("usr.t"),
                 QByteArray("1=\xB9\xEA\x9C\xB3\xBF\x9F\xE6\xF1\xF3 \xA3\xF3\x64\x9F\r\n"));
        WczytajUzytkownikow(install->path());
        QCOMPARE(lista(), "1=" + nazwa);
    }

    void newLearnerGetsTheNextNumberAndIsLoggedInAtOnce()
    {
        usr({"1=Ala", "2=Ola", "7=Ewa"});
        auto l = pokazLogowanie(lernika());
        // The last learner is preselected: row 2, counting from zero.
        QCOMPARE(l.form9->ComboBox1->currentRow(), 2);
        // The click on L_powtorki does not return until the new-learner window closes, so
        // everything done in that window is queued here first.
        wTrakcie(*l.form10, [&] {
            QCOMPARE(l.form10->focusWidget(), l.form10->Edit1);
            wpisz(l.form10->Edit1, "  Nowy Uczeń  ");
            click(l.form10->B_OK);
        });
        click(l.form9->L_powtorki);

        // The number follows the highest one in use, 7 + 1 = 8, and does not fill the gap after 2.
        // The blanks typed around the name are gone.
        QCOMPARE(wierszeUsr(), QStringList({"1=Ala", "2=Ola", "7=Ewa", "8=Nowy Uczeń"}));
        QVERIFY(QFileInfo(sciezka("8")).isDir());
        QCOMPARE(Uzytkownicy().KatalogUzytkownika, sciezka("8/"));
        QCOMPARE(Uzytkownicy().NazwaUzytkownika, "Nowy Uczeń");
        QCOMPARE(wczytanePostepy, 1);
        QVERIFY(!l.form9->isVisible());
        QCOMPARE(l.form9->result(), int(QDialog::Accepted));
        QVERIFY(!l.form9->ZakonczProgram());
        QVERIFY(messages->texts().isEmpty());
    }

    void theNewLearnerWindowCoversTheWholeLogin_data()
    {
        QTest::addColumn<bool>("trener");
        QTest::newRow("course player") << false;
        QTest::newRow("trainer") << true;
    }
    void theNewLearnerWindowCoversTheWholeLogin()
    {
        QFETCH(bool, trener);
        auto l = pokazLogowanie(trener ? wordelle() : lernika());
        QRect nowy;
        // The geometry is taken while the window is on screen. These actions don't close it, so
        // wTrakcie() does.
        wTrakcie(*l.form10, [&] { nowy = l.form10->frameGeometry(); });
        click(l.form9->L_powtorki);
        // No button of the login shows beside the new-learner window.
        QVERIFY2(nowy.contains(l.form9->frameGeometry()), "the login shows beside it");
    }

    void firstLearnerGetsNumberOne()
    {
        auto f = pokazNowegoUcznia(lernika());
        wpisz(f->Edit1, "Ala");
        click(f->B_OK);
        QCOMPARE(install->readBytes("usr.t"), QByteArray("1=Ala\r\n"));
        QVERIFY(!f->isVisible());
    }

    void duplicateNameInOtherCaseIsRefused()
    {
        usr({"1=Zofia Żak"});
        WczytajUzytkownikow(install->path());
        auto f = pokazNowegoUcznia(lernika());
        // Differs from the listed name by a leading blank and by letter case, including the Polish
        // ż, so both must be ignored in the comparison.
        wpisz(f->Edit1, " ZOFIA żAK");
        click(f->B_OK);
        QCOMPARE(messages->texts(), QStringList{duplikat});
        // A refusal empties the box, and with no text in it the OK button disappears, while the
        // window stays open for another name.
        QCOMPARE(f->Edit1->text(), QString());
        QVERIFY(!f->B_OK->isVisible());
        QVERIFY(f->isVisible());
        QCOMPARE(install->readBytes("usr.t"), QByteArray("1=Zofia \xAF"
                                                         "ak\r\n"));
        QCOMPARE(lista(), QStringLiteral("1=Zofia Żak"));
    }

    void okNeedsTwoCharactersWithoutTheBlanks_data()
    {
        QTest::addColumn<QString>("tekst");
        QTest::addColumn<bool>("ok");
        QTest::newRow("one") << "A" << false;
        QTest::newRow("one among blanks") << "   A   " << false;
        QTest::newRow("blanks") << "     " << false;
        QTest::newRow("two") << "Ab" << true;
        QTest::newRow("two apart") << " A b" << true;
    }
    void okNeedsTwoCharactersWithoutTheBlanks()
    {
        QFETCH(QString, tekst);
        QFETCH(bool, ok);
        auto f = pokazNowegoUcznia(lernika());
        wpisz(f->Edit1, tekst);
        QCOMPARE(f->B_OK->isVisible(), ok);
        // When the button is hidden, the click reaches what is visible in its place, and that must
        // neither add a learner nor close the window.
        clickAt(f.get(), f->B_OK->geometry().center());
        QCOMPARE(f->isVisible(), !ok);
        QCOMPARE(Uzytkownicy().Lista.count(), ok ? 1 : 0);
    }

    void nameLengthFollowsTheProgram_data()
    {
        QTest::addColumn<bool>("kurs");
        QTest::addColumn<int>("dlugosc");
        QTest::newRow("course player") << true << 30;
        QTest::newRow("trainer") << false << 25;
    }
    void nameLengthFollowsTheProgram()
    {
        QFETCH(bool, kurs);
        QFETCH(int, dlugosc);
        auto f = pokazNowegoUcznia(kurs ? lernika() : wordelle());
        // Forty characters are more than either program takes, so what remains in the box is the
        // limit: 30 or 25.
        wpisz(f->Edit1, QString(40, u'x'));
        QCOMPARE(f->Edit1->text().size(), dlugosc);
    }

    void closingTheNewLearnerWindowLogsNobodyIn_data()
    {
        QTest::addColumn<bool>("escape");
        QTest::newRow("B_Zamknij") << false;
        QTest::newRow("Escape") << true;
    }
    void closingTheNewLearnerWindowLogsNobodyIn()
    {
        QFETCH(bool, escape);
        usr({"1=Ala", "2=Ola"});
        const QByteArray przed = install->readBytes("usr.t");
        auto l = pokazLogowanie(lernika());
        // Moves the selection off the preselected last row, so that the later check for row 1
        // shows that the login selected the last learner again.
        QTest::mouseClick(l.form9->ComboBox1->viewport(), Qt::LeftButton, {},
                          wiersz(l.form9->ComboBox1, 0));
        QCOMPARE(l.form9->ComboBox1->currentRow(), 0);
        wTrakcie(*l.form10, [&] {
            wpisz(l.form10->Edit1, "Ewa");
            if (escape)
                QTest::keyClick(l.form10->Edit1, Qt::Key_Escape);
            else
                click(l.form10->B_Zamknij);
            // Checked inside the actions, before wTrakcie() could close the window itself and hide
            // a key or button that does nothing.
            QVERIFY(!l.form10->isVisible());
        });
        click(l.form9->L_powtorki);

        QVERIFY(l.form9->isVisible());
        QCOMPARE(l.form9->ComboBox1->currentRow(), 1);
        QVERIFY(l.form9->B_OK->isVisible());
        QCOMPARE(Uzytkownicy().NazwaUzytkownika, QString());
        QCOMPARE(Uzytkownicy().KatalogUzytkownika, QString());
        QCOMPARE(wczytanePostepy, 0);
        QCOMPARE(install->readBytes("usr.t"), przed);
        QCOMPARE(QDir(install->path()).entryList(QDir::Dirs | QDir::NoDotAndDotDot), {});
    }

    void aNewLearnerJoinsTheListOnDiskWithANumberAndFolderNobodyHas()
    {
        usr({"1=Ala"});
        auto l = pokazLogowanie(lernika());
        // Since the login opened, another instance of the program has added learners, one with
        // the largest number there is, and a lost learner has left his folder 1 behind.
        usr({"2147483647=Ala", "3=Ewa", "5=Ola"});
        QDir().mkpath(sciezka("1"));
        wTrakcie(*l.form10, [&] {
            wpisz(l.form10->Edit1, "Nowy");
            click(l.form10->B_OK);
        });
        click(l.form9->L_powtorki);

        // The highest number has no successor, so the smallest free one is sought: 1 is not on the
        // list but its folder exists, 3 and 5 are taken, and 2 has neither an entry nor a folder.
        QCOMPARE(wierszeUsr(), QStringList({"2147483647=Ala", "3=Ewa", "5=Ola", "2=Nowy"}));
        QCOMPARE(Uzytkownicy().KatalogUzytkownika, sciezka("2/"));
        QCOMPARE(Uzytkownicy().NazwaUzytkownika, "Nowy");
        QVERIFY(messages->texts().isEmpty());
    }

    void aNameAnotherInstanceTookMeanwhileLogsNobodyIn()
    {
        usr({"1=Ala"});
        auto l = pokazLogowanie(lernika());
        usr({"1=Ala", "2=Ewa"});
        wTrakcie(*l.form10, [&] {
            wpisz(l.form10->Edit1, "Ewa");
            click(l.form10->B_OK);  // refused: the list on disk has her
            click(l.form10->B_Zamknij);
        });
        click(l.form9->L_powtorki);

        // Ewa is now the last on the list, just where a newly added learner would be. The login
        // must not take her for one after a window that added nobody.
        QCOMPARE(messages->texts(), QStringList{duplikat});
        // The login lists her now, but nobody was logged in for the closed window.
        QCOMPARE(l.form9->ComboBox1->count(), 2);
        QVERIFY(l.form9->isVisible());
        QCOMPARE(Uzytkownicy().KatalogUzytkownika, QString());
        QCOMPARE(wczytanePostepy, 0);
    }

    void aBusyListIsReportedAndTheLearnerMayTryAgain()
    {
        usr({"1=Ala"});
        // A second lock object on the same file keeps the window's save out even within one
        // process, so no other program has to be started.
        platform::SharedFileLock innyProgram(sciezka("usr.t"));
        QVERIFY(innyProgram.lock());
        auto f = pokazNowegoUcznia(lernika());
        wpisz(f->Edit1, "Ola");
        click(f->B_OK);
        QCOMPARE(messages->texts().size(), 1);
        QVERIFY(messages->texts()[0].contains("jest zajęty przez inny program"));
        QVERIFY(f->isVisible());
        QCOMPARE(wierszeUsr(), QStringList{"1=Ala"});
        innyProgram.unlock();
        // Unlike a duplicate name, a busy file leaves the typed name in the box, so a second click
        // on OK is enough.
        click(f->B_OK);
        QCOMPARE(wierszeUsr(), QStringList({"1=Ala", "2=Ola"}));
        QVERIFY(!f->isVisible());
    }

    void loginWindowKeysAndButtons_data()
    {
        QTest::addColumn<QString>("akcja");
        QTest::addColumn<bool>("zalogowany");
        QTest::newRow("Enter") << "enter" << true;
        QTest::newRow("keypad Enter") << "keypad" << true;
        QTest::newRow("B_OK") << "ok" << true;
        QTest::newRow("Escape") << "escape" << false;
        QTest::newRow("B_Zamknij") << "zamknij" << false;
    }
    void loginWindowKeysAndButtons()
    {
        QFETCH(QString, akcja);
        QFETCH(bool, zalogowany);
        // Learner 5 is preselected as the last one, so every way of logging in must give Ola,
        // without the blanks around her name, and folder 5.
        usr({"3=Ala", "5=  Ola  "});
        auto l = pokazLogowanie(lernika());
        TForm9 &f = *l.form9;
        QVERIFY(f.B_OK->isVisible());
        if (akcja == "enter")
            QTest::keyClick(f.ComboBox1, Qt::Key_Return);
        else if (akcja == "keypad")
            QTest::keyClick(f.ComboBox1, Qt::Key_Enter, Qt::KeypadModifier);
        else if (akcja == "ok")
            click(f.B_OK);
        else if (akcja == "escape")
            QTest::keyClick(f.ComboBox1, Qt::Key_Escape);
        else
            click(f.B_Zamknij);

        QVERIFY(!f.isVisible());
        QCOMPARE(f.result(), int(zalogowany ? QDialog::Accepted : QDialog::Rejected));
        // Leaving the login without a learner asks for the program to end; logging in does not.
        QCOMPARE(f.ZakonczProgram(), !zalogowany);
        QCOMPARE(Uzytkownicy().NazwaUzytkownika, zalogowany ? "Ola" : "");
        QCOMPARE(Uzytkownicy().KatalogUzytkownika, zalogowany ? sciezka("5/") : "");
        QCOMPARE(QFileInfo(sciezka("5")).isDir(), zalogowany);
        QCOMPARE(wczytanePostepy, zalogowany ? 1 : 0);
    }

    void newLearnerWindowKeys_data()
    {
        QTest::addColumn<QString>("tekst");
        QTest::addColumn<int>("klawisz");
        QTest::addColumn<bool>("dodany");
        QTest::addColumn<bool>("otwarte");
        QTest::newRow("Enter adds") << "Ola" << int(Qt::Key_Return) << true << false;
        // One letter is too few for the OK button to show, so Enter does nothing and both the
        // window and the text stay.
        QTest::newRow("Enter without OK") << "O" << int(Qt::Key_Return) << false << true;
        QTest::newRow("Escape") << "Ola" << int(Qt::Key_Escape) << false << false;
    }
    void newLearnerWindowKeys()
    {
        QFETCH(QString, tekst);
        QFETCH(int, klawisz);
        QFETCH(bool, dodany);
        QFETCH(bool, otwarte);
        auto f = pokazNowegoUcznia(lernika());
        wpisz(f->Edit1, tekst);
        QTest::keyClick(f->Edit1, Qt::Key(klawisz));
        QCOMPARE(f->isVisible(), otwarte);
        QCOMPARE(f->Edit1->text(), tekst);
        QCOMPARE(lista(), dodany ? "1=" + tekst : QString());
    }

    void doubleClickLogsInOnlyInTheCoursePlayer_data()
    {
        QTest::addColumn<bool>("kurs");
        QTest::newRow("course player") << true;
        QTest::newRow("trainer") << false;
    }
    void doubleClickLogsInOnlyInTheCoursePlayer()
    {
        QFETCH(bool, kurs);
        usr({"1=Ala", "2=Ola"});
        auto l = pokazLogowanie(kurs ? lernika() : wordelle());
        // The double click goes to the first row while the second is preselected, so logging in as
        // Ala proves that the clicked row was used.
        dwuklik(l.form9->ComboBox1->viewport(), wiersz(l.form9->ComboBox1, 0));
        QCOMPARE(l.form9->isVisible(), !kurs);
        QCOMPARE(Uzytkownicy().NazwaUzytkownika, kurs ? "Ala" : "");
        QCOMPARE(l.form9->Label1->isVisible(), !kurs);
    }

    void aFolderThatCannotBeCreatedIsReported()
    {
        usr({"8=Ala"});
        // A plain file with the folder's name makes creating the folder fail, whatever rights the
        // user running the test has.
        install->writeBytes("8", "not a folder");
        auto l = pokazLogowanie(lernika());
        click(l.form9->B_OK);
        QCOMPARE(messages->texts().size(), 1);
        QVERIFY2(messages->texts()[0].startsWith("Nie udało się utworzyć katalogu ucznia ") &&
                     messages->texts()[0].endsWith(sciezka("8")),
                 qPrintable(messages->texts()[0]));
        QVERIFY(l.form9->isVisible());
        QVERIFY(!l.form9->ZakonczProgram());
        QCOMPARE(Uzytkownicy().NazwaUzytkownika, QString());
        QCOMPARE(Uzytkownicy().KatalogUzytkownika, QString());
        QCOMPARE(wczytanePostepy, 0);
    }

    void aUsrTThatCannotBeReadIsReportedAndNothingIsListed()
    {
        usr({"1=Ala"});
        WczytajUzytkownikow(install->path());
        QFile::remove(sciezka("usr.t"));
        // A folder named usr.t exists but cannot be read as a file, even by root. The list read
        // before the swap must stay in memory without Ola.
        QVERIFY(QDir().mkdir(sciezka("usr.t")));
        auto f = pokazNowegoUcznia(lernika());
        wpisz(f->Edit1, "Ola");
        click(f->B_OK);
        QCOMPARE(messages->texts().size(), 1);
        QVERIFY2(messages->texts()[0].startsWith("Nie udało się odczytać listy uczniów z pliku " +
                                                 sciezka("usr.t")),
                 qPrintable(messages->texts()[0]));
        QVERIFY(f->isVisible());
        QCOMPARE(lista(), "1=Ala");
    }

    // The login says at once that the list cannot be read, and what to do; the file is never
    // written over, not even by a learner added meanwhile.
    void theLoginSaysAtOnceThatAnUnreadableListCannotBeRead_data()
    {
        QTest::addColumn<bool>("folder");
        QTest::newRow("a folder in its place") << true;
        QTest::newRow("no right to read it") << false;
    }
    void theLoginSaysAtOnceThatAnUnreadableListCannotBeRead()
    {
        QFETCH(bool, folder);
        if (folder) {
            QVERIFY(QDir().mkdir(sciezka("usr.t")));
        } else {
            // Permission bits do not stop root, so the file would be read and the case could not
            // arise.
            if (::geteuid() == 0)
                QSKIP("root reads every file");
            usr({"1=Ala", "2=Ola"});
            // The file can still be written, only not read. Saving a list without having read the
            // old one would therefore succeed and lose both learners.
            QVERIFY(QFile::setPermissions(sciezka("usr.t"), QFile::WriteOwner));
        }
        auto l = pokazLogowanie(lernika());
        QCOMPARE(messages->texts().size(), 1);
        const QString tekst = messages->texts()[0];
        QVERIFY2(tekst.startsWith("Nie można odczytać listy uczniów z pliku " + sciezka("usr.t")),
                 qPrintable(tekst));
        QVERIFY(tekst.contains("Lista nie została zmieniona"));
        QVERIFY(tekst.contains("przywróć plik usr.t albo jego prawo odczytu"));
        QCOMPARE(l.form9->ComboBox1->count(), 0);

        QCOMPARE(DodajUzytkownika(install->path(), "Ewa", 100), WynikDodania::BladZapisu);
        if (folder) {
            QVERIFY(QFileInfo(sciezka("usr.t")).isDir());
        } else {
            // The right to read is given back only so that the test can compare the contents.
            QVERIFY(QFile::setPermissions(sciezka("usr.t"), QFile::ReadOwner | QFile::WriteOwner));
            QCOMPARE(install->readBytes("usr.t"), QByteArray("1=Ala\r\n2=Ola\r\n"));
        }
    }

    void aFullListTakesNoNewLearner()
    {
        QStringList wiersze;
        for (int i = 1; i <= 50; ++i)
            wiersze.append(QString::number(i) + "=U" + QString::number(i));
        usr(wiersze);
        auto l = pokazLogowanie(wordelle());
        bool pokazane = false;
        // wTrakcie() would fail here, since it expects the window to be shown. This timer only
        // notes whether the window appeared, and closes it if it did so that the test cannot hang.
        QTimer::singleShot(0, l.form10.get(), [&] {
            pokazane = l.form10->isVisible();
            l.form10->reject();
        });
        click(l.form9->L_powtorki);
        QVERIFY(!pokazane);
        QCOMPARE(messages->texts(), QStringList{"Osiągnięto największą liczbę uczniów (50)."});
        // The limit is an argument of the call: 50 learners are listed and 50 allowed, so the
        // addition is refused here too, without the window's own check.
        QCOMPARE(DodajUzytkownika(install->path(), "Nowy", 50), WynikDodania::PelnaLista);
        QCOMPARE(wierszeUsr(), wiersze);
    }

    void backgroundsAreShownWhileTheWindowsAreOpen_data()
    {
        QTest::addColumn<bool>("kurs");
        QTest::addColumn<QString>("logowanie");
        QTest::addColumn<QString>("nowy");
        QTest::newRow("course player") << true << "Gfx/TLA/Logowanie.bmp"
                                       << "Gfx/TLA/LOGOW_NEW.BMP";
        QTest::newRow("trainer") << false << "GFX_V/logowanie.bmp"
                                 << "GFX_V/Nowy_Uzytkownik.bmp";
    }
    void backgroundsAreShownWhileTheWindowsAreOpen()
    {
        QFETCH(bool, kurs);
        QFETCH(QString, logowanie);
        QFETCH(QString, nowy);
        // The pictures must be in place before the windows open.
        install->writeBytes(logowanie, bmp({400, 300}, Qt::yellow));
        install->writeBytes(nowy, bmp({400, 200}, Qt::cyan));
        auto l = pokazLogowanie(kurs ? lernika() : wordelle());
        QCOMPARE(l.form9->Image1->picture().pixelColor(5, 5), QColor(Qt::yellow));
        QVERIFY(l.form9->windowFlags() & Qt::FramelessWindowHint);
        l.form10->show();
        QVERIFY(QTest::qWaitForWindowExposed(l.form10.get()));
        QCOMPARE(l.form10->Image1->picture().pixelColor(5, 5), QColor(Qt::cyan));
        l.form10->close();
        l.form9->close();
        // Closing a window lets go of its picture, although the window object still exists and can
        // be asked.
        QVERIFY(l.form9->Image1->picture().isNull());
        QVERIFY(l.form10->Image1->picture().isNull());
    }
};

// Supplies main() with the application object that widgets need. The moc file is included below
// because a class with Q_OBJECT is defined in this source file and not in a header.
QTEST_MAIN(UsersTest)
#include "users_test.moc"
