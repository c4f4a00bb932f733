#pragma once

// The pictures of the trainer's main screen (Gfx_v/Main.bmp, the scroll arrows, the exit
// question) and the headers of its four sections, shared by the list and the drill screens.

#include <QColor>
#include <QImage>
#include <QSize>
#include <QString>

#include <functional>

namespace demo {

class DemoFolder;

namespace wordelle {

// The accents of the two levels, as in the course player: teal for ORL, plum for UMB.
inline const QColor orlAccent(30, 128, 138);
inline const QColor umbAccent(128, 74, 142);

// A see-through canvas to draw a picture that is shown over another one.
QImage canvas(QSize size);

// Saves a picture drawn on a see-through canvas: flattened, so the transparent colour fills
// what was left undrawn, which must include the bottom-left pixel (reported otherwise).
void writeOverlay(DemoFolder &out, const QString &relative, const QImage &drawn);
// The same drawn at both sizes (see DemoFolder::writeDrawn).
void writeOverlay(DemoFolder &out, const QString &relative, const std::function<QImage()> &draw);

}  // namespace wordelle

// Gfx_v/Main.bmp, strzalka_gora.bmp, strzalka_dol.bmp, pytanie.bmp and the section headers
// orl_v.bmp, orl_s.bmp, umb_v.bmp and umb_s.bmp.
void writeWordelleMainScreen(DemoFolder &out);

}  // namespace demo
