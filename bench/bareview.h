#pragma once

#include <QString>

class QPlainTextEdit;
class QPushButton;
class QWidget;

// The toolkit's floor for the click of 返済票表示→: a window of numorika's
// size holding a bare QPlainTextEdit where, and in the font, the schedule
// view is, and the 1000-row schedule as the view holds it.
struct BareView {
    QWidget* window;
    QPlainTextEdit* view;
    QString text;
};

// Made in a window of its own; the caller owns `window`. With a button, a
// click of it gives the view the text and draws it at once, as numorika does.
BareView MakeBareView(bool withButton);
