#include "budgetpage.h"

#include "fieldrow.h"
#include "pagefields.h"
#include "toolwindow.h"
#include "yen.h"

#include <QFormLayout>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>

BudgetPage::BudgetPage(QWidget* parent) : QWidget(parent)
{
    auto* inputs = new QGroupBox(QStringLiteral("返済の予算"));
    auto* inputForm = new QFormLayout(inputs);
    rate_ = InputField(QStringLiteral("rate"), QStringLiteral("年利（％）"), Longest::Percent);
    years_ = InputField(QStringLiteral("years"), QStringLiteral("返済期間（年）"), Longest::Years);
    months_ = InputField(QStringLiteral("months"), QStringLiteral("返済期間（ヶ月）"), Longest::Years);
    monthlyBudget_ = InputField(QStringLiteral("monthlyBudget"), QStringLiteral("毎月の返済額"));
    bonusBudget_ = InputField(QStringLiteral("bonusBudget"), QStringLiteral("ボーナス時の返済額"));
    years_->setMaximumWidth(70);
    months_->setMaximumWidth(70);
    AddRow(*inputForm, QStringLiteral("年利（％）"),
           beside_.Row(WithUnit(rate_, QString()), {{QStringLiteral("年利（％）"), {rate_}}}));
    AddRow(*inputForm, QStringLiteral("返済期間"),
           beside_.Row(FieldRow({years_, UnitLabel(QStringLiteral("年")), months_, UnitLabel(QStringLiteral("ヶ月"))}),
                       {{QStringLiteral("返済期間の年"), {years_}},
                        {QStringLiteral("返済期間の月"), {months_}},
                        {QStringLiteral("返済期間"), {years_, months_}}}));
    AddRow(*inputForm, QStringLiteral("毎月の返済額"),
           beside_.Row(WithUnit(monthlyBudget_, QStringLiteral("円")),
                       {{QStringLiteral("毎月の返済額"), {monthlyBudget_}}}));
    AddRow(*inputForm, QStringLiteral("ボーナス時の返済額"),
           beside_.Row(WithUnit(bonusBudget_, QStringLiteral("円")),
                       {{QStringLiteral("ボーナス時の返済額"), {bonusBudget_}}}));
    for (QLineEdit* field : {rate_, years_, months_, monthlyBudget_, bonusBudget_})
        connect(field, &QLineEdit::textChanged, this, &BudgetPage::Recalculate);

    auto* results = new QGroupBox(QStringLiteral("借りられる額"));
    auto* resultForm = new QFormLayout(results);
    loan_ = ResultField(QStringLiteral("loan"), QStringLiteral("借入可能額"));
    bonusPortion_ = ResultField(QStringLiteral("bonusPortion"), QStringLiteral("うちボーナス返済分"));
    monthlyPayment_ = ResultField(QStringLiteral("monthlyPayment"), QStringLiteral("返済額（月）"));
    bonusPayment_ = ResultField(QStringLiteral("bonusPayment"), QStringLiteral("ボーナス返済額"));
    AddRow(*resultForm, QStringLiteral("借入可能額"), loan_);
    AddRow(*resultForm, QStringLiteral("うちボーナス返済分"), bonusPortion_);
    AddRow(*resultForm, QStringLiteral("返済額（月）"), monthlyPayment_);
    AddRow(*resultForm, QStringLiteral("ボーナス返済額"), bonusPayment_);

    notice_ = CreateNotice();
    LayOutPage(*this, inputs, results, notice_);
    Recalculate();
}

void BudgetPage::Prefill(const BorrowingInputs& inputs)
{
    // Without the blockers, each setText would recalculate with a mix of old and new inputs and
    // emit changed() up to five times. Only the fields are blocked, so the single changed() from
    // the call below still gets out.
    const QSignalBlocker blockers[] = {QSignalBlocker(rate_), QSignalBlocker(years_), QSignalBlocker(months_),
                                       QSignalBlocker(monthlyBudget_), QSignalBlocker(bonusBudget_)};
    rate_->setText(inputs.rate);
    years_->setText(inputs.years);
    months_->setText(inputs.months);
    monthlyBudget_->setText(inputs.monthlyBudget);
    bonusBudget_->setText(inputs.bonusBudget);
    Recalculate();
}

BorrowingInputs BudgetPage::Inputs() const
{
    return {rate_->text(), years_->text(), months_->text(), monthlyBudget_->text(), bonusBudget_->text()};
}

// Nothing while the inputs give an error. The amounts are cut to whole yen; rate and term are
// passed on as typed.
std::optional<ChosenLoan> BudgetPage::Chosen() const
{
    if (!limit_)
        return std::nullopt;
    return ChosenLoan{QStringLiteral("借入可能額"),
                      qint64(limit_->loan.value()),
                      qint64(limit_->bonusPortion.value()),
                      rate_->text(),
                      years_->text(),
                      months_->text()};
}

void BudgetPage::Recalculate()
{
    const std::variant<BorrowingLimit, QString> found = FindBorrowingLimit(Inputs());
    const BorrowingLimit* limit = std::get_if<BorrowingLimit>(&found);
    limit_ = limit ? std::optional(*limit) : std::nullopt;
    if (!limit) {
        SetNotice(*notice_, beside_.Show({std::get<QString>(found)}).join(u'\n'));
        for (QLineEdit* result : {loan_, bonusPortion_, monthlyPayment_, bonusPayment_})
            result->clear();
    } else {
        beside_.Show({});
        SetNotice(*notice_,
                  limit->bonusHeldByLimit
                      ? QStringLiteral("ボーナス返済分は借入額の半分までのため、ボーナス時の返済額は %1 です。")
                            .arg(Yen(limit->instalments.bonus.value()))
                      : QString());
        loan_->setText(InManAndYen(qint64(limit->loan.value())));
        bonusPortion_->setText(InManAndYen(qint64(limit->bonusPortion.value())));
        monthlyPayment_->setText(Yen(limit->instalments.monthly.value()));
        bonusPayment_->setText(Yen(limit->instalments.bonus.value()));
    }
    emit changed();
}
