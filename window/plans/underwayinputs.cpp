#include "underwayinputs.h"

#include "fieldrow.h"
#include "planchoices.h"
#include "wrappinglabel.h"

#include <QCheckBox>
#include <QLabel>
#include <QLineEdit>

UnderWayInputs::UnderWayInputs(const QString& plan, QObject* parent) : QObject(parent), plan_(plan)
{
    monthlyBalance_ = Line(QStringLiteral("monthlyBalance"), QStringLiteral("残高（毎月返済分）"), Longest::Yen);
    bonusBalance_ = Line(QStringLiteral("bonusBalance"), QStringLiteral("残高（ボーナス返済分）"), Longest::Yen);
    monthlyUnpaid_ = Line(QStringLiteral("monthlyUnpaid"), QStringLiteral("未払利息（毎月返済分）"), Longest::Yen);
    bonusUnpaid_ = Line(QStringLiteral("bonusUnpaid"), QStringLiteral("未払利息（ボーナス返済分）"), Longest::Yen);
    nextPayment_ = Line(QStringLiteral("nextPayment"), QStringLiteral("次回返済日"), Longest::Date);
    nextPayment_->setPlaceholderText(QStringLiteral("2035/1/27"));
    paymentDay_ = Line(QStringLiteral("paymentDay"), QStringLiteral("毎月の返済日"), QStringLiteral("31"));
    paymentsLeft_ = Line(QStringLiteral("paymentsLeft"), QStringLiteral("残りの返済回数"), Longest::Payment);
    lastMonth_ = Line(QStringLiteral("lastMonth"), QStringLiteral("最終返済年月"), Longest::YearMonth);
    lastMonth_->setPlaceholderText(QStringLiteral("2059/12"));
    bonusLast_ = Line(QStringLiteral("bonusLast"), QStringLiteral("ボーナス返済の最終回"), Longest::YearMonth);
    monthlyInstalment_ = Line(QStringLiteral("monthlyInstalment"), QStringLiteral("今の毎月の返済額"), Longest::Yen);
    bonusInstalment_ = Line(QStringLiteral("bonusInstalment"), QStringLiteral("今のボーナス時加算額"), Longest::Yen);
    monthlyCapped_ = Capped(QStringLiteral("monthlyCapped"), QStringLiteral("毎月の返済額"));
    bonusCapped_ = Capped(QStringLiteral("bonusCapped"), QStringLiteral("ボーナス時加算額"));
    workedRate_ = Line(QStringLiteral("workedRate"), QStringLiteral("今の返済額を決めた金利（％）"), Longest::Percent);
    fixedEnd_ = Line(QStringLiteral("fixedEnd"), QStringLiteral("固定期間の終わり"), Longest::YearMonth);
    fixedEnd_->setPlaceholderText(QStringLiteral("2030/3"));
    fixedEndUnit_ = UnitLabel(QStringLiteral("まで、その後"));
    nextReview_ = Line(QStringLiteral("nextReview"), QStringLiteral("次回の返済額見直し"), Longest::YearMonth);
    nextReview_->setPlaceholderText(QStringLiteral("2029/4"));
    monthlyUnit_ = UnitLabel(QStringLiteral("毎月"));
    bonusUnit_ = UnitLabel(QStringLiteral("ボーナス時"));
    paperMonthly_ = new WrappingLabel;
    paperMonthly_->setObjectName(QStringLiteral("paperMonthly"));
    paperBonus_ = new WrappingLabel;
    paperBonus_->setObjectName(QStringLiteral("paperBonus"));
    // Empty, the contract day is the next payment's: the field shows it.
    connect(nextPayment_, &QLineEdit::textChanged, this, [this](const QString& date) {
        const QStringList parts = date.normalized(QString::NormalizationForm_KC).split(u'/');
        paymentDay_->setPlaceholderText(parts.size() == 3 ? parts[2].trimmed() : QString());
    });
    const QString fromNext = QStringLiteral("返済予定表の年月で入れてください（2030年3月なら「2030/3」）。");
    for (QLineEdit* month : {lastMonth_, bonusLast_, fixedEnd_, nextReview_})
        month->setToolTip(fromNext);

    // Each part's fields one under the other, lined up behind its name.
    const auto parts = [](QLineEdit* monthly, QLineEdit* bonus) {
        QLabel* monthlyName = UnitLabel(QStringLiteral("毎月返済分"));
        QLabel* bonusName = UnitLabel(QStringLiteral("ボーナス返済分"));
        const int width = std::max(monthlyName->sizeHint().width(), bonusName->sizeHint().width());
        for (QLabel* name : {monthlyName, bonusName})
            name->setMinimumWidth(width);
        return FieldLines({FieldRow({monthlyName, monthly, UnitLabel(QStringLiteral("円"))}),
                           FieldRow({bonusName, bonus, UnitLabel(QStringLiteral("円"))})});
    };
    balanceRow_ = parts(monthlyBalance_, bonusBalance_);
    unpaidRow_ = parts(monthlyUnpaid_, bonusUnpaid_);
    nextRow_ =
        FieldRow({nextPayment_, UnitLabel(QStringLiteral("毎月")), paymentDay_, UnitLabel(QStringLiteral("日"))});
    leftRow_ = FieldRow({paymentsLeft_, UnitLabel(QStringLiteral("回、または最終")), lastMonth_});
    bonusLastRow_ = FieldRow({bonusLast_});
    instalmentRow_ = FieldLines(
        {FieldRow({monthlyUnit_, monthlyInstalment_, UnitLabel(QStringLiteral("円")), monthlyCapped_}), paperMonthly_,
         FieldRow({bonusUnit_, bonusInstalment_, UnitLabel(QStringLiteral("円")), bonusCapped_}), paperBonus_});
    workedRateRow_ = FieldRow({workedRate_, UnitLabel(QStringLiteral("％"))});
    nextReviewRow_ = FieldRow({nextReview_});
    SetTexts(UnderWayTexts{});
}

