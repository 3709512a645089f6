#pragma once

#include <QString>

#include <functional>

class QWidget;

// Asks where to save a file, starting from `suggested`; empty when the user
// cancels. The windows take one of these so that a test can give its own
// answer.
using PathAsker = std::function<QString(QWidget* parent, const QString& suggested)>;

// The system's save dialog for one kind of file: `filter` names it, and a
// name typed without `suffix` gets it.
PathAsker SaveDialog(const QString& title, const QString& filter, const QString& suffix);
