#include "course/app/start.h"
#include "course/core/wczytywanie.h"

#include <QApplication>

int main(int argc, char *argv[])
{
    // The course is read meanwhile: setting up Qt and the first screens takes as long again.
    ZacznijWczytywanieKursu();
    QApplication app(argc, argv);
    return UruchomProgram();
}