QWidget* UnderWayInputs::FixedEnd() const
{
    return fixedEnd_;
}

QWidget* UnderWayInputs::FixedEndUnit() const
{
    return fixedEndUnit_;
}

QLineEdit* UnderWayInputs::Line(const QString& name, const QString& accessibleName, const QString& longest)
{
    QLineEdit* field = TypedField(name, plan_ + u' ' + accessibleName, longest);
    connect(field, &QLineEdit::textChanged, this, &UnderWayInputs::changed);
    return field;
}

QCheckBox* UnderWayInputs::Capped(const QString& name, const QString& accessibleName)
{
    auto* box = new QCheckBox(QStringLiteral("125%の上限"));
    box->setObjectName(name);
    box->setAccessibleName(plan_ + u' ' + accessibleName + QStringLiteral("は125%の上限で抑えられている"));
    box->setToolTip(QStringLiteral("前回の見直しで、返済額が125%の上限で抑えられたときに選びます。"));
    connect(box, &QCheckBox::toggled, this, &UnderWayInputs::changed);
    return box;
}

void UnderWayInputs::ShowChoices(RepaymentMethod method, bool fiveYearRule)
{
    const bool principal = method == RepaymentMethod::EqualPrincipal;
    monthlyUnit_->setText(principal ? QStringLiteral("毎月の元金") : QStringLiteral("毎月"));
    bonusUnit_->setText(principal ? QStringLiteral("ボーナス時の元金") : QStringLiteral("ボーナス時"));
    monthlyInstalment_->setAccessibleName(
        plan_ + (principal ? QStringLiteral(" 今の毎月の元金") : QStringLiteral(" 今の毎月の返済額")));
    bonusInstalment_->setAccessibleName(
        plan_ + (principal ? QStringLiteral(" 今のボーナス時の元金") : QStringLiteral(" 今のボーナス時加算額")));
    monthlyCapped_->setVisible(fiveYearRule);
    bonusCapped_->setVisible(fiveYearRule);
    workedRateRow_->setVisible(!principal);
    nextReviewRow_->setVisible(fiveYearRule);
}

void UnderWayInputs::SetRateNow(const QString& rate)
{
    workedRate_->setPlaceholderText(rate);
}

void UnderWayInputs::SetPaperNotes(const QString& monthly, const QString& bonus)
{
    paperMonthly_->setText(monthly);
    paperMonthly_->setVisible(!monthly.isEmpty());
    paperBonus_->setText(bonus);
    paperBonus_->setVisible(!bonus.isEmpty());
}

