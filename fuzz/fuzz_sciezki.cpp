// The one path function every name from content and configuration goes through: whatever the
// name, the path stays inside the folder, and no file outside it is reached or read.

#include "fuzz/srodowisko.h"

#include "common/platform/codepage.h"
#include "common/platform/paths.h"
#include "common/platform/textfile.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>

#include <cstdlib>

namespace {

const QByteArray sekret = "sekret spoza folderu";

// The folder with a few files, a link inside it to its own content as the launcher makes, and a
// file beside it.
const QString &folder()
{
    static const QString katalog = [] {
        fuzz::Zapisz(QStringLiteral("inst/Gfx/Tla/Tlo.bmp"), "x");
        fuzz::Zapisz(QStringLiteral("inst/cw/Dane/Tekst.txt"), "tekst");
        fuzz::Zapisz(QStringLiteral("poza/sekret.txt"), sekret);
        QFile::link(fuzz::Katalog() + QStringLiteral("inst/cw"),
                    fuzz::Katalog() + QStringLiteral("inst/Link"));
        return fuzz::Katalog() + QStringLiteral("inst/");
    }();
    return katalog;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size)
{
    fuzz::Przygotuj();
    const QString &katalog = folder();
    // The first byte picks where the program puts the name: a folder of the installation, or
    // the folder itself.
    static const QString przedrostki[] = {QString(), QStringLiteral("cw\\Dane\\"),
                                          QStringLiteral("Gram_podr\\"), QStringLiteral("Link\\")};
    const std::optional<fuzz::Wybor> wybor = fuzz::Wybierz(data, size);
    if (!wybor)
        return 0;
    const QString nazwa = przedrostki[wybor->wybor % 4] + platform::decode(wybor->reszta);

    const QString sciezka = platform::resolvePath(katalog, nazwa);
    if (!sciezka.startsWith(katalog))
        std::abort();
    const QString ponizej = sciezka.sliced(katalog.size());
    for (const QString &czesc : ponizej.split(u'/'))
        if (czesc == u"." || czesc == u"..")
            std::abort();
    // A refused name is one component of the folder.
    if (!platform::insideComponents(nazwa) && ponizej.contains(u'/'))
        std::abort();
    // Whatever exists there is the folder's own (its link leads into the folder too).
    const QFileInfo info(sciezka);
    if (info.exists() &&
        !QString(info.canonicalFilePath() + u'/')
             .startsWith(QFileInfo(katalog).canonicalFilePath() + u'/'))
        std::abort();
    if (const std::optional<QList<QByteArray>> wiersze = platform::readByteLines(sciezka))
        for (const QByteArray &wiersz : *wiersze)
            if (wiersz.contains(sekret))
                std::abort();
    return 0;
}
