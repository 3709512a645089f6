#include "incomepage.h"

#include "borrowingchoices.h"
#include "fieldrow.h"
#include "pagefields.h"
#include "term.h"
#include "toolwindow.h"
#include "typedvalues.h"
#include "yen.h"

#include <QComboBox>
#include <QFormLayout>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>

// Recalculate comes last because it writes to the notice and to fields of both groups.
// CreateInputs has already connected its signals by the time CreateResults runs, so no input may
// be changed between the two.
IncomePage::IncomePage(QWidget* parent) : QWidget(parent)
{
    auto* inputs = new QGroupBox(QStringLiteral("年収と審査の条件"));
    inputs->setLayout(CreateInputs());
    auto* results = new QGroupBox(QStringLiteral("借りられる額"));
    results->setLayout(CreateResults());
    notice_ = CreateNotice(QStringLiteral("incomeNotice"));
    LayOutPage(*this, inputs, results, notice_);
    Recalculate();
}

QFormLayout* IncomePage::CreateInputs()
{
    auto* form = new QFormLayout;
    income_ = InputField(QStringLiteral("income"), QStringLiteral("年収（税込）"));
    income_->setPlaceholderText(QStringLiteral("例: 540万"));
    sharing_ = new QComboBox;
    sharing_->setObjectName(QStringLiteral("sharing"));
    sharing_->setAccessibleName(QStringLiteral("収入合算"));
    for (const Option<IncomeSharing>& option : SharingOptions())
        sharing_->addItem(option.label, option.code);
    partnerIncome_ = InputField(QStringLiteral("partnerIncome"), QStringLiteral("合算する人の年収"));
    otherLoans_ = InputField(QStringLiteral("otherLoans"), QStringLiteral("他の借入の年間返済額"));
    otherLoans_->setText(QStringLiteral("0"));
    burdenRate_ = InputField(QStringLiteral("burdenRate"), QStringLiteral("返済負担率（％）"), Longest::Percent);
    screeningRate_ = InputField(QStringLiteral("screeningRate"), QStringLiteral("審査金利（％）"), Longest::Percent);
    screeningRate_->setText(QStringLiteral("3.0"));
    age_ = InputField(QStringLiteral("age"), QStringLiteral("年齢"), QStringLiteral("100"));
    years_ = InputField(QStringLiteral("incomeYears"), QStringLiteral("返済期間（年）"), Longest::Years);
    months_ = InputField(QStringLiteral("incomeMonths"), QStringLiteral("返済期間（ヶ月）"), Longest::Years);
    months_->setText(QStringLiteral("0"));
    for (QLineEdit* narrow : {burdenRate_, screeningRate_, age_, years_, months_})
        narrow->setMaximumWidth(std::max(narrow->minimumWidth(), 70));

    AddRow(*form, QStringLiteral("年収（税込）"),
           beside_.Row(WithUnit(income_, QStringLiteral("円")), {{QStringLiteral("年収"), {income_}}}));
    AddRow(*form, QStringLiteral("収入合算"),
           beside_.Row(
               FieldRow({sharing_, partnerIncome_, UnitLabel(QStringLiteral("円"))}),
               {{QStringLiteral("収入合算"), {sharing_}}, {QStringLiteral("合算する人の年収"), {partnerIncome_}}}));
    AddRow(*form, QStringLiteral("他の借入の年間返済額"),
           beside_.Row(WithUnit(otherLoans_, QStringLiteral("円")),
                       {{QStringLiteral("他の借入の年間返済額"), {otherLoans_}}}));
    AddRow(*form, QStringLiteral("返済負担率"),
           beside_.Row(WithUnit(burdenRate_, QStringLiteral("％（空欄: 年収400万円未満は30、以上は35）")),
                       {{QStringLiteral("返済負担率"), {burdenRate_}}}));
    AddRow(
        *form, QStringLiteral("審査金利"),
        beside_.Row(WithUnit(screeningRate_, QStringLiteral("％")), {{QStringLiteral("審査金利"), {screeningRate_}}}));
    form->addRow(
        QString(),
        SmallNote(QStringLiteral("審査金利は、金融機関が審査で使う金利です。実際に払う金利より高めに置かれます。")));
    AddRow(*form, QStringLiteral("年齢"),
           beside_.Row(WithUnit(age_, QStringLiteral("歳")), {{QStringLiteral("年齢"), {age_}}}));
    AddRow(*form, QStringLiteral("返済期間"),
           beside_.Row(FieldRow({years_, UnitLabel(QStringLiteral("年")), months_, UnitLabel(QStringLiteral("ヶ月"))}),
                       {{QStringLiteral("返済期間の年"), {years_}},
                        {QStringLiteral("返済期間の月"), {months_}},
                        {QStringLiteral("返済期間"), {years_, months_}}}));
    form->addRow(
        QString(),
        SmallNote(QStringLiteral("80歳までに返し終わる期間です。年が空欄なら、35年か、80歳までの年数の短いほう。")));

    for (QLineEdit* field : {income_, partnerIncome_, otherLoans_, burdenRate_, screeningRate_, age_, years_, months_})
        connect(field, &QLineEdit::textChanged, this, &IncomePage::Recalculate);
    connect(sharing_, &QComboBox::currentIndexChanged, this, &IncomePage::Recalculate);
    return form;
}

