#pragma once

// A vocabulary-trainer installation for tests: its system files and its button strips.

#include "trainer/core/form5.h"

#include "tests/support/media_fixtures.h"
#include "tests/support/temp_install.h"

// voc.ini, prof_vc.txt of the English profile and every button strip of the image list.
inline void writeTrainerSystem(TempInstall &install)
{
    install.writeLines("voc.ini", {"[voc]", "1"});
    install.writeLines("prof_vc.txt", {"p", "1", "0", "x", "", "0"});
    for (const PasekPrzyciskow &pasek : PaskiPrzyciskow())
        install.writeBytes(QString::fromUtf16(pasek.plik).replace(u'\\', u'/'),
                           testPicture({40, 10}, Qt::darkBlue));
}
