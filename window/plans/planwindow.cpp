#include "planwindow.h"

#include "chapterwindow.h"
#include "documentsfolder.h"
#include "helpsections.h"
#include "palette.h"
#include "paper.h"
#include "planchart.h"
#include "planfigures.h"
#include "planfiles.h"
#include "plangrid.h"
#include "planinputs.h"
#include "planpieces.h"
#include "planprintout.h"
#include "planschedulewindow.h"
#include "planstart.h"
#include "programname.h"
#include "recentfiles.h"
#include "settings.h"
#include "wholefile.h"
#include "wrappinglabel.h"

#include <QCloseEvent>
#include <QDir>
#include <QFileInfo>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QMenu>
#include <QMessageBox>
#include <QPrinter>
#include <QPushButton>
#include <QScrollArea>
#include <QScrollBar>
#include <QToolButton>
#include <QVBoxLayout>

namespace {

const QString SettingsKey = QStringLiteral("plans/last");
const QString RecentKey = QStringLiteral("plans/recent");

QString Letter(int plan)
{
    return QChar(u'A' + plan);
}

} // namespace

PlanMemory SettingsPlanMemory()
{
    return {[] { return ProgramSettings()->value(SettingsKey).toByteArray(); },
            [](const QByteArray& bytes) { ProgramSettings()->setValue(SettingsKey, bytes); },
            [] { return ProgramSettings()->value(RecentKey).toStringList(); },
            [](const QStringList& recent) { ProgramSettings()->setValue(RecentKey, recent); }};
}

ChangesAsker AskToSaveChanges()
{
    return [](QWidget* parent) {
        QMessageBox box(QMessageBox::Question, ProgramName, QStringLiteral("変更を保存しますか？"),
                        QMessageBox::Save | QMessageBox::Discard | QMessageBox::Cancel, parent);
        box.button(QMessageBox::Save)->setText(QStringLiteral("保存"));
        box.button(QMessageBox::Discard)->setText(QStringLiteral("保存しない"));
        box.button(QMessageBox::Cancel)->setText(QStringLiteral("キャンセル"));
        box.setDefaultButton(QMessageBox::Save);
        switch (box.exec()) {
        case QMessageBox::Save: return KeepChanges::Save;
        case QMessageBox::Discard: return KeepChanges::Discard;
        default: return KeepChanges::Cancel;
        }
    };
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
    figures_ = new PlanFigures;
    connect(figures_, &PlanFigures::scheduleRequested, this, &PlanWindow::ShowSchedule);
    connect(figures_, &PlanFigures::csvRequested, this, &PlanWindow::SaveCsv);
    layout->addWidget(figures_);
    notice_ = CreateNotice();
    layout->addWidget(notice_);
    layout->addLayout(Buttons());
    for (const Column& column : columns_)
        column.inputs->OrderTabs();
    if (memory_.loadRecent)
        recent_ = memory_.loadRecent();
    ShowRecent();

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
    QList<QList<InputRow>> rows;
    for (int plan = 0; plan < 3; ++plan) {
        AddHeader(*grid, plan);
        columns_[plan].inputs = new PlanInputs(Letter(plan), this);
        connect(columns_[plan].inputs, &PlanInputs::changed, this, [this] { Recalculate(); });
        rows << columns_[plan].inputs->Rows();
    }
    const int belowRows = AddInputColumns(*grid, rows);
    for (int plan = 0; plan < 3; ++plan)
        connect(columns_[plan].inputs, &PlanInputs::rowsShown, this,
                [grid, belowRows] { ShowLabelsOfShownRows(*grid, belowRows); });
    grid->setColumnStretch(4, 1);
    auto* scroll = new QScrollArea;
    scroll->setObjectName(QStringLiteral("scroll"));
    scroll->setWidgetResizable(true);
    scroll->setWidget(content);
    scroll->setFrameShape(QFrame::NoFrame);
    return scroll;
}

QPushButton* PlanWindow::ColumnButton(int plan, const QString& text, const QString& name, const QString& accessibleName,
                                      void (PlanWindow::*action)(int))
{
    QPushButton* button = PlanButton(plan, text, name, accessibleName);
    connect(button, &QPushButton::clicked, this, [this, plan, action] { (this->*action)(plan); });
    return button;
}

