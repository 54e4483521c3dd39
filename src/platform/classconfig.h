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
// built for, the menus as they always were, and no teachers' group (root alone).
#include <QString>
#include <QStringList>

namespace platform {

struct ClassConfig {
    QString scoreFolder;  // an absolute path; empty for the built-in folder
    bool allGames = false;
    QString teachers;     // a group name; empty for none
    QStringList problems; // what was not understood, line by line, for the administrator
};

// Reads the file at `path`, as the score writer reads it. Section and key names are matched as
// written; in [Class] a value that cannot be used (a relative folder, a truth value that is
// neither true nor false) keeps its default and is named in `problems`, as are lines that are not
// understood. Other sections are left alone. A missing file gives the defaults and no problem.
ClassConfig ReadClassConfig(const QString& path);

// The file this program was built to read, and what it holds now. Like the score writer, this
// reads it only when it is a plain file of root's that no one else may write; otherwise the
// defaults, with the reason in `problems`.
QString ClassConfigFile();
ClassConfig InstalledClassConfig();

} // namespace platform
