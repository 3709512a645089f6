#pragma once

// What a window shows modally while an action runs: the text of each
// message box, accepted, and "a dialog" for any other dialog, rejected.
// The check looks at the modal stack, not at which window is active.

#include <QApplication>
#include <QDialog>
#include <QMessageBox>
#include <QStringList>
#include <QTimer>

#include <functional>

inline QStringList ModalsDuring(const std::function<void()>& action)
{
    QStringList shown; // in the order they came
    QTimer closer;
    QObject::connect(&closer, &QTimer::timeout, [&shown] {
        if (auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget())) {
            shown.append(box->text());
            box->accept();
        } else if (auto* dialog = qobject_cast<QDialog*>(QApplication::activeModalWidget())) {
            shown.append(QStringLiteral("a dialog"));
            dialog->reject();
        }
    });
    closer.start(50);
    action();
    closer.stop();
    return shown;
}
