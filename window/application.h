#pragma once

class QCoreApplication;

// Readies the application before its window: Qt's own texts (the edit menus
// of the fields and the view, the scroll bars' menus, the print dialog) are
// Japanese in every locale, as the rest of the interface is; and the desktop
// entry is named, so that a renamed or wrapped binary still gets the entry's
// name and icon.
void PrepareApplication(QCoreApplication& application);
