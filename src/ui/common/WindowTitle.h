#pragma once
// Window titles that name what a window shows: the parts first, the program's name last, joined by
// an em dash ("left.c — right.c — Duovex"), so a task bar that cuts titles keeps what tells two
// windows apart.
#include <QString>
#include <QStringList>
#include <string>

namespace duovex {

// The non-empty parts and the program's name, joined by " — ".
QString WindowTitle(const QStringList& parts);
// A path for a title: the home folder written as "~" ("/home/ann/a" -> "~/a"), a trailing "/"
// dropped except on "/" itself; file names shown in the locale's encoding.
QString TitlePath(const std::string& path);
// The last component of a path ("/src/left.c" -> "left.c"); the path itself when it has none.
QString TitleFileName(const std::string& path);
// The folder window's title: the session's name when it has one, else its two base folders;
// only the program's name before either folder is known.
QString FolderWindowTitle(const std::string& sessionName, const std::string& left,
                          const std::string& right);

}  // namespace duovex
