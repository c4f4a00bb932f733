#include "common/platform/filelock.h"

#include "common/platform/safefile.h"

#include <QDeadlineTimer>
#include <QDir>
#include <QFileInfo>
#include <QRandomGenerator>
#include <QThread>

#include <algorithm>

namespace platform {

namespace {

QString lockFileOf(const QString &path)
{
    return path + QStringLiteral(".lock");
}

// "stat.t.Ab3xZ9" -> "stat.t"; empty when the name is not one of a safe write's temporaries.
QString fileOfTemporary(const QString &temporaryName)
{
    // The name of the file, a dot and six letters or digits (ASCII).
    constexpr qsizetype koncowka = 6;
    const qsizetype kropka = temporaryName.size() - koncowka - 1;
    if (kropka < 1 || temporaryName[kropka] != u'.')
        return {};
    for (const QChar c : QStringView(temporaryName).sliced(kropka + 1)) {
        const char16_t z = c.unicode();
        if (!((z >= u'a' && z <= u'z') || (z >= u'A' && z <= u'Z') || (z >= u'0' && z <= u'9')))
            return {};
    }
    const QString plik = temporaryName.first(kropka);
    return plik.contains(u'\n') ? QString() : plik;
}

}  // namespace

SharedFileLock::SharedFileLock(const QString &path) : m_path(path), m_lock(lockFileOf(path))
{
    m_lock.setStaleLockTime(abandonedLockMs);
}

bool SharedFileLock::lock(int waitMs)
{
    // QLockFile's own wait doubles its pauses up to seconds: among ten instances queueing for
    // one file, one could sleep through every free moment and miss its turn. Short pauses of
    // varying length keep the queue fair.
    QDeadlineTimer wait(waitMs);
    for (;;) {
        if (m_lock.tryLock(0))
            return true;
        if (m_lock.error() != QLockFile::LockFailedError)
            return false;
        if (removeAbandonedEmptyLock())
            continue;
        if (wait.hasExpired())
            return false;
        QThread::msleep(5 + QRandomGenerator::global()->bounded(20));
    }
}

bool SharedFileLock::removeAbandonedEmptyLock()
{
    // QLockFile judges a lock by the owner it records, and one without any only by its age (ten
    // seconds, as for another computer's), so an empty one would hold every save up.
    const QString name = lockFileOf(m_path);
    const QFileInfo info(name);
    if (!info.isFile() || info.size() != 0) {
        m_emptySeen.invalidate();
        return false;
    }
    const QDateTime modified = info.lastModified().toUTC();
    if (!m_emptySeen.isValid() || modified != m_emptyModified) {
        m_emptySeen.start();
        m_emptyModified = modified;
    }
    // Its age by the file's time, or for a clock of another computer that is ahead of ours, by
    // how long we have watched it stay empty.
    const qint64 age = modified.msecsTo(QDateTime::currentDateTimeUtc());
    if (age < emptyLockGraceMs && m_emptySeen.elapsed() < emptyLockGraceMs)
        return false;
    // The same guard QLockFile takes before it removes a stale lock, so that two instances never
    // remove each other's new lock.
    QLockFile removing(name + QStringLiteral(".rmlock"));
    if (!removing.tryLock(0))
        return false;
    const QFileInfo now(name);
    if (!now.isFile() || now.size() != 0 || now.lastModified().toUTC() != modified)
        return false;
    m_emptySeen.invalidate();
    return QFile::remove(name);
}

void SharedFileLock::unlock()
{
    m_lock.unlock();
}

QString SharedFileLock::failureText() const
{
    switch (m_lock.error()) {
    case QLockFile::LockFailedError:
        return QStringLiteral("Plik %1 jest zajęty przez inny program (inne okno programu albo "
                              "inny komputer w sieci).")
            .arg(QDir::toNativeSeparators(m_path));
    case QLockFile::PermissionError:
        return QStringLiteral("Nie można zablokować pliku %1: brak prawa zapisu w jego folderze.")
            .arg(QDir::toNativeSeparators(m_path));
    default:
        return QStringLiteral("Nie można zablokować pliku %1.").arg(QDir::toNativeSeparators(m_path));
    }
}

bool writeFileLocked(const QString &path, const QByteArray &data, QString *error)
{
    SharedFileLock blokada(path);
    if (!blokada.lock()) {
        if (error)
            *error = blokada.failureText();
        return false;
    }
    return writeFileAtomically(path, data, error);
}

bool isSafeWriteTemporaryOf(const QString &temporaryName, const QString &fileName)
{
    return fileOfTemporary(temporaryName).compare(fileName, Qt::CaseInsensitive) == 0;
}

int removeLeftoverTemporaries(const QString &folder, const QStringList &names,
                              const QStringList &suffixes)
{
    const QDir katalog(folder);
    int usuniete = 0;
    const QStringList pliki = katalog.entryList(QDir::Files | QDir::Hidden);
    for (const QString &nazwa : pliki) {
        const QString plik = fileOfTemporary(nazwa);
        if (plik.isEmpty())
            continue;
        const bool znany =
            names.contains(plik, Qt::CaseInsensitive) ||
            std::any_of(suffixes.begin(), suffixes.end(), [&plik](const QString &koncowka) {
                return plik.endsWith(koncowka, Qt::CaseInsensitive);
            });
        if (!znany)
            continue;
        // The writer holds the lock of the file it replaces; a lock we get means nobody is
        // writing it now.
        SharedFileLock blokada(katalog.filePath(plik));
        if (!blokada.lock(0))
            continue;
        if (QFile::remove(katalog.filePath(nazwa)))
            ++usuniete;
    }
    return usuniete;
}

}  // namespace platform
