#pragma once

#include <QMainWindow>
#include <QStringList>

class BorrowingWindow;
class Form1;

// The program's window: the form, exactly as designed, under a menu bar that
// offers what the form's schedule view offers, and the program's details.
class MainWindow : public QMainWindow {
    Q_OBJECT

public:
    explicit MainWindow(const QStringList& scheduleFolders, QWidget* parent = nullptr);

    Form1& form() { return *form_; }
    BorrowingWindow* borrowingWindow() const { return borrowing_; }

    // What "ヌモリカについて…" says, as rich text.
    static QString AboutText();

private:
    void AddFileMenu();
    void AddViewMenu();
    void AddToolsMenu();
    void AddHelpMenu();
    void ShowBorrowing();
    void ShowAbout();

    Form1* form_;
    BorrowingWindow* borrowing_ = nullptr;
};
