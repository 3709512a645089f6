/*
 * Works out an early repayment on a completed schedule and shows the outcome as the user types.
 * setSchedule supplies the starting point; after that, a change of payment number, amount or kind
 * goes through Recalculate to Prepay, which answers with either a result for ShowResult or a text
 * for ShowMessage. Those two keep the labels, the view, the schedule held by the view's actions,
 * csvBytes_ and the buttons in step, so a new output has to be handled in both. Printing and PDF
 * saving are left to the view's ScheduleActions, while CSV saving works here from csvBytes_.
 */
#include "prepaymentwindow.h"

#include "fonts.h"
#include "halfwidthdigits.h"
#include "prepayment.h"
#include "savedialog.h"
#include "scheduleactions.h"
#include "schedulefile.h"
#include "scheduleview.h"
#include "yen.h"

#include <QAction>
#include <QDir>
#include <QFormLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QMessageBox>
#include <QPushButton>
#include <QRadioButton>
#include <QSpinBox>
#include <QVBoxLayout>

namespace {

QLabel* Result(const QString& name)
{
    auto* label = new QLabel;
    label->setObjectName(name);
    // Selectable by mouse, so that a figure or date can be copied out of the window.
    label->setTextInteractionFlags(Qt::TextSelectableByMouse);
    return label;
}

} // namespace

QString PrepaymentWindow::CsvSaveFailedText()
{
    return QStringLiteral("CSV ファイルに保存できませんでした。保存先のフォルダーに書き込めるか、確かめてください。");
}

// Builds the window from top to bottom with no schedule yet; until setSchedule is called,
// Recalculate stops early and leaves the results empty. Qt::Window makes it a window of its own
// even with an owner, which still deletes it as its parent.
PrepaymentWindow::PrepaymentWindow(QWidget* owner)
    : QWidget(owner, Qt::Window), askCsvPath_(SaveDialog(QStringLiteral("CSV に保存"),
                                                         QStringLiteral("CSV ファイル (*.csv)"), QStringLiteral("csv")))
{
    setObjectName(QStringLiteral("prepayment"));
    setWindowTitle(QStringLiteral("繰上返済 - ヌモリカ"));
    UseWindowFont(*this);
    auto* layout = new QVBoxLayout(this);
    layout->addWidget(CreateInputs());
    message_ = Result(QStringLiteral("message"));
    message_->setWordWrap(true);
    layout->addWidget(message_);
    layout->addWidget(CreateSummary());
    view_ = new ScheduleView;
    view_->setObjectName(QStringLiteral("revised"));
    view_->setAccessibleName(QStringLiteral("繰上返済後の返済票"));
    layout->addWidget(view_, 1);
    // Has to come after view_ is created, because CreateButtons connects to view_->actions().
    layout->addWidget(CreateButtons());
    resize(620, 680);
}

QWidget* PrepaymentWindow::CreateInputs()
{
    auto* box = new QGroupBox(QStringLiteral("繰上返済の条件"));
    auto* form = new QFormLayout(box);
    row_ = new QSpinBox;
    row_->setObjectName(QStringLiteral("afterRow"));
    row_->setSuffix(QStringLiteral(" 回目のあと"));
    rowDate_ = Result(QStringLiteral("afterRowDate"));
    auto* rowLine = new QHBoxLayout;
    rowLine->addWidget(row_);
    rowLine->addWidget(rowDate_, 1);
    form->addRow(QStringLiteral("繰上返済する回"), rowLine);
    amount_ = new QLineEdit(QStringLiteral("1000000"));
    amount_->setObjectName(QStringLiteral("amount"));
    amount_->setAlignment(Qt::AlignRight);
    amount_->setValidator(new HalfWidthDigits(amount_));
    amount_->setInputMethodHints(Qt::ImhFormattedNumbersOnly);
    auto* amountLine = new QHBoxLayout;
    amountLine->addWidget(amount_);
    amountLine->addWidget(new QLabel(QStringLiteral("円")), 1);
    form->addRow(QStringLiteral("繰上返済額"), amountLine);
    shorterTerm_ = new QRadioButton(QStringLiteral("期間短縮型"));
    shorterTerm_->setObjectName(QStringLiteral("shorterTerm"));
    shorterTerm_->setChecked(true);
    lowerInstalment_ = new QRadioButton(QStringLiteral("返済額軽減型"));
    lowerInstalment_->setObjectName(QStringLiteral("lowerInstalment"));
    auto* kindLine = new QHBoxLayout;
    kindLine->addWidget(shorterTerm_);
    kindLine->addWidget(lowerInstalment_);
    kindLine->addStretch(1);
    form->addRow(QStringLiteral("返済方法"), kindLine);
    // Connected last, so that filling in the defaults above does not start a calculation while the
    // summary labels and the view are still uncreated pointers.
    connect(row_, &QSpinBox::valueChanged, this, &PrepaymentWindow::Recalculate);
    connect(amount_, &QLineEdit::textChanged, this, &PrepaymentWindow::Recalculate);
    // One radio button is enough: the two share a parent and so exclude each other, and switching
    // either way toggles shorterTerm_. Connecting lowerInstalment_ as well would calculate twice
    // for one click.
    connect(shorterTerm_, &QRadioButton::toggled, this, &PrepaymentWindow::Recalculate);
    return box;
}

