/*
 * Enters rows in score tables in one of two ways, and turns every result into an Outcome.
 * WriteTable takes the folder's lock, reads the file, lets the caller build the table from it, and
 * writes only when the bytes would differ; FailureOf sorts a failed write. RunWriter passes the
 * row to the writer program as arguments and reads its exit code back as an Outcome.
 */
#include "scores/writes.h"

#include "platform/folderlock.h"
#include "scores/scorefile.h"

#include <QFile>
#include <QFileInfo>
#include <QProcess>

#include <algorithm>
#include <cerrno>
#include <sys/stat.h>

namespace scores {
namespace {

bool DiskFull(int error) { return error == ENOSPC || error == EDQUOT; }

bool IsFolder(const QString& path)
{
    const QFileInfo info(path);
    return info.isDir() && !info.isSymLink();
}

// Why writing the file at the path failed with the errno.
Outcome FailureOf(const QString& path, int error)
{
    // The checks run in this order, so the state of the file wins over the errno.
    if (IsFolder(path))
        return Outcome::NotAFile;
    const QFileInfo info(path);
    // Holds only for a plain file that reads as no whole table and has a folder at its damaged
    // copy's name.
    if (info.isFile() && !info.isSymLink() && !ReadScoreFile(path) && IsFolder(DamagedCopyName(path)))
        return Outcome::CopyBlocked;
    if (DiskFull(error))
        return Outcome::DiskFull;
    if (error == EACCES || error == EPERM || error == EROFS)
        return Outcome::NotWritable;
    return Outcome::Failed;
}

} // namespace

Result WriteTable(const QString& folder, GameMode mode, const TableFor& tableFor, std::chrono::milliseconds wait,
                  const platform::testing::WriteFaults* faults)
{
    const platform::FolderLock lock(folder, wait);
    // Busy means the wait ran out; every other lock failure reads as NotWritable.
    if (lock.status() == platform::FolderLock::Status::Busy)
        return {Outcome::Busy};
    if (!lock.held())
        return {Outcome::NotWritable};
    const QString path = PathIn(folder, mode);
    const Table table = tableFor(ReadScoreFile(path));
    // Rewritten only when its bytes change: a new row, filled times, or a file in an older form.
    int error = 0;
    // When the file already holds the table, nothing is written and the result is Saved.
    if (FileHolds(path, table) || WriteScoreFile(path, table, &error, faults))
        return {};
    return {FailureOf(path, error), error};
}

bool IsSetGroupId(const QString& path)
{
    struct stat info {};
    // An empty path is false without a call to stat. The file must be regular, set-group-id and
    // executable by others.
    return !path.isEmpty() && ::stat(QFile::encodeName(path).constData(), &info) == 0 && S_ISREG(info.st_mode)
           && (info.st_mode & S_ISGID) != 0 && (info.st_mode & S_IXOTH) != 0;
}

Result RunWriter(const QString& writer, GameMode mode, const Row& row, std::chrono::milliseconds timeout)
{
    QProcess process;
    process.setProcessChannelMode(QProcess::ForwardedErrorChannel);
    process.setStandardOutputFile(QProcess::nullDevice());
    // The seconds go without their first character.
    process.start(writer, {QString::number(rankrules::ModeNumber(mode)), Text(row.name), Text(row.minutes), Text(row.seconds).mid(1)});
    if (!process.waitForStarted(int(timeout.count()))) {
        process.kill();
        process.waitForFinished();
        return {Outcome::Failed};
    }
    // At least 1 ms, so a negative timeout cannot ask Qt to wait without end.
    if (!process.waitForFinished(int(std::max<std::chrono::milliseconds::rep>(timeout.count(), 1)))) {
        // Its swap of the table is one step: ended at any moment, it leaves the table whole.
        process.kill();
        process.waitForFinished();
        return {Outcome::Busy};
    }
    const int status = process.exitStatus() == QProcess::NormalExit ? process.exitCode() : -1;
    // A crash counts as -1. Any code above Failed (8) also gives Failed, so the writer never
    // yields NotWritable or Away. Exit 3 gives Busy.
    if (status < 0 || status > int(Outcome::Failed))
        return {Outcome::Failed};
    return {Outcome(status)};
}

} // namespace scores
