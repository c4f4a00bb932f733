// lernika-report: the class report of a course installation folder.

#include "course/raport/raport_kursu.h"

#include <QCoreApplication>

int main(int argc, char *argv[])
{
    QCoreApplication app(argc, argv);
    return raport::Uruchom(QCoreApplication::arguments(), QStringLiteral("raport-lernika"),
                           [](const QString &katalog, QString *blad) {
                               return CzytajRaportKursu(katalog, blad);
                           });
}
