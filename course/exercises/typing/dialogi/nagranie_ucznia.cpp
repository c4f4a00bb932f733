/*
 * Turns what the recorder holds into the learner's kept .Wav in stages: it is saved under a
 * temporary name, measured in the shared player, then deleted or put in the earlier file's place.
 */
#include "course/exercises/typing/dialogi/nagranie_ucznia.h"

#include "course/exercises/frame/otoczenie_ramki.h"

#include "common/platform/mediaplayer.h"
#include "common/platform/messages.h"
#include "common/recorder/rejestrator.h"

#include <QFile>

bool ZachowajNagranie(RejestratorGlosu &rejestrator, const QString &sciezka, int najkrotsze)
{
    // The new recording replaces the earlier one only once it is long enough.
    const QString nowe = sciezka + QStringLiteral("_nowe");
    const RejestratorGlosu::Zapis zapis = rejestrator.ZatrzymajIZapisz(nowe);
    if (zapis == RejestratorGlosu::Zapis::NieNagrywa)
        return false;  // thrown away meanwhile: the screen closed
    if (zapis == RejestratorGlosu::Zapis::Blad) {
        platform::Komunikat(QStringLiteral("Nagrywanie nie powiodło się: ") +
                            rejestrator.OstatniBlad());
        return false;
    }
    platform::MediaPlayer &odtwarzacz = Otoczenie().Odtwarzacz();
    const QString plikNowy = nowe + QStringLiteral(".Wav");
    // A file the player cannot open counts as 0 ms and so takes the too-short path; with
    // najkrotsze at 500, a take of 499 ms is dropped and one of 500 ms kept.
    const qint64 dlugosc = zapis == RejestratorGlosu::Zapis::Zapisano && odtwarzacz.open(plikNowy)
                               ? odtwarzacz.length()
                               : 0;
    // Closed before the removal or rename below, since Windows can refuse both for a file still
    // held open.
    odtwarzacz.close();
    if (dlugosc < najkrotsze) {
        QFile::remove(plikNowy);
        Otoczenie().PokazInformacje(
            QStringLiteral("Keep pressing the left mouse button while recording!"));
        return false;
    }
    const QString plik = sciezka + QStringLiteral(".Wav");
    // QFile::rename does not overwrite, so the earlier take has to go first.
    QFile::remove(plik);
    if (!QFile::rename(plikNowy, plik)) {
        platform::Komunikat(QStringLiteral("Nie można zapisać nagrania ") + plik);
        return false;
    }
    return true;
}
