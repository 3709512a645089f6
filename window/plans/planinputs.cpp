#include "planinputs.h"

#include "fieldrow.h"
#include "planchoices.h"
#include "planrates.h"
#include "repaymentlist.h"
#include "underwayinputs.h"
#include "wrappinglabel.h"

#include <QCheckBox>
#include <QComboBox>
#include <QHash>
#include <QLabel>
#include <QLineEdit>
#include <QSet>

PlanInputs::PlanInputs(const QString& name, QObject* parent) : QObject(parent), name_(QStringLiteral("プラン") + name)
{
    status_ = Choice(QStringLiteral("status"), QStringLiteral("プランの種類"), LabelsAndCodes(UnderWayOptions()));
    under_ = new UnderWayInputs(name_, this);
    connect(under_, &UnderWayInputs::changed, this, &PlanInputs::changed);
    markable_ << under_->Fields();
    loan_ = Line(QStringLiteral("loan"), QStringLiteral("借入額"), Longest::Yen);
    bonusPart_ = Line(QStringLiteral("bonusPart"), QStringLiteral("うちボーナス返済分"), Longest::Yen);
    bonusMonth_ = Choice(QStringLiteral("bonusMonth"), QStringLiteral("ボーナス月"),
                         {{QStringLiteral("1月・7月"), QStringLiteral("1")},
                          {QStringLiteral("2月・8月"), QStringLiteral("2")},
                          {QStringLiteral("3月・9月"), QStringLiteral("3")},
                          {QStringLiteral("4月・10月"), QStringLiteral("4")},
                          {QStringLiteral("5月・11月"), QStringLiteral("5")},
                          {QStringLiteral("6月・12月"), QStringLiteral("6")}});
    markable_ << bonusMonth_;
    years_ = Line(QStringLiteral("years"), QStringLiteral("返済期間（年）"), Longest::Years);
    months_ = Line(QStringLiteral("months"), QStringLiteral("返済期間（ヶ月）"), Longest::Years);
    firstPayment_ = Line(QStringLiteral("firstPayment"), QStringLiteral("初回返済日"), Longest::Date);
    firstPayment_->setPlaceholderText(QStringLiteral("2025/1/27"));
    method_ = Choice(QStringLiteral("method"), QStringLiteral("返済方式"), LabelsAndCodes(MethodOptions()));
    rateType_ = Choice(QStringLiteral("rateType"), QStringLiteral("金利タイプ"), LabelsAndCodes(RateTypeOptions()));
    rate_ = Line(QStringLiteral("rate"), QStringLiteral("金利（％）"), Longest::Percent);
    connect(rate_, &QLineEdit::textChanged, under_, &UnderWayInputs::SetRateNow);
    fixedYears_ = Line(QStringLiteral("fixedYears"), QStringLiteral("固定期間（年）"), Longest::Years);
    afterRate_ = Line(QStringLiteral("afterRate"), QStringLiteral("固定期間後の金利（％）"), Longest::Percent);
    scenario_ = Choice(QStringLiteral("scenario"), QStringLiteral("変動の見通し"), LabelsAndCodes(ScenarioOptions()));
    fiveYearRule_ = new QCheckBox(QStringLiteral("5年・125%ルール"));
    fiveYearRule_->setObjectName(QStringLiteral("fiveYearRule"));
    fiveYearRule_->setAccessibleName(name_ + QStringLiteral(" 5年ルールと125%ルール"));
    fiveYearRule_->setChecked(true);
    connect(fiveYearRule_, &QCheckBox::toggled, this, &PlanInputs::changed);
    unpaidInterest_ = Choice(QStringLiteral("unpaidInterest"), QStringLiteral("未払利息の返し方"),
                             LabelsAndCodes(UnpaidInterestOptions()));
    unpaidRow_ = FieldRow({unpaidInterest_});
    stepFrom_ = Line(QStringLiteral("stepFrom"), QStringLiteral("金利が上がり始める年"), Longest::Years);
    stepEvery_ = Line(QStringLiteral("stepEvery"), QStringLiteral("金利が上がる間隔（年）"), Longest::Years);
    stepRise_ = Line(QStringLiteral("stepRise"), QStringLiteral("金利の上げ幅（％）"), Longest::Percent);
    stepCap_ = Line(QStringLiteral("stepCap"), QStringLiteral("金利の上限（％）"), Longest::Percent);
    table_ =
        Line(QStringLiteral("table"), QStringLiteral("金利の表"), QStringLiteral("6年目 1.5、11年目 2、16年目 2.5"));
    table_->setPlaceholderText(QStringLiteral("6年目 1.5、11年目 2"));
    ExplainYears(false);
    repayments_ = new RepaymentList(name_);
    repayments_->setObjectName(QStringLiteral("repayments"));
    connect(repayments_, &RepaymentList::changed, this, &PlanInputs::changed);
    feeKind_ =
        Choice(QStringLiteral("feeKind"), QStringLiteral("事務手数料の決め方"), LabelsAndCodes(FeeKindOptions()));
    fee_ = Line(QStringLiteral("fee"), QStringLiteral("事務手数料"), Longest::Yen);
    feeUnit_ = UnitLabel(QStringLiteral("％"));
    guarantee_ = Line(QStringLiteral("guarantee"), QStringLiteral("保証料"), Longest::Yen);
    other_ = Line(QStringLiteral("other"), QStringLiteral("その他の費用"), Longest::Yen);
    prepaymentFee_ = Line(QStringLiteral("prepaymentFee"), QStringLiteral("一括返済手数料"), Longest::Yen);
    prepaymentFee_->setToolTip(QStringLiteral("借り換えで、今のローンを一括で返すときに銀行に払う手数料です。"));
    registration_ = Line(QStringLiteral("registration"), QStringLiteral("登記費用"), Longest::Yen);
    registration_->setToolTip(QStringLiteral("抵当権の抹消と設定の登記にかかる費用（司法書士の報酬を含む）です。"));
    stamp_ = Line(QStringLiteral("stamp"), QStringLiteral("印紙税"), Longest::Yen);

    fixedYearsUnit_ = UnitLabel(QStringLiteral("年、その後"));
    periodRow_ = WithMessage(FieldRow({fixedYears_, fixedYearsUnit_, under_->FixedEnd(), under_->FixedEndUnit(),
                                       afterRate_, UnitLabel(QStringLiteral("％"))}));
    scenarioRow_ = WithMessage(FieldRow({scenario_, fiveYearRule_}));
    // In two lines, so that three plans stand side by side on a small screen.
    stepsRow_ = FieldLines({FieldRow({stepFrom_, UnitLabel(QStringLiteral("年目から")), stepEvery_,
                                      UnitLabel(QStringLiteral("年ごとに"))}),
                            FieldRow({UnitLabel(QStringLiteral("＋")), stepRise_, UnitLabel(QStringLiteral("％、上限")),
                                      stepCap_, UnitLabel(QStringLiteral("％"))})});
    changesRow_ = WithMessage(FieldRow({stepsRow_, table_}));
    // Rows of a new loan, rows of a loan under way, and rows of both.
    const auto fresh = [this](QWidget* row) { return newRows_ << row, row; };
    const auto underWay = [this](QWidget* row) { return underRows_ << row, row; };
    const auto yen = [](QLineEdit* field) { return FieldRow({field, UnitLabel(QStringLiteral("円"))}); };
    nextReviewRow_ = WithMessage(under_->NextReviewRow());
    workedRateRow_ = WithMessage(under_->WorkedRateRow());
    rows_ = {{QStringLiteral("プランの種類"), FieldRow({status_})},
             {QStringLiteral("借入額"), fresh(WithMessage(yen(loan_)))},
             {QStringLiteral("うちボーナス返済分"), fresh(WithMessage(yen(bonusPart_)))},
             {QStringLiteral("残高"), underWay(WithMessage(under_->BalanceRow()))},
             {QStringLiteral("未払利息"), underWay(WithMessage(under_->UnpaidRow()))},
             {QStringLiteral("ボーナス月"), WithMessage(FieldRow({bonusMonth_}))},
             {QStringLiteral("返済期間"),
              fresh(WithMessage(
                  FieldRow({years_, UnitLabel(QStringLiteral("年")), months_, UnitLabel(QStringLiteral("ヶ月"))})))},
             {QStringLiteral("初回返済日"), fresh(WithMessage(FieldRow({firstPayment_})))},
             {QStringLiteral("次回返済日"), underWay(WithMessage(under_->NextPaymentRow()))},
             {QStringLiteral("残りの返済"), underWay(WithMessage(under_->PaymentsLeftRow()))},
             {QStringLiteral("ボーナスの最終回"), underWay(WithMessage(under_->BonusLastRow()))},
             {QStringLiteral("返済方式"), FieldRow({method_})},
             {QStringLiteral("金利タイプ"), FieldRow({rateType_})},
             {QStringLiteral("金利"), WithMessage(FieldRow({rate_, UnitLabel(QStringLiteral("％"))}))},
             {QStringLiteral("固定期間"), periodRow_},
             {QStringLiteral("変動の見通し"), scenarioRow_},
             {QStringLiteral("金利の変わり方"), changesRow_},
             {QStringLiteral("未払利息の返し方"), unpaidRow_},
             {QStringLiteral("次回の見直し"), nextReviewRow_},
             {QStringLiteral("今の返済額"), underWay(WithMessage(under_->InstalmentRow()))},
             {QStringLiteral("今の返済額の金利"), workedRateRow_},
             {QStringLiteral("繰上返済"), repayments_},
             {QStringLiteral("事務手数料"), fresh(WithMessage(FieldRow({feeKind_, fee_, feeUnit_})))},
             {QStringLiteral("保証料"), fresh(WithMessage(yen(guarantee_)))},
             {QStringLiteral("その他の費用"), fresh(WithMessage(yen(other_)))},
             {QStringLiteral("一括返済手数料"), fresh(WithMessage(yen(prepaymentFee_)))},
             {QStringLiteral("登記費用"), fresh(WithMessage(yen(registration_)))},
             {QStringLiteral("印紙税"), fresh(WithMessage(yen(stamp_)))}};
    for (QComboBox* choice : {status_, method_, rateType_, scenario_, feeKind_})
        connect(choice, &QComboBox::currentIndexChanged, this, &PlanInputs::ShowChoices);
    connect(fiveYearRule_, &QCheckBox::toggled, this, &PlanInputs::ShowChoices);
}

