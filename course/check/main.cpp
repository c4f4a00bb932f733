// lernika-check DIR: the course checker for authors.

#include "course/check/sprawdz_kurs.h"

#include <QCoreApplication>

int main(int argc, char **argv)
{
    QCoreApplication app(argc, argv);
    return sprawdzanie::UruchomSprawdzanie(QStringLiteral("lernika-check"), SprawdzKurs);
}
