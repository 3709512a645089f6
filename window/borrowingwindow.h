#pragma once

#include <QWidget>

class Form1;
class QLineEdit;
class QPushButton;

// 借入可能額: the largest loan, and its bonus part, that a monthly and a
// bonus budget carry at the form's rate and term. この条件で計算 puts them
// into the form and runs 計算 there.
class BorrowingWindow : public QWidget {
    Q_OBJECT

public:
    BorrowingWindow(Form1& form, QWidget* owner = nullptr);

    // Takes the rate, the term and the instalments from the form's fields.
    void Prefill();

private:
    QLineEdit* AddInput(const QString& name, const QString& accessibleName);
    QLineEdit* AddResult(const QString& name, const QString& accessibleName);
    void Recalculate();
    void UseInForm();

    Form1& form_;
    QLineEdit* rate_;
    QLineEdit* years_;
    QLineEdit* months_;
    QLineEdit* monthlyBudget_;
    QLineEdit* bonusBudget_;
    QLineEdit* loan_;
    QLineEdit* bonusPortion_;
    QLineEdit* monthlyPayment_;
    QLineEdit* bonusPayment_;
    QPushButton* apply_;
};