// Reparenting a widget puts its fields last in the window's Tab order:
// once the window holds them, they go back into reading order.
void PlanInputs::OrderTabs()
{
    QList<QWidget*> order = {status_, loan_, bonusPart_};
    order << under_->BalanceOrder() << QList<QWidget*>{bonusMonth_, years_, months_, firstPayment_};
    order << under_->TermOrder()
          << QList<QWidget*>{method_,    rateType_, rate_,         fixedYears_,    under_->FixedEnd(),
                             afterRate_, scenario_, fiveYearRule_, stepFrom_,      stepEvery_,
                             stepRise_,  stepCap_,  table_,        unpaidInterest_};
    order << under_->InstalmentOrder() << repayments_->TabOrder()
          << QList<QWidget*>{feeKind_, fee_, guarantee_, other_, prepaymentFee_, registration_, stamp_};
    for (qsizetype i = 1; i < order.size(); ++i)
        QWidget::setTabOrder(order[i - 1], order[i]);
}

QLineEdit* PlanInputs::Line(const QString& name, const QString& accessibleName, const QString& longest)
{
    QLineEdit* field = TypedField(name, name_ + u' ' + accessibleName, longest);
    connect(field, &QLineEdit::textChanged, this, &PlanInputs::changed);
    markable_ << field;
    return field;
}

