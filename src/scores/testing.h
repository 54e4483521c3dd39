#pragma once
// What tests may set in the high scores; included by tests and by the file that carries it out.
#include <QString>

#include <chrono>

namespace scores::testing {

// Use this folder in place of the shared score folder, as a new run would find it. The per-user
// folder stays the application data location, which tests move with XDG_DATA_HOME.
void UseScoreFolder(const QString& folder);
// Wait this long for a folder's lock instead of kLockWait.
void UseLockWait(std::chrono::milliseconds wait);
// Use this score writer in place of the installed one (it is used when it is set-group-id).
void UseWriter(const QString& writer);

} // namespace scores::testing
