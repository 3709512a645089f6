#pragma once

#include <QPushButton>

// A push button that Enter and the keypad's Enter press when it has the
// focus, as Space does: a focused button takes Enter on Windows and under
// GTK. It is no default button, so Enter in a field still presses nothing.
class CommandButton : public QPushButton {
    Q_OBJECT

public:
    using QPushButton::QPushButton;

protected:
    void keyPressEvent(QKeyEvent* event) override;
};