void PlanWindow::AddHeader(QGridLayout& grid, int plan)
{
    auto* header = new QHBoxLayout;
    header->setSpacing(ButtonSpacing());
    QLabel* name = PlanNameLabel(plan, IsDark(palette()));
    header->addWidget(name);
    header->addSpacing(name->fontMetrics().horizontalAdvance(u'　'));
    auto* lines = new QVBoxLayout;
    lines->addLayout(header);
    // Under the plan's name, in view while its fields scroll: why it shows
    // no figures yet, for what names no one field.
    QLabel* sentences = columns_[plan].sentences = new WrappingLabel;
    sentences->setObjectName(QStringLiteral("errors") + Letter(plan));
    sentences->setMaximumWidth(360);
    sentences->hide();
    if (plan > 0) {
        Column& column = columns_[plan];
        column.copy = ColumnButton(plan, QStringLiteral("A をコピー"), QStringLiteral("copyA"),
                                   QStringLiteral("プラン%1に A をコピー"), &PlanWindow::CopyA);
        column.empty = ColumnButton(plan, QStringLiteral("空にする"), QStringLiteral("empty"),
                                    QStringLiteral("プラン%1を空にする"), &PlanWindow::EmptyOrRestore);
        header->addWidget(column.copy);
        header->addWidget(column.empty);
        // On a line of its own, shown while A is under way: beside the
        // others it would widen the column past a small screen.
        column.refinance = ColumnButton(plan, QStringLiteral("A を借り換える"), QStringLiteral("refinanceA"),
                                        QStringLiteral("プラン%1で A を借り換える"), &PlanWindow::RefinanceA);
        column.refinance->hide();
        auto* second = new QHBoxLayout;
        second->addWidget(column.refinance);
        second->addStretch(1);
        lines->addLayout(second);
    }
    lines->addWidget(sentences);
    header->addStretch(1);
    grid.addLayout(lines, 0, plan + 1);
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
    // The files opened or saved last, under 開く….
    recentButton_ = new QToolButton;
    recentButton_->setObjectName(QStringLiteral("recent"));
    recentButton_->setArrowType(Qt::DownArrow);
    recentButton_->setAccessibleName(QStringLiteral("最近使ったファイル"));
    recentButton_->setToolTip(QStringLiteral("最近使ったファイル"));
    recentButton_->setPopupMode(QToolButton::InstantPopup);
    recentButton_->setMenu(new QMenu(recentButton_));
    row->addWidget(recentButton_);
    row->addSpacing(ButtonSpacing());
    row->addWidget(button(QStringLiteral("保存…"), QStringLiteral("save"), &PlanWindow::SavePlans));
    row->addWidget(button(QStringLiteral("印刷…"), QStringLiteral("print"), &PlanWindow::Print));
    row->addWidget(button(QStringLiteral("PDF に保存…"), QStringLiteral("pdf"), &PlanWindow::SavePdf));
    row->addWidget(CreateCloseButton());
    return row;
}

// Does nothing once plans have come back from memory or SetPlanA has run, so a later call cannot
// replace the user's plan A.
void PlanWindow::StartFrom(const PlanTexts& a)
{
    if (!restored_)
        SetPlanA(a);
}

void PlanWindow::SetPlanA(const PlanTexts& a)
{
    // Goes through the whole set, so B and C are written back with the texts they already hold,
    // and a column that is empty stays empty.
    PlanSet plans = Plans();
    plans[0] = a;
    SetPlans(plans);
    restored_ = true;
}

PlanSet PlanWindow::Plans() const
{
    PlanSet plans;
    for (int plan = 0; plan < 3; ++plan)
        if (columns_[plan].shown)
            plans[plan] = columns_[plan].inputs->Texts();
    return plans;
}

