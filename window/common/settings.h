#pragma once

#include <QSettings>

#include <memory>

// The program's settings: an INI file of the user's, the same on Linux and
// Windows, so that nothing lands in the Windows registry.
std::unique_ptr<QSettings> ProgramSettings();
