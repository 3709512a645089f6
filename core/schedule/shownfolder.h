#pragma once

#include <QString>

// A folder as its user knows it: home-relative on Linux ("~/ドキュメント"),
// the full path with backslashes on Windows.
QString FolderAsUserKnowsIt(const QString& folder);
