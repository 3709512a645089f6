/*
 * Finds the largest loan that a monthly and a bonus budget carry, and can hand it to the main
 * form. Prefill copies the form's rate, term and instalments into the inputs, and each edit there
 * runs Recalculate, which shows the answer or an error in every result field. The answer is not
 * stored: UseInForm finds it again from the same texts, writes it to the form and clicks the
 * form's calculate button. The form is held by reference and must outlive this window.
 */
#include "borrowingwindow.h"

#include "borrowinglimit.h"
#include "conversions.h"
#include "fieldnames.h"
#include "fonts.h"
#include "form1.h"
#include "halfwidthdigits.h"
#include "messages.h"
#include "steps.h"
#include "yen.h"

#include <QFormLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QVBoxLayout>

using namespace Field;

namespace {

// "1,370万円（13,700,000円）"
QString InManAndYen(Number amount)
{
    return ManYen(amount.value()) + QStringLiteral("（") + Yen(amount.value()) + QStringLiteral("）");
}

// A result field's text as a budget: a number, else 0.
QString AsBudget(const QString& text)
{
    // The form's field may hold a message instead of a number, or nothing usable yet. ToNumber
    // then throws StepFailure, and 0 gives the user a budget to start from. A fraction of a yen is
    // cut off, not rounded up, so the budget doesn't exceed the instalment shown.
    try {
        return ToText(Truncate(ToNumber(text)));
    } catch (const StepFailure&) {
        return QStringLiteral("0");
    }
}

// The label takes the stretch, so spare width goes after the unit and the unit stays next to its
// field.
QHBoxLayout* WithUnit(QWidget* field, const QString& unit)
{
    auto* line = new QHBoxLayout;
    line->addWidget(field);
    line->addWidget(new QLabel(unit), 1);
    return line;
}

} // namespace

// AddInput connects each field as it creates it, so no text may be set until all inputs, results
// and apply_ exist; Recalculate touches every one of them. That is why Prefill is the last step.
// Qt::Window keeps this a window of its own even when it has an owner.
BorrowingWindow::BorrowingWindow(Form1& form, QWidget* owner) : QWidget(owner, Qt::Window), form_(form)
{
    setObjectName(QStringLiteral("borrowing"));
    setWindowTitle(QStringLiteral("借入可能額 - ヌモリカ"));
    UseWindowFont(*this);
    auto* layout = new QVBoxLayout(this);

    auto* inputs = new QGroupBox(QStringLiteral("返済の予算"));
    auto* inputForm = new QFormLayout(inputs);
    rate_ = AddInput(QStringLiteral("rate"), QStringLiteral("年利（％）"));
    years_ = AddInput(QStringLiteral("years"), QStringLiteral("返済期間（年）"));
    months_ = AddInput(QStringLiteral("months"), QStringLiteral("返済期間（ヶ月）"));
    monthlyBudget_ = AddInput(QStringLiteral("monthlyBudget"), QStringLiteral("毎月の返済額"));
    bonusBudget_ = AddInput(QStringLiteral("bonusBudget"), QStringLiteral("ボーナス時の返済額"));
    years_->setMaximumWidth(70);
    months_->setMaximumWidth(70);
    auto* term = new QHBoxLayout;
    term->addWidget(years_);
    term->addWidget(new QLabel(QStringLiteral("年")));
    term->addWidget(months_);
    term->addWidget(new QLabel(QStringLiteral("ヶ月")), 1);
    inputForm->addRow(QStringLiteral("年利（％）"), WithUnit(rate_, QString()));
    inputForm->addRow(QStringLiteral("返済期間"), term);
    inputForm->addRow(QStringLiteral("毎月の返済額"), WithUnit(monthlyBudget_, QStringLiteral("円")));
    inputForm->addRow(QStringLiteral("ボーナス時の返済額"), WithUnit(bonusBudget_, QStringLiteral("円")));
    layout->addWidget(inputs);

    auto* results = new QGroupBox(QStringLiteral("借りられる額"));
    auto* resultForm = new QFormLayout(results);
    loan_ = AddResult(QStringLiteral("loan"), QStringLiteral("借入可能額"));
    bonusPortion_ = AddResult(QStringLiteral("bonusPortion"), QStringLiteral("うちボーナス返済分"));
    monthlyPayment_ = AddResult(QStringLiteral("monthlyPayment"), QStringLiteral("返済額（月）"));
    bonusPayment_ = AddResult(QStringLiteral("bonusPayment"), QStringLiteral("ボーナス返済額"));
    resultForm->addRow(QStringLiteral("借入可能額"), loan_);
    resultForm->addRow(QStringLiteral("うちボーナス返済分"), bonusPortion_);
    resultForm->addRow(QStringLiteral("返済額（月）"), monthlyPayment_);
    resultForm->addRow(QStringLiteral("ボーナス返済額"), bonusPayment_);
    layout->addWidget(results);

    apply_ = new QPushButton(QStringLiteral("この条件で計算"));
    apply_->setObjectName(QStringLiteral("apply"));
    connect(apply_, &QPushButton::clicked, this, &BorrowingWindow::UseInForm);
    auto* buttons = new QHBoxLayout;
    buttons->addStretch(1);
    buttons->addWidget(apply_);
    layout->addLayout(buttons);
    layout->addStretch(1);
    Prefill();
}

