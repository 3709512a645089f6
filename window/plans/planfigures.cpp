#include "planfigures.h"

#include "palette.h"
#include "planchart.h"
#include "planpieces.h"
#include "planwords.h"
#include "wrappinglabel.h"

#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QVBoxLayout>

PlanFigures::PlanFigures(QWidget* parent) : QWidget(parent)
{
    auto* grid = new QGridLayout;
    grid->setHorizontalSpacing(14);
    grid->setVerticalSpacing(1);
    grid->addWidget(BoldLabel(QStringLiteral("結果")), 0, 0);
    const QStringList labels = ResultLabels();
    for (int row = 0; row < labels.size(); ++row) {
        labels_ << new QLabel(labels[row]);
        grid->addWidget(labels_.back(), row + 1, 0);
    }
    // Which total this is, against the form's.
    labels_[kTotalRow]->setToolTip(
        QStringLiteral("銀行と同じ計算（毎月返済分とボーナス返済分に分け、第N回で終わる）の合計で、"
                       "メインウィンドウの累積返済額とは少し違います（使い方「総返済額の違い」）。"));
    for (int plan = 0; plan < 3; ++plan)
        AddColumn(*grid, plan, int(labels.size()));
    chart_ = new PlanChart;
    reasons_ = new WrappingLabel;
    reasons_->setObjectName(QStringLiteral("reasons"));
    reasons_->setTextInteractionFlags(Qt::TextSelectableByMouse);
    // What decides the verdict over the chart, beside the figures it
    // explains: under the headline it would push them off a small screen.
    auto* right = new QVBoxLayout;
    right->addWidget(reasons_);
    right->addWidget(chart_, 1);
    auto* beside = new QHBoxLayout;
    beside->addLayout(grid);
    beside->addLayout(right, 1);
    headline_ = new WrappingLabel;
    headline_->setObjectName(QStringLiteral("cheapest"));
    headline_->setTextInteractionFlags(Qt::TextSelectableByMouse);
    QFont bold = headline_->font();
    bold.setBold(true);
    headline_->setFont(bold);
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->addWidget(headline_);
    layout->addLayout(beside);
}

// A plan's figures a row each under its name, amounts right-aligned as on
// paper, its schedule buttons at the foot of its column.
void PlanFigures::AddColumn(QGridLayout& grid, int plan, int rows)
{
    Column& column = columns_[plan];
    column.name = PlanNameLabel(plan, IsDark(palette()));
    grid.addWidget(column.name, 0, plan + 1, Qt::AlignRight);
    for (int row = 0; row < rows; ++row) {
        auto* value = new QLabel;
        value->setObjectName(QStringLiteral("result%1%2").arg(QChar(u'A' + plan)).arg(row));
        value->setTextInteractionFlags(Qt::TextSelectableByMouse);
        value->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
        grid.addWidget(value, row + 1, plan + 1);
        column.figures << value;
    }
    column.schedule = PlanButton(plan, QStringLiteral("返済予定表…"), QStringLiteral("schedule"),
                                 QStringLiteral("プラン%1の返済予定表"));
    column.csv = PlanButton(plan, QStringLiteral("CSV に保存…"), QStringLiteral("csv"),
                            QStringLiteral("プラン%1の返済予定表を CSV に保存"));
    connect(column.schedule, &QPushButton::clicked, this, [this, plan] { emit scheduleRequested(plan); });
    connect(column.csv, &QPushButton::clicked, this, [this, plan] { emit csvRequested(plan); });
    // One above the other, as wide as the figures: side by side they would
    // widen each column and leave the chart too little room.
    auto* buttons = new QVBoxLayout;
    buttons->setSpacing(ButtonSpacing() / 2);
    buttons->addWidget(column.schedule);
    buttons->addWidget(column.csv);
    grid.addLayout(buttons, rows + 1, plan + 1);
}

void PlanFigures::Show(const Comparison& comparison)
{
    headline_->setText(comparison.headline);
    headline_->setVisible(!comparison.headline.isEmpty());
    const QString reasons = comparison.reasons.join(u'\n');
    if (reasons != reasons_->text())
        reasons_->setText(reasons);
    reasons_->setVisible(!reasons.isEmpty());
    const QStringList labels = ResultLabels(comparison.againstLoanUnderWay);
    for (int row = 0; row < labels.size(); ++row) {
        labels_[row]->setText(labels[row]);
        labels_[row]->setVisible(comparison.ShowsRow(row));
    }
    for (int plan = 0; plan < 3; ++plan)
        ShowColumn(plan, comparison, labels);
    chart_->SetPlans(ChartedPlans(comparison, IsDark(palette())), comparison.second);
}

void PlanFigures::ShowColumn(int plan, const Comparison& comparison, const QStringList& labels)
{
    const ComparedPlan& shown = comparison.plans[plan];
    const ComparedPlan& a = comparison.plans[0];
    Column& column = columns_[plan];
    column.name->setVisible(shown.started);
    for (QPushButton* button : {column.schedule, column.csv}) {
        button->setVisible(shown.started);
        button->setEnabled(shown.HasFigures());
    }
    // A plan still being typed keeps its last figures, greyed, until it
    // reads again; one emptied shows none.
    if (shown.HasFigures())
        column.last = ResultTexts(*shown.outcome, plan == 0 || !a.HasFigures() ? nullptr : &*a.outcome,
                                  shown.refinancesA, shown.paidBack);
    else if (!shown.started)
        column.last.clear();
    const QStringList& texts = column.last;
    const bool stale = !shown.HasFigures() && !texts.isEmpty();
    for (int row = 0; row < column.figures.size(); ++row) {
        const QString text = texts.value(row);
        // The month on a line, how long from the start under it: on one
        // line it would widen the column past a small screen.
        const bool twoLines = row == kPaidBackRow || row == kSwitchRow;
        column.figures[row]->setText(twoLines ? QString(text).replace(u'（', QStringLiteral("\n（")) : text);
        column.figures[row]->setVisible(comparison.ShowsRow(row));
        column.figures[row]->setEnabled(!stale);
        // A screen reader hears a label by its name: the figure with it.
        const QString name = PlanName(plan) + u' ' + labels[row].trimmed();
        column.figures[row]->setAccessibleName(text.isEmpty() ? name
                                                   : stale ? name + QStringLiteral("（入力中のため前の結果）：") + text
                                                           : name + QStringLiteral("：") + text);
    }
    MarkLump(*column.figures[kLumpRow], shown.HasFigures() && LumpStandsOut(*shown.outcome));
}

// A large last payment in bold and the warning colour of the window's
// light or dark palette.
void PlanFigures::MarkLump(QLabel& figure, bool large)
{
    if (figure.property("lump").isValid() && figure.property("lump").toBool() == large)
        return;
    figure.setProperty("lump", large);
    QFont font = figure.font();
    font.setBold(large);
    figure.setFont(font);
    // Otherwise the label's own palette goes, and it follows the window's.
    QPalette colours;
    if (large) {
        colours = palette();
        colours.setColor(QPalette::WindowText, WarningColour(IsDark(colours)));
    }
    figure.setPalette(colours);
}

QString PlanFigures::FigureText(int plan, int row) const
{
    // A figure on two lines says what it says on one.
    return columns_[plan].figures[row]->text().remove(u'\n');
}

QString PlanFigures::Label(int row) const
{
    return labels_[row]->text();
}
