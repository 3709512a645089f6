#include "prepaymentwindow.h"

#include "dates.h"
#include "halfwidthdigits.h"
#include "helpsections.h"
#include "outdated.h"
#include "prepayment.h"
#include "programname.h"
#include "scheduleactions.h"
#include "schedulefile.h"
#include "scheduleview.h"
#include "wholefile.h"
#include "wrappinglabel.h"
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
#include <QVBoxLayout>

namespace {

QLabel* Result(const QString& name)
{
    auto* label = new QLabel;
    label->setObjectName(name);
    label->setTextInteractionFlags(Qt::TextSelectableByMouse);
    return label;
}

QLineEdit* NumberField(const QString& name, const QString& accessibleName, const QString& text)
{
    auto* field = new QLineEdit(text);
    field->setObjectName(name);
    field->setAccessibleName(accessibleName);
    field->setAlignment(Qt::AlignRight);
    // setValidator takes no ownership, so the field is made the parent and deletes the validator
    // with itself.
    field->setValidator(new HalfWidthDigits(field));
    field->setInputMethodHints(Qt::ImhFormattedNumbersOnly);
    return field;
}

// The widgets get their parent when the form takes in the layout. The stretch at the end keeps
// them together at the left.
QHBoxLayout* Line(std::initializer_list<QWidget*> widgets)
{
    auto* line = new QHBoxLayout;
    for (QWidget* widget : widgets)
        line->addWidget(widget);
    line->addStretch(1);
    return line;
}

const QString RowName = QStringLiteral("繰上返済する回");

} // namespace

QString PrepaymentWindow::CsvSaveFailedText()
{
    return QStringLiteral("CSV ファイルに保存できませんでした。保存先のフォルダーに書き込めるか、確かめてください。");
}

PrepaymentWindow::PrepaymentWindow(QWidget* owner)
    : ToolWindow(QStringLiteral("prepayment"), QStringLiteral("繰上返済"), owner),
      askCsvPath_(
          SaveDialog(QStringLiteral("CSV に保存"), QStringLiteral("CSV ファイル (*.csv)"), QStringLiteral("csv")))
{
    SetHelpHeading(HelpSection::Prepayment);
    auto* layout = new QVBoxLayout(this);
    layout->addWidget(CreateInputs());
    message_ = new WrappingLabel;
    message_->setObjectName(QStringLiteral("message"));
    message_->setTextInteractionFlags(Qt::TextSelectableByMouse);
    layout->addWidget(message_);
    notice_ = CreateNotice();
    layout->addWidget(notice_);
    layout->addWidget(CreateSummary());
    view_ = new ScheduleView;
    view_->setObjectName(QStringLiteral("revised"));
    view_->setAccessibleName(QStringLiteral("繰上返済後の返済票"));
    view_->actions().UseForRevisedSchedule(QStringLiteral("繰上返済予定表.pdf"), QString());
    layout->addWidget(view_, 1);
    layout->addWidget(CreateButtons());
    resize(620, 540);
}

