#pragma once

// The memory screen (type 38): 30 face-down cards on a grid of six by five hide the pairs of
// the exercise. Two cards turned that belong together stay open; any other two turn back after
// a second, clicks being ignored meanwhile. When every pair is open the result, from the number
// of turns, is recorded and shown, and the game can be dealt again.

#include "course/exercises/frame/ramka.h"
#include "course/exercises/vocabulary/memory/memory.h"

#include <QImage>

#include <array>

class TMemoryForm : public TRamkaCwiczenia {
    Q_OBJECT
public:
    explicit TMemoryForm(QWidget *parent = nullptr);
    ~TMemoryForm() override;

    static const WartosciRamki &Ramka();

    // The faces of a card: open, of a found pair, and the back.
    static QImage Twarz(int rodzaj);

    std::array<platform::Picture *, KartyMemory> img_{};  // the cards; Tag: the deal value
    std::array<platform::Label *, KartyMemory> lbl_{};    // the texts beneath them
    platform::Label *lbl_proby;
    platform::Label *lbl_znaleziono;
    QImage tlo_0, tlo_1, tlo_2;

    ParyMemory Pary;
    std::array<int, KartyMemory> Rozdanie{};
    int Pierwsza = 0, Druga = 0;  // deal values of this turn's cards, 0 for none
    platform::Picture *PierwszaKarta = nullptr;
    platform::Picture *DrugaKarta = nullptr;
    int Tury = 0;
    int Znalezione = 0;
    bool Zajete = false;

    // A card clicked (c from 1).
    void img_1Click(int c);

protected:
    void WyczyscStan() override;
    void ZbudujCwiczenie(const _Cwiczenia &rekord) override;

private:
    // The background as the faces are drawn onto it.
    QImage Tlo() const;
    // Draws a face onto the background at card c's place.
    void RysujNaTle(int c, const QImage &twarz);
    void KoniecGry(bool zKlawiatury);
};

// Makes the engine's screen, which the launcher swaps in (the program keeps one).
EkranCwiczenia *UtworzEkranSilnika_memory();
