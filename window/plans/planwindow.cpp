#include "planwindow.h"

#include "chapterwindow.h"
#include "documentsfolder.h"
#include "helpsections.h"
#include "palette.h"
#include "paper.h"
#include "paperinstalment.h"
#include "planchart.h"
#include "plancomparison.h"
#include "planfiles.h"
#include "plangrid.h"
#include "planinputs.h"
#include "planprintout.h"
#include "planresults.h"
#include "planschedule.h"
#include "planschedulewindow.h"
#include "programname.h"
#include "refinancing.h"
#include "settings.h"
#include "wrappinglabel.h"
#include "yen.h"

#include <QApplication>
#include <QDir>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QMessageBox>
#include <QPrinter>
#include <QPushButton>
#include <QScrollArea>
#include <QStyle>
#include <QVBoxLayout>

#include <memory>

namespace {

const QString Names[] = {QStringLiteral("A"), QStringLiteral("B"), QStringLiteral("C")};
const QString SettingsKey = QStringLiteral("plans/last");

// The style's room between two buttons side by side, where it gives one.
int ButtonSpacing()
{
    const int spacing =
        QApplication::style()->layoutSpacing(QSizePolicy::PushButton, QSizePolicy::PushButton, Qt::Horizontal);
    return spacing >= 0 ? spacing : 6;
}

QLabel* Heading(const QString& text)
{
    auto* label = new QLabel(text);
    QFont font = label->font();
    font.setBold(true);
    label->setFont(font);
    return label;
}

} // namespace

PlanMemory SettingsPlanMemory()
{
    return {[] { return ProgramSettings()->value(SettingsKey).toByteArray(); },
            [](const QByteArray& bytes) { ProgramSettings()->setValue(SettingsKey, bytes); }};
}

PlanWindow::PlanWindow(QWidget* owner)
    : PlanWindow(SettingsPlanMemory(),
                 {PlanOpenDialog(),
                  SaveDialog(QStringLiteral("返済プランを保存"),
                             QStringLiteral("返済プラン (*.%1)").arg(PlanFileSuffix), PlanFileSuffix),
                  SaveDialog(QStringLiteral("PDF に保存"), QStringLiteral("PDF (*.pdf)"), QStringLiteral("pdf")),
                  SaveDialog(QStringLiteral("CSV に保存"), QStringLiteral("CSV (*.csv)"), QStringLiteral("csv"))},
                 owner)
{
}

PlanWindow::PlanWindow(PlanMemory memory, Askers askers, QWidget* owner)
    : ToolWindow(QStringLiteral("plans"), QStringLiteral("返済プラン比較"), owner), memory_(std::move(memory)),
      askers_(std::move(askers))
{
    SetHelpHeading(HelpSection::Plans);
    sessionTimer_.setSingleShot(true);
    sessionTimer_.setInterval(500);
    connect(&sessionTimer_, &QTimer::timeout, this, &PlanWindow::SaveSession);
    auto* layout = new QVBoxLayout(this);
    layout->addWidget(Fields(), 1);
    layout->addLayout(Figures());
    notice_ = CreateNotice();
    layout->addWidget(notice_);
    layout->addLayout(Buttons());
    for (PlanInputs* inputs : inputs_)
        inputs->OrderTabs();

    PlanSet plans;
    if (const auto read = ReadPlanFile(memory_.load());
        std::holds_alternative<PlanSet>(read) && std::get<PlanSet>(read)[0]) {
        plans = std::get<PlanSet>(read);
        restored_ = true;
    } else {
        plans[0] = PlanTexts{};
    }
    SetPlans(plans);
    // Three plans side by side on a 1280×720 screen, below a title bar and
    // above a panel.
    ResizeWithin({1260, 640});
}

