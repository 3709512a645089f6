/*
 * Builds a function that runs a modal save dialog and returns the chosen path, or an empty string.
 */
#include "savedialog.h"

#include <QFileDialog>

PathAsker SaveDialog(const QString& title, const QString& filter, const QString& suffix)
{
    // Captured by copy, as the function is called after SaveDialog() has returned.
    return [=](QWidget* parent, const QString& suggested) {
        QFileDialog dialog(parent, title, suggested, filter);
        dialog.setAcceptMode(QFileDialog::AcceptSave);
        dialog.setDefaultSuffix(suffix);
        dialog.selectFile(suggested);
        if (dialog.exec() != QDialog::Accepted || dialog.selectedFiles().isEmpty())
            return QString();
        return dialog.selectedFiles().first();
    };
}
