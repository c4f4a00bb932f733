#pragma once

// The trainer's main screen: the word base in four sections (ORL and UMB, words and sentences),
// each a scrolling column of lists cut from the word groups. A click tells when a list was
// practised last; a double click opens it.

#include <QDialog>
#include <QHash>
#include <QStringList>
#include <QWidget>

#include <array>
#include <functional>
#include <vector>

class QFontMetrics;
class QLabel;
class TFCSImage1;
class TTransparentButton;
namespace platform {
class Label;
class PaintBox;
class Picture;
}  // namespace platform

// The list the learner clicked or opened last: the section code (the name of its header
// picture) and the list number, the key of its results.
struct WybranaLista {
    QString KodDzialu;
    QString KluczListy;
};
WybranaLista &Wybrana();

// One section's lists and scroll state.
struct SekcjaList {
    QStringList Listy;  // the labels, list i (from 0) having the number 100·s + 1 + i
    int Gora = 0;       // the first row shown
    int GoraMax = 0;
    int Wybrany = 0;  // the row clicked last, from 1
    bool Przelicz = true;
};

// A list's label fitted to a column: the name gives way (elided), never the count.
QString DopasujEtykiete(const QString &etykieta, const QFontMetrics &miary, int szerokosc);

// Builds the lists of one word-base file (entries od..do_) into the sections of its level,
// numbering the entries' lists: sekcjaOrl and sekcjaUmb are the sections (1-based) of the ORL and
// UMB lists.
void ZbudujListy(int od, int do_, int sekcjaOrl, int sekcjaUmb, std::array<SekcjaList, 4> &sekcje);

// Opens the list the learner double-clicked (ZestawCwiczenia is filled): the list screen, which
// the program installs here.
void OtworzEkranListy();
void UstawOtwieranieListy(std::function<void()> otworz);

// The reviews of the day, opened from the main screen: at most this many entries at a time.
inline constexpr int MaksPowtorekNaRaz = 20;
// The section code of the reviews: the name of their header picture on the list and drill
// screens.
inline constexpr char16_t KodPowtorek[] = u"powtorki";

class TQuestionForm : public QDialog {
    Q_OBJECT
public:
    explicit TQuestionForm(QWidget *parent = nullptr);

    platform::Picture *Image1;
    QLabel *Label1;
    TTransparentButton *B_OK;
    TTransparentButton *B_Zamknij;
    int Wynik = 0;  // 1: yes; -1: no

protected:
    void showEvent(QShowEvent *event) override;
};

class TMain_Form : public QWidget {
    Q_OBJECT
public:
    explicit TMain_Form(QWidget *parent = nullptr);

    platform::Picture *img_tlo;
    std::array<platform::PaintBox *, 4> pb{};
    std::array<TFCSImage1 *, 4> pb_up{};
    std::array<TFCSImage1 *, 4> pb_dn{};
    QLabel *L_stat;
    TTransparentButton *B_Zamknij;
    // The fifth entry: "Powtórki na dziś" with the number of the entries due today.
    platform::PaintBox *pb_powtorki;
    platform::Label *btn_postepy;  // the learner's progress

    std::array<SekcjaList, 4> Sekcje;
    int LiczbaPowtorek = 0;  // entries of the base due today, words and sentences

    // Counts the reviews due today again and repaints the entry.
    void OdswiezPowtorki();
    // The entries due today that the next opening of the reviews drills: words first.
    std::vector<int> ListaPowtorek() const;
    void pb_powtorkiPaint(QPainter &painter);
    void pb_powtorkiClick();
    void pb_powtorkiDblClick();

    // Handlers of section s (1..4).
    void pbPaint(int s, QPainter &painter);
    void pbClick(int s, int y);
    void pbDblClick(int s);
    void upClick(int s);
    void dnClick(int s);
    // Points the keyboard at row `wiersz` (from 1) of section s, as a click on it does, scrolling
    // it into sight.
    void WskazListe(int s, int wiersz);
    void B_ZamknijClick();
    // Ends the program without the exit question, its results written as leaving writes them
    // (for a start at another size). False, with the screen left open, when they cannot be.
    bool ZakonczBezPytania();
    void btn_postepyClick();

    // The section codes, by section.
    static QString KodSekcji(int s);

protected:
    void showEvent(QShowEvent *event) override;
    void closeEvent(QCloseEvent *event) override;
    bool eventFilter(QObject *obiekt, QEvent *event) override;

private:
    // The exit question; true when the learner said yes and the results are written.
    bool zapytajOKoniec();

    bool wBazie(int id) const { return m_indeks.contains(id); }

    QHash<int, int> m_indeks;  // entry number (Id) → its first position in BazaSlow
    bool m_konczy = false;     // the learner confirmed the end
    bool m_pyta = false;       // the exit question is open
};