// The plans' fields side by side, scrolled: the headers, the inputs, each
// plan's sentences.
QWidget* PlanWindow::Fields()
{
    auto* content = new QWidget;
    auto* grid = new QGridLayout(content);
    grid->setHorizontalSpacing(14);
    grid->setVerticalSpacing(3);
    for (int plan = 0; plan < 3; ++plan) {
        AddHeader(*grid, plan);
        inputs_[plan] = new PlanInputs(Names[plan], this);
        connect(inputs_[plan], &PlanInputs::changed, this, &PlanWindow::Recalculate);
    }
    const int errorsRow = AddInputColumns(*grid, {inputs_[0]->Rows(), inputs_[1]->Rows(), inputs_[2]->Rows()});
    for (PlanInputs* inputs : inputs_)
        connect(inputs, &PlanInputs::rowsShown, this, [grid, errorsRow] { ShowLabelsOfShownRows(*grid, errorsRow); });
    for (int plan = 0; plan < 3; ++plan) {
        errors_[plan] = new WrappingLabel;
        errors_[plan]->setObjectName(QStringLiteral("errors") + Names[plan]);
        errors_[plan]->setMaximumWidth(360);
        grid->addWidget(errors_[plan], errorsRow, plan + 1, Qt::AlignTop);
    }
    grid->setColumnStretch(4, 1);
    auto* scroll = new QScrollArea;
    scroll->setObjectName(QStringLiteral("scroll"));
    scroll->setWidgetResizable(true);
    scroll->setWidget(content);
    scroll->setFrameShape(QFrame::NoFrame);
    return scroll;
}

// The figures and the chart, in view below the fields whatever part of
// them is scrolled to.
QLayout* PlanWindow::Figures()
{
    auto* results = new QGridLayout;
    results->setHorizontalSpacing(14);
    results->setVerticalSpacing(1);
    AddResults(*results);
    chart_ = new PlanChart;
    auto* beside = new QHBoxLayout;
    beside->addLayout(results);
    beside->addWidget(chart_, 1);
    cheapest_ = new WrappingLabel;
    cheapest_->setObjectName(QStringLiteral("cheapest"));
    cheapest_->setTextInteractionFlags(Qt::TextSelectableByMouse);
    QFont bold = cheapest_->font();
    bold.setBold(true);
    cheapest_->setFont(bold);
    auto* figures = new QVBoxLayout;
    figures->addWidget(cheapest_);
    figures->addLayout(beside);
    return figures;
}

// A button for one plan: named for the tests by `name` and the plan's
// letter, for a screen reader by `accessibleName` with the letter for %1.
QPushButton* PlanWindow::PlanButton(int plan, const QString& text, const QString& name, const QString& accessibleName,
                                    void (PlanWindow::*action)(int))
{
    auto* button = new QPushButton(text);
    button->setObjectName(name + Names[plan]);
    button->setAccessibleName(accessibleName.arg(Names[plan]));
    connect(button, &QPushButton::clicked, this, [this, plan, action] { (this->*action)(plan); });
    return button;
}

QLabel* PlanWindow::PlanName(int plan) const
{
    auto* name = Heading(QStringLiteral("プラン") + Names[plan]);
    QPalette palette = name->palette();
    palette.setColor(QPalette::WindowText, PlanColour(plan, IsDark(this->palette())));
    name->setPalette(palette);
    return name;
}

