#pragma once

// Files that several running instances share: a school lab starting the programs from one folder
// on a network share, or one learner with two windows open. A change to such a file is read,
// merged and written while its lock is held, so no instance undoes another's change.

#include <QDateTime>
#include <QElapsedTimer>
#include <QLockFile>
#include <QString>
#include <QStringList>

namespace platform {

// How long a change waits for another instance to finish with the file.
inline constexpr int lockWaitMs = 5000;
// A lock older than this counts as abandoned. Within one machine a lock whose process has died is
// abandoned at once; a lock taken on another machine of the share can only be judged by its age.
// Every change under a lock takes milliseconds, so a live holder never gets near this.
inline constexpr int abandonedLockMs = 10000;
// A lock file records its owner (process, program, computer) right after it is made; one that
// is still empty this long after it was made, or after it was first seen empty, belongs to a
// program killed between the two, and is taken over at once whichever computer made it.
inline constexpr int emptyLockGraceMs = 1000;

// The lock of one file: its name + ".lock", beside it. Held from a successful lock() until
// unlock() or destruction.
class SharedFileLock
{
public:
    explicit SharedFileLock(const QString &path);
    SharedFileLock(const SharedFileLock &) = delete;
    SharedFileLock &operator=(const SharedFileLock &) = delete;

    // False when another instance held the lock for the whole wait, or the lock file cannot be
    // made (a read-only folder); failureText() then says which.
    bool lock(int waitMs = lockWaitMs);
    void unlock();
    QString failureText() const;

private:
    // Removes the lock file when it is empty and abandoned (see emptyLockGraceMs); true when it
    // did.
    bool removeAbandonedEmptyLock();

    QString m_path;
    QLockFile m_lock;
    QElapsedTimer m_emptySeen;  // since the lock file was first seen empty, as it is now
    QDateTime m_emptyModified;  // the time that empty lock file was made
};

// A safe write done while the file's lock is held, for files whose last writer wins (settings,
// recordings): no other instance's write or clean-up meets it halfway. False, with the reason in
// *error, when the lock cannot be had within the wait or the write fails.
bool writeFileLocked(const QString &path, const QByteArray &data, QString *error = nullptr);

// The name of the temporary file a safe write of `path` uses while it writes; a write killed
// halfway leaves it behind: the file's name + "." + six letters or digits.
bool isSafeWriteTemporaryOf(const QString &temporaryName, const QString &fileName);

// Removes from `folder` the temporary files that killed safe writes left behind: those of the
// files named in `names` (letter case aside) and those of any file whose name ends with one of
// `suffixes` (".wav"). Each is removed only while the lock of its file is held, so a write in
// progress in another instance is never touched. Returns how many were removed.
int removeLeftoverTemporaries(const QString &folder, const QStringList &names,
                              const QStringList &suffixes = {});

}  // namespace platform
