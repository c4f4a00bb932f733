// One running trainer of a learner answering, for the schedule's tests: it records answers to
// the learner's schedule as the drills do and exits, printing on stderr every message it would
// have shown. Instances started together wait for the moment given (milliseconds since the
// epoch) so that they really meet.
//
//   FOLDER INSTANCE START   answers entry 1 (Good) and entry 1000·INSTANCE + k (k = 1..10,
//                           Again then Hard) at once, 30 answers in all

#include "trainer/review/harmonogram.h"

#include "tests/support/stand_in.h"

#include <QCoreApplication>

int main(int argc, char *argv[])
{
    QCoreApplication app(argc, argv);
    printMessagesOnStderr();
    const QStringList a = app.arguments();
    if (a.size() != 4)
        return 2;
    HarmonogramPowtorek harmonogram;
    harmonogram.Ustaw(a[1], 1);
    const int instancja = a[2].toInt();
    waitUntil(a[3].toLongLong());
    bool ok = true;
    for (int k = 1; k <= 10; ++k) {
        const QDateTime teraz = QDateTime::currentDateTime();
        ok = harmonogram.Odpowiedz(1, fsrs::Ocena::Good, teraz) && ok;
        ok = harmonogram.Odpowiedz(1000 * instancja + k, fsrs::Ocena::Again, teraz) && ok;
        ok = harmonogram.Odpowiedz(1000 * instancja + k, fsrs::Ocena::Hard, teraz) && ok;
    }
    return ok && harmonogram.Niezapisane().isEmpty() ? 0 : 1;
}
