#pragma once

// The help of both programs: pages in Polish installed with the program (not with the course),
// shown in the program's own HTML viewer with links, back and print. F1 on any window opens the
// page about what is on screen; the help window is modal, Escape closes it, and the learner is
// back where he was, with the keys where they were.

#include <QDialog>
#include <QStringList>

#include <functional>

namespace platform {
class HtmlView;
}
class QPushButton;

struct UstawieniaPomocy {
    QString Katalog;  // the pages' folder, a real path ending in "/"; empty: no help installed
    // The page about what is on screen now ("cwiczenia.html#t15"); index.html when empty.
    std::function<QString()> Kontekst;
    // Where a print goes as PDF when there is no printer.
    std::function<QString()> FolderWydruku;
    // Fits a page's HTML to the installation before it is shown (the trainer names the language
    // it teaches); the page as it is when empty.
    std::function<QString(const QString &)> Dopasuj = {};
};

// The folder of the help installed with the program `program` ("lernika", "wordelle"): the one
// the environment variable names (the launcher's), else the folder help/ of the installation
// folder `katalogProgramu` (so that a copied installation that carries its help has it), else
// help/<program> beside the build's programs, else share/<program>/help of the installation
// prefix. Empty when none has index.html.
QString ZnajdzPomoc(const QString &program, const QString &zmiennaSrodowiska,
                    const QString &katalogProgramu = {});

// Makes F1 open the help in the whole application. Without a help folder F1 does nothing.
void WlaczPomoc(UstawieniaPomocy ustawienia);
bool JestPomoc();
// Opens the help at a page ("wyniki.html", "cwiczenia.html#t15") and returns when it is closed.
void PokazPomoc(const QString &strona);

class TPomocForm : public QDialog {
    Q_OBJECT
public:
    explicit TPomocForm(QWidget *parent = nullptr);

    platform::HtmlView *Strona;
    QPushButton *btn_spis;
    QPushButton *btn_wstecz;
    QPushButton *btn_druk;
    QPushButton *btn_zamknij;

    // Shows a page of the help folder ("plik.html#kotwica"); a page that is missing is said on
    // the page itself.
    void Otworz(const QString &strona);
    // Places the window beside what has the keys in the window under it, so that the learner
    // still sees his answer.
    void UstawObok(const QWidget *aktywne);

private:
    void StronaHotSpotClick(const QUrl &adres);
    void btn_wsteczClick();
    void btn_drukClick();
    void pokazPlik(const QString &sciezka, const QString &kotwica);

    QStringList m_historia;  // pages before this one, "path#anchor"
    QString m_biezaca;
};