QComboBox* PlanInputs::Choice(const QString& name, const QString& accessibleName,
                              const QList<std::pair<QString, QString>>& items)
{
    auto* choice = new QComboBox;
    choice->setObjectName(name);
    choice->setAccessibleName(name_ + u' ' + accessibleName);
    for (const auto& [text, code] : items)
        choice->addItem(text, code);
    connect(choice, &QComboBox::currentIndexChanged, this, &PlanInputs::changed);
    return choice;
}

bool PlanInputs::UnderWay() const
{
    return ValueOf(UnderWayOptions(), status_->currentData().toString());
}

void PlanInputs::ShowChoices()
{
    const RateType type = ValueOf(RateTypeOptions(), rateType_->currentData().toString());
    const RateScenario scenario = ValueOf(ScenarioOptions(), scenario_->currentData().toString());
    const RepaymentMethod method = ValueOf(MethodOptions(), method_->currentData().toString());
    const bool variable = shown_ && type == RateType::Variable;
    const bool underWay = UnderWay();
    // 未払利息 arises only under the 5年ルール and 125%ルール.
    const bool rule = FollowsFiveYearRule(type, fiveYearRule_->isChecked(), method);
    for (QWidget* row : std::as_const(newRows_))
        row->setVisible(shown_ && !underWay);
    for (QWidget* row : std::as_const(underRows_))
        row->setVisible(shown_ && underWay);
    under_->ShowChoices(method, rule);
    nextReviewRow_->setVisible(shown_ && underWay && rule);
    workedRateRow_->setVisible(shown_ && underWay && method == RepaymentMethod::EqualInstalments);
    periodRow_->setVisible(shown_ && type == RateType::FixedPeriod);
    fixedYears_->setVisible(!underWay);
    fixedYearsUnit_->setVisible(!underWay);
    under_->FixedEnd()->setVisible(underWay);
    under_->FixedEndUnit()->setVisible(underWay);
    ExplainYears(underWay);
    scenarioRow_->setVisible(variable);
    changesRow_->setVisible(variable && scenario != RateScenario::Unchanged);
    unpaidRow_->setVisible(shown_ && rule);
    stepsRow_->setVisible(scenario == RateScenario::Steps);
    table_->setVisible(scenario == RateScenario::Table);
    feeUnit_->setText(ValueOf(FeeKindOptions(), feeKind_->currentData().toString()) ? QStringLiteral("％")
                                                                                    : QStringLiteral("円"));
    emit rowsShown();
}