void PlanWindow::AddHeader(QGridLayout& grid, int plan)
{
    auto* header = new QHBoxLayout;
    header->setSpacing(ButtonSpacing());
    QLabel* name = PlanName(plan);
    header->addWidget(name);
    header->addSpacing(name->fontMetrics().horizontalAdvance(u'　'));
    auto* lines = new QVBoxLayout;
    lines->addLayout(header);
    if (plan > 0) {
        QPushButton* copy = PlanButton(plan, QStringLiteral("A をコピー"), QStringLiteral("copyA"),
                                       QStringLiteral("プラン%1に A をコピー"), &PlanWindow::CopyA);
        QPushButton* empty = PlanButton(plan, QStringLiteral("空にする"), QStringLiteral("empty"),
                                        QStringLiteral("プラン%1を空にする"), &PlanWindow::EmptyOrRestore);
        header->addWidget(copy);
        header->addWidget(empty);
        copyButtons_[plan] = {copy, empty};
        // On a line of its own, shown while A is under way: beside the
        // others it would widen the column past a small screen.
        QPushButton* refinance = PlanButton(plan, QStringLiteral("A を借り換える"), QStringLiteral("refinanceA"),
                                            QStringLiteral("プラン%1で A を借り換える"), &PlanWindow::RefinanceA);
        refinance->hide();
        auto* second = new QHBoxLayout;
        second->addWidget(refinance);
        second->addStretch(1);
        lines->addLayout(second);
        refinanceButtons_[plan] = refinance;
    }
    header->addStretch(1);
    grid.addLayout(lines, 0, plan + 1);
}

// The figures a row each under the plans' names, amounts right-aligned as
// on paper, each plan's schedule buttons at the foot of its column.
void PlanWindow::AddResults(QGridLayout& grid)
{
    grid.addWidget(Heading(QStringLiteral("結果")), 0, 0);
    for (int plan = 0; plan < 3; ++plan) {
        resultNames_[plan] = PlanName(plan);
        grid.addWidget(resultNames_[plan], 0, plan + 1, Qt::AlignRight);
    }
    const QStringList labels = ResultLabels();
    for (int row = 0; row < labels.size(); ++row) {
        resultLabels_ << new QLabel(labels[row]);
        grid.addWidget(resultLabels_.back(), row + 1, 0);
        for (int plan = 0; plan < 3; ++plan) {
            auto* value = new QLabel;
            value->setObjectName(QStringLiteral("result%1%2").arg(Names[plan]).arg(row));
            value->setTextInteractionFlags(Qt::TextSelectableByMouse);
            value->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
            grid.addWidget(value, row + 1, plan + 1);
            results_[plan] << value;
        }
    }
    const int buttonsRow = int(labels.size()) + 1;
    for (int plan = 0; plan < 3; ++plan) {
        QPushButton* schedule = PlanButton(plan, QStringLiteral("返済予定表…"), QStringLiteral("schedule"),
                                           QStringLiteral("プラン%1の返済予定表"), &PlanWindow::ShowSchedule);
        QPushButton* csv = PlanButton(plan, QStringLiteral("CSV に保存…"), QStringLiteral("csv"),
                                      QStringLiteral("プラン%1の返済予定表を CSV に保存"), &PlanWindow::SaveCsv);
        // One above the other, as wide as the figures: side by side they
        // would widen each column and leave the chart too little room.
        auto* column = new QVBoxLayout;
        column->setSpacing(ButtonSpacing() / 2);
        column->addWidget(schedule);
        column->addWidget(csv);
        grid.addLayout(column, buttonsRow, plan + 1);
        planButtons_[plan] = {schedule, csv};
    }
}

QLayout* PlanWindow::Buttons()
{
    const auto button = [this](const QString& text, const QString& name, void (PlanWindow::*action)()) {
        auto* b = new QPushButton(text);
        b->setObjectName(name);
        connect(b, &QPushButton::clicked, this, action);
        return b;
    };
    auto* row = new QHBoxLayout;
    row->addWidget(button(QStringLiteral("計算方法について…"), QStringLiteral("method"), &PlanWindow::ShowMethod));
    row->addStretch(1);
    row->addWidget(button(QStringLiteral("開く…"), QStringLiteral("open"), &PlanWindow::OpenPlans));
    row->addWidget(button(QStringLiteral("保存…"), QStringLiteral("save"), &PlanWindow::SavePlans));
    row->addWidget(button(QStringLiteral("印刷…"), QStringLiteral("print"), &PlanWindow::Print));
    row->addWidget(button(QStringLiteral("PDF に保存…"), QStringLiteral("pdf"), &PlanWindow::SavePdf));
    row->addWidget(CreateCloseButton());
    return row;
}

