#include "schedule.h"

#include "calculation.h"
#include "conversions.h"
#include "dates.h"
#include "fieldnames.h"
#include "messages.h"
#include "schedulefile.h"
#include "scheduletext.h"
#include "shownfolder.h"
#include "steps.h"

#include <QDir>

#include <algorithm>

using namespace Field;

namespace {

// What one run of the schedule keeps; a fresh run starts unassigned.
struct ScheduleRun {
    Number payment;
    Number monthlyPayment; // the instalment of an ordinary month, as its field gives it
    Number bonusPayment;
    Number bonusPortion;
    Number principalPart;
    Number interest; // carried over to the next row
    Number previousBalance;
    Date rowDate{}; // the date of the row last appended
    int rowCount = 0;
    std::optional<ScheduleText> schedule;
};

void ComputeFinalRow(ScheduleRun& run, WindowValues& kept)
{
    Step(run.interest, [&] { return Truncate(run.interest / 2); });
    run.principalPart = run.previousBalance;
    Step(run.payment, [&] { return run.previousBalance + run.interest; });
    kept.balance = 0;
}

void ComputeOrdinaryRow(ScheduleRun& run, WindowValues& kept)
{
    Step(run.interest, [&] { return Truncate(kept.balance * kept.annualRate / 12); });
    Step(run.principalPart, [&] { return run.payment - run.interest; });
    Step(kept.balance, [&] { return kept.balance - run.principalPart; });
}

// One month of the loop; false once the schedule is complete.
bool AppendMonth(ScheduleRun& run, FieldStore& form)
{
    WindowValues& kept = form.values();
    if (!(kept.balance > 0))
        return false;
    const bool bonusMonth = IsBonusMonth(MonthOf(kept.paymentDate));
    if (bonusMonth)
        Step(run.payment, [&] { return run.payment + run.bonusPayment; });
    if (Floor(run.previousBalance) < Floor(run.payment))
        ComputeFinalRow(run, kept);
    else
        ComputeOrdinaryRow(run, kept);
    run.schedule->AppendRow(kept.paymentDate, run.payment, run.principalPart, run.interest, kept.balance);
    run.rowDate = kept.paymentDate;
    if (bonusMonth) // back to the field's instalment, which nothing in the loop changes
        run.payment = run.monthlyPayment;
    Step(kept.paymentDate, [&] { return AddMonth(kept.paymentDate); });
    Step(run.previousBalance, [&] { return Floor(kept.balance); });
    return ++run.rowCount < MaxScheduleRows;
}

// Reads the amounts and the first payment date and starts the text; true when
// the schedule can be made.
bool StartSchedule(ScheduleRun& run, FieldStore& form)
{
    WindowValues& kept = form.values();
    form.setText(hensaihyo, QString());
    Step(kept.balance, [&] { return Truncate(ToNumber(form.text(Text5_0))); });
    run.previousBalance = kept.balance;
    Step(run.payment, [&] { return Truncate(ToNumber(form.text(Text2))); });
    run.monthlyPayment = run.payment;
    Step(run.bonusPayment, [&] { return Truncate(ToNumber(form.text(Text4))); });
    Step(run.bonusPortion, [&] { return Truncate(ToNumber(form.text(Text7))); });
    run.principalPart = 0;
    run.schedule.emplace(form.text(hensaihyo));
    run.schedule->reserve(MaxScheduleRows);
    run.schedule->AppendHeader();
    const QString yearText = form.text(Text9);
    const QString monthText = form.text(Text10);
    const QString dayText = form.text(Text11);
    run.rowCount = 0;
    Step(kept.paymentDate, [&] { return MakeDate(ToSmallInt(yearText), ToSmallInt(monthText), ToSmallInt(dayText)); });

    if (pendingError != 0) {
        form.setText(hensaihyo, Message::ErrorLine);
        return false;
    }
    if (ExceedsBonusLimit(run.bonusPortion, kept.balance)) {
        form.setText(hensaihyo, Message::BonusLimit);
        return false;
    }
    return true;
}

// The extra repayment, a line of its own after the row it follows, dated as
// that row; the loop then goes on from the reduced balance, as if the line
// were not there. False when it repaid the loan.
bool RepayExtra(ScheduleRun& run, FieldStore& form, const ExtraRepayment& extra)
{
    WindowValues& kept = form.values();
    const Number paid = std::min(extra.amount, kept.balance);
    Step(kept.balance, [&] { return kept.balance - paid; });
    run.schedule->AppendRow(run.rowDate, paid, paid, 0, kept.balance);
    Step(run.previousBalance, [&] { return Floor(kept.balance); });
    if (extra.newInstalments) {
        run.monthlyPayment = run.payment = extra.newInstalments->monthly;
        run.bonusPayment = extra.newInstalments->bonus;
    }
    return kept.balance > 0;
}

} // namespace

bool IsBonusMonth(int month)
{
    return month == 6 || month == 12;
}

std::optional<ScheduleText> MakeSchedule(FieldStore& form, const ExtraRepayment* extra)
{
    pendingError = 0;
    Calculate(form);
    if (pendingError != 0) {
        form.setText(hensaihyo, Message::ErrorLine);
        return std::nullopt;
    }

    ScheduleRun run;
    if (!StartSchedule(run, form))
        return std::nullopt;
    while (AppendMonth(run, form)) {
        if (extra && run.rowCount == extra->afterRow && !RepayExtra(run, form, *extra))
            break;
    }
    return std::move(run.schedule);
}

std::optional<ScheduleText> PutScheduleInView(FieldStore& form)
{
    std::optional<ScheduleText> schedule = MakeSchedule(form);
    if (schedule)
        form.setText(hensaihyo, schedule->text());
    return schedule;
}

ScheduleOutcome SaveShownSchedule(FieldStore& form, const ScheduleText& schedule, const QStringList& folders)
{
    const std::optional<QByteArray> bytes = schedule.csvBytes();
    const std::optional<qsizetype> saved = bytes ? SaveScheduleFile(*bytes, folders) : std::nullopt;
    if (!saved) {
        // A failed save is a failed step as any other: it leaves its mark,
        // which the next command clears.
        pendingError = static_cast<int>(StepError::FileAccess);
        form.setText(hensaihyo, Message::SaveFailed + schedule.text());
        return {true, {}};
    }
    const QString folder = folders[*saved];
    if (*saved > 0) // the fall-back is the program's own choice: say where it went
        form.setText(hensaihyo, Message::SavedIn(FolderAsUserKnowsIt(folder)) + schedule.text());
    return {true, QDir(folder).absoluteFilePath(ScheduleFileName)};
}

ScheduleOutcome ShowSchedule(FieldStore& form, const QStringList& folders)
{
    const std::optional<ScheduleText> schedule = PutScheduleInView(form);
    return schedule ? SaveShownSchedule(form, *schedule, folders) : ScheduleOutcome{};
}
