#include "course/app/start.h"
#include "course/core/wczytywanie.h"
#include "course/hub/hub.h"

#include "common/platform/scale.h"

#include <QApplication>
#include <QDir>

int main(int argc, char *argv[])
{
    // The course is read meanwhile: setting up Qt takes longer. The program folder is the current
    // directory.
    ZacznijWczytywanieKursu();
    platform::rememberCommandLine(argc, argv);
    // The scale is chosen before the application object exists, which fixes it; the hub's
    // pictures are read for it.
    platform::chooseScaleBeforeApplication(argc, argv, QDir::currentPath());
    ZacznijWczytywanieIkon(QDir::currentPath());
    int wynik = 0;
    {
        QApplication app(argc, argv);
        platform::restoreScaleEnvironment();
        wynik = UruchomProgram();
    }
    // A new size was chosen: the program starts again at it.
    if (platform::restartRequested())
        platform::restartProgram();
    return wynik;
}
