#include "trainer/app/start.h"
#include "trainer/core/form5.h"

#include <QApplication>
#include <QFileInfo>

int main(int argc, char *argv[])
{
    // The button strips are read while Qt is set up. The program folder is the executable's,
    // which the system names without an application object.
    ZacznijWczytywaniePaskow(
        QFileInfo(QFileInfo(QStringLiteral("/proc/self/exe")).symLinkTarget()).absolutePath());
    QApplication app(argc, argv);
    return UruchomTrenera();
}
