#pragma once

// Tests of the programs drawn at a scale, on a virtual X screen of their own (on_x_screen.sh,
// with ON_X_SCREEN_SIZE). The scale is chosen as the programs choose it, before the application
// object exists: such a test has its own main, SCALED_QTEST_MAIN. ORL_TEST_SCALE gives the
// learner's setting ("fit", "100", "150", "200"; fit when unset).

#include "common/platform/scale.h"

#include <QApplication>
#include <QGuiApplication>
#include <QImage>
#include <QProcess>
#include <QScreen>
#include <QTemporaryDir>
#include <QWidget>
#include <QtTest>

#include <cmath>

namespace skalowanie {

// The display's size in its own pixels, as the virtual screen was made.
inline QSize rozmiarEkranu()
{
    const QStringList wh =
        qEnvironmentVariable("ON_X_SCREEN_SIZE", QStringLiteral("1024x768")).split(u'x');
    return {wh.value(0).toInt(), wh.value(1).toInt()};
}

// The scale the setting should give on that display.
inline double oczekiwanaSkala()
{
    const QSize ekran = rozmiarEkranu();
    const double fit = std::min(ekran.width() / 800.0, ekran.height() / 600.0);
    const QString wybor = qEnvironmentVariable("ORL_TEST_SCALE", QStringLiteral("fit"));
    return wybor == u"fit" ? fit : std::min(fit, wybor.toDouble() / 100);
}

// What the screen shows, in its own pixels.
inline QImage obrazEkranu()
{
    QScreen *screen = QGuiApplication::primaryScreen();
    return screen->grabWindow(0).toImage();
}

// The rows of the screen's middle column that are not the backdrop's black: where the program's
// windows show, from the first such row to the last.
inline int wysokoscPokazanego(const QImage &ekran, int kolumna = -1)
{
    const int x = kolumna < 0 ? ekran.width() / 2 : kolumna;
    int pierwszy = -1, ostatni = -1;
    for (int y = 0; y < ekran.height(); ++y)
        if ((ekran.pixel(x, y) & 0xffffff) != 0) {
            if (pierwszy < 0)
                pierwszy = y;
            ostatni = y;
        }
    return pierwszy < 0 ? 0 : ostatni - pierwszy + 1;
}

// A point of a control in the screen's own pixels, where the window system has it.
inline QPoint naEkranie(const QWidget *control, QPoint p)
{
    const QPoint global = control->mapToGlobal(p);
    const double ratio = control->devicePixelRatioF();
    return {int(std::lround(global.x() * ratio)), int(std::lround(global.y() * ratio))};
}

// A real click of the X server's pointer (xdotool) at the control's point, `times` clicks; the
// events come to the program as a learner's would.
inline bool klikX(const QWidget *control, QPoint p, int times = 1)
{
    const QPoint at = naEkranie(control, p);
    return QProcess::execute(
               QStringLiteral("xdotool"),
               {QStringLiteral("mousemove"), QString::number(at.x()), QString::number(at.y()),
                QStringLiteral("click"), QStringLiteral("--repeat"), QString::number(times),
                QStringLiteral("--delay"), QStringLiteral("80"), QStringLiteral("1")}) == 0;
}

// The setting folder of the run, made before the application.
inline QString folderUstawienia()
{
    static QTemporaryDir dir;
    return dir.path();
}

}  // namespace skalowanie

#define SCALED_QTEST_MAIN(TestObject)                                                              \
    int main(int argc, char *argv[])                                                               \
    {                                                                                              \
        const QString folder = skalowanie::folderUstawienia();                                     \
        const QString wybor = qEnvironmentVariable("ORL_TEST_SCALE");                              \
        if (!wybor.isEmpty()) {                                                                    \
            QFile plik(folder + QStringLiteral("/ekran.txt"));                                     \
            if (plik.open(QIODevice::WriteOnly))                                                   \
                plik.write("skala=" + wybor.toLatin1() + "\r\n");                                  \
        }                                                                                          \
        platform::chooseScaleBeforeApplication(argc, argv, folder);                                \
        QApplication app(argc, argv);                                                              \
        platform::restoreScaleEnvironment();                                                       \
        QTEST_DISABLE_KEYPAD_NAVIGATION                                                            \
        TestObject tc;                                                                             \
        QTEST_SET_MAIN_SOURCE_PATH                                                                 \
        return QTest::qExec(&tc, argc, argv);                                                      \
    }