void PlanWindow::StartFrom(const PlanTexts& a)
{
    if (!restored_)
        SetPlanA(a);
}

void PlanWindow::SetPlanA(const PlanTexts& a)
{
    PlanSet plans = Plans();
    plans[0] = a;
    SetPlans(plans);
    restored_ = true;
}

PlanSet PlanWindow::Plans() const
{
    PlanSet plans;
    for (int plan = 0; plan < 3; ++plan)
        if (shown_[plan])
            plans[plan] = inputs_[plan]->Texts();
    return plans;
}

void PlanWindow::SetPlans(const PlanSet& plans)
{
    for (int plan = 0; plan < 3; ++plan) {
        emptied_[plan].reset();
        // Plan A is always there.
        shown_[plan] = plan == 0 || plans[plan].has_value();
        inputs_[plan]->SetTexts(plans[plan].value_or(PlanTexts{}));
        ShowEmpty(plan);
    }
    Recalculate();
}

void PlanWindow::ShowEmpty(int plan)
{
    inputs_[plan]->SetShown(shown_[plan]);
    for (QPushButton* button : planButtons_[plan])
        button->setVisible(shown_[plan]);
    resultNames_[plan]->setVisible(shown_[plan]);
    if (plan == 0)
        return;
    // An emptied plan can be had back until another comes in its place.
    QPushButton* empty = copyButtons_[plan][1];
    const bool restorable = !shown_[plan] && emptied_[plan];
    empty->setText(restorable ? QStringLiteral("元に戻す") : QStringLiteral("空にする"));
    empty->setAccessibleName(
        (restorable ? QStringLiteral("プラン%1を元に戻す") : QStringLiteral("プラン%1を空にする")).arg(Names[plan]));
    empty->setEnabled(shown_[plan] || restorable);
}

void PlanWindow::CopyA(int plan)
{
    emptied_[plan].reset();
    shown_[plan] = true;
    inputs_[plan]->SetTexts(inputs_[0]->Texts());
    ShowEmpty(plan);
    Recalculate();
}

// A new loan of plan A's balances, from its next payment over the payments
// it has left, with its bonus months and method; the user types the rates
// and what refinancing costs.
void PlanWindow::RefinanceA(int plan)
{
    if (!plans_[0] || !plans_[0]->underWay)
        return;
    const Plan& a = *plans_[0];
    PlanTexts texts;
    texts.loan = Grouped(double(a.loan));
    texts.bonusPart = Grouped(double(a.bonusPart));
    texts.bonusMonth = QString::number(a.bonusMonth);
    texts.years = QString::number(a.Payments() / 12);
    texts.months = QString::number(a.Payments() % 12);
    texts.firstPayment = PlanDateText(a.firstPayment);
    texts.method = CodeOf(MethodOptions(), a.method);
    emptied_[plan].reset();
    shown_[plan] = true;
    inputs_[plan]->SetTexts(texts);
    ShowEmpty(plan);
    Recalculate();
    SetNotice(*notice_,
              QStringLiteral("プラン%1に、プランAの残高を次回の返済日から残りの回数で借り換える借入を入れました。"
                             "金利と諸費用を入れてください。")
                  .arg(Names[plan]));
}

void PlanWindow::Empty(int plan)
{
    if (shown_[plan])
        emptied_[plan] = inputs_[plan]->Texts();
    shown_[plan] = false;
    inputs_[plan]->SetTexts(PlanTexts{});
    ShowEmpty(plan);
    Recalculate();
    if (emptied_[plan])
        SetNotice(*notice_, QStringLiteral("プラン%1を空にしました。「元に戻す」で戻せます。").arg(Names[plan]));
    copyButtons_[plan][1]->setFocus();
}

