#pragma once

// The frame every exercise screen is built on: loading an exercise from its catalogue record,
// the controls all exercise screens share, the check with its score and record, the mock-test
// slots, the sample, listening and translation windows, the side panel, navigation and exit.
// An engine declares its values of the frame (WartosciRamki) and supplies only what differs:
// building its exercise from the item ids and marking its answers.

#include "course/core/stan_uruchamiania.h"
#include "course/exercises/frame/klawisze_przeciagania.h"
#include "course/exercises/frame/otoczenie_ramki.h"
#include "course/exercises/frame/wartosci_ramki.h"

#include <QPixmap>
#include <QString>
#include <QStringList>
#include <QWidget>

#include <optional>
#include <vector>

struct _Cwiczenia;
class QPainter;
class TFCSImage1;
class TTransparentButton;
namespace platform {
class Label;
class PaintBox;
class Picture;
}  // namespace platform

// Field n of an exercise's Liczby, or the default when it is below 1 or absent (panel bounds and
// table origins the exercise leaves to the screen).
int LiczbaLubDomyslna(int n, const QString &liczby, int domyslna);

class TRamkaCwiczenia : public QWidget, public EkranCwiczenia {
    Q_OBJECT
public:
    TRamkaCwiczenia(const WartosciRamki &wartosci, QWidget *parent = nullptr);

    const WartosciRamki &Wartosci() const { return m_wartosci; }
    // The catalogue index of the exercise on the screen (0 before the first load); its result is
    // recorded under it.
    int Cwiczenie() const { return m_cwiczenie; }

    // The launcher's side: the screen, its strip and the loader.
    QWidget &ekran() override { return *this; }
    TnaviPanel &naviPanel1() override { return *m_naviPanel1; }
    void Wczytaj(int index) final;

    platform::Picture *img_tlo;
    platform::Label *lbl_polecenie;
    // With the translation as a hint: the sign before the instruction. Otherwise an engine's own
    // picture of that name, or none.
    platform::Picture *Image1 = nullptr;
    platform::Label *lbl_komentarz;
    TTransparentButton *btn_ok = nullptr;  // the check (btn_sprawdz on some screens); none without
    TTransparentButton *btn_exit;
    TTransparentButton *btn_play;
    TTransparentButton *btn_listening = nullptr;
    TTransparentButton *btn_jeszcze_raz = nullptr;
    platform::PaintBox *pb_tekst = nullptr;
    TFCSImage1 *btn_up2 = nullptr;
    TFCSImage1 *btn_dn2 = nullptr;
    // The keyboard's fields over the loudspeakers the side text shows, in text order.
    TPolaGlosnikow PolaGlosnikow;
    // The hidden pictures the engines draw from: the wrong-answer sign and the choice marks.
    QPixmap tmp_wykrzykniczek;
    QPixmap img_checked;
    QPixmap img_normal;

    // The state every engine keeps.
    bool Sprawdzone = false;
    int Poprawne = 0;
    int Wszystkie = 0;
    QString NazwaProbki;
    int TrybProbki = 4;      // 1 film, 2 recording, 3 picture, 4 none
    int NumerPolecenia = 0;  // lbl_polecenie's Tag
    QString TlumaczeniePolecenia;
    QStringList IdElementow;

    void btn_okClick();
    void btn_exitClick();
    void btn_playClick();
    void btn_listeningClick();
    void btn_jeszcze_razClick();
    void lbl_polecenieMouseDown(Qt::MouseButton przycisk, int x, int y);
    void naviPanel1Wybrano_Zakladke();
    void pb_tekstPaint(QPainter &painter);
    void pb_tekstMouseMove(Qt::MouseButtons przyciski, int x, int y);
    void pb_tekstMouseDown(Qt::MouseButton przycisk, int x, int y);
    void btn_up2Click();
    void btn_dn2Click();

    // Plays the sound of a recording spot in an exercise text: Sample\ + name + ".wav".
    static void GrajSpot(const QString &nazwa);

protected:
    struct Ocena {
        int poprawne = 0;
        int wszystkie = 0;
    };

    // The engine's own state back to a fresh exercise (the frame has reset its own).
    virtual void WyczyscStan() {}
    // Reads the engine's items for IdElementow and lays the exercise out.
    virtual void ZbudujCwiczenie(const _Cwiczenia &rekord) = 0;
    // Freezes the answers, marks them right or wrong and gives the marks.
    virtual Ocena Sprawdz() { return {}; }
    // The marks a mock test keeps for this exercise in the slot of the selected tab; nothing when
    // the section and tab are not among those the engine scores.
    virtual std::optional<int> PunktyTestu(int dzial, int zakladka, int poprawne)
    {
        Q_UNUSED(dzial);
        Q_UNUSED(zakladka);
        Q_UNUSED(poprawne);
        return std::nullopt;
    }
    // The layout of the games and the handbook: the instruction in white Arial 10 on the band at
    // the top with the translation's sign before it, and the strip of ten tabs at the bottom left.
    void UkladZPaskiemUGory(int szerokoscNawigacji);
    // The screen's own clean-up before a tab launches another exercise.
    virtual void PrzedNawigacja();
    // The control Escape presses: the screen's way out (btn_exit unless the engine has its own).
    virtual QWidget *KontrolkaWyjscia();
    // Pictures of the engine to release when the screen closes.
    virtual void PoZamknieciu() {}

    void showEvent(QShowEvent *event) override;
    void closeEvent(QCloseEvent *event) override;
    void keyPressEvent(QKeyEvent *event) override;
    bool focusNextPrevChild(bool next) override;

private:
    void ZaladujTlo(const QString &id);
    void ZaladujWspolneObrazki();
    QStringList IdentyfikatoryElementow(const QString &elementy);

    WartosciRamki m_wartosci;
    TnaviPanel *m_naviPanel1;
    bool m_obrazkiZaladowane = false;
    int m_cwiczenie = 0;
};
