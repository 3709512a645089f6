#pragma once

#include "besidefields.h"

#include "borrowinglimit.h"
#include "chosenloan.h"

#include <QWidget>

#include <optional>

class QLabel;
class QLineEdit;

// 毎月の返済額から: the largest loan, and its bonus part, that a monthly and
// a bonus budget carry at a rate and term.
class BudgetPage : public QWidget {
    Q_OBJECT

public:
    explicit BudgetPage(QWidget* parent = nullptr);

    // Starts from these rate, term and budgets.
    void Prefill(const BorrowingInputs& inputs);

    // The answer for what is typed; none where a field is wrong.
    const std::optional<BorrowingLimit>& limit() const { return limit_; }
    // The loan with the rate and term it was found for.
    std::optional<ChosenLoan> Chosen() const;
    // The inputs as typed.
    BorrowingInputs Inputs() const;

signals:
    void changed();

private:
    void Recalculate();

    QLineEdit* rate_;
    QLineEdit* years_;
    QLineEdit* months_;
    QLineEdit* monthlyBudget_;
    QLineEdit* bonusBudget_;
    BesideFields beside_;
    QLabel* notice_;
    QLineEdit* loan_;
    QLineEdit* bonusPortion_;
    QLineEdit* monthlyPayment_;
    QLineEdit* bonusPayment_;
    std::optional<BorrowingLimit> limit_;
};