// The validator belongs to the field. The connection is live at once, so a text set by the caller
// during construction would run Recalculate too early.
QLineEdit* BorrowingWindow::AddInput(const QString& name, const QString& accessibleName)
{
    auto* field = new QLineEdit;
    field->setObjectName(name);
    field->setAccessibleName(accessibleName);
    field->setAlignment(Qt::AlignRight);
    field->setValidator(new HalfWidthDigits(field));
    field->setInputMethodHints(Qt::ImhFormattedNumbersOnly);
    connect(field, &QLineEdit::textChanged, this, &BorrowingWindow::Recalculate);
    return field;
}

QLineEdit* BorrowingWindow::AddResult(const QString& name, const QString& accessibleName)
{
    auto* field = new QLineEdit;
    field->setObjectName(name);
    field->setAccessibleName(accessibleName);
    field->setAlignment(Qt::AlignRight);
    field->setReadOnly(true);
    field->setMinimumWidth(220);
    return field;
}

// Overwrites whatever was typed here. Each setText that changes a field already runs Recalculate,
// on a mix of old and new values; the call at the end settles the result, and also covers the case
// where no text changed.
void BorrowingWindow::Prefill()
{
    rate_->setText(form_.text(Text1_1));
    years_->setText(form_.text(Text3));
    months_->setText(form_.text(Text12));
    monthlyBudget_->setText(AsBudget(form_.text(Text2)));
    bonusBudget_->setText(AsBudget(form_.text(Text4)));
    Recalculate();
}

void BorrowingWindow::Recalculate()
{
    const std::optional<BorrowingLimit> limit = FindBorrowingLimit(
        {rate_->text(), years_->text(), months_->text(), monthlyBudget_->text(), bonusBudget_->text()});
    // The button is usable only while there is an answer, so a click can't carry an error text
    // into the form.
    apply_->setEnabled(limit.has_value());
    if (!limit) {
        for (QLineEdit* result : {loan_, bonusPortion_, monthlyPayment_, bonusPayment_})
            result->setText(Message::Error);
        return;
    }
    loan_->setText(InManAndYen(limit->loan));
    bonusPortion_->setText(InManAndYen(limit->bonusPortion));
    monthlyPayment_->setText(Yen(limit->monthlyPayment.value()));
    bonusPayment_->setText(Yen(limit->bonusPayment.value()));
}

// The answer, with the rate and term it was found for, into the form's
// fields, and 計算 run there as a click runs it.
void BorrowingWindow::UseInForm()
{
    // Worked out afresh from the inputs because the result fields hold formatted text, such as
    // "1,370万円（13,700,000円）", which is no plain number for the form.
    const std::optional<BorrowingLimit> limit = FindBorrowingLimit(
        {rate_->text(), years_->text(), months_->text(), monthlyBudget_->text(), bonusBudget_->text()});
    if (!limit)
        return;
    // The rate and term go over as typed and together with the loan, as the loan fits the budgets
    // only under them. All five fields must be set before the click, which calculates from them.
    form_.setText(Text1_1, rate_->text());
    form_.setText(Text3, years_->text());
    form_.setText(Text12, months_->text());
    form_.setText(Text5_0, ToText(limit->loan));
    form_.setText(Text7, ToText(limit->bonusPortion));
    // Looked up by object name, so renaming that button would leave the fields filled but nothing
    // calculated. click() also does nothing while the button is disabled.
    if (auto* calculate = form_.findChild<QPushButton*>(QStringLiteral("Command1")))
        calculate->click();
}