void PlanWindow::SetPlans(const PlanSet& plans)
{
    followedA_.reset();
    for (int plan = 0; plan < 3; ++plan) {
        Column& column = columns_[plan];
        column.emptied.reset();
        // Plan A is always there.
        column.shown = plan == 0 || plans[plan].has_value();
        column.inputs->SetTexts(plans[plan].value_or(PlanTexts{}));
        column.said.reset();
        ShowEmpty(plan);
    }
    Recalculate();
}

void PlanWindow::ShowEmpty(int plan)
{
    Column& column = columns_[plan];
    column.inputs->SetShown(column.shown);
    if (plan == 0)
        return;
    // An emptied plan can be had back until another comes in its place.
    const bool restorable = !column.shown && column.emptied;
    column.empty->setText(restorable ? QStringLiteral("元に戻す") : QStringLiteral("空にする"));
    column.empty->setAccessibleName(
        (restorable ? QStringLiteral("プラン%1を元に戻す") : QStringLiteral("プラン%1を空にする")).arg(Letter(plan)));
    column.empty->setEnabled(column.shown || restorable);
}

void PlanWindow::Fill(int plan, const PlanTexts& texts, const QString& notice)
{
    Column& column = columns_[plan];
    column.emptied.reset();
    column.shown = true;
    column.inputs->SetTexts(texts);
    column.said.reset();
    ShowEmpty(plan);
    Recalculate(notice);
}

void PlanWindow::CopyA(int plan)
{
    Fill(plan, columns_[0].inputs->Texts());
}

void PlanWindow::RefinanceA(int plan)
{
    if (comparison_.againstLoanUnderWay)
        Fill(plan, RefinancingOf(*comparison_.plans[0].plan),
             RefinanceANotice(Letter(plan), *comparison_.plans[0].plan));
}

void PlanWindow::Empty(int plan)
{
    Column& column = columns_[plan];
    if (column.shown)
        column.emptied = column.inputs->Texts();
    column.shown = false;
    column.inputs->SetTexts(PlanTexts{});
    column.said.reset();
    ShowEmpty(plan);
    Recalculate(column.emptied ? QStringLiteral("プラン%1を空にしました。「元に戻す」で戻せます。").arg(Letter(plan))
                               : QString());
    column.empty->setFocus();
}

void PlanWindow::EmptyOrRestore(int plan)
{
    Column& column = columns_[plan];
    if (column.shown || !column.emptied) {
        Empty(plan);
        return;
    }
    const PlanTexts emptied = *column.emptied;
    Fill(plan, emptied);
}

void PlanWindow::Recalculate(const QString& notice)
{
    PlanSet plans = Plans();
    comparison_ = comparer_.Compare(plans);
    for (int plan = 1; plan < 3; ++plan)
        columns_[plan].inputs->SetRefinancing(comparison_.aTypedUnderWay);
    if (FollowA())
        comparison_ = comparer_.Compare(plans = Plans());
    for (int plan = 0; plan < 3; ++plan) {
        if (plans[plan])
            columns_[plan].inputs->ShowWhatEmptyMeans(*plans[plan]);
        ShowColumn(plan);
    }
    figures_->Show(comparison_);
    // 「A を借り換える」 where A is typed as under way, ready once it reads.
    for (int plan = 1; plan < 3; ++plan) {
        columns_[plan].refinance->setVisible(comparison_.aTypedUnderWay);
        columns_[plan].refinance->setEnabled(comparison_.againstLoanUnderWay);
    }
    SetNotice(*notice_, notice);
    ShowFile(plans);
    // The session is written once typing pauses, not at every key.
    sessionTimer_.start();
}

// A plan that lends as 「A を借り換える」 made it goes on lending A's
// balances over its payments left as A is corrected; one whose loan was
// typed keeps it. Returns whether a plan changed.
bool PlanWindow::FollowA()
{
    const ComparedPlan& a = comparison_.plans[0];
    if (!a.HasFigures() || !a.plan->underWay)
        return false;
    bool followed = false;
    if (followedA_ && *followedA_ != *a.plan)
        for (int plan = 1; plan < 3; ++plan) {
            const PlanTexts texts = columns_[plan].inputs->Texts();
            if (columns_[plan].shown && LendsAsRefinancingOf(texts, *followedA_)) {
                columns_[plan].inputs->SetTexts(WithRefinancingOf(texts, *a.plan));
                followed = true;
            }
        }
    followedA_ = a.plan;
    return followed;
}

