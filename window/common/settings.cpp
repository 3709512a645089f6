/*
 * Opens the user's INI file anew at each call; the caller owns the object.
 */
#include "settings.h"

std::unique_ptr<QSettings> ProgramSettings()
{
    static const QString folder = QStringLiteral("numorika");
    return std::make_unique<QSettings>(QSettings::IniFormat, QSettings::UserScope, folder, folder);
}
