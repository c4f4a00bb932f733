#pragma once

// The keys of the choice screens: 1 to 9 pick option N of the question the keys are at, the
// arrows move over the options, and the focus the keys move shows its mark as a Tab's would.

#include <QWidget>

#include <optional>
#include <vector>

class QKeyEvent;

namespace klawisze_wyboru {

// The option a digit key picks, from 0 (the key 1) to 8 (the key 9), on the top row or the
// keypad and with no other modifier; nothing for any other key, and nothing for the repeats of a
// key held down (it picks once, as a click: the keys move on after a pick).
std::optional<int> NumerOpcji(const QKeyEvent &klawisz);

// The step of an arrow key without modifiers: -1 for Up and Left, 1 for Down and Right, 0 for
// any other key. Pionowo: only Up and Down count.
int Krok(const QKeyEvent &klawisz, bool pionowo = false);

// Gives a control the focus as the keyboard does (its focus mark shows, Enter and Space press).
void DajFokus(QWidget *kontrolka);

// Moves the focus from the control that has it over the controls that can take it now (shown
// and enabled) by a step, round from the last to the first; the control focused, or nothing
// when none can take it. From a control not in the list the step starts before the first.
QWidget *PrzesunFokus(const std::vector<QWidget *> &kontrolki, int krok);

}  // namespace klawisze_wyboru