QWidget* PrepaymentWindow::CreateSummary()
{
    auto* box = new QGroupBox(QStringLiteral("繰上返済の効果"));
    auto* form = new QFormLayout(box);
    interestSaved_ = Result(QStringLiteral("interestSaved"));
    totals_ = Result(QStringLiteral("totals"));
    change_ = Result(QStringLiteral("change"));
    lastPayment_ = Result(QStringLiteral("lastPayment"));
    form->addRow(QStringLiteral("利息軽減額"), interestSaved_);
    form->addRow(QStringLiteral("総返済額（前 → 後）"), totals_);
    // This row serves both kinds of repayment: ShowResult rewrites its label as well as its value.
    form->addRow(QStringLiteral("短縮される期間"), change_);
    form->addRow(QStringLiteral("最終返済日"), lastPayment_);
    return box;
}

QWidget* PrepaymentWindow::CreateButtons()
{
    auto* buttons = new QWidget;
    auto* line = new QHBoxLayout(buttons);
    line->setContentsMargins(0, 0, 0, 0);
    line->addStretch(1);
    saveCsv_ = new QPushButton(QStringLiteral("CSV に保存…"));
    print_ = new QPushButton(QStringLiteral("印刷…"));
    savePdf_ = new QPushButton(QStringLiteral("PDF に保存…"));
    saveCsv_->setObjectName(QStringLiteral("saveCsv"));
    print_->setObjectName(QStringLiteral("printRevised"));
    savePdf_->setObjectName(QStringLiteral("savePdfRevised"));
    for (QPushButton* button : {saveCsv_, print_, savePdf_})
        line->addWidget(button);
    connect(saveCsv_, &QPushButton::clicked, this, &PrepaymentWindow::SaveCsvWithDialog);
    // These buttons call the methods directly and not through the QActions, so disabling an action
    // does not disable its button; ShowResult and ShowMessage set the buttons themselves.
    connect(print_, &QPushButton::clicked, &view_->actions(), &ScheduleActions::PrintWithDialog);
    connect(savePdf_, &QPushButton::clicked, &view_->actions(), &ScheduleActions::SavePdfWithDialog);
    return buttons;
}

// May be called again with another schedule: the amount and the kind stay as the user left them,
// while the payment number is set anew from `row`.
void PrepaymentWindow::setSchedule(const CompletedSchedule& schedule, int row, const QString& folder)
{
    original_ = schedule;
    folder_ = folder;
    view_->actions().UseForRevisedSchedule(QStringLiteral("繰上返済予定表.pdf"), folder);
    // setRange and setValue can each emit valueChanged; with row_ blocked, the one call to
    // Recalculate below does the work, after both range and value are in place.
    const QSignalBlocker blocker(row_);
    // The last payment is not offered, since nothing is left to repay after it: 420 rows give 1 to
    // 419. With one row or none the range is 1 to 1, which also keeps the bounds of the clamp
    // below in order.
    row_->setRange(1, std::max<int>(1, int(schedule.rows.size()) - 1));
    row_->setValue(std::clamp(row, 1, row_->maximum()));
    Recalculate();
}

