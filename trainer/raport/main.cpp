// wordelle-report: the class report of a trainer installation folder.

#include "trainer/raport/raport_trenera.h"

#include <QCoreApplication>

int main(int argc, char *argv[])
{
    QCoreApplication app(argc, argv);
    return raport::Uruchom(QCoreApplication::arguments(), QStringLiteral("raport-wordelle"),
                           [](const QString &katalog, QString *blad) {
                               return CzytajRaportTrenera(katalog, blad);
                           });
}
