#pragma once

// The size at which the 800x600 screens are shown. Every screen keeps its 800x600 coordinates; the
// whole program is drawn larger through Qt's device-independent pixels (QT_SCALE_FACTOR), so text
// and lines are drawn at the display's own resolution and pictures from their double-size copies.
// Qt reads its scale factor once, when the application object is made, so the scale is chosen
// before that from a first look at the display, and a change takes effect when the program starts
// again.
//
// The learner's choice is kept per installation in "ekran.txt" beside the programs' other files,
// one "name=value" line per setting, CR LF line ends:
//     skala=fit      the largest scale at which the screens fit the display (the default)
//     skala=100      the display's own pixels; 150 and 200 half as large again and twice as large
// A fixed size the display cannot hold is shown as "fit". A damaged line is reported and skipped;
// lines of other names are kept when the file is written again.

#include <QObject>
#include <QSize>
#include <QString>
#include <QStringList>

#include <functional>
#include <optional>

class QWidget;

namespace platform {

enum class ScreenScale { Fit, Percent100, Percent150, Percent200 };

// The file name of the setting, in the installation folder.
inline constexpr char scaleSettingFile[] = "ekran.txt";

// The largest scale at which an 800x600 screen fits a display of `pixels` (its own pixels),
// keeping the aspect; never below 1 (a display smaller than 800x600 is refused at scale 1).
double fitScale(QSize pixels);
// The scale a choice gives on a display: a fixed one larger than the fit is the fit.
double scaleOf(ScreenScale choice, QSize pixels);
// The choice a key gives: the next larger or smaller scale on this display among fit, 100 %,
// 150 % and 200 % (choices giving the same scale count once), or fit <-> 100 % (F11). The same
// choice when there is none further.
ScreenScale largerScale(ScreenScale choice, QSize pixels);
ScreenScale smallerScale(ScreenScale choice, QSize pixels);
ScreenScale toggledScale(ScreenScale choice);

struct ScaleSetting {
    ScreenScale scale = ScreenScale::Fit;
    // "ekran.txt:3: ..." for each damaged line.
    QStringList problems;
    // Lines of other settings, kept as they were.
    QStringList otherLines;
};
// The setting of an installation folder; the default when the file does not exist.
ScaleSetting readScaleSetting(const QString &folder);
// Rewrites the file with the choice (under its lock, through a safe write), keeping the other
// lines as they are on disk then. False, with the reason in *error, when it fails.
bool writeScaleSetting(const QString &folder, ScreenScale choice, QString *error = nullptr);

// What the program chose at start.
struct StartScale {
    QSize pixels;          // the primary display in its own pixels
    double baseRatio = 1;  // what the desktop itself scales by (device pixels per Qt pixel)
    double scale = 1;      // device pixels per screen pixel of the program
    ScaleSetting setting;
    QString folder;  // where the setting is kept
};

// Looks at the display through a first, short-lived application object, reads the setting of
// `folder` and sets QT_SCALE_FACTOR so that the application made next draws at the chosen scale.
// Must be called before the application object exists, and before any thread reads pictures.
StartScale chooseScaleBeforeApplication(int argc, char **argv, const QString &folder);
// Once the application exists: gives QT_SCALE_FACTOR the value it had before, so that programs
// started from this one (a web browser) are not scaled by it, and lets go of the connection to
// the display that was held from the first look on.
void restoreScaleEnvironment();

// The scale chosen at start (1 when none was chosen, as in tests). Safe from any thread.
double chosenScale();
// The choice in effect and the display it was made for.
const StartScale &startScale();
// For tests: as if chooseScaleBeforeApplication had chosen this.
void setStartScale(const StartScale &start);

// The keys that change the size: F11 (fit or 100 %), Ctrl and plus, Ctrl and minus. Returns the
// new choice, or nothing when the key is not one of them.
std::optional<ScreenScale> scaleKey(int key, Qt::KeyboardModifiers modifiers, ScreenScale now,
                                    QSize pixels);

// Watches every window of the application for those keys. When `mayChange` allows it in the
// window of the key (nothing
// would be lost by starting again) and the key gives another scale, the choice is written and
// `restart` is called, which ends the program's windows; restartRequested() then says so and
// restartProgram() starts the program again.
void watchScaleKeys(std::function<bool(const QWidget *window)> mayChange,
                    std::function<void()> restart);
void stopWatchingScaleKeys();
bool restartRequested();
void clearRestartRequest();
// Remembers the command line before the application object takes its own arguments out of it.
void rememberCommandLine(int argc, char **argv);
// Starts the program again in this process, with its command line and environment; returns only
// when that fails.
void restartProgram();

}  // namespace platform