QWidget* PrepaymentWindow::CreateInputs()
{
    auto* box = new QGroupBox(QStringLiteral("繰上返済の条件"));
    auto* form = new QFormLayout(box);
    row_ = NumberField(QStringLiteral("afterRow"), RowName, QStringLiteral("1"));
    row_->setMaximumWidth(70);
    rowDate_ = Result(QStringLiteral("afterRowDate"));
    form->addRow(RowName, Line({row_, new QLabel(QStringLiteral("回目のあと")), rowDate_}));
    amount_ = NumberField(QStringLiteral("amount"), QStringLiteral("繰上返済額"), QStringLiteral("1000000"));
    form->addRow(QStringLiteral("繰上返済額"), Line({amount_, new QLabel(QStringLiteral("円"))}));
    shorterTerm_ = new QRadioButton(QStringLiteral("期間短縮型"));
    shorterTerm_->setObjectName(QStringLiteral("shorterTerm"));
    shorterTerm_->setChecked(true);
    lowerInstalment_ = new QRadioButton(QStringLiteral("返済額軽減型"));
    lowerInstalment_->setObjectName(QStringLiteral("lowerInstalment"));
    form->addRow(QStringLiteral("返済方法"), Line({shorterTerm_, lowerInstalment_}));
    // Connected after the fields have their first values, so filling them in does not start a
    // calculation.
    connect(row_, &QLineEdit::textChanged, this, &PrepaymentWindow::Recalculate);
    connect(amount_, &QLineEdit::textChanged, this, &PrepaymentWindow::Recalculate);
    // The two radio buttons share a parent and so exclude each other: a switch either way toggles
    // this one, and one connection recalculates once for each change.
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
    changeLabel_ = new QLabel(QStringLiteral("短縮される期間"));
    changeLabel_->setBuddy(change_);
    form->addRow(QStringLiteral("利息軽減額"), interestSaved_);
    form->addRow(QStringLiteral("総返済額（前 → 後）"), totals_);
    form->addRow(changeLabel_, change_);
    form->addRow(QStringLiteral("最終返済日"), lastPayment_);
    // Which total this is: the form's schedule, not its 累積返済額.
    auto* which = new WrappingLabel;
    which->setText(QStringLiteral("総返済額は返済票の合計で、メインウィンドウの累積返済額とは少し違います"
                                  "（使い方「総返済額の違い」）。"));
    which->setObjectName(QStringLiteral("whichTotal"));
    form->addRow(which);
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
    line->addWidget(CreateCloseButton());
    connect(saveCsv_, &QPushButton::clicked, this, &PrepaymentWindow::SaveCsvWithDialog);
    connect(print_, &QPushButton::clicked, &view_->actions(), &ScheduleActions::PrintWithDialog);
    connect(savePdf_, &QPushButton::clicked, &view_->actions(), &ScheduleActions::SavePdfWithDialog);
    return buttons;
}

void PrepaymentWindow::setSchedule(const CompletedSchedule& schedule, int row, const QString& folder)
{
    original_ = schedule;
    folder_ = folder;
    view_->actions().UseForRevisedSchedule(QStringLiteral("繰上返済予定表.pdf"), folder);
    SetNotice(*notice_, QString());
    for (QWidget* input : std::initializer_list<QWidget*>{row_, amount_, shorterTerm_, lowerInstalment_})
        input->setEnabled(true);
    // Setting the text would otherwise run Recalculate through textChanged, and not at all where
    // the number stays the same. Blocked, the call below runs exactly once, with the new schedule
    // in either case.
    const QSignalBlocker blocker(row_);
    // The last instalment is not offered: with 120 rows, 200 becomes 119 and 0 becomes 1. With one
    // row or none the inner max keeps the upper bound at 1, as std::clamp needs a bound not below
    // the lower one.
    row_->setText(QString::number(std::clamp<qsizetype>(row, 1, std::max<qsizetype>(1, schedule.rows.size() - 1))));
    Recalculate();
}

void PrepaymentWindow::FollowSchedule(const CompletedSchedule& schedule, const QString& folder)
{
    // The typed number is read before setSchedule rewrites the field. With 50 typed and a new
    // schedule of 30 rows, the field becomes 29; text that is no integer counts as 1.
    setSchedule(schedule, TypedRow().value_or(1), folder);
}

void PrepaymentWindow::FollowForm(const FormNow& now)
{
    now.schedule ? FollowSchedule(*now.schedule, now.filesFolder) : MarkOutdated();
}

void PrepaymentWindow::MarkOutdated()
{
    SetNotice(*notice_, OutdatedText());
    // The inputs close too, since a change in them would recalculate from the old schedule and
    // enable the work again.
    for (QWidget* input : std::initializer_list<QWidget*>{row_, amount_, shorterTerm_, lowerInstalment_})
        input->setEnabled(false);
    EnableWork(false);
}

// Empty text, a fraction or a number too large for int gives nullopt. Zero and negative numbers
// come through, so a caller that uses the result as an index must check its range.
std::optional<int> PrepaymentWindow::TypedRow() const
{
    bool whole = false;
    const int row = row_->text().trimmed().toInt(&whole);
    return whole ? std::optional(row) : std::nullopt;
}

