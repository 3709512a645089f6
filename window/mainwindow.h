#pragma once

#include <QMainWindow>
#include <QStringList>

class Form1;

// The program's window: the form, exactly as designed, under a menu bar that
// offers what the form's schedule view offers, and the program's details.
class MainWindow : public QMainWindow {
    Q_OBJECT

public:
    explicit MainWindow(const QStringList& scheduleFolders, QWidget* parent = nullptr);

    Form1& form() { return *form_; }

    // What "ヌモリカについて…" says, as rich text.
    static QString AboutText();

private:
    void AddFileMenu();
    void AddViewMenu();
    void AddHelpMenu();
    void ShowAbout();

    Form1* form_;
};