void PlanWindow::EmptyOrRestore(int plan)
{
    if (shown_[plan] || !emptied_[plan]) {
        Empty(plan);
        return;
    }
    shown_[plan] = true;
    inputs_[plan]->SetTexts(*emptied_[plan]);
    emptied_[plan].reset();
    ShowEmpty(plan);
    Recalculate();
}

// Every plan again, from what its fields hold: a plan with a wrong field
// shows its sentences and no figure.
void PlanWindow::Recalculate()
{
    // What the notice said was of the plans as they were.
    SetNotice(*notice_, QString());
    for (int plan = 0; plan < 3; ++plan)
        ReadColumn(plan);
    CountAgainstA();
    ShowFigures();
    // The session is written once typing pauses, not at every key.
    sessionTimer_.start();
}

void PlanWindow::ReadColumn(int plan)
{
    plans_[plan].reset();
    outcomes_[plan].reset();
    FieldMessages errors;
    QStringList notes;
    if (shown_[plan]) {
        const auto read = ReadPlanFields(inputs_[plan]->Texts());
        if (const auto* wrong = std::get_if<FieldMessages>(&read)) {
            errors = *wrong;
        } else {
            plans_[plan] = std::get<Plan>(read);
            outcomes_[plan] = RunPlan(*plans_[plan]);
            // When a 年月 line falls, then what it has to say.
            for (qsizetype i = 0; i < outcomes_[plan]->repaymentNotes.size(); ++i)
                notes << outcomes_[plan]->repaymentWhen[i] + outcomes_[plan]->repaymentNotes[i];
        }
    }
    // A loan under way's instalments, against what the rules work out.
    const bool paper = plans_[plan] && plans_[plan]->underWay;
    inputs_[plan]->SetPaperNotes(paper ? PaperInstalmentNote(*plans_[plan], false) : QString(),
                                 paper && plans_[plan]->bonusPart > 0 ? PaperInstalmentNote(*plans_[plan], true)
                                                                      : QString());
    errorTexts_[plan] = TextsOf(errors);
    inputs_[plan]->SetRepaymentNotes(notes);
    // Each sentence beside its field; under the column, those of the plan as a whole.
    const QStringList ofPlan = TextsOf(inputs_[plan]->ShowMessages(errors));
    errors_[plan]->setText(ofPlan.join(u'\n'));
    errors_[plan]->setVisible(!ofPlan.isEmpty());
    for (QPushButton* button : planButtons_[plan])
        button->setEnabled(outcomes_[plan].has_value());
}

// Against a loan under way as plan A, the others refinance it: what they
// lend beyond its balances comes back to the user.
void PlanWindow::CountAgainstA()
{
    refinancing_ = plans_[0] && plans_[0]->underWay;
    for (int plan = 1; plan < 3; ++plan) {
        if (refinancing_ && outcomes_[plan])
            outcomes_[plan] = CountAgainst(*outcomes_[plan], *plans_[plan], *plans_[0]);
        // 「A を借り換える」 where A is typed as under way, ready once it reads.
        refinanceButtons_[plan]->setVisible(inputs_[0]->UnderWay());
        refinanceButtons_[plan]->setEnabled(refinancing_);
    }
}

