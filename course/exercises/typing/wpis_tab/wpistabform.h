#pragma once

// The table fill-in (type 47): a table with a header row, plain cells and input cells the
// learner types into through a borderless box laid over the cell; one check scores them all.

#include "course/exercises/frame/ramka.h"
#include "course/exercises/typing/wpis_tab/tabela.h"

#include <QImage>

class QLineEdit;

class TCW_WpisTabForm : public TRamkaCwiczenia {
    Q_OBJECT
public:
    explicit TCW_WpisTabForm(QWidget *parent = nullptr);

    static const WartosciRamki &Ramka();

    platform::PaintBox *PaintBox1;
    QLineEdit *Edit1;
    platform::Label *hintLabel;

    TabelaWpisu Tabela;
    int SzerokoscKolumn = 0;
    int LewaTabeli = 0, GoraTabeli = 0;
    int Kolumna = 0, Wiersz = 0;  // the typing box's cell, both from 0

    void PaintBox1Paint(QPainter &painter);
    void PaintBox1MouseDown(int x, int y);
    void PaintBox1MouseMove(int x, int y);
    // Lays the table out on the background and opens the first input cell of the first row.
    void UlozTabele();
    // The origin of a cell in the paint box.
    QPoint Poczatek(int kolumna, int wiersz) const;

protected:
    void WyczyscStan() override;
    void ZbudujCwiczenie(const _Cwiczenia &rekord) override;
    Ocena Sprawdz() override;
    void PoUruchomieniu() override;
    void PoZamknieciu() override;
    bool eventFilter(QObject *obiekt, QEvent *event) override;

private:
    void Otworz(int kolumna, int wiersz, QPoint przesuniecie);
    // What a screen reader says of a cell: its column's title, its row and what it shows.
    QString OpisKomorki(int kolumna, int wiersz) const;
    // The input cells in reading order.
    QList<QPoint> KomorkiWejscia() const;
    // Tab passes from the table's last input cell to the screen's control after the table in
    // reading order.
    void OpuscTabele();

    QImage m_tlo;
    bool m_zKomorek = false;  // Shift+Tab from the first input cell is bringing the focus back  // the background before the table was drawn on it
};

// Makes the engine's screen, which the launcher swaps in (the program keeps one).
EkranCwiczenia *UtworzEkranSilnika_wpis_tab();
