/*
 * Sets up, once per process, the Qt surroundings in which loaders can be run on raw bytes, and
 * cuts those bytes into the pieces a loader takes. The shared state is one function-local static,
 * made by whichever of Przygotuj and Katalog is called first; Zapisz reaches it through Katalog.
 * The views that Wybierz and Oddziel return point into the caller's bytes, which must outlive
 * them.
 */
#include "fuzz/srodowisko.h"

#include "common/platform/codepage.h"
#include "common/platform/messages.h"
#include "common/platform/random.h"
#include "common/platform/textfile.h"

#include <QApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QTemporaryDir>

#include <cstdlib>
#include <memory>

namespace fuzz {

namespace {

// Members are destroyed in reverse order, so the temporary folder is removed while the application
// still exists.
struct Stan {
    std::unique_ptr<QApplication> aplikacja;
    std::unique_ptr<QTemporaryDir> folder;
    QString katalog;
};

// Qt's own warnings (fonts, painting) would flood the fuzzer's output; fatal ones still end it.
void cichyQt(QtMsgType typ, const QMessageLogContext &, const QString &tekst)
{
    if (typ == QtFatalMsg) {
        fprintf(stderr, "%s\n", qPrintable(tekst));
        std::abort();
    }
}

Stan &stan()
{
    static Stan s = [] {
        Stan n;
        // Qt reads this variable when the application is constructed, so it has to be set first.
        qputenv("QT_QPA_PLATFORM", "offscreen");
        qInstallMessageHandler(cichyQt);
        // QApplication keeps using argc and argv for its whole life, so they are static rather
        // than locals of this lambda.
        static int argc = 1;
        static char nazwa[] = "fuzz";
        static char *argv[] = {nazwa, nullptr};
        n.aplikacja = std::make_unique<QApplication>(argc, argv);
        const QString pamiec = QStringLiteral("/dev/shm");
        const QString baza = QFileInfo(pamiec).isDir() ? pamiec : QDir::tempPath();
        n.folder = std::make_unique<QTemporaryDir>(baza + QStringLiteral("/orl-fuzz-XXXXXX"));
        n.katalog = n.folder->path() + u'/';
        // Message boxes answer at once, with their first button, and ending is not asked for.
        platform::setMessageHandler([](const platform::Message &m) {
            return m.buttons == platform::Buttons::Ok || m.buttons == platform::Buttons::OkCancel
                       ? platform::Answer::Ok
                       : platform::Answer::Yes;
        });
        platform::setTerminationHandler([] {});
        return n;
    }();
    return s;
}

}  // namespace

void Przygotuj()
{
    stan();
    // Every input sees the same draws.
    platform::seedRandom(12345);
}

const QString &Katalog()
{
    return stan().katalog;
}

void Zapisz(const QString &nazwa, QByteArrayView bajty)
{
    const QString sciezka = Katalog() + nazwa;
    QDir().mkpath(QFileInfo(sciezka).absolutePath());
    QFile plik(sciezka);
    if (plik.open(QIODevice::WriteOnly | QIODevice::Truncate))
        plik.write(bajty.data(), bajty.size());
}

std::optional<Wybor> Wybierz(const uint8_t *data, size_t size)
{
    if (size < 1)
        return std::nullopt;
    return Wybor{data[0], QByteArrayView(reinterpret_cast<const char *>(data) + 1,
                                         qsizetype(size - 1))};
}

QString NazwaWindows(const char *nazwa)
{
    return QString::fromLatin1(nazwa).replace(u'/', u'\\');
}

QStringList Wiersze(QByteArrayView bajty)
{
    return platform::splitLines(platform::decode(bajty));
}

// Lines that are not there come back empty, so `wiersze` has `ile` entries however short the input
// is. For "a\r\nb" and ile = 3 the first turn takes "a" and moves `od` to 3, the second takes "b"
// up to the end and leaves `od` at 5, the third is past the end and adds an empty string; `reszta`
// is then empty.
Podzial Oddziel(QByteArrayView bajty, int ile)
{
    Podzial p;
    qsizetype od = 0;
    for (int i = 0; i < ile; ++i) {
        if (od >= bajty.size()) {
            p.wiersze.append(QString());
            continue;
        }
        qsizetype koniec = bajty.indexOf('\n', od);
        if (koniec < 0)
            koniec = bajty.size();
        QByteArrayView wiersz = bajty.sliced(od, koniec - od);
        if (wiersz.endsWith('\r'))
            wiersz.chop(1);
        p.wiersze.append(platform::decode(wiersz));
        od = koniec + 1;
    }
    p.reszta = od < bajty.size() ? bajty.sliced(od) : QByteArrayView();
    return p;
}

}  // namespace fuzz
