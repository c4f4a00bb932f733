/*
 * Turns key events into an option index or an arrow step, and moves the focus through a list of
 * controls. The key functions only read the event; a screen passes the step on to PrzesunFokus,
 * which sets the focus through DajFokus.
 */
#include "course/exercises/frame/klawisze_wyboru.h"

#include <QApplication>
#include <QKeyEvent>

#include <algorithm>

namespace klawisze_wyboru {

std::optional<int> NumerOpcji(const QKeyEvent &klawisz)
{
    // Keypad keys carry KeypadModifier, so it is masked out before the test for other modifiers.
    if ((klawisz.modifiers() & ~Qt::KeypadModifier) != Qt::NoModifier || klawisz.isAutoRepeat())
        return std::nullopt;
    const int k = klawisz.key();
    if (k < Qt::Key_1 || k > Qt::Key_9)
        return std::nullopt;
    return k - Qt::Key_1;
}

int Krok(const QKeyEvent &klawisz, bool pionowo)
{
    if ((klawisz.modifiers() & ~Qt::KeypadModifier) != Qt::NoModifier)
        return 0;
    switch (klawisz.key()) {
    case Qt::Key_Up:
        return -1;
    case Qt::Key_Down:
        return 1;
    case Qt::Key_Left:
        return pionowo ? 0 : -1;
    case Qt::Key_Right:
        return pionowo ? 0 : 1;
    default:
        return 0;
    }
}

void DajFokus(QWidget *kontrolka)
{
    if (kontrolka)
        kontrolka->setFocus(Qt::ShortcutFocusReason);
}

QWidget *PrzesunFokus(const std::vector<QWidget *> &kontrolki, int krok)
{
    std::vector<QWidget *> dostepne;
    std::copy_if(kontrolki.begin(), kontrolki.end(), std::back_inserter(dostepne),
                 [](QWidget *w) { return w && w->isVisible() && w->isEnabled(); });
    if (dostepne.empty() || krok == 0)
        return nullptr;
    const auto teraz = std::find(dostepne.begin(), dostepne.end(), QApplication::focusWidget());
    const int ile = int(dostepne.size());
    // When the focus is outside the list, a step of 1 enters at index 0 and a step of -1 at the
    // last one.
    int indeks = teraz == dostepne.end() ? (krok > 0 ? krok - 1 : ile + krok)
                                         : int(teraz - dostepne.begin()) + krok;
    // The remainder keeps the sign in C++: with four controls, -1 % 4 is -1, and adding 4 makes it
    // 3.
    indeks = ((indeks % ile) + ile) % ile;
    DajFokus(dostepne[size_t(indeks)]);
    return dostepne[size_t(indeks)];
}

}  // namespace klawisze_wyboru
