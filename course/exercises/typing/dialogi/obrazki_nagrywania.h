#pragma once

// The small pictures the recording screens draw from: the record button (off and on), the
// microphone (idle and recording), the question mark over a hidden line or a gap, and the
// speakers' icons.

#include <QPixmap>

QPixmap PrzyciskNagrywania(bool wlaczony);  // 22 × 22
QPixmap Mikrofon(bool nagrywa);             // 24 × 24
QPixmap Pytajnik();                         // 60 × 21
QPixmap IkonaMowcy(int rola);               // 20 × 20; role 1 and the others
