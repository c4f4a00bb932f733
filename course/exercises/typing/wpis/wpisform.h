#pragma once

// The gap-fill text: a running text whose gaps the learner types into (type 6) or fills from a
// drop-down list of alternatives (type 50); the side text beside it unless the text takes the
// full width. Its marks count in a mock test.

#include "course/exercises/frame/ramka_luk.h"

#include <array>

class TMLabel;

class TCW_WpisForm : public TRamkaLuk {
    Q_OBJECT
public:
    explicit TCW_WpisForm(QWidget *parent = nullptr);

    static const WartosciRamki &Ramka();

    // The drop-down list of a choice gap.
    platform::PaintBox *Panel1;
    platform::Label *panel_wybrana;
    std::array<TMLabel *, 10> panel_{};  // panel_1 ... panel_10

    bool Wybor = false;  // choice mode (type 50)
    int LukaListy = -1;  // the gap token the open list belongs to

    void panel_Click(int j);  // label j, from 1
    void UkryjListe();

protected:
    void WyczyscStan() override;
    void ZbudujCwiczenie(const _Cwiczenia &rekord) override;
    UkladLuk Uloz() override;
    bool Wpisywanie() const override { return !Wybor; }
    void KliknietoTekst(QPoint punkt) override;
    // In choice mode the arrows point at a gap, Enter or Space opens its list, 1-9 pick the
    // alternative of that number and Escape closes the list.
    bool KlawiszTekstu(const QKeyEvent &klawisz) override;
    PorownanieLuki Porownanie() const override;
    Ocena Sprawdz() override;
    QString DrukLuki(const TokenLuki &luka) const override;
    std::optional<int> PunktyTestu(int dzial, int zakladka, int poprawne) override;
    void PrzedNawigacja() override;
    void keyPressEvent(QKeyEvent *event) override;

private:
    void PokazListe(int luka);
    // Alternative j (from 1) of gap token luka goes into it.
    void Wybierz(int luka, int j);
};

// Makes the engine's screen, which the launcher swaps in (the program keeps one).
EkranCwiczenia *UtworzEkranSilnika_wpis();
