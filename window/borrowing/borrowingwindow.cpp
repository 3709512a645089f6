#include "borrowingwindow.h"

#include "halfwidthdigits.h"
#include "yen.h"

#include <QFormLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QVBoxLayout>

namespace {

// "1,370万円（13,700,000円）"
QString InManAndYen(Number amount)
{
    return ManYen(amount.value()) + QStringLiteral("（") + Yen(amount.value()) + QStringLiteral("）");
}

QHBoxLayout* WithUnit(QWidget* field, const QString& unit)
{
    auto* line = new QHBoxLayout;
    line->addWidget(field);
    line->addWidget(new QLabel(unit), 1);
    return line;
}

} // namespace

BorrowingWindow::BorrowingWindow(QWidget* owner)
    : ToolWindow(QStringLiteral("borrowing"), QStringLiteral("借入可能額"), owner)
{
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
    notice_ = CreateNotice();
    layout->addWidget(notice_);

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
    connect(apply_, &QPushButton::clicked, this, &BorrowingWindow::Apply);
    auto* buttons = new QHBoxLayout;
    buttons->addStretch(1);
    buttons->addWidget(apply_);
    buttons->addWidget(CreateCloseButton());
    layout->addLayout(buttons);
    layout->addStretch(1);
}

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

void BorrowingWindow::Prefill(const BorrowingInputs& inputs)
{
    const QSignalBlocker blockers[] = {QSignalBlocker(rate_), QSignalBlocker(years_), QSignalBlocker(months_),
                                       QSignalBlocker(monthlyBudget_), QSignalBlocker(bonusBudget_)};
    rate_->setText(inputs.rate);
    years_->setText(inputs.years);
    months_->setText(inputs.months);
    monthlyBudget_->setText(inputs.monthlyBudget);
    bonusBudget_->setText(inputs.bonusBudget);
    Recalculate();
}

BorrowingInputs BorrowingWindow::Inputs() const
{
    return {rate_->text(), years_->text(), months_->text(), monthlyBudget_->text(), bonusBudget_->text()};
}

void BorrowingWindow::Recalculate()
{
    const std::variant<BorrowingLimit, QString> found = FindBorrowingLimit(Inputs());
    const BorrowingLimit* limit = std::get_if<BorrowingLimit>(&found);
    apply_->setEnabled(limit);
    if (!limit) {
        SetNotice(*notice_, std::get<QString>(found));
        for (QLineEdit* result : {loan_, bonusPortion_, monthlyPayment_, bonusPayment_})
            result->clear();
        return;
    }
    SetNotice(*notice_,
              limit->bonusHeldByLimit
                  ? QStringLiteral("ボーナス返済分は借入額の半分までのため、ボーナス時の返済額は %1 です。")
                        .arg(Yen(limit->instalments.bonus.value()))
                  : QString());
    loan_->setText(InManAndYen(limit->loan));
    bonusPortion_->setText(InManAndYen(limit->bonusPortion));
    monthlyPayment_->setText(Yen(limit->instalments.monthly.value()));
    bonusPayment_->setText(Yen(limit->instalments.bonus.value()));
}

void BorrowingWindow::Apply()
{
    const BorrowingInputs inputs = Inputs();
    const std::variant<BorrowingLimit, QString> found = FindBorrowingLimit(inputs);
    if (const BorrowingLimit* limit = std::get_if<BorrowingLimit>(&found))
        emit applyRequested(inputs, *limit);
}
