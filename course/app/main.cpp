#include "course/app/start.h"
#include "course/core/wczytywanie.h"
#include "course/hub/hub.h"

#include <QApplication>
#include <QDir>

int main(int argc, char *argv[])
{
    // The course and the hub's pictures are read meanwhile: setting up Qt takes longer than
    // either. The program folder is the current directory.
    ZacznijWczytywanieKursu();
    ZacznijWczytywanieIkon(QDir::currentPath());
    QApplication app(argc, argv);
    return UruchomProgram();
}
