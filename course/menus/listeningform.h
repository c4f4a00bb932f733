#pragma once

#include "course/markup/uklad.h"

#include <QDialog>
#include <QStringList>

namespace platform {
class PaintBox;
class Picture;
}  // namespace platform
class QPainter;
class TFCSImage1;
class TTransparentButton;

// The transcript of a listening exercise laid out in a box of the given width, scrolled by whole
// lines of 16 pixels: Verdana 8, bold and italic, tabs, line breaks and the pound sign.
UkladTekstu UlozListening(const QStringList &tokeny, int szerokosc, int przewiniecie);

// The listening window: the transcript (TekstListening) with scrolling and printing. The
// exercise sets the background in Image1 and shows the window modally.
class TListeningForm : public QDialog {
    Q_OBJECT
public:
    explicit TListeningForm(QWidget *parent = nullptr);

    platform::Picture *Image1;
    platform::PaintBox *PaintBox1;
    TFCSImage1 *btn_up;
    TFCSImage1 *btn_dn;
    TTransparentButton *btn_print;
    TTransparentButton *btn_exit;

    int Przewin = 0;     // lines scrolled, from 0
    int MaxPrzewin = 0;  // the most lines the transcript scrolls

    void PaintBox1Paint(QPainter &painter);
    void btn_upClick();
    void btn_dnClick();
    void btn_printClick();

    // The body of the page that prints the transcript (under the exercise's header).
    static QString TrescWydruku();

protected:
    void showEvent(QShowEvent *event) override;
    void done(int wynik) override;

private:
    bool m_zmierz = true;
};
