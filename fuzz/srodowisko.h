#pragma once

// What every harness shares: one offscreen application, message boxes answered at once, and a
// private folder (under /dev/shm when there is one) the loaders read their files from.

#include <QByteArrayView>
#include <QString>
#include <QStringList>

#include <cstddef>
#include <cstdint>
#include <optional>

namespace fuzz {

// Makes the application, the folder and the silent message handler on the first call.
void Przygotuj();

// The private folder, a real path ending in "/".
const QString &Katalog();

// Writes the bytes to a file named relative to the folder (slashes), creating its folders.
void Zapisz(const QString &nazwa, QByteArrayView bajty);

// The bytes as a content file's text (Windows-1250), split into lines the way the loaders do.
QStringList Wiersze(QByteArrayView bajty);

// An input of a harness that serves several loaders: its first byte picks the loader, the rest
// is that loader's. Nothing for an empty input.
struct Wybor {
    int wybor = 0;
    QByteArrayView reszta;
};
std::optional<Wybor> Wybierz(const uint8_t *data, size_t size);

// A name below the program folder written with slashes, as the program writes it: with
// backslashes.
QString NazwaWindows(const char *nazwa);

// The first `ile` lines of the bytes, and the bytes after them.
struct Podzial {
    QStringList wiersze;
    QByteArrayView reszta;
};
Podzial Oddziel(QByteArrayView bajty, int ile);

}  // namespace fuzz