void PrepaymentWindow::UpdateRowDate()
{
    const int row = row_->value();
    // The spin box counts from 1 and rows from 0. The size check matters for a schedule without
    // rows, where the box still stands at 1; the date is then left blank.
    rowDate_->setText(original_ && row <= original_->rows.size()
                          ? QStringLiteral("（%1）").arg(original_->rows[row - 1].dateText)
                          : QString());
}

void PrepaymentWindow::Recalculate()
{
    UpdateRowDate();
    if (!original_)
        return;
    const PrepaymentKind kind =
        shorterTerm_->isChecked() ? PrepaymentKind::ShorterTerm : PrepaymentKind::LowerInstalment;
    // The amount is handed over as typed, even when the field is empty; whatever Prepay cannot
    // work with comes back as the QString to show.
    const auto result = Prepay(*original_, {row_->value(), amount_->text(), kind});
    if (const auto* prepayment = std::get_if<Prepayment>(&result))
        ShowResult(*prepayment);
    else
        ShowMessage(std::get<QString>(result));
}

void PrepaymentWindow::ShowResult(const Prepayment& prepayment)
{
    message_->setText(prepayment.revised.note);
    interestSaved_->setText(Yen(prepayment.interestSaved));
    totals_->setText(Yen(prepayment.totalBefore) + QStringLiteral(" → ") + Yen(prepayment.totalAfter));
    // The row's label was made by addRow from a string and is not kept in a member, so it is
    // looked up through the form that holds change_.
    auto* form = static_cast<QFormLayout*>(change_->parentWidget()->layout());
    // Reads the same button Recalculate took the kind from, with no event handled in between, so
    // the branch matches the result. The new payment amounts are read in the other branch alone.
    if (shorterTerm_->isChecked()) {
        static_cast<QLabel*>(form->labelForField(change_))->setText(QStringLiteral("短縮される期間"));
        change_->setText(YearsAndMonths(prepayment.monthsCut));
    } else {
        static_cast<QLabel*>(form->labelForField(change_))->setText(QStringLiteral("新しい返済額"));
        change_->setText(QStringLiteral("月 %1、ボーナス時 %2")
                             .arg(Yen(prepayment.newMonthlyPayment.value()), Yen(prepayment.newBonusPayment.value())));
    }
    lastPayment_->setText(prepayment.lastPaymentDate);
    view_->setText(prepayment.text.text());
    view_->ShowLine(2 + row_->value()); // the repayment's line, under the two heading lines
    view_->actions().setSchedule(prepayment.revised);
    csvBytes_ = prepayment.text.csvBytes();
    for (QPushButton* button : {saveCsv_, print_, savePdf_})
        button->setEnabled(true);
    // Overrides the loop above: when the text yields no CSV bytes, CSV saving is off while
    // printing and PDF saving stay on.
    saveCsv_->setEnabled(csvBytes_.has_value());
}

// Clears everything an earlier result left behind, so that figures, view and files cannot belong
// to inputs that no longer apply. With no schedule in the actions and no csvBytes_, the save and
// print methods return at once even if called directly.
void PrepaymentWindow::ShowMessage(const QString& message)
{
    message_->setText(message);
    for (QLabel* result : {interestSaved_, totals_, change_, lastPayment_})
        result->clear();
    view_->setText(QString());
    view_->actions().setSchedule(std::nullopt);
    csvBytes_.reset();
    for (QPushButton* button : {saveCsv_, print_, savePdf_})
        button->setEnabled(false);
}

QString PrepaymentWindow::SuggestedCsvPath() const
{
    // filePath just joins the two names; it does not check that the folder exists.
    return QDir(folder_).filePath(QStringLiteral("繰上返済.csv"));
}

void PrepaymentWindow::SaveCsvWithDialog()
{
    if (!csvBytes_)
        return;
    const QByteArray bytes = *csvBytes_; // the dialog's event loop may recalculate
    const QString path = askCsvPath_(this, SuggestedCsvPath());
    // An empty path means no file was chosen, which ends the command without a warning.
    if (path.isEmpty())
        return;
    if (!WriteScheduleFileAt(bytes, path))
        QMessageBox::warning(this, QStringLiteral("ヌモリカ"), CsvSaveFailedText());
}
