#include "schedulecommand.h"

#include "calculation.h"
#include "conversions.h"
#include "dates.h"
#include "fieldnames.h"
#include "messages.h"
#include "schedulefile.h"
#include "shownfolder.h"
#include "steps.h"

#include <QDir>

using namespace Field;

namespace {

// Takes the loan's amount and the first payment date for the loop, after
// 計算 succeeded; true when the schedule can be made, else the view says why.
bool StartSchedule(FieldStore& form, const CalculatedLoan& loan)
{
    WindowValues& kept = form.values();
    form.setText(hensaihyo, QString());
    kept.balance = loan.inputs.loanAmount;
    const QString yearText = form.text(Text9);
    const QString monthText = form.text(Text10);
    const QString dayText = form.text(Text11);
    Step(kept.paymentDate, [&] { return MakeDate(ToSmallInt(yearText), ToSmallInt(monthText), ToSmallInt(dayText)); });

    if (pendingError != 0) {
        form.setText(hensaihyo, Message::ErrorLine);
        return false;
    }
    if (ExceedsBonusLimit(loan.inputs.bonusPortion, kept.balance)) {
        form.setText(hensaihyo, Message::BonusLimit);
        return false;
    }
    return true;
}

} // namespace

std::optional<MadeSchedule> MakeSchedule(FieldStore& form)
{
    pendingError = 0;
    const std::optional<CalculatedLoan> loan = Calculate(form);
    if (!loan) {
        form.setText(hensaihyo, Message::ErrorLine);
        return std::nullopt;
    }
    if (!StartSchedule(form, *loan))
        return std::nullopt;
    WindowValues& kept = form.values();
    LoopState state{kept.balance, kept.paymentDate};
    MadeSchedule made = RunSchedule(*loan, kept.paymentDate, state);
    kept.balance = state.balance;
    kept.paymentDate = state.paymentDate;
    return made;
}

std::optional<MadeSchedule> PutScheduleInView(FieldStore& form)
{
    std::optional<MadeSchedule> made = MakeSchedule(form);
    if (made)
        form.setText(hensaihyo, made->text.text());
    return made;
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
    const std::optional<MadeSchedule> made = PutScheduleInView(form);
    return made ? SaveShownSchedule(form, made->text, folders) : ScheduleOutcome{};
}
