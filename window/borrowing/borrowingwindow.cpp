#include "borrowingwindow.h"

#include "budgetpage.h"
#include "helpsections.h"
#include "homepage.h"
#include "incomepage.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QTabWidget>
#include <QVBoxLayout>

#include <algorithm>

BorrowingWindow::BorrowingWindow(QWidget* owner) : BorrowingWindow(SettingsBorrowingMemory(), owner)
{
}

BorrowingWindow::BorrowingWindow(BorrowingMemory memory, QWidget* owner)
    : ToolWindow(QStringLiteral("borrowing"), QStringLiteral("借入可能額"), owner), memory_(std::move(memory)),
      tabs_(new QTabWidget), budget_(new BudgetPage), income_(new IncomePage), home_(new HomePage)
{
    tabs_->setObjectName(QStringLiteral("ways"));
    tabs_->addTab(budget_, QStringLiteral("毎月の返済額から(&1)"));
    tabs_->addTab(income_, QStringLiteral("年収から(&2)"));
    tabs_->addTab(home_, QStringLiteral("物件価格から(&3)"));

    done_ = CreateNotice(QStringLiteral("done"));
    apply_ = new QPushButton(QStringLiteral("この条件で計算"));
    apply_->setObjectName(QStringLiteral("apply"));
    plan_ = new QPushButton(QStringLiteral("プラン A に入れる"));
    plan_->setObjectName(QStringLiteral("toPlan"));
    plan_->setToolTip(QStringLiteral("この借入額を、返済プラン比較のプラン A にします。"));
    connect(apply_, &QPushButton::clicked, this, [this] {
        if (const std::optional<ChosenLoan> loan = Chosen())
            emit applyRequested(*loan);
    });
    connect(plan_, &QPushButton::clicked, this, [this] {
        if (const std::optional<ChosenLoan> loan = Chosen())
            emit planRequested(*loan);
    });
    auto* buttons = new QHBoxLayout;
    buttons->addStretch(1);
    buttons->addWidget(apply_);
    buttons->addWidget(plan_);
    buttons->addWidget(CreateCloseButton());

    auto* layout = new QVBoxLayout(this);
    layout->addWidget(tabs_, 1);
    layout->addWidget(done_);
    layout->addLayout(buttons);

    if (const std::optional<BorrowingTexts> remembered =
            ReadBorrowingTexts(memory_.load ? memory_.load() : QVariantMap(), Texts())) {
        SetTexts(*remembered);
        started_ = true;
    }
    connect(budget_, &BudgetPage::changed, this, &BorrowingWindow::Changed);
    connect(income_, &IncomePage::changed, this, &BorrowingWindow::Changed);
    connect(home_, &HomePage::changed, this, &BorrowingWindow::Changed);
    connect(tabs_, &QTabWidget::currentChanged, this, &BorrowingWindow::Changed);
    Changed();
}

void BorrowingWindow::StartFrom(const BorrowingInputs& fromForm)
{
    // Later calls do nothing, so opening the window again doesn't overwrite what the user typed.
    if (started_)
        return;
    started_ = true;
    budget_->Prefill(fromForm);
}

void BorrowingWindow::SetPaidRate(const QString& formRate)
{
    income_->SetPaidRate(formRate);
}

void BorrowingWindow::SayDone(const QString& text)
{
    SetNotice(*done_, text);
}

void BorrowingWindow::ShowWay(int way)
{
    tabs_->setCurrentIndex(way);
}

QString BorrowingWindow::HelpHeading() const
{
    const QString ways[] = {HelpSection::BudgetWay, HelpSection::IncomeWay, HelpSection::HomeWay};
    // currentIndex() is -1 in a tab widget without a current page; the clamp keeps the index
    // inside the array.
    return ways[std::clamp(tabs_->currentIndex(), 0, 2)];
}

std::optional<ChosenLoan> BorrowingWindow::Chosen() const
{
    switch (tabs_->currentIndex()) {
    case 0: return budget_->Chosen();
    case 1: return income_->Chosen();
    default: return home_->Chosen();
    }
}

// Whatever changed: the home's limits follow the other two ways, and the
// buttons the tab shown.
void BorrowingWindow::Changed()
{
    const std::optional<IncomeLimit>& fromIncome = income_->limit();
    const std::optional<BorrowingLimit>& fromBudget = budget_->limit();
    // A way without an answer passes nullopt, not 0, so that no limit is told apart from a limit
    // of zero.
    home_->SetLimits(fromIncome ? std::optional(fromIncome->loan) : std::nullopt,
                     fromBudget ? std::optional(qint64(fromBudget->loan.value())) : std::nullopt);
    const bool chosen = Chosen().has_value();
    apply_->setEnabled(chosen);
    plan_->setEnabled(chosen);
    // The notice speaks of the loan as it was, so a change clears it. SayDone() must therefore
    // come after any change it reports on.
    SetNotice(*done_, QString());
}

BorrowingWindow::~BorrowingWindow()
{
    // The pages still exist here, as QWidget deletes its children only after this body has run.
    Remember();
}

// Once the window is put away, and when the program ends with it open.
void BorrowingWindow::hideEvent(QHideEvent* event)
{
    Remember();
    ToolWindow::hideEvent(event);
}

void BorrowingWindow::Remember()
{
    if (!memory_.save)
        return;
    memory_.save(BorrowingTextsMap(Texts()));
}

BorrowingTexts BorrowingWindow::Texts() const
{
    return {budget_->Inputs(), income_->Texts(), home_->Texts(), tabs_->currentIndex()};
}

void BorrowingWindow::SetTexts(const BorrowingTexts& texts)
{
    budget_->Prefill(texts.budget);
    income_->SetTexts(texts.income);
    home_->SetTexts(texts.home);
    tabs_->setCurrentIndex(texts.tab);
}
