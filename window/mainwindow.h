#pragma once

#include <QMainWindow>
#include <QStringList>

#include <functional>
#include <type_traits>

class BorrowingWindow;
class ChartWindow;
class Form1;
class HelpWindow;
class PlanWindow;
class PrepaymentWindow;
class QLabel;
struct ChosenLoan;
struct FormLoanTexts;

// The program's window: the form, exactly as designed, under a menu bar that
// offers what the form's schedule view offers, the tools and the program's
// details, over a status bar that sums up the schedule shown. It owns every
// window it opens, and they follow the form's schedule.
class MainWindow : public QMainWindow {
    Q_OBJECT

public:
    explicit MainWindow(const QStringList& scheduleFolders, QWidget* parent = nullptr);

    Form1& form() { return *form_; }
    // Each once opened, else none.
    BorrowingWindow* borrowingWindow() const { return borrowing_; }
    ChartWindow* chartWindow() const { return chart_; }
    PrepaymentWindow* prepaymentWindow() const { return prepayment_; }
    PlanWindow* planWindow() const { return plans_; }
    HelpWindow* helpWindow() const { return help_; }

    // What "ヌモリカについて…" says, as rich text.
    static QString AboutText();

protected:
    // Leaving the program asks first where an open plan file has changes.
    void closeEvent(QCloseEvent* event) override;

private:
    void AddFileMenu();
    void AddViewMenu();
    void AddToolsMenu();
    void AddHelpMenu();
    void ShowBorrowing();
    void UseBorrowing(const ChosenLoan& loan);
    void BorrowingAsPlanA(const ChosenLoan& loan);
    template <typename Window>
    Window& Tool(Window*& slot, const std::function<void(std::type_identity_t<Window>&)>& made = {});
    FormLoanTexts FormLoan() const;
    void ShowPlans();
    void ShowChart();
    void ShowPrepayment(int row);
    void FollowSchedule();
    void ShowAbout();
    void ShowHelp(const QString& heading);

    Form1* form_;
    QLabel* summary_;
    BorrowingWindow* borrowing_ = nullptr; // each made when first asked for, a child of this window
    ChartWindow* chart_ = nullptr;
    PrepaymentWindow* prepayment_ = nullptr;
    PlanWindow* plans_ = nullptr;
    HelpWindow* help_ = nullptr;
};
