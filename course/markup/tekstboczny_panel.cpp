/*
 * Draws the side text and scrolls it. Each painting lays out the whole text anew for the box's
 * width and the current offset, then replaces the clickable spots with those of this layout, so
 * clicks and the cursor follow what is on screen. The arrows only change the offset and ask for a
 * repaint.
 */
#include "course/markup/tekstboczny.h"

#include <QPainter>
#include <QWidget>

// The side panel's painting, scrolling and cursor on the screens' widgets.

void RysujTekstBoczny(QPainter &painter, QWidget &box, QWidget &btn_up2, QWidget &btn_dn2,
                      const QPixmap &glosnik)
{
    TekstyCwiczenia &t = Teksty();
    const UkladTekstu uklad =
        UlozTekstBoczny(t.TekstBoczny, box.width(), t.PrzewinTekstu, glosnik.size());

    // Spots past the list's capacity are drawn but cannot be clicked.
    t.HotSpoty.clear();
    for (const _HotSpot &spot : uklad.spoty)
        if (!t.HotSpoty.append(spot))
            break;

    painter.setBrush(Qt::NoBrush);
    painter.setPen(Qt::black);
    for (const ElementTekstu &element : uklad.elementy) {
        if (element.rodzaj == ElementTekstu::Rodzaj::Glosnik) {
            painter.drawPixmap(element.pozycja, glosnik);
            continue;
        }
        painter.setFont(element.czcionka);
        // drawText() wants the baseline, while the layout gives the top-left corner, hence the
        // ascent.
        painter.drawText(element.pozycja + QPoint(0, QFontMetrics(element.czcionka).ascent()),
                         element.tekst);
    }

    if (t.PierwszeRysowanie) {
        // Cleared so that later paintings leave the buttons to the scroll functions.
        t.PierwszeRysowanie = false;
        btn_up2.hide();
        const int dol = uklad.koncoweY - WierszTekstuBocznego;
        if (box.height() < dol) {
            // Counts on an unscrolled text, since koncoweY shrinks by 19 for each line scrolled.
            // With koncoweY 399 and a box 200 high this gives 199 / 19 + 1 = 11, and at offset 11
            // the last line's top stands at 190, inside the box.
            t.MaxPrzewin = (uklad.koncoweY - box.height()) / WierszTekstuBocznego + 1;
            btn_dn2.show();
        } else {
            btn_dn2.hide();
        }
    }
}

void PrzewinWGore(int &przewiniecie, QWidget &box, QWidget &gora, QWidget &dol)
{
    if (przewiniecie > 0)
        --przewiniecie;
    gora.setVisible(przewiniecie > 0);
    dol.show();
    // update() only queues the painting; until it runs, the spots keep their bounds from before
    // the scroll.
    box.update();
}

void PrzewinWDol(int &przewiniecie, int maks, QWidget &box, QWidget &gora, QWidget &dol)
{
    if (przewiniecie < maks)
        ++przewiniecie;
    dol.setVisible(przewiniecie < maks);
    gora.show();
    box.update();
}

void PrzewinTekstBocznyWGore(QWidget &box, QWidget &btn_up2, QWidget &btn_dn2)
{
    PrzewinWGore(Teksty().PrzewinTekstu, box, btn_up2, btn_dn2);
}

void PrzewinTekstBocznyWDol(QWidget &box, QWidget &btn_up2, QWidget &btn_dn2)
{
    TekstyCwiczenia &t = Teksty();
    PrzewinWDol(t.PrzewinTekstu, t.MaxPrzewin, box, btn_up2, btn_dn2);
}

void KursorTekstuBocznego(QWidget &box, int x, int y)
{
    box.setCursor(SpotTekstuBocznego(x, y) ? Qt::PointingHandCursor : Qt::ArrowCursor);
}
