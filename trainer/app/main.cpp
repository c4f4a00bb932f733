#include "trainer/app/start.h"
#include "trainer/core/form5.h"

#include "common/platform/scale.h"

#include <QApplication>
#include <QFileInfo>

int main(int argc, char *argv[])
{
    // The program folder is the executable's, which the system names without an application
    // object.
    const QString katalog =
        QFileInfo(QFileInfo(QStringLiteral("/proc/self/exe")).symLinkTarget()).absolutePath();
    platform::rememberCommandLine(argc, argv);
    // The scale is chosen before the application object exists, which fixes it; the button
    // strips are read for it while Qt is set up.
    platform::chooseScaleBeforeApplication(argc, argv, katalog);
    ZacznijWczytywaniePaskow(katalog);
    int wynik = 0;
    {
        QApplication app(argc, argv);
        platform::restoreScaleEnvironment();
        wynik = UruchomTrenera();
    }
    // A new size was chosen: the program starts again at it.
    if (platform::restartRequested())
        platform::restartProgram();
    return wynik;
}
