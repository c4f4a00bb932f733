// Feeds every file of the folders (or the files) named on the command line to the harness it is
// linked with, once each, in name order: the corpus kept in the tree replayed as a test, so that
// an input that once crashed keeps running through.

#include <QByteArray>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QStringList>

#include <cstdint>
#include <cstdio>

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size);

int main(int argc, char **argv)
{
    QStringList pliki;
    for (int i = 1; i < argc; ++i) {
        const QString nazwa = QString::fromLocal8Bit(argv[i]);
        if (QFileInfo(nazwa).isDir()) {
            const QDir folder(nazwa);
            for (const QString &plik : folder.entryList(QDir::Files, QDir::Name))
                pliki.append(folder.filePath(plik));
        } else {
            pliki.append(nazwa);
        }
    }
    if (pliki.isEmpty()) {
        std::fprintf(stderr, "no inputs\n");
        return 1;
    }
    for (const QString &sciezka : pliki) {
        QFile plik(sciezka);
        if (!plik.open(QIODevice::ReadOnly)) {
            std::fprintf(stderr, "cannot read %s\n", qPrintable(sciezka));
            return 1;
        }
        const QByteArray bajty = plik.readAll();
        LLVMFuzzerTestOneInput(reinterpret_cast<const uint8_t *>(bajty.constData()),
                               size_t(bajty.size()));
    }
    std::printf("%lld inputs replayed\n", static_cast<long long>(pliki.size()));
    return 0;
}
