#pragma once

// The list screen: the opened list with its recordings and translations, and the choice of a
// drill (two for a word list, one for a sentence list), which it starts on the drill screen.

#include <QDialog>
#include <QList>
#include <QPixmap>
#include <QRect>

class QLabel;
class TTransparentButton;
namespace platform {
class PaintBox;
class Picture;
}  // namespace platform

class TForm50 : public QDialog {
    Q_OBJECT
public:
    explicit TForm50(QWidget *parent = nullptr);

    platform::Picture *Image1;
    platform::Picture *i_poz_typ;
    platform::Picture *L_pokaz;
    platform::Picture *L_slowka;   // drill 2
    platform::Picture *L_slowka2;  // drill 6
    platform::Picture *L_zdania;   // drill 10
    platform::PaintBox *dxramka;
    QPixmap img_glosnik;
    QLabel *lbl_tlumaczenie;
    QLabel *lbl_wskazowka;  // what the list offers: translations on hover (words), sound
    TTransparentButton *B_Zamknij;

    // The layout of the last painting: per position of the set the item's box, and the
    // loudspeakers of the entries that have a recording.
    QList<QRect> Pola;
    QList<QRect> Glosniki;

    void L_pokazClick();
    void CwiczenieClick(int typ);
    void dxramkaPaint(QPainter &painter);
    void dxramkaMouseMove(int x, int y);
    void dxramkaClick(int x, int y);

protected:
    void showEvent(QShowEvent *event) override;
    void done(int wynik) override;

private:
    int pozycjaW(QPoint p) const;
};