void PrepaymentWindow::UpdateRowDate()
{
    const std::optional<int> row = TypedRow();
    // Instalments count from 1 and rows from 0, so a typed 3 shows the date of rows[2]. The range
    // is checked before the access, and a number outside it empties the label.
    rowDate_->setText(original_ && row && *row >= 1 && *row <= original_->rows.size()
                          ? QStringLiteral("（%1）").arg(DateText(original_->rows[*row - 1].date))
                          : QString());
}

void PrepaymentWindow::Recalculate()
{
    UpdateRowDate();
    if (!original_)
        return;
    const std::optional<int> row = TypedRow();
    if (!row) {
        ShowMessage(QStringLiteral("繰上返済する回は、半角の整数で入れてください。"));
        return;
    }
    const RepaymentKind kind = shorterTerm_->isChecked() ? RepaymentKind::ShortenTerm : RepaymentKind::LowerInstalments;
    const auto result = Prepay(*original_, {*row, amount_->text(), kind});
    if (const auto* prepayment = std::get_if<Prepayment>(&result))
        ShowResult(*prepayment);
    else
        ShowMessage(std::get<QString>(result));
}

void PrepaymentWindow::ShowResult(const Prepayment& prepayment)
{
    message_->setText(prepayment.revised.note);
    SetNotice(*notice_, prepayment.notice);
    interestSaved_->setText(Yen(prepayment.interestSaved));
    totals_->setText(Yen(prepayment.totalBefore) + QStringLiteral(" → ") + Yen(prepayment.totalAfter));
    // Both kinds of result share one row of the form, so its label has to change together with its
    // value.
    if (prepayment.newInstalments) {
        changeLabel_->setText(QStringLiteral("新しい返済額"));
        change_->setText(
            QStringLiteral("月 %1、ボーナス時 %2")
                .arg(Yen(prepayment.newInstalments->monthly.value()), Yen(prepayment.newInstalments->bonus.value())));
    } else {
        changeLabel_->setText(QStringLiteral("短縮される期間"));
        change_->setText(YearsAndMonths(prepayment.monthsCut));
    }
    lastPayment_->setText(prepayment.lastPayment ? DateText(*prepayment.lastPayment) : QString());
    view_->setText(prepayment.text.text());
    view_->ShowLine(2 + TypedRow().value_or(0)); // the repayment's line, under the two heading lines
    view_->actions().setSchedule(prepayment.revised);
    // Set before EnableWork, which looks at it to decide on the CSV button.
    csvBytes_ = prepayment.text.csvBytes();
    EnableWork(true);
}

// Removes the whole previous result, CSV bytes included, so that old figures cannot pass for the
// answer to the new input.
void PrepaymentWindow::ShowMessage(const QString& message)
{
    message_->setText(message);
    SetNotice(*notice_, QString());
    for (QLabel* result : {interestSaved_, totals_, change_, lastPayment_})
        result->clear();
    view_->setText(QString());
    view_->actions().setSchedule(std::nullopt);
    csvBytes_.reset();
    EnableWork(false);
}

void PrepaymentWindow::EnableWork(bool enabled)
{
    print_->setEnabled(enabled);
    savePdf_->setEnabled(enabled);
    // The CSV button also needs bytes to write; the other four follow the flag alone.
    saveCsv_->setEnabled(enabled && csvBytes_.has_value());
    // The view's context menu offers the same work, so its entries are switched along with the
    // buttons.
    view_->actions().print->setEnabled(enabled);
    view_->actions().savePdf->setEnabled(enabled);
}

QString PrepaymentWindow::SuggestedCsvPath() const
{
    return QDir(folder_).filePath(QStringLiteral("繰上返済.csv"));
}

void PrepaymentWindow::SaveCsvWithDialog()
{
    if (!csvBytes_)
        return;
    const QByteArray bytes = *csvBytes_; // the dialog's event loop may recalculate
    const QString path = askCsvPath_(this, SuggestedCsvPath());
    // An empty path ends the save without a message; the warning below is for a failed write.
    if (path.isEmpty())
        return;
    if (!WriteWholeFile(bytes, path))
        QMessageBox::warning(this, ProgramName, CsvSaveFailedText());
}
