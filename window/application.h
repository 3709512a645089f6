#pragma once

class QCoreApplication;

// Readies the application before its window: Qt's own texts (the edit menus
// of the fields and the view, the scroll bars' menus, the print dialog) are
// Japanese in every locale, as the rest of the interface is; the desktop
// entry is named, so that a renamed or wrapped binary still gets the entry's
// name and icon; and the fonts the program carries are added where the
// system lacks them.
void PrepareApplication(QCoreApplication& application);
