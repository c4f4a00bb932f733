#include "trainer/app/start.h"

#include <QApplication>

int main(int argc, char *argv[])
{
    QApplication app(argc, argv);
    return UruchomTrenera();
}