PlanTexts PlanInputs::Texts() const
{
    PlanTexts texts;
    texts.loan = loan_->text();
    texts.bonusPart = bonusPart_->text();
    texts.status = status_->currentData().toString();
    texts.underWay = under_->Texts();
    texts.bonusMonth = bonusMonth_->currentData().toString();
    texts.years = years_->text();
    texts.months = months_->text();
    texts.firstPayment = UnderWay() ? under_->NextPayment()->text() : firstPayment_->text();
    texts.method = method_->currentData().toString();
    texts.rateType = rateType_->currentData().toString();
    texts.rate = rate_->text();
    texts.fixedYears = fixedYears_->text();
    texts.afterRate = afterRate_->text();
    texts.scenario = scenario_->currentData().toString();
    texts.stepFrom = stepFrom_->text();
    texts.stepEvery = stepEvery_->text();
    texts.stepRise = stepRise_->text();
    texts.stepCap = stepCap_->text();
    texts.table = table_->text();
    texts.fiveYearRule = OptionOf(FiveYearRuleOptions(), fiveYearRule_->isChecked()).code;
    texts.unpaidInterest = unpaidInterest_->currentData().toString();
    texts.feeKind = feeKind_->currentData().toString();
    texts.fee = fee_->text();
    texts.guarantee = guarantee_->text();
    texts.other = other_->text();
    texts.prepaymentFee = prepaymentFee_->text();
    texts.registration = registration_->text();
    texts.stamp = stamp_->text();
    texts.repayments = repayments_->Texts();
    return texts;
}

void PlanInputs::SetTexts(const PlanTexts& texts)
{
    const QSignalBlocker blocker(this);
    const auto choose = [](QComboBox* choice, const QString& code) {
        choice->setCurrentIndex(std::max(0, choice->findData(code)));
    };
    choose(status_, texts.status);
    under_->SetTexts(texts.underWay);
    under_->NextPayment()->setText(texts.firstPayment);
    loan_->setText(texts.loan);
    bonusPart_->setText(texts.bonusPart);
    choose(bonusMonth_, texts.bonusMonth);
    years_->setText(texts.years);
    months_->setText(texts.months);
    firstPayment_->setText(texts.firstPayment);
    choose(method_, texts.method);
    choose(rateType_, texts.rateType);
    rate_->setText(texts.rate);
    fixedYears_->setText(texts.fixedYears);
    afterRate_->setText(texts.afterRate);
    choose(scenario_, texts.scenario);
    stepFrom_->setText(texts.stepFrom);
    stepEvery_->setText(texts.stepEvery);
    stepRise_->setText(texts.stepRise);
    stepCap_->setText(texts.stepCap);
    table_->setText(texts.table);
    fiveYearRule_->setChecked(ValueOf(FiveYearRuleOptions(), texts.fiveYearRule));
    choose(unpaidInterest_, texts.unpaidInterest);
    choose(feeKind_, texts.feeKind);
    fee_->setText(texts.fee);
    guarantee_->setText(texts.guarantee);
    other_->setText(texts.other);
    prepaymentFee_->setText(texts.prepaymentFee);
    registration_->setText(texts.registration);
    stamp_->setText(texts.stamp);
    repayments_->SetTexts(texts.repayments);
    ShowChoices();
}

