#pragma once
// The small scenes of shapes that illustrate an exercise's topic in the empty side panel of its
// picture: a clock for routines, a calendar for the past, steps for comparison, a table with a
// ball under it for places, and so on. They are drawn pale, so the black text a screen might
// write over the panel stays readable.

#include <QColor>
#include <QRect>
#include <QString>
#include <QStringList>

class QPainter;

namespace demo::lernika {

// Whether `scene` names a scene drawScene draws.
bool isScene(const QString &scene);
// The names of all scenes, for the message that lists them.
QStringList sceneNames();
// Draws the scene into `area` in pale shades of the level's accent; `words` label the shapes of
// the scenes that carry words (blocks, signs, speech bubbles).
void drawScene(QPainter &p, const QRect &area, const QString &scene, const QStringList &words,
               const QColor &accent);

}  // namespace demo::lernika
