/*
 * Chooses how large the 800x600 screens are drawn and lets the learner change that by key. Before
 * the application object exists, the saved choice is read, a temporary application measures the
 * display, and the result is passed to Qt through QT_SCALE_FACTOR; once the real application runs,
 * the variable gets its old value back. A key press saves a new choice and asks for a restart,
 * which replaces the process and goes through the start again. The start data, the saved
 * environment and the held X connection are globals, so the steps rely on this order.
 */
#include "common/platform/scale.h"

#include "common/platform/display.h"
#include "common/platform/filelock.h"
#include "common/platform/messages.h"
#include "common/platform/paths.h"
#include "common/platform/safefile.h"
#include "common/platform/textfile.h"

#include <QCoreApplication>
#include <QFileInfo>
#include <QGuiApplication>
#include <QKeyEvent>
#include <QScreen>
#include <QWidget>

#include <fcntl.h>
#include <unistd.h>

#ifdef ORL_HAVE_XCB
#include <xcb/xcb.h>
#endif

#include <algorithm>
#include <atomic>
#include <cmath>
#include <vector>

namespace platform {

namespace {

// Fit stands first on purpose: offeredScales() keeps the first choice for each scale, so a fixed
// size cut down to the fit is offered as Fit.
constexpr ScreenScale allChoices[] = {ScreenScale::Fit, ScreenScale::Percent100,
                                      ScreenScale::Percent150, ScreenScale::Percent200};

// Returns 0 for Fit, which scaleOf() takes as "no fixed size".
double fixedScale(ScreenScale choice)
{
    switch (choice) {
    case ScreenScale::Percent100:
        return 1.0;
    case ScreenScale::Percent150:
        return 1.5;
    case ScreenScale::Percent200:
        return 2.0;
    case ScreenScale::Fit:
        break;
    }
    return 0;
}

// The text written to the file and also the text compared when reading, so both directions stay in
// step.
const char *settingValue(ScreenScale choice)
{
    switch (choice) {
    case ScreenScale::Percent100:
        return "100";
    case ScreenScale::Percent150:
        return "150";
    case ScreenScale::Percent200:
        return "200";
    case ScreenScale::Fit:
        break;
    }
    return "fit";
}

const QString scaleKeyName = QStringLiteral("skala");

// The scales a display offers, smallest first, each with the first choice that gives it.
std::vector<std::pair<double, ScreenScale>> offeredScales(QSize pixels)
{
    std::vector<std::pair<double, ScreenScale>> offered;
    for (ScreenScale choice : allChoices) {
        const double scale = scaleOf(choice, pixels);
        // Scales are computed doubles, so equal ones are found by a small tolerance. On 1280x1024
        // the fit is 1.6; 200 % is cut to 1.6 as well and dropped, leaving 1.0, 1.5 and 1.6 (Fit)
        // after sorting.
        if (std::none_of(offered.begin(), offered.end(),
                         [&](const auto &o) { return std::abs(o.first - scale) < 1e-6; }))
            offered.emplace_back(scale, choice);
    }
    std::sort(offered.begin(), offered.end(),
              [](const auto &a, const auto &b) { return a.first < b.first; });
    return offered;
}

// Kept apart from g_start as an atomic so that chosenScale() can be read from any thread;
// setStartScale() sets both.
std::atomic<double> g_scale{1.0};
StartScale g_start;
// Tells a variable that was unset from one that was set but empty, which the saved value alone
// cannot.
bool g_hadScaleFactor = false;
QByteArray g_scaleFactor;
bool g_restart = false;
std::vector<std::string> g_commandLine;
#ifdef ORL_HAVE_XCB
// A connection to the X server held from the first look until the application has its own: an X
// server whose last client leaves resets itself and refuses connections meanwhile, and the first
// look may be its only client (a session without a window manager).
xcb_connection_t *g_heldX = nullptr;
#endif
// The same connection handed on to the program started again, which lets go of it once it has
// its own: its descriptor's number.
const char heldDisplayVariable[] = "ORL_HELD_DISPLAY_FD";

// Needs a living QGuiApplication, whose platform name tells whether X is in use. A connection
// already held is kept, so repeated calls are harmless.
void holdDisplay()
{
#ifdef ORL_HAVE_XCB
    if (!g_heldX && QGuiApplication::platformName() == u"xcb") {
        g_heldX = xcb_connect(nullptr, nullptr);
        // xcb_connect() hands back an object even on failure, and that object must be released
        // too.
        if (xcb_connection_has_error(g_heldX)) {
            xcb_disconnect(g_heldX);
            g_heldX = nullptr;
        }
    }
#endif
}

class ScaleKeys : public QObject {
public:
    ScaleKeys(std::function<bool(const QWidget *window)> mayChange, std::function<void()> restart)
        : m_mayChange(std::move(mayChange)), m_restart(std::move(restart))
    {
    }

protected:
    bool eventFilter(QObject *watched, QEvent *event) override
    {
        // With the filter on the application, the same key press also passes through objects that
        // are not widgets, such as the native window; those are let through so that the widget's
        // turn decides.
        if (event->type() != QEvent::KeyPress || !watched->isWidgetType())
            return false;
        const auto *key = static_cast<QKeyEvent *>(event);
        const StartScale &start = startScale();
        const std::optional<ScreenScale> choice =
            scaleKey(key->key(), key->modifiers(), start.setting.scale, start.pixels);
        if (!choice)
            return false;
        // A restart is already under way: further size keys are swallowed, so the choice is not
        // written twice.
        if (g_restart)
            return true;
        // When the window refuses, the key is not consumed and reaches the widget as usual.
        if (!m_mayChange(static_cast<QWidget *>(watched)->window()))
            return false;
        // Both the scale and the choice must match to skip the restart. On an 800x600 display F11
        // turns Fit into 100 %, both scale 1, and the new choice is still saved.
        if (std::abs(scaleOf(*choice, start.pixels) - chosenScale()) < 1e-6 &&
            *choice == start.setting.scale)
            return true;
        const QString folder = start.folder;
        QString error;
        if (!writeScaleSetting(folder, *choice, &error)) {
            Komunikat(QStringLiteral("Nie udało się zapisać wielkości ekranu: ") + error,
                      Buttons::Ok, Icon::Error);
            return true;
        }
        // Set only after the choice is on disk, and before m_restart(), so that code run while the
        // windows close already sees restartRequested() as true.
        g_restart = true;
        // Held until the program has started again.
        holdDisplay();
        m_restart();
        return true;
    }

private:
    std::function<bool(const QWidget *)> m_mayChange;
    std::function<void()> m_restart;
};

ScaleKeys *g_keys = nullptr;

}  // namespace

double fitScale(QSize pixels)
{
    return std::max(1.0, std::min(pixels.width() / 800.0, pixels.height() / 600.0));
}

double scaleOf(ScreenScale choice, QSize pixels)
{
    const double fit = fitScale(pixels);
    const double fixed = fixedScale(choice);
    return fixed > 0 ? std::min(fixed, fit) : fit;
}

// Compares scales, not choices: at 1280x1024, 150 % leads to Fit (1.6), while 200 % already shows
// at 1.6 and is returned unchanged.
ScreenScale largerScale(ScreenScale choice, QSize pixels)
{
    const double now = scaleOf(choice, pixels);
    for (const auto &[scale, offered] : offeredScales(pixels))
        if (scale > now + 1e-6)
            return offered;
    return choice;
}

ScreenScale smallerScale(ScreenScale choice, QSize pixels)
{
    const double now = scaleOf(choice, pixels);
    const auto offered = offeredScales(pixels);
    // The list is sorted upwards, so walking it backwards meets the nearest smaller scale first.
    for (auto it = offered.rbegin(); it != offered.rend(); ++it)
        if (it->first < now - 1e-6)
            return it->second;
    return choice;
}

// Any fixed size goes to Fit, so F11 from 150 % gives Fit and a second F11 gives 100 %, not 150 %.
ScreenScale toggledScale(ScreenScale choice)
{
    return choice == ScreenScale::Fit ? ScreenScale::Percent100 : ScreenScale::Fit;
}

ScaleSetting readScaleSetting(const QString &folder)
{
    ScaleSetting setting;
    const QString path = resolvePath(folder, QString::fromLatin1(scaleSettingFile));
    const std::optional<QStringList> lines = readTextLines(path);
    if (!lines)
        return setting;
    for (qsizetype i = 0; i < lines->size(); ++i) {
        const QString line = lines->at(i).trimmed();
        if (line.isEmpty())
            continue;
        // Without an "=" the position is -1, and for "=150" it is 0; both fail the tests for
        // equals > 0 below and are reported as damaged.
        const qsizetype equals = line.indexOf(u'=');
        const QString name = line.left(equals).trimmed();
        const QString value = line.mid(equals + 1).trimmed();
        bool known = false;
        if (equals > 0 && name.compare(scaleKeyName, Qt::CaseInsensitive) == 0) {
            for (ScreenScale choice : allChoices)
                if (value.compare(QLatin1String(settingValue(choice)), Qt::CaseInsensitive) == 0) {
                    // The loop over the lines goes on, so of several valid lines the last one
                    // wins.
                    setting.scale = choice;
                    known = true;
                }
        } else if (equals > 0) {
            // The untrimmed line is kept, so a rewrite does not alter its spacing. Blank and
            // damaged lines are not collected and therefore vanish at the next write.
            setting.otherLines << lines->at(i);
            continue;
        }
        if (!known)
            setting.problems << QLatin1String(scaleSettingFile) + u':' + QString::number(i + 1) +
                                    QStringLiteral(": nieznane ustawienie \u201e") + line +
                                    QStringLiteral("\u201d, pominięte");
    }
    return setting;
}

bool writeScaleSetting(const QString &folder, ScreenScale choice, QString *error)
{
    const QString path = resolvePath(folder, QString::fromLatin1(scaleSettingFile));
    // Taken before the file is read again below, so that reading the other lines and replacing the
    // file form one step among programs using this lock.
    SharedFileLock lock(path);
    if (!lock.lock()) {
        if (error)
            *error = lock.failureText();
        return false;
    }
    // Another instance may have written other settings meanwhile: they are kept.
    QStringList lines{scaleKeyName + u'=' + QLatin1String(settingValue(choice))};
    lines += readScaleSetting(folder).otherLines;
    QByteArray bytes;
    for (const QString &line : lines)
        bytes += line.toLatin1() + "\r\n";
    return writeFileAtomically(path, bytes, error);
}

StartScale chooseScaleBeforeApplication(int argc, char **argv, const QString &folder)
{
    StartScale start;
    start.setting = readScaleSetting(folder);
    // Saved before the variable is overwritten below; restoreScaleEnvironment() puts this value
    // back.
    g_hadScaleFactor = qEnvironmentVariableIsSet("QT_SCALE_FACTOR");
    g_scaleFactor = qgetenv("QT_SCALE_FACTOR");
    {
        // The probe takes its own copy of the command line, which it may shorten.
        std::vector<char *> args(argv, argv + argc);
        args.push_back(nullptr);
        int count = argc;
        QGuiApplication probe(count, args.data());
        if (const QScreen *screen = QGuiApplication::primaryScreen()) {
            const double ratio = screen->devicePixelRatio();
            start.pixels = screenPixels(*screen);
            // What remains of the ratio without a scale factor set from outside is the desktop's
            // own (its font resolution, a scale of its screens).
            bool given = false;
            const double outside = g_scaleFactor.toDouble(&given);
            // With an outside factor of 2 and a measured ratio of 3, the desktop's own part is
            // 1.5.
            start.baseRatio = given && outside > 0 ? ratio / outside : ratio;
        }
        // Must happen while the probe is alive: its platform name is needed, and its connection
        // keeps the X server from losing its last client before ours is open.
        holdDisplay();
    }
    // Without a primary screen the size stays empty and the scale is 1.
    start.scale = start.pixels.isEmpty() ? 1.0 : scaleOf(start.setting.scale, start.pixels);
    // A display below 800x600 is measured at scale 1, where the program refuses it.
    if (start.baseRatio > 0)
        qputenv("QT_SCALE_FACTOR", QByteArray::number(start.scale / start.baseRatio, 'g', 8));
    start.folder = folder;
    setStartScale(start);
    return start;
}

void restoreScaleEnvironment()
{
#ifdef ORL_HAVE_XCB
    if (g_heldX) {
        xcb_disconnect(g_heldX);
        g_heldX = nullptr;
    }
#endif
    bool given = false;
    // The descriptor was inherited from the program before the restart. Numbers 0 to 2 are the
    // standard streams and are never closed here.
    if (const int fd = qEnvironmentVariableIntValue(heldDisplayVariable, &given); given && fd > 2)
        ::close(fd);
    // Removed so that programs started from this one do not close an unrelated descriptor of the
    // same number.
    qunsetenv(heldDisplayVariable);
    if (g_hadScaleFactor)
        qputenv("QT_SCALE_FACTOR", g_scaleFactor);
    else
        qunsetenv("QT_SCALE_FACTOR");
}

double chosenScale()
{
    return g_scale.load();
}

const StartScale &startScale()
{
    return g_start;
}

void setStartScale(const StartScale &start)
{
    g_start = start;
    g_scale.store(start.scale);
}

std::optional<ScreenScale> scaleKey(int key, Qt::KeyboardModifiers modifiers, ScreenScale now,
                                    QSize pixels)
{
    // Shift and the keypad flag are ignored because plus may need either one; Ctrl together with
    // Alt still does not match.
    const Qt::KeyboardModifiers without = modifiers & ~(Qt::KeypadModifier | Qt::ShiftModifier);
    if (key == Qt::Key_F11 && without == Qt::NoModifier)
        return toggledScale(now);
    if (without != Qt::ControlModifier)
        return std::nullopt;
    // Plus is Shift and "=" on most keyboards; the keypad has its own.
    if (key == Qt::Key_Plus || key == Qt::Key_Equal)
        return largerScale(now, pixels);
    if (key == Qt::Key_Minus)
        return smallerScale(now, pixels);
    return std::nullopt;
}

void watchScaleKeys(std::function<bool(const QWidget *window)> mayChange,
                    std::function<void()> restart)
{
    // Removes an earlier filter first, so there is at most one. The application object must
    // already exist.
    stopWatchingScaleKeys();
    g_keys = new ScaleKeys(std::move(mayChange), std::move(restart));
    QCoreApplication::instance()->installEventFilter(g_keys);
}

void stopWatchingScaleKeys()
{
    // Destroying a QObject also takes it off the application's list of event filters.
    delete g_keys;
    g_keys = nullptr;
}

bool restartRequested()
{
    return g_restart;
}

// Also lets go of the connection the size key took for the coming start.
void clearRestartRequest()
{
    g_restart = false;
#ifdef ORL_HAVE_XCB
    if (g_heldX) {
        xcb_disconnect(g_heldX);
        g_heldX = nullptr;
    }
#endif
}

void rememberCommandLine(int argc, char **argv)
{
    // Copies the strings, so later changes to argv do not reach them.
    g_commandLine.assign(argv, argv + argc);
}

void restartProgram()
{
    std::vector<char *> args;
    for (std::string &arg : g_commandLine)
        args.push_back(arg.data());
    // execv() finds the end of the arguments by this null pointer.
    args.push_back(nullptr);
#ifdef ORL_HAVE_XCB
    // The connection held since the key stays open across the start.
    if (g_heldX) {
        const int fd = xcb_get_file_descriptor(g_heldX);
        const int flags = ::fcntl(fd, F_GETFD);
        // A descriptor marked close-on-exec would not survive execv(). Its number is announced
        // only once the mark is cleared, so the new program never closes a descriptor it did not
        // inherit.
        if (flags >= 0 && ::fcntl(fd, F_SETFD, flags & ~FD_CLOEXEC) == 0)
            qputenv(heldDisplayVariable, QByteArray::number(fd));
    }
#endif
    // The program's own file, whatever name it was started by.
    ::execv("/proc/self/exe", args.data());
}

}  // namespace platform
