#pragma once

#include <QString>

// The user's documents folder, where hensai.csv goes when the program's own
// folder cannot take it: the one the desktop names (xdg-user-dirs on Linux),
// but only as an absolute path inside an existing home, the home itself
// included. Empty when there is no such folder: no home (HOME unset), a home
// that does not exist, or a documents path that is relative or lies outside
// the home, so that no folder is ever made at the top of the file system or
// in the current directory.
QString DocumentsFolder();
