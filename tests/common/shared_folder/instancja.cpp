// One instance of a program sharing an installation folder with others, for the shared-folder
// tests: it does one thing the programs do with the shared files and exits, printing every
// message it would have shown on stderr. Instances started together wait for the moment given
// (milliseconds since the epoch) so that they really meet.
//
//   uczen DIR NAME START          adds a learner to DIR/usr.t and logs him in, as the login does
//   postep DIR NUMBER ID START    records 50 % for exercise ID and 70 % for "WSPOLNE" (course)
//   wyniki DIR NUMBER KEY START   records list KEY and list "999", then writes stat.txt (trainer)
//   blokada FILE                  takes the file's lock, prints "gotowe" and waits to be killed
//   zapis FILE                    the same, in the middle of a safe write of the file

#include "course/core/konfiguracja.h"
#include "course/core/postepy.h"
#include "course/core/tresc.h"
#include "trainer/core/wyniki.h"

#include "common/platform/filelock.h"
#include "common/users/uzytkownicy.h"

#include "tests/support/stand_in.h"

#include <QCoreApplication>
#include <QFile>
#include <QThread>

#include <cstdio>

namespace {

void czekajNa(const QString &start)
{
    waitUntil(start.toLongLong());
}

[[noreturn]] void czekajNaKoniec()
{
    std::puts("gotowe");
    std::fflush(stdout);
    for (;;)
        QThread::sleep(60);
}

bool zaloguj(const QString &katalog, const QString &numer)
{
    Ustawienia().KatalogProgramu = katalog;
    return UstawKatalogUzytkownika(katalog, numer.toInt());
}

}  // namespace

int main(int argc, char *argv[])
{
    QCoreApplication app(argc, argv);
    printMessagesOnStderr();
    const QStringList a = app.arguments();
    const QString polecenie = a.value(1);
    if (polecenie == u"uczen" && a.size() == 5) {
        WczytajUzytkownikow(a[2]);  // the login window reads the list when it opens
        czekajNa(a[4]);
        if (DodajUzytkownika(a[2], a[3], NajwiecejUzytkownikow) != WynikDodania::Dodano)
            return 1;
        // The newcomer is logged in at once, into his own folder; he is the last listed.
        const auto &lista = Uzytkownicy().Lista;
        return lista[lista.count()].Nazwa == a[3] &&
                       UstawKatalogUzytkownika(a[2], lista[lista.count()].Numer)
                   ? 0
                   : 1;
    }
    if (polecenie == u"postep" && a.size() == 6) {
        Tresc().Cwiczenia.append({a[4], {}, {}, {}});
        Tresc().Cwiczenia.append({QStringLiteral("WSPOLNE"), {}, {}, {}});
        if (!zaloguj(a[2], a[3]))
            return 1;
        WczytajPostepy();
        czekajNa(a[5]);
        ZapiszWynik(1, 50);
        ZapiszWynik(2, 70);
        return Postepy().Niezapisane.isEmpty() ? 0 : 1;
    }
    if (polecenie == u"wyniki" && a.size() == 6) {
        if (!zaloguj(a[2], a[3]))
            return 1;
        const QString plik = Uzytkownicy().KatalogUzytkownika + QStringLiteral("stat.txt");
        WczytajWyniki(plik);
        czekajNa(a[5]);
        ZapiszWynik(a[4], 40);
        ZapiszWynik(QStringLiteral("999"), 80);
        return ZapiszWynikiDoPliku(plik) ? 0 : 1;
    }
    if (polecenie == u"blokada" && a.size() == 3) {
        platform::SharedFileLock blokada(a[2]);
        if (!blokada.lock())
            return 1;
        czekajNaKoniec();
    }
    if (polecenie == u"zapis" && a.size() == 3) {
        platform::SharedFileLock blokada(a[2]);
        if (!blokada.lock())
            return 1;
        // Where the folder cannot hold files without a name (a network share), a safe write
        // writes a temporary file named after its target and renames it over the target at
        // the end.
        QFile plik(a[2] + QStringLiteral(".r4nd0m"));
        if (!plik.open(QIODevice::WriteOnly | QIODevice::NewOnly) ||
            plik.write("w trakcie") < 0 || !plik.flush())
            return 1;
        czekajNaKoniec();
    }
    std::fprintf(stderr, "unknown command\n");
    return 2;
}