// A plan's sentences: each beside its field, and under the column those of
// the plan as a whole; the notes of its repayments and its paper.
void PlanWindow::ShowColumn(int plan)
{
    const ComparedPlan& compared = comparison_.plans[plan];
    std::optional<ComparedPlan>& said = columns_[plan].said;
    if (said && said->messages == compared.messages && said->repaymentNotes == compared.repaymentNotes
        && said->switchNote == compared.switchNote && said->paperMonthly == compared.paperMonthly
        && said->paperBonus == compared.paperBonus)
        return;
    said = compared;
    PlanInputs& inputs = *columns_[plan].inputs;
    inputs.SetNote(Beside::SwitchNote, compared.switchNote);
    inputs.SetNote(Beside::PaperMonthly, compared.paperMonthly);
    inputs.SetNote(Beside::PaperBonus, compared.paperBonus);
    inputs.SetRepaymentNotes(compared.repaymentNotes);
    const QStringList ofPlan = TextsOf(inputs.ShowMessages(compared.messages));
    columns_[plan].sentences->setText(ofPlan.join(u'\n'));
    columns_[plan].sentences->setVisible(!ofPlan.isEmpty());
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

void PlanWindow::showEvent(QShowEvent* event)
{
    // Reopened, it starts at the top of the plans.
    if (auto* scroll = findChild<QScrollArea*>(QStringLiteral("scroll")))
        scroll->verticalScrollBar()->setValue(0);
    ToolWindow::showEvent(event);
}

void PlanWindow::hideEvent(QHideEvent* event)
{
    if (sessionTimer_.isActive())
        SaveSession();
    ToolWindow::hideEvent(event);
}

PlanChart& PlanWindow::chart()
{
    return figures_->chart();
}

QString PlanWindow::ResultText(int plan, int row) const
{
    return figures_->FigureText(plan, row);
}

QString PlanWindow::ResultLabel(int row) const
{
    return figures_->Label(row);
}

QString PlanWindow::ErrorText(int plan) const
{
    return TextsOf(comparison_.plans[plan].messages).join(u'\n');
}

void PlanWindow::ShowSchedule(int plan)
{
    if (!comparison_.plans[plan].HasFigures())
        return;
    if (!scheduleWindow_) {
        scheduleWindow_ = new PlanScheduleWindow(this);
        scheduleWindow_->SetHelpHeading(HelpSection::Plans);
        connect(scheduleWindow_, &ToolWindow::helpRequested, this, &ToolWindow::helpRequested);
        connect(scheduleWindow_, &PlanScheduleWindow::yearsCsvRequested, this,
                [this] { SaveYearsCsvOf(scheduleShown_); });
    }
    scheduleShown_ = plan;
    scheduleWindow_->SetSchedule(Letter(plan), *comparison_.plans[plan].outcome);
    scheduleWindow_->ShowInFront();
}

void PlanWindow::SaveCsv(int plan)
{
    if (!comparison_.plans[plan].HasFigures())
        return;
    // The dialog's event loop may change the plans.
    const ComparedPlan saved = comparison_.plans[plan];
    Say(SaveScheduleCsv(this, askers_.saveCsv, Letter(plan), saved));
}

void PlanWindow::SaveYearsCsvOf(int plan)
{
    if (!comparison_.plans[plan].HasFigures())
        return;
    const ComparedPlan saved = comparison_.plans[plan];
    Say(SaveYearsCsv(scheduleWindow_, askers_.saveCsv, Letter(plan), saved));
}

void PlanWindow::SavePlans()
{
    const PlanSet plans = Plans();
    const SaveOutcome saved = SavePlanFile(this, askers_.savePlans, plans);
    if (!saved.path.isEmpty())
        HoldFile(saved.path, plans);
    Say(saved);
}

void PlanWindow::OpenPlans()
{
    if (!MaySetAside())
        return;
    const OpenedPlans opened = OpenPlanFile(this, askers_.open);
    if (opened.plans) {
        SetPlans(*opened.plans);
        HoldFile(opened.path, *opened.plans);
    }
    Say(opened.sentence);
}

void PlanWindow::OpenRecent(const QString& path)
{
    if (!MaySetAside())
        return;
    const OpenedPlans opened = OpenPlanFileAt(path);
    if (opened.plans) {
        SetPlans(*opened.plans);
        HoldFile(path, *opened.plans);
    } else {
        recent_ = Forgotten(recent_, path);
        if (memory_.saveRecent)
            memory_.saveRecent(recent_);
        ShowRecent();
    }
    Say(opened.sentence);
}

void PlanWindow::HoldFile(const QString& path, const PlanSet& plans)
{
    filePath_ = path;
    filePlans_ = plans;
    recent_ = Remembered(recent_, path);
    if (memory_.saveRecent)
        memory_.saveRecent(recent_);
    ShowRecent();
    ShowFile(Plans());
}

void PlanWindow::ShowFile(const PlanSet& plans)
{
    setWindowFilePath(filePath_);
    setWindowTitle(filePath_.isEmpty()
                       ? ToolTitle(QStringLiteral("返済プラン比較"))
                       : ToolTitle(QFileInfo(filePath_).fileName() + QStringLiteral("[*] - 返済プラン比較")));
    setWindowModified(!filePath_.isEmpty() && plans != filePlans_);
}

void PlanWindow::ShowRecent()
{
    QMenu* menu = recentButton_->menu();
    menu->clear();
    for (const QString& path : std::as_const(recent_)) {
        QAction* open = menu->addAction(QDir::toNativeSeparators(path));
        connect(open, &QAction::triggered, this, [this, path] { OpenRecent(path); });
    }
    recentButton_->setEnabled(!recent_.isEmpty());
}

bool PlanWindow::MaySetAside()
{
    if (!isWindowModified())
        return true;
    switch (askers_.keep(this)) {
    case KeepChanges::Discard: return true;
    case KeepChanges::Cancel: return false;
    case KeepChanges::Save: break;
    }
    const PlanSet plans = Plans();
    const SaveOutcome saved = SavePlanFileAt(filePath_, plans);
    Say(saved);
    if (saved.failed)
        return false;
    HoldFile(filePath_, plans);
    return true;
}

void PlanWindow::closeEvent(QCloseEvent* event)
{
    if (!MaySetAside()) {
        event->ignore();
        return;
    }
    ToolWindow::closeEvent(event);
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

// A printout or PDF holds every plan the user started, or none: a plan
// left out without a word would read as though it had never been typed.
bool PlanWindow::EveryPlanReads(const QString& refused)
{
    QStringList wrong;
    for (int plan = 0; plan < 3; ++plan)
        if (comparison_.plans[plan].started && !comparison_.plans[plan].HasFigures())
            wrong << PlanName(plan);
    if (wrong.isEmpty())
        return true;
    SetNotice(*notice_, refused.arg(wrong.join(u'・')));
    return false;
}

void PlanWindow::Print()
{
    if (!EveryPlanReads(QStringLiteral("%1 の入力に誤りがあるため、印刷できません。欄の下の誤りを直してください。")))
        return;
    // The dialog's event loop may change the plans.
    const Comparison printed = comparison_;
    PrintWithDialog(this,
                    QStringLiteral("プリンターが見つかりません。「PDF に保存…」で、同じ返済プラン比較を PDF "
                                   "ファイルに保存できます。"),
                    [&printed](QPrinter& printer) { PrintPlans(printer, printed, QDate::currentDate()); });
}

void PlanWindow::SavePdf()
{
    if (!EveryPlanReads(
            QStringLiteral("%1 の入力に誤りがあるため、PDF に保存できません。欄の下の誤りを直してください。")))
        return;
    const Comparison printed = comparison_;
    const QString path = askers_.savePdf(this, QDir(DocumentsFolder()).filePath(QStringLiteral("返済プラン比較.pdf")));
    if (path.isEmpty())
        return;
    if (SavePlansPdf(path, printed, QDate::currentDate()))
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
