#pragma once

#include "borrowinglimit.h"
#include "borrowingmemory.h"
#include "borrowingtexts.h"
#include "chosenloan.h"
#include "toolwindow.h"

class BudgetPage;
class HomePage;
class IncomePage;
class QLabel;
class QPushButton;
class QTabWidget;

// 借入可能額, three ways, a tab each: 毎月の返済額から (what a budget
// carries), 年収から (what a lender allows on the income) and 物件価格から
// (what the home needs, against the other two). この条件で計算 hands the
// chosen loan to the form, プラン A に入れる to 返済プラン比較. The inputs
// come back in the next run.
class BorrowingWindow : public ToolWindow {
    Q_OBJECT

public:
    BorrowingWindow(BorrowingMemory memory, QWidget* owner = nullptr);
    // Remembered in the program's settings.
    explicit BorrowingWindow(QWidget* owner = nullptr);
    ~BorrowingWindow() override;

    // The first time, unless the last run's inputs came back: the budget's
    // rate, term and budgets from the form.
    void StartFrom(const BorrowingInputs& fromForm);
    // The form's 年利 as typed, the rate actually paid.
    void SetPaidRate(const QString& formRate);
    // SetPaidRate, with the form's rate now.
    void FollowForm(const FormNow& now) override { SetPaidRate(now.rate); }
    // What became of the chosen loan, said in the window.
    void SayDone(const QString& text);

    // The tab shown: 0 毎月の返済額から, 1 年収から, 2 物件価格から.
    void ShowWay(int way);

    // The heading of the way shown.
    QString HelpHeading() const override;

signals:
    // この条件で計算 and プラン A に入れる: the loan of the tab shown.
    void applyRequested(const ChosenLoan& loan);
    void planRequested(const ChosenLoan& loan);

protected:
    void hideEvent(QHideEvent* event) override;

private:
    std::optional<ChosenLoan> Chosen() const;
    void Changed();
    void Remember();
    // Every way's inputs as typed, and the way shown.
    BorrowingTexts Texts() const;
    void SetTexts(const BorrowingTexts& texts);

    BorrowingMemory memory_;
    QTabWidget* tabs_;
    BudgetPage* budget_;
    IncomePage* income_;
    HomePage* home_;
    QLabel* done_;
    QPushButton* apply_;
    QPushButton* plan_;
    bool started_ = false; // the last run's inputs came back, or the form's
};
