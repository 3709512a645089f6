#pragma once

#include "besidefields.h"

#include "chosenloan.h"
#include "homeprice.h"

#include <QWidget>

#include <optional>

class QComboBox;
class QLabel;
class QLineEdit;

// 物件価格から: the loan a home needs, its price plus the costs less the down
// payment, and how far the limits of the other two ways reach it.
class HomePage : public QWidget {
    Q_OBJECT

public:
    explicit HomePage(QWidget* parent = nullptr);

    // 借入可能額 from 年収 and from the budget; none where that way has no
    // answer.
    void SetLimits(std::optional<qint64> fromIncome, std::optional<qint64> fromBudget);

    // The loan needed; the form keeps its rate and term.
    std::optional<ChosenLoan> Chosen() const;
    // The inputs as typed, and the choice's code.
    HomeTexts Texts() const;
    void SetTexts(const HomeTexts& texts);

signals:
    void changed();

private:
    void Recalculate();
    void ShowAgainst();

    QComboBox* kind_;
    QLineEdit* price_;
    QLineEdit* downPayment_;
    QLineEdit* costs_;
    BesideFields beside_;
    QLabel* notice_;
    QLineEdit* costsResult_;
    QLineEdit* needed_;
    QLineEdit* loanToValue_;
    QLineEdit* againstIncome_;
    QLineEdit* againstBudget_;
    std::optional<HomeNeed> need_;
    std::optional<qint64> fromIncome_;
    std::optional<qint64> fromBudget_;
};
