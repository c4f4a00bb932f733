/*
 * Moves a window by the mouse through three handlers on one label, which share a small state:
 * whether the left button went down on the area, and where.
 */
#include "course/menus/przeciaganie.h"

#include "common/platform/controls.h"

#include <QObject>
#include <QPoint>

#include <memory>

void UstawPrzeciaganie(platform::Label &obszar, QWidget &okno)
{
    struct Stan {
        bool wcisniety = false;
        QPoint punkt;
    };
    // Held jointly by the three lambdas, so it lives until the last connection goes. With okno as
    // the context object, Qt drops the connections when the window is destroyed, so the captured
    // reference is not used after that.
    auto stan = std::make_shared<Stan>();
    QObject::connect(&obszar, &platform::Label::OnMouseDown, &okno,
                     [stan](Qt::MouseButton przycisk, int x, int y) {
                         if (przycisk != Qt::LeftButton)
                             return;
                         stan->wcisniety = true;
                         stan->punkt = {x, y};
                     });
    // The area moves with the window, so the point under the pointer keeps its place in it.
    QObject::connect(&obszar, &platform::Label::OnMouseMove, &okno,
                     [stan, &okno](Qt::MouseButtons przyciski, int x, int y) {
                         // Pressed at (10, 5) with the window at (100, 100), a pointer now at (14,
                         // 8) moves the window to (104, 103). Testing the held buttons as well
                         // keeps the window still if a release never arrived.
                         if (stan->wcisniety && (przyciski & Qt::LeftButton))
                             okno.move(okno.pos() + QPoint(x, y) - stan->punkt);
                     });
    QObject::connect(&obszar, &platform::Label::OnMouseUp, &okno,
                     [stan](Qt::MouseButton przycisk, int, int) {
                         if (przycisk == Qt::LeftButton)
                             stan->wcisniety = false;
                     });
}
