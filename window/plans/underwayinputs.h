#pragma once

#include "fieldmessage.h"
#include "plantexts.h"

#include <QObject>

class QCheckBox;
class QLabel;
class QLineEdit;
class QWidget;

// The fields of a plan already being repaid, as its bank's 返済予定表
// shows them: the balances, the next payment and those left, the
// instalments in force. Each row is a widget the plan's column lays out in
// its place among the plan's other rows.
class UnderWayInputs : public QObject {
    Q_OBJECT

public:
    // `plan` names the fields for a screen reader: 「プランA」.
    explicit UnderWayInputs(const QString& plan, QObject* parent = nullptr);

    UnderWayTexts Texts() const;
    void SetTexts(const UnderWayTexts& texts);

    // The plan's next payment, its first while it is under way.
    QLineEdit* NextPayment() const { return nextPayment_; }
    // The fixed period's end, for the plan's 固定期間 row.
    QWidget* FixedEnd() const;
    QWidget* FixedEndUnit() const;

    QWidget* BalanceRow() const { return balanceRow_; }
    QWidget* UnpaidRow() const { return unpaidRow_; }
    QWidget* NextPaymentRow() const { return nextRow_; }
    QWidget* PaymentsLeftRow() const { return leftRow_; }
    QWidget* BonusLastRow() const { return bonusLastRow_; }
    QWidget* InstalmentRow() const { return instalmentRow_; }
    QWidget* WorkedRateRow() const { return workedRateRow_; }
    QWidget* NextReviewRow() const { return nextReviewRow_; }

    // Shows what the method and the rules use: 元金均等 types the principal
    // a payment repays, and only the 5年ルール has a cap that holds it.
    void ShowChoices(RepaymentMethod method, bool fiveYearRule);
    // The rate now, which 今の返済額の金利 is where it is left empty.
    void SetRateNow(const QString& rate);
    // What the rules work out, beside each instalment typed.
    void SetPaperNotes(const QString& monthly, const QString& bonus);

    // The fields a sentence can name, and those of one kind.
    QList<QWidget*> Fields() const;
    QList<QWidget*> FieldsOf(PlanField field) const;
    // Its fields in reading order: the balances, the payments, then the
    // review and the instalments, each where it stands among the plan's.
    QList<QWidget*> BalanceOrder() const;
    QList<QWidget*> TermOrder() const;
    QList<QWidget*> InstalmentOrder() const;

signals:
    void changed();

private:
    QLineEdit* Line(const QString& name, const QString& accessibleName, const QString& longest);
    QCheckBox* Capped(const QString& name, const QString& accessibleName);

    QString plan_;
    QLineEdit* monthlyBalance_;
    QLineEdit* bonusBalance_;
    QLineEdit* monthlyUnpaid_;
    QLineEdit* bonusUnpaid_;
    QLineEdit* nextPayment_;
    QLineEdit* paymentDay_;
    QLineEdit* paymentsLeft_;
    QLineEdit* lastMonth_;
    QLineEdit* bonusLast_;
    QLineEdit* monthlyInstalment_;
    QLineEdit* bonusInstalment_;
    QCheckBox* monthlyCapped_;
    QCheckBox* bonusCapped_;
    QLineEdit* workedRate_;
    QLineEdit* fixedEnd_;
    QLabel* fixedEndUnit_;
    QLineEdit* nextReview_;
    QLabel* monthlyUnit_;
    QLabel* bonusUnit_;
    QLabel* paperMonthly_;
    QLabel* paperBonus_;
    QWidget* balanceRow_;
    QWidget* unpaidRow_;
    QWidget* nextRow_;
    QWidget* leftRow_;
    QWidget* bonusLastRow_;
    QWidget* instalmentRow_;
    QWidget* workedRateRow_;
    QWidget* nextReviewRow_;
};