void PlanWindow::ShowFigures()
{
    QList<PlanTotal> totals;
    QList<PlanAgainstA> against;
    for (int plan = 0; plan < 3; ++plan)
        if (outcomes_[plan]) {
            totals << PlanTotal{QStringLiteral("プラン") + Names[plan], outcomes_[plan]->allPaid};
            // A loan under way beside A is another view of a loan, not a refinancing.
            if (plan > 0 && !plans_[plan]->underWay)
                against << PlanAgainstA{QStringLiteral("プラン") + Names[plan], outcomes_[plan]->allPaid};
        }
    cheapest_->setText(refinancing_ && !against.isEmpty() ? RefinancingSentence(outcomes_[0]->allPaid, against)
                                                          : CheapestPlanSentence(totals));
    cheapest_->setVisible(!cheapest_->text().isEmpty());
    const QStringList labels = ResultLabels(refinancing_);
    for (int row = 0; row < labels.size(); ++row)
        resultLabels_[row]->setText(labels[row]);
    for (int plan = 0; plan < 3; ++plan) {
        const QStringList texts = outcomes_[plan]
            ? ResultTexts(*outcomes_[plan], plan == 0 || !outcomes_[0] ? nullptr : &*outcomes_[0],
                          refinancing_ && !plans_[plan]->underWay)
            : QStringList();
        for (int row = 0; row < results_[plan].size(); ++row) {
            const QString text = row < texts.size() ? texts[row] : QString();
            // The month on a line, how long from the start under it: on
            // one line it would widen the column past a small screen.
            results_[plan][row]->setText(row == kPaidBackRow ? QString(text).replace(u'（', QStringLiteral("\n（"))
                                                             : text);
            // A screen reader hears a label by its name: the figure with it.
            const QString name = QStringLiteral("プラン%1 %2").arg(Names[plan], labels[row].trimmed());
            results_[plan][row]->setAccessibleName(text.isEmpty() ? name : name + QStringLiteral("：") + text);
        }
        MarkLump(*results_[plan][kLumpRow], outcomes_[plan] && LumpStandsOut(*outcomes_[plan]));
    }
    chart_->SetPlans(Charted(IsDark(palette())), refinancing_ ? SecondPanel::PaidSoFar : SecondPanel::Instalments);
}

// The plans that read, as the chart draws them: against A, where each
// one's costs are paid back.
QList<ChartedPlan> PlanWindow::Charted(bool dark) const
{
    QList<ChartedPlan> charted;
    for (int plan = 0; plan < 3; ++plan) {
        if (!outcomes_[plan])
            continue;
        ChartedPlan one{QStringLiteral("プラン") + Names[plan], PlanColour(plan, dark), *outcomes_[plan]};
        // Its payment of that month: its first is its month 1.
        if (plan > 0 && outcomes_[0])
            if (const std::optional<PaidBack> back = CostsPaidBack(*outcomes_[plan], *outcomes_[0]))
                one.paidBackAt = back->months;
        charted << one;
    }
    return charted;
}

// A large last payment in bold and the warning colour of the window's
// light or dark palette.
void PlanWindow::MarkLump(QLabel& figure, bool large)
{
    QFont font = figure.font();
    font.setBold(large);
    figure.setFont(font);
    // Otherwise the label's own palette goes, and it follows the window's.
    QPalette colours;
    if (large) {
        colours = palette();
        colours.setColor(QPalette::WindowText, IsDark(colours) ? QColor(0xff, 0x8a, 0x80) : QColor(0xb0, 0x00, 0x20));
    }
    figure.setPalette(colours);
}

void PlanWindow::SaveSession()
{
    sessionTimer_.stop();
    if (memory_.save)
        memory_.save(PlanFileBytes(Plans()));
}

PlanWindow::~PlanWindow()
{
    if (sessionTimer_.isActive())
        SaveSession();
}

void PlanWindow::hideEvent(QHideEvent* event)
{
    if (sessionTimer_.isActive())
        SaveSession();
    ToolWindow::hideEvent(event);
}

QString PlanWindow::ResultText(int plan, int row) const
{
    // A figure on two lines says what it says on one.
    return results_[plan][row]->text().remove(u'\n');
}

QString PlanWindow::ResultLabel(int row) const
{
    return resultLabels_[row]->text();
}

QString PlanWindow::ErrorText(int plan) const
{
    return errorTexts_[plan].join(u'\n');
}

void PlanWindow::ShowSchedule(int plan)
{
    if (!outcomes_[plan])
        return;
    if (!scheduleWindow_) {
        scheduleWindow_ = new PlanScheduleWindow(this);
        scheduleWindow_->SetHelpHeading(HelpSection::Plans);
        connect(scheduleWindow_, &ToolWindow::helpRequested, this, &ToolWindow::helpRequested);
    }
    scheduleWindow_->SetSchedule(Names[plan], *outcomes_[plan]);
    scheduleWindow_->ShowInFront();
}