UnderWayTexts UnderWayInputs::Texts() const
{
    UnderWayTexts texts;
    texts.monthlyBalance = monthlyBalance_->text();
    texts.bonusBalance = bonusBalance_->text();
    texts.monthlyUnpaid = monthlyUnpaid_->text();
    texts.bonusUnpaid = bonusUnpaid_->text();
    texts.paymentsLeft = paymentsLeft_->text();
    texts.lastMonth = lastMonth_->text();
    texts.paymentDay = paymentDay_->text();
    texts.bonusLast = bonusLast_->text();
    texts.monthlyInstalment = monthlyInstalment_->text();
    texts.bonusInstalment = bonusInstalment_->text();
    texts.workedRate = workedRate_->text();
    texts.monthlyCapped = OptionOf(CappedOptions(), monthlyCapped_->isChecked()).code;
    texts.bonusCapped = OptionOf(CappedOptions(), bonusCapped_->isChecked()).code;
    texts.fixedEnd = fixedEnd_->text();
    texts.nextReview = nextReview_->text();
    return texts;
}

void UnderWayInputs::SetTexts(const UnderWayTexts& texts)
{
    const QSignalBlocker blocker(this);
    monthlyBalance_->setText(texts.monthlyBalance);
    bonusBalance_->setText(texts.bonusBalance);
    monthlyUnpaid_->setText(texts.monthlyUnpaid);
    bonusUnpaid_->setText(texts.bonusUnpaid);
    paymentsLeft_->setText(texts.paymentsLeft);
    lastMonth_->setText(texts.lastMonth);
    paymentDay_->setText(texts.paymentDay);
    bonusLast_->setText(texts.bonusLast);
    monthlyInstalment_->setText(texts.monthlyInstalment);
    bonusInstalment_->setText(texts.bonusInstalment);
    workedRate_->setText(texts.workedRate);
    monthlyCapped_->setChecked(ValueOf(CappedOptions(), texts.monthlyCapped));
    bonusCapped_->setChecked(ValueOf(CappedOptions(), texts.bonusCapped));
    fixedEnd_->setText(texts.fixedEnd);
    nextReview_->setText(texts.nextReview);
}

QList<QWidget*> UnderWayInputs::Fields() const
{
    return {monthlyBalance_, bonusBalance_, monthlyUnpaid_,     bonusUnpaid_,    nextPayment_,
            paymentDay_,     paymentsLeft_, lastMonth_,         bonusLast_,      workedRate_,
            fixedEnd_,       nextReview_,   monthlyInstalment_, bonusInstalment_};
}

QList<QWidget*> UnderWayInputs::FieldsOf(PlanField field) const
{
    switch (field) {
    case PlanField::MonthlyBalance: return {monthlyBalance_};
    case PlanField::BonusBalance: return {bonusBalance_};
    case PlanField::MonthlyUnpaid: return {monthlyUnpaid_};
    case PlanField::BonusUnpaid: return {bonusUnpaid_};
    case PlanField::FirstPayment: return {nextPayment_};
    case PlanField::PaymentDay: return {paymentDay_};
    case PlanField::PaymentsLeft: return {paymentsLeft_};
    case PlanField::LastMonth: return {lastMonth_};
    case PlanField::BonusLast: return {bonusLast_};
    case PlanField::MonthlyInstalment: return {monthlyInstalment_};
    case PlanField::BonusInstalment: return {bonusInstalment_};
    case PlanField::WorkedRate: return {workedRate_};
    case PlanField::FixedEnd: return {fixedEnd_};
    case PlanField::NextReview: return {nextReview_};
    default: return {};
    }
}

QList<QWidget*> UnderWayInputs::BalanceOrder() const
{
    return {monthlyBalance_, bonusBalance_, monthlyUnpaid_, bonusUnpaid_};
}

QList<QWidget*> UnderWayInputs::TermOrder() const
{
    return {nextPayment_, paymentDay_, paymentsLeft_, lastMonth_, bonusLast_};
}

QList<QWidget*> UnderWayInputs::InstalmentOrder() const
{
    return {nextReview_, monthlyInstalment_, monthlyCapped_, bonusInstalment_, bonusCapped_, workedRate_};
}