QFormLayout* IncomePage::CreateResults()
{
    auto* form = new QFormLayout;
    countedIncome_ = ResultField(QStringLiteral("countedIncome"), QStringLiteral("審査に使う年収"));
    burden_ = ResultField(QStringLiteral("burden"), QStringLiteral("返済負担率"));
    annualCap_ = ResultField(QStringLiteral("annualCap"), QStringLiteral("年間返済額の上限"));
    monthlyCap_ = ResultField(QStringLiteral("monthlyCap"), QStringLiteral("毎月の返済額の上限"));
    term_ = ResultField(QStringLiteral("incomeTerm"), QStringLiteral("返済期間"));
    loan_ = ResultField(QStringLiteral("incomeLoan"), QStringLiteral("借入可能額"));
    screened_ = ResultField(QStringLiteral("screenedPayment"), QStringLiteral("審査金利での毎月の返済額"));
    paid_ = ResultField(QStringLiteral("paidPayment"), QStringLiteral("実際の年利での毎月の返済額"));
    paidBurden_ = ResultField(QStringLiteral("paidBurden"), QStringLiteral("その返済負担率"));
    AddRow(*form, QStringLiteral("審査に使う年収"), countedIncome_);
    AddRow(*form, QStringLiteral("返済負担率"), burden_);
    AddRow(*form, QStringLiteral("年間返済額の上限"), annualCap_);
    AddRow(*form, QStringLiteral("毎月の返済額の上限"), monthlyCap_);
    AddRow(*form, QStringLiteral("返済期間"), term_);
    AddRow(*form, QStringLiteral("借入可能額"), loan_);
    AddRow(*form, QStringLiteral("審査金利での毎月の返済額"), screened_);
    // Built by hand rather than by AddRow because Recalculate rewrites this label with the current
    // rate and so needs a pointer to it.
    paidLabel_ = new QLabel;
    paidLabel_->setBuddy(paid_);
    form->addRow(paidLabel_, paid_);
    AddRow(*form, QStringLiteral("その返済負担率（他の借入を含む）"), paidBurden_);
    return form;
}

// Recalculates and emits changed() even when the rate is the same as before, so calling this from
// a slot on changed() would recurse without end.
void IncomePage::SetPaidRate(const QString& formRate)
{
    paidRate_ = formRate;
    Recalculate();
}

void IncomePage::SetTexts(const IncomeTexts& texts)
{
    const QSignalBlocker blockers[] = {
        QSignalBlocker(income_),     QSignalBlocker(sharing_),    QSignalBlocker(partnerIncome_),
        QSignalBlocker(otherLoans_), QSignalBlocker(burdenRate_), QSignalBlocker(screeningRate_),
        QSignalBlocker(age_),        QSignalBlocker(years_),      QSignalBlocker(months_)};
    income_->setText(texts.income);
    ChooseCode(*sharing_, texts.sharing);
    partnerIncome_->setText(texts.partnerIncome);
    otherLoans_->setText(texts.otherLoans);
    burdenRate_->setText(texts.burdenRate);
    screeningRate_->setText(texts.screeningRate);
    age_->setText(texts.age);
    years_->setText(texts.years);
    months_->setText(texts.months);
    Recalculate();
}