void PlanWindow::SaveCsv(int plan)
{
    if (!outcomes_[plan])
        return;
    // The dialog's event loop may change the plans.
    const Plan read = *plans_[plan];
    const PlanOutcome outcome = *outcomes_[plan];
    Say(SaveScheduleCsv(this, askers_.saveCsv, Names[plan], read, outcome));
}

void PlanWindow::SavePlans()
{
    Say(SavePlanFile(this, askers_.savePlans, Plans()));
}

void PlanWindow::OpenPlans()
{
    const OpenedPlans opened = OpenPlanFile(this, askers_.open);
    if (opened.plans)
        SetPlans(*opened.plans);
    Say(opened.sentence);
}

void PlanWindow::Say(const QString& sentence)
{
    if (!sentence.isEmpty())
        SetNotice(*notice_, sentence);
}

void PlanWindow::Say(const SaveOutcome& saved)
{
    if (saved.failed)
        QMessageBox::warning(this, ProgramName, saved.sentence);
    else
        Say(saved.sentence);
}

// The plans that have figures, as the printout shows them.
QList<PrintedPlan> PlanWindow::PrintedPlans() const
{
    QList<PrintedPlan> printed;
    for (int plan = 0; plan < 3; ++plan)
        if (outcomes_[plan])
            printed << PrintedPlan{Names[plan], *plans_[plan], {}};
    const QList<ChartedPlan> charted = Charted(false);
    for (qsizetype i = 0; i < printed.size(); ++i)
        printed[i].charted = charted[i];
    return printed;
}

// A printout or PDF holds every plan the user started, or none: a plan
// left out without a word would read as though it had never been typed.
bool PlanWindow::EveryPlanReads(const QString& refused)
{
    QStringList wrong;
    for (int plan = 0; plan < 3; ++plan)
        if (shown_[plan] && !outcomes_[plan])
            wrong << QStringLiteral("プラン") + Names[plan];
    if (wrong.isEmpty())
        return true;
    SetNotice(*notice_, refused.arg(wrong.join(u'・')));
    return false;
}

void PlanWindow::Print()
{
    if (!EveryPlanReads(QStringLiteral("%1 の入力に誤りがあるため、印刷できません。欄の下の誤りを直してください。")))
        return;
    const QList<PrintedPlan> plans = PrintedPlans();
    PrintWithDialog(this,
                    QStringLiteral("プリンターが見つかりません。「PDF に保存…」で、同じ返済プラン比較を PDF "
                                   "ファイルに保存できます。"),
                    [&plans](QPrinter& printer) { PrintPlans(printer, plans, QDate::currentDate()); });
}

void PlanWindow::SavePdf()
{
    if (!EveryPlanReads(
            QStringLiteral("%1 の入力に誤りがあるため、PDF に保存できません。欄の下の誤りを直してください。")))
        return;
    const QList<PrintedPlan> plans = PrintedPlans();
    const QString path = askers_.savePdf(this, QDir(DocumentsFolder()).filePath(QStringLiteral("返済プラン比較.pdf")));
    if (path.isEmpty())
        return;
    if (SavePlansPdf(path, plans, QDate::currentDate()))
        Say(QStringLiteral("%1 に保存しました。").arg(QDir::toNativeSeparators(path)));
    else
        Say({SaveFailedText(path, CauseOfFailedWrite(path, 0)), true});
}

void PlanWindow::ShowMethod()
{
    if (!methodWindow_) {
        methodWindow_ = new ChapterWindow(QStringLiteral("planMethod"), QStringLiteral("計算方法について"),
                                          QStringLiteral("plan-method.md"), HelpSection::PlanMethod, this);
        connect(methodWindow_, &ToolWindow::helpRequested, this, &ToolWindow::helpRequested);
    }
    methodWindow_->ShowInFront();
}
