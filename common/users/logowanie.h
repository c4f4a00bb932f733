#pragma once

// The login window TForm9 and the new-learner window TForm10, shared by both programs. What
// differs between the programs is a parameter: the WariantLogowania handed to both windows.

#include "common/users/uzytkownicy.h"

#include <QDialog>
#include <QString>

#include <functional>

class QLabel;
class QLineEdit;
class QListWidget;
class TMyImageList;
class TTransparentButton;
namespace platform {
class Picture;
}

struct WariantLogowania {
    QString KatalogProgramu;  // real path ending in "/": usr.t, the pictures, learner folders
    int Pojemnosc = NajwiecejUzytkownikow;  // learners the program allows
    int DlugoscNazwy = 30;                  // characters Edit1 takes
    QString TloLogowania;                   // background pictures, relative to KatalogProgramu
    QString TloNowegoUcznia;
    bool DwuklikLoguje = false;  // a double click on a name acts as B_OK
    bool PokazLabel1 = false;    // the label above the list, with TekstLabel1
    QString TekstLabel1;
    TMyImageList *Ikony = nullptr;  // the pictures of the buttons, by number
    int IkonaOK = 0;
    int IkonaZamknij = 0;
    int IkonaNowyUczen = 0;
    // Logs the chosen learner in once NazwaUzytkownika is set: at least UstawKatalogUzytkownika,
    // then whatever the program loads for him. False when it could not (the reason reported);
    // the login window then stays. Empty: UstawKatalogUzytkownika alone.
    std::function<bool(const _Uzytkownik &)> Zaloguj;
    // Tells the learner that the name typed in the new-learner window is taken.
    std::function<void(QWidget *okno)> ZglosDuplikat;
};

// The course player: 100 learners, names of 30 characters, the hub's icons 51 (ok), 52 (anuluj)
// and 53 (nowy_user), a double click logs in. Logging in sets the learner's folder and then
// runs wczytajPostepy (may be empty).
WariantLogowania WariantLernika(const QString &katalogProgramu, TMyImageList &ikony,
                                std::function<void()> wczytajPostepy);
// The vocabulary trainer: 50 learners, names of 25 characters, icons 2 (ok), 3 (anuluj) and
// 11 (nowy_user), Label1 shown. The trainer brings its own login (folder, usr_ini.ini, hint,
// results) and its own duplicate-name box.
WariantLogowania WariantWordelle(const QString &katalogProgramu, TMyImageList &ikony,
                                 std::function<bool(const _Uzytkownik &)> zaloguj,
                                 std::function<void(QWidget *okno)> zglosDuplikat);

// The new-learner window: a name is typed and, when it is free, added to usr.t.
class TForm10 : public QDialog {
    Q_OBJECT
public:
    explicit TForm10(const WariantLogowania &wariant, QWidget *parent = nullptr);

    platform::Picture *Image1;
    QLineEdit *Edit1;
    TTransparentButton *B_OK;
    TTransparentButton *B_Zamknij;

    void Edit1Change();
    // Adds the learner and closes (accepted); a taken name empties Edit1 and the window stays.
    void K_OKClick();
    // Closes without changes (rejected).
    void K_KoniecClick();

protected:
    void showEvent(QShowEvent *event) override;
    void hideEvent(QHideEvent *event) override;
    void keyPressEvent(QKeyEvent *event) override;
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    bool FormKeyDown(int key);

    WariantLogowania m_wariant;
};

// The login window. Creating it reads usr.t. It closes accepted once a learner is logged in,
// and rejected when the learner chose to end the program (ZakonczProgram()); ending the program
// is left to the caller.
class TForm9 : public QDialog {
    Q_OBJECT
public:
    // form10: the new-learner window; without one the login window makes its own when needed.
    explicit TForm9(const WariantLogowania &wariant, TForm10 *form10 = nullptr,
                    QWidget *parent = nullptr);

    platform::Picture *Image1;
    QListWidget *ComboBox1;
    QLabel *Label1;
    TTransparentButton *B_OK;
    TTransparentButton *B_Zamknij;
    TTransparentButton *L_powtorki;  // the new-learner button

    void setForm10(TForm10 *form10) { m_form10 = form10; }
    // The program's new-learner window, reached (and made) when the learner first asks for it.
    void setForm10(std::function<TForm10 *()> form10) { m_dajForm10 = std::move(form10); }
    TForm10 *Form10() const { return m_form10; }
    bool ZakonczProgram() const { return m_zakoncz; }

    void ComboBox1Click();
    void ComboBox1DblClick();
    void K_OKClick();
    void K_KoniecClick();
    void Button1Click();

protected:
    void showEvent(QShowEvent *event) override;
    void hideEvent(QHideEvent *event) override;
    void keyPressEvent(QKeyEvent *event) override;
    bool eventFilter(QObject *watched, QEvent *event) override;
    void done(int result) override;

private:
    bool FormKeyDown(int key);
    // Fills the list from the learners, selects the last name and shows B_OK by the rule.
    void WypelnijListe();
    void UstawOK();

    WariantLogowania m_wariant;
    TForm10 *m_form10;
    std::function<TForm10 *()> m_dajForm10;
    bool m_zakoncz = false;
};
