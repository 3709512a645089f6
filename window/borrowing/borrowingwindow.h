#pragma once

#include "borrowinglimit.h"
#include "toolwindow.h"

class QLabel;
class QLineEdit;
class QPushButton;

// 借入可能額: the largest loan, and its bonus part, that a monthly and a
// bonus budget carry at a rate and term. この条件で計算 hands them, with the
// rate and term, to the form.
class BorrowingWindow : public ToolWindow {
    Q_OBJECT

public:
    explicit BorrowingWindow(QWidget* owner = nullptr);

    // Starts from these rate, term and budgets.
    void Prefill(const BorrowingInputs& inputs);

signals:
    // この条件で計算: the loan found, with the rate and term it was found for.
    void applyRequested(const BorrowingInputs& inputs, const BorrowingLimit& limit);

private:
    QLineEdit* AddInput(const QString& name, const QString& accessibleName);
    QLineEdit* AddResult(const QString& name, const QString& accessibleName);
    BorrowingInputs Inputs() const;
    void Recalculate();
    void Apply();

    QLineEdit* rate_;
    QLineEdit* years_;
    QLineEdit* months_;
    QLineEdit* monthlyBudget_;
    QLineEdit* bonusBudget_;
    QLabel* notice_;
    QLineEdit* loan_;
    QLineEdit* bonusPortion_;
    QLineEdit* monthlyPayment_;
    QLineEdit* bonusPayment_;
    QPushButton* apply_;
};
