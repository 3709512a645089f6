#pragma once

#include "besidefields.h"

#include "chosenloan.h"
#include "incomelimit.h"

#include <QWidget>

#include <optional>

class QComboBox;
class QFormLayout;
class QLabel;
class QLineEdit;

// 年収から: 借入可能額 as a lender screens it, from the income, the share of
// it that may go to repayments and a screening rate, over a term that ends
// by 80; beside it, what the loan costs a month at the rate actually paid.
class IncomePage : public QWidget {
    Q_OBJECT

public:
    explicit IncomePage(QWidget* parent = nullptr);

    // The form's 年利 as typed: the rate actually paid.
    void SetPaidRate(const QString& formRate);

    // The answer for what is typed; none where a field is wrong.
    const std::optional<IncomeLimit>& limit() const { return limit_; }
    // The loan and its term; the form keeps its own rate, the one paid.
    std::optional<ChosenLoan> Chosen() const;
    // The inputs as typed, and the choice's code.
    IncomeTexts Texts() const;
    void SetTexts(const IncomeTexts& texts);

signals:
    void changed();

private:
    QFormLayout* CreateInputs();
    QFormLayout* CreateResults();
    void Recalculate();
    void ShowLimit(const IncomeLimit& limit);
    void ShowPaid(const IncomeLimit& limit);

    QLineEdit* income_;
    QComboBox* sharing_;
    QLineEdit* partnerIncome_;
    QLineEdit* otherLoans_;
    QLineEdit* burdenRate_;
    QLineEdit* screeningRate_;
    QLineEdit* age_;
    QLineEdit* years_;
    QLineEdit* months_;
    BesideFields beside_;
    QLabel* notice_;
    QLineEdit* countedIncome_;
    QLineEdit* burden_;
    QLineEdit* annualCap_;
    QLineEdit* monthlyCap_;
    QLineEdit* term_;
    QLineEdit* loan_;
    QLineEdit* screened_;
    QLabel* paidLabel_;
    QLineEdit* paid_;
    QLineEdit* paidBurden_;
    QString paidRate_;
    std::optional<IncomeLimit> limit_;
};
