#pragma once

// The grammar handbook screen (types 28, 29): the exercise's handbook page in the HTML viewer,
// its links followed, one page back, printing. Nothing is checked or recorded; the pages shown
// stay in the way back from one handbook exercise to the next.

#include "course/exercises/frame/ramka.h"
#include "course/exercises/vocabulary/gramatyka/gramatyka.h"

class QPushButton;
class QUrl;
namespace platform {
class HtmlView;
}

class TGramatyka_Form : public TRamkaCwiczenia {
    Q_OBJECT
public:
    explicit TGramatyka_Form(QWidget *parent = nullptr);

    static const WartosciRamki &Ramka();

    platform::HtmlView *FrameViewer1;
    QPushButton *btn_back;
    QPushButton *K_druk;
    platform::Label *lbl_exit;  // "KONIEC"
    HistoriaStron Historia;

    void FrameViewer1HotSpotClick(const QUrl &adres);
    // The pages shown before the current one changed: the way back is offered or not.
    void FrameViewer1HistoryChange();
    void btn_backClick();
    void K_drukClick();

protected:
    void ZbudujCwiczenie(const _Cwiczenia &rekord) override;
    QWidget *KontrolkaWyjscia() override;

private:
    // Shows a page file (a real path); a page that cannot be read is reported.
    void Pokaz(const QString &sciezka);
    // The back button is offered after the second counted link, while there is a page to go
    // back to.
    void RegulaWstecz();
};

// Makes the engine's screen, which the launcher swaps in (the program keeps one).
EkranCwiczenia *UtworzEkranSilnika_gramatyka();