void PlanInputs::SetShown(bool shown)
{
    shown_ = shown;
    // The rows a choice shows or hides are ShowChoices' to show.
    const QList<QWidget*> chosen =
        QList<QWidget*>{periodRow_, scenarioRow_, changesRow_, unpaidRow_, nextReviewRow_, workedRateRow_} + newRows_
        + underRows_;
    for (const auto& [label, row] : rows_)
        if (!chosen.contains(row))
            row->setVisible(shown);
    ShowChoices();
}

void PlanInputs::SetPaperNotes(const QString& monthly, const QString& bonus)
{
    under_->SetPaperNotes(monthly, bonus);
}

// For a rate, N年目 is the start of that year: of the loan, or of what is
// left of a loan under way.
void PlanInputs::ExplainYears(bool underWay)
{
    const QString note = underWay
        ? QStringLiteral("返済中のプランでは、1年目は次回の返済からの12回です。")
        : QStringLiteral("金利の「N年目」は、その年の初めの回からです（3年目なら第25回から）。");
    for (QLineEdit* field : {stepFrom_, table_}) {
        field->setToolTip(note);
        field->setProperty("plainDescription", note);
        if (!field->property("wrong").toBool())
            field->setAccessibleDescription(note);
    }
}

void PlanInputs::SetRepaymentNotes(const QStringList& notes)
{
    repayments_->SetNotes(notes);
}

// A row's fields with a line under them for what is wrong with them.
QWidget* PlanInputs::WithMessage(QWidget* fields)
{
    auto* message = new WrappingLabel;
    message->setObjectName(QStringLiteral("message"));
    message->hide();
    QWidget* row = FieldLines({fields, message});
    messages_[row] = message;
    return row;
}

QList<QWidget*> PlanInputs::FieldsOf(PlanField field) const
{
    switch (field) {
    case PlanField::Loan: return {loan_};
    case PlanField::BonusPart: return {bonusPart_};
    case PlanField::BonusMonth: return {bonusMonth_};
    case PlanField::Years: return {years_};
    case PlanField::Months: return {months_};
    case PlanField::Term: return {years_, months_};
    case PlanField::FirstPayment:
        return {UnderWay() ? static_cast<QWidget*>(under_->NextPayment()) : static_cast<QWidget*>(firstPayment_)};
    case PlanField::Rate: return {rate_};
    case PlanField::FixedYears: return {fixedYears_};
    case PlanField::AfterRate: return {afterRate_};
    case PlanField::StepFrom: return {stepFrom_};
    case PlanField::StepEvery: return {stepEvery_};
    case PlanField::StepRise: return {stepRise_};
    case PlanField::StepCap: return {stepCap_};
    case PlanField::Table: return {table_};
    case PlanField::Fee: return {fee_};
    case PlanField::Guarantee: return {guarantee_};
    case PlanField::Other: return {other_};
    case PlanField::PrepaymentFee: return {prepaymentFee_};
    case PlanField::Registration: return {registration_};
    case PlanField::Stamp: return {stamp_};
    default: return under_->FieldsOf(field);
    }
}

// The row that holds a field, whose message line is its own.
QWidget* PlanInputs::RowOf(const QWidget* field) const
{
    for (auto at = messages_.cbegin(); at != messages_.cend(); ++at)
        if (at.key()->isAncestorOf(field))
            return at.key();
    return nullptr;
}

FieldMessages PlanInputs::ShowMessages(const FieldMessages& messages)
{
    QHash<QWidget*, QStringList> texts;
    QSet<QWidget*> wrong;
    FieldMessages left;
    QList<FieldMessages> ofRepayments(repayments_->Texts().size());
    for (const FieldMessage& message : messages) {
        if (message.repayment >= 0 && message.repayment < ofRepayments.size()) {
            ofRepayments[message.repayment] << message;
            continue;
        }
        const QList<QWidget*> fields = FieldsOf(message.field);
        QWidget* row = fields.isEmpty() ? nullptr : RowOf(fields.first());
        if (!row) {
            left << message;
            continue;
        }
        texts[row] << message.text;
        for (QWidget* field : fields)
            wrong.insert(field);
    }
    for (auto at = messages_.cbegin(); at != messages_.cend(); ++at) {
        at.value()->setText(texts.value(at.key()).join(u'\n'));
        at.value()->setVisible(texts.contains(at.key()));
    }
    for (QWidget* field : markable_)
        MarkWrong(*field, wrong.contains(field) ? texts.value(RowOf(field)).join(u' ') : QString());
    repayments_->ShowMessages(ofRepayments);
    return left;
}
