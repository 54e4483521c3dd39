#pragma once
// The class configuration an administrator writes for a computer lab, one file for the whole
// machine (INI):
//
//   [Class]
//   ScoreFolder=/mnt/school/velmor08   the class's score folder, on the lab's file server
//   AllGames=false                     true: every Play and View entry can be chosen
//   Teachers=                          the group whose members may change the class's tables
//
// Without the file, or without a key, that value is the default: the score folder the game was
// built for, the menus as they always were, and no teachers' group (root alone). One reader in
// plain C++, so that the game, the teacher's command and the score writer always agree on the
// folder and the teachers.
#include <string>
#include <string_view>
#include <vector>

namespace rankrules {

struct ClassConfig {
    std::string scoreFolder; // an absolute path; empty for the built-in folder
    bool allGames = false;
    std::string teachers;    // a group name; empty for none
    // What was not understood, one text a line, each starting "WHERE:LINE: " for the
    // administrator.
    std::vector<std::string> problems;
};

// The most of the file that is read.
constexpr std::size_t kMaxConfigBytes = 64 * 1024;

// The settings held by a file's first bytes (at most kMaxConfigBytes; `cut` when the file goes
// on). `where` names the file in the problems. Lines end at LF; each line, key and value is taken
// without the spaces, tabs and CRs around it; the section line "[Class]" must be exactly that;
// values are taken as written. In [Class], a value that cannot be used (a relative folder, a
// truth value that is neither true nor false) keeps its default and is named in `problems`, as
// are lines that are not understood. Other sections are left alone. A byte order mark hides the
// first line, and says so.
ClassConfig ParseClassConfig(std::string_view text, std::string_view where, bool cut = false);

// The settings of the file at `path`. A missing file gives the defaults and no problem; a file
// that cannot be read, or is not a plain file, the defaults and says why. With `rootsOnly` the
// file is read only when it is a plain file of root's that no one else may write, as the score
// writer, which runs with the games group, reads it: so the game, the teacher's command and the
// writer always use the same folder. The file is opened without following a link at its name and
// without waiting on a FIFO.
ClassConfig ReadClassConfigFile(const std::string& path, bool rootsOnly);

} // namespace rankrules
