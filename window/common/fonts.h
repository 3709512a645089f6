#pragma once

#include <QFont>
#include <QStringList>

class QWidget;

// The window's fonts, named by installed families only: a family the system
// lacks would send fontconfig looking for fallbacks at start.

// The candidates the system has, in the order given.
QStringList InstalledFamilies(const QStringList& candidates);

// The interface font the window was designed for: a 9-point proportional
// Japanese gothic (MS UI Gothic on Windows, IPAPGothic on Linux).
QFont DesignedInterfaceFont();

// The families of that font on this system, in the order to try them.
QStringList DesignedInterfaceFamilies();

// MS PGothic and the IPA P gothic, with its metrics, by each name a system
// gives them.
QStringList ProportionalGothics();

// The schedule view's font: the designed MS PGothic where the system has it,
// else a metric-compatible or other Japanese gothic, at 9 points.
QFont ScheduleFont();

// The font of the program's own windows beyond the form (the tools, the
// About box): on Windows the designed interface font, the form's, where
// Qt's default dialog font may have no glyphs for Latin text under Wine;
// elsewhere the desktop's, left as it is.
void UseWindowFont(QWidget& window);

// Makes the fonts the program carries usable where the system lacks them:
// on Windows, the IPA P gothic (MS PGothic's metrics) where no such gothic
// is installed; on Linux the packages bring it, and nothing is added.
void AddCarriedFonts();
