// wordelle-check DIR: the trainer installation checker for authors.

#include "trainer/check/sprawdz_trenera.h"

#include <QCoreApplication>

int main(int argc, char **argv)
{
    QCoreApplication app(argc, argv);
    return sprawdzanie::UruchomSprawdzanie(QStringLiteral("wordelle-check"), SprawdzTrenera);
}
