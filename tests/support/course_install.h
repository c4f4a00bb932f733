#pragma once

// Pictures and sounds of a course installation, for tests of screens that need the hub.

#include "course/hub/hub.h"
#include "course/widgets/navipanel_pliki.h"

#include "tests/support/media_fixtures.h"
#include "tests/support/temp_install.h"

// The hub's pictures: every icon (icon n in a colour of its own) and the loudspeaker.
inline void writeHubPictures(TempInstall &install)
{
    for (qsizetype i = 0; i < PlikiIkon().size(); ++i) {
        QString name = PlikiIkon()[i];
        name.replace(u'\\', u'/');
        install.writeBytes(name, testStrip(QColor(int(i), 10, 20), QColor(int(i), 200, 20)));
    }
    QString speaker = PlikGlosnika();
    speaker.replace(u'\\', u'/');
    install.writeBytes(speaker, testStrip(Qt::blue, Qt::blue, 9, 8));
}

// The pictures of the navigation strip on every exercise screen.
inline void writeNaviPictures(TempInstall &install)
{
    using namespace navipanel_pliki;
    for (const char *name : {Zakladka, ZakladkaNieaktywna, ZakladkaWybrana, PrzewinPrawo,
                             PrzewinLewo, CwiczenieNastepne, CwiczeniePoprzednie}) {
        QString path = QString::fromLatin1(name);
        path.replace(u'\\', u'/');
        install.writeBytes(path, testStrip(Qt::gray, Qt::gray, 9, 16));
    }
}