// The values fill IncomeTexts by position, so their order here must follow the order of its
// fields. For the sharing choice it is the item's data, such as "half", that is passed, not the
// Japanese label.
IncomeTexts IncomePage::Texts() const
{
    return {income_->text(),        sharing_->currentData().toString(),
            partnerIncome_->text(), otherLoans_->text(),
            burdenRate_->text(),    screeningRate_->text(),
            age_->text(),           years_->text(),
            months_->text()};
}

// The term goes along because the loan was found for it: 425 months are handed over as "35" and
// "5". The rate stays empty, since the screening rate is not the one the borrower pays. A loan of
// zero is no choice.
std::optional<ChosenLoan> IncomePage::Chosen() const
{
    if (!limit_ || limit_->loan == 0)
        return std::nullopt;
    return ChosenLoan{QStringLiteral("借入可能額"),
                      limit_->loan,
                      0,
                      QString(),
                      QString::number(limit_->termMonths / 12),
                      QString::number(limit_->termMonths % 12)};
}

void IncomePage::Recalculate()
{
    const IncomeTexts texts = Texts();
    partnerIncome_->setEnabled(ValueOf(SharingOptions(), texts.sharing) != IncomeSharing::None);
    const std::optional<int> age = ReadAge(texts.age);
    years_->setPlaceholderText(age ? QString::number(DefaultTermYears(*age)) : QString());
    paidLabel_->setText(QStringLiteral("年利 %1％（メインウィンドウ）での毎月の返済額").arg(paidRate_.trimmed()));
    paid_->setAccessibleName(paidLabel_->text());

    const std::variant<IncomeLimit, QStringList> found = FindIncomeLimit(texts);
    const IncomeLimit* limit = std::get_if<IncomeLimit>(&found);
    limit_ = limit ? std::optional(*limit) : std::nullopt;
    if (limit) {
        ShowLimit(*limit);
    } else {
        SetNotice(*notice_, beside_.Show(std::get<QStringList>(found)).join(u'\n'));
        for (QLineEdit* result :
             {countedIncome_, burden_, annualCap_, monthlyCap_, term_, loan_, screened_, paid_, paidBurden_})
            result->clear();
        burdenRate_->setPlaceholderText(QString());
    }
    emit changed();
}

void IncomePage::ShowLimit(const IncomeLimit& limit)
{
    beside_.Show({});
    SetNotice(*notice_, limit.zeroReason);
    burdenRate_->setPlaceholderText(QString::number(DefaultBurdenRate(limit.countedIncome) / 1000));
    countedIncome_->setText(YenText(limit.countedIncome));
    burden_->setText(PercentText(limit.burdenRate)
                     + (limit.burdenRateByIncome
                            ? (limit.countedIncome < kBurdenBandIncome ? QStringLiteral("（年収400万円未満の目安）")
                                                                       : QStringLiteral("（年収400万円以上の目安）"))
                            : QString()));
    annualCap_->setText(YenText(limit.annualCap));
    monthlyCap_->setText(YenText(limit.monthlyCap));
    term_->setText(YearsAndMonths(limit.termMonths));
    loan_->setText(InManAndYen(limit.loan));
    screened_->setText(Yen(limit.screenedInstalment));
    ShowPaid(limit);
}

// The loan at the rate actually paid, and the share of the income that it
// and the other loans take.
void IncomePage::ShowPaid(const IncomeLimit& limit)
{
    const std::optional<double> paid = PaidInstalment(paidRate_, limit.loan, limit.termMonths);
    if (!paid) {
        paid_->setText(QStringLiteral("メインウィンドウの年利を読めません"));
        paidBurden_->clear();
        return;
    }
    paid_->setText(Yen(*paid));
    paidBurden_->setText(TenthsPercentText(BurdenOf(*paid, limit.otherLoans, limit.countedIncome)));
}
