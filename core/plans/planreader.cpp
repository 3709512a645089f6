#include "planreader.h"

#include "datetexts.h"
#include "fieldsentences.h"
#include "planerrors.h"
#include "planfields.h"
#include "typedvalues.h"

#include <QRegularExpression>

#include <algorithm>
#include <map>

using namespace Qt::StringLiterals;

std::optional<QDate> ReadDate(const QString& text)
{
    static const QRegularExpression form(u"^(\\d{4})[/\\-](\\d{1,2})[/\\-](\\d{1,2})$"_s);
    const QRegularExpressionMatch match = form.match(text.normalized(QString::NormalizationForm_KC).trimmed());
    const QDate date = match.hasMatch()
        ? QDate(match.captured(1).toInt(), match.captured(2).toInt(), match.captured(3).toInt())
        : QDate();
    return date.isValid() ? std::optional(date) : std::nullopt;
}

namespace {

// 「2026年2月30日」 where `text` is written as a date that does not exist;
// empty otherwise.
QString NoSuchDay(const QString& text)
{
    static const QRegularExpression form(u"^(\\d{4})[/\\-](\\d{1,2})[/\\-](\\d{1,2})$"_s);
    const QRegularExpressionMatch match = form.match(text.normalized(QString::NormalizationForm_KC).trimmed());
    if (!match.hasMatch() || ReadDate(text))
        return {};
    return u"%1年%2月%3日"_s.arg(match.captured(1).toInt())
        .arg(match.captured(2).toInt())
        .arg(match.captured(3).toInt());
}

} // namespace

std::optional<QDate> ReadMonth(const QString& text)
{
    static const QRegularExpression form(u"^(\\d{4})[/\\-](\\d{1,2})$"_s);
    const QRegularExpressionMatch match = form.match(text.normalized(QString::NormalizationForm_KC).trimmed());
    const QDate month = match.hasMatch() ? QDate(match.captured(1).toInt(), match.captured(2).toInt(), 1) : QDate();
    return month.isValid() ? std::optional(month) : std::nullopt;
}

namespace {

// 「6年目 1.5、11年目 2」: the year each rate starts, and the rate.
std::optional<QList<RateFrom>> ReadRateTable(const QString& text)
{
    static const QRegularExpression entry(u"(\\d+)年目(?:から)?[:：]?(\\d*\\.?\\d*)%?"_s);
    static const QRegularExpression space(u"\\s"_s);
    const QString plain = text.normalized(QString::NormalizationForm_KC).remove(space);
    QList<RateFrom> table;
    qsizetype at = 0;
    for (const QRegularExpressionMatch& match : entry.globalMatch(plain)) {
        if (match.capturedStart() != at || match.captured(2).isEmpty())
            break;
        const std::optional<int> rate = ParsePercent(match.captured(2));
        if (!rate)
            break;
        table.push_back({match.captured(1).toInt(), *rate});
        at = match.capturedEnd();
        while (at < plain.size() && (plain[at] == u'、' || plain[at] == u','))
            ++at;
    }
    if (table.isEmpty() || at != plain.size())
        return std::nullopt;
    return table;
}

// What the reading has found: the sentences of wrong fields, the names of
// those still to be typed, and each field's value as read.
struct Reading {
    FieldMessages errors;
    QStringList needed;
    std::map<PlanField, FieldValue> values;

    void Wrong(PlanField field, int line, const QString& text) { errors << FieldMessage{field, line, text}; }
};

// A field as one text of its row is read: what it takes, its range, and
// its name, made only where a sentence says it.
struct Reads {
    const FieldInfo& row;
    const PlanChoices& choices;
    FieldKind kind;
    Need need;
    qint64 largest;
    QString prefix{}; // a 繰上返済 line's name
    int line = -1;

    QString Name() const { return prefix + WordsOf(row, choices).name; }
};

template <typename Number>
std::optional<FieldValue> AsNumber(const std::optional<Number>& number)
{
    return number ? std::optional(FieldValue{.number = *number}) : std::nullopt;
}

std::optional<FieldValue> AsDate(const std::optional<QDate>& date)
{
    return date ? std::optional(FieldValue{.date = *date}) : std::nullopt;
}

// What a text of the kind reads as; none where it does not.
std::optional<FieldValue> Parse(FieldKind kind, const QString& text, qint64 least, qint64 largest)
{
    switch (kind) {
    case FieldKind::Yen: return AsNumber(ParseYen(text));
    case FieldKind::Percent: return AsNumber(ParsePercent(text));
    case FieldKind::Count: {
        const std::optional<int> count = ParseCount(text, int(largest));
        return count && *count >= least ? AsNumber(count) : std::nullopt;
    }
    case FieldKind::Date: return AsDate(ReadDate(text));
    case FieldKind::Month: return AsDate(ReadMonth(text));
    case FieldKind::RateTable: {
        const std::optional<QList<RateFrom>> table = ReadRateTable(text);
        return table ? std::optional(FieldValue{.table = *table}) : std::nullopt;
    }
    case FieldKind::Choice: break;
    }
    return FieldValue{.code = text};
}

// Why a text does not read: a count, or an amount written as one but
// below 0 or too large, is told its range; a date that does not exist,
// that it does not; any other text, the form the field takes.
QString WhyNot(const Reads& field, const QString& text)
{
    const QString name = field.Name();
    if (field.kind == FieldKind::Count || (field.kind == FieldKind::Yen && IsYenOutOfRange(text)))
        return RangeSentence(field.row, field.kind, name, field.row.least, field.largest);
    if (field.kind == FieldKind::Date)
        if (const QString day = NoSuchDay(text); !day.isEmpty())
            return NoSuchDaySentence(name, day);
    return FormatSentence(field.kind, name);
}

// Reads one text: its value, or none where it is wrong (said) or still to
// be typed (named). A count that does not read is told its range, which
// says both what it takes and how much.
std::optional<FieldValue> ReadText(const Reads& field, const QString& text, Reading& reading)
{
    if (text.trimmed().isEmpty() && field.need != Need::Typed) {
        if (field.need == Need::Optional)
            return FieldValue{.empty = true};
        reading.needed << (field.row.words.needed.isEmpty() ? field.Name() : field.row.words.needed);
        return std::nullopt;
    }
    if (!field.row.none.isEmpty() && text.normalized(QString::NormalizationForm_KC).trimmed() == field.row.none)
        return FieldValue{.empty = true};
    const std::optional<FieldValue> value = Parse(field.kind, text, field.row.least, field.largest);
    if (!value)
        reading.Wrong(field.row.field, field.line, WhyNot(field, text));
    return value;
}

// Each field of the plan that its choices use, in the table's order.
void ReadFields(const PlanTexts& texts, const PlanChoices& choices, Plan& plan, Reading& reading)
{
    for (const PlanFieldRow& row : PlanFields()) {
        if (!IsUsed(row.info, choices))
            continue;
        const Need need = row.mayBeEmpty && row.mayBeEmpty(texts, plan) ? Need::Optional : row.info.need;
        const FieldKind kind = KindOf(row.info, choices);
        const Reads field{row.info, choices, kind, need, LargestOf(row.info, kind)};
        if (const std::optional<FieldValue> value = ReadText(field, TextOf(row, texts), reading)) {
            reading.values[row.info.field] = *value;
            if (row.store)
                row.store(plan, *value);
        }
    }
}

// The last payment a repayment may follow: the one before the plan's last,
// or, where the term does not read, the largest term's.
int LastToFollow(const Plan& plan)
{
    const int payments = plan.Payments();
    return payments >= 2 ? std::min(payments - 1, kLargestPlanPayments - 1) : kLargestPlanPayments - 1;
}

PlannedRepayment ReadLine(const RepaymentTexts& texts, int line, const Plan& plan, Reading& reading)
{
    const QString prefix = LineName(line);
    const PlanChoices choices = ChoicesOf(texts);
    PlannedRepayment repayment;
    for (const LineFieldRow& row : LineFields()) {
        if (!IsUsed(row.info, choices))
            continue;
        const FieldKind kind = KindOf(row.info, choices);
        const qint64 largest = row.info.range == Range::PaymentAfter ? LastToFollow(plan) : LargestOf(row.info, kind);
        const Reads field{row.info, choices, kind, row.info.need, largest, prefix, line};
        if (const std::optional<FieldValue> value = ReadText(field, TextOf(row, texts), reading); value && row.store)
            row.store(repayment, *value);
    }
    return repayment;
}

// A loan under way's payments left: counted, or up to the last payment's
// month; where both are typed they must agree.
void ReadPaymentsLeft(Plan& plan, Reading& reading)
{
    const auto last = reading.values.find(PlanField::LastMonth);
    if (last == reading.values.end() || last->second.empty || !plan.firstPayment.isValid())
        return;
    const auto counted = reading.values.find(PlanField::PaymentsLeft);
    const bool byCount = counted != reading.values.end() && !counted->second.empty;
    const int count = byCount ? int(counted->second.number) : 0;
    const int payment = PaymentInMonthOf(plan, last->second.date);
    if (payment < 1 || payment > kLargestPlanPayments) {
        reading.Wrong(PlanField::LastMonth, -1,
                      u"最終返済年月は、次回返済日の月から600回目までの年月で入れてください。"_s);
    } else if (byCount && count != payment) {
        const QDate end = plan.firstPayment.addMonths(count - 1);
        reading.Wrong(
            PlanField::LastMonth, -1,
            u"最終返済年月は、残りの返済回数（%1回）では%2です。どちらか一方だけを入れるか、合わせてください。"_s
                .arg(count)
                .arg(YearMonthText(end)));
    } else if (!byCount) {
        plan.years = payment / 12;
        plan.months = payment % 12;
    }
}

// The bonus part's last payment, within the payments left.
void ReadBonusLast(const Plan& plan, Reading& reading)
{
    const auto last = reading.values.find(PlanField::BonusLast);
    if (last == reading.values.end() || last->second.empty)
        return;
    const int left = plan.Payments();
    if (left > 0 && (plan.underWay->bonusLast < 0 || plan.underWay->bonusLast > left))
        reading.Wrong(PlanField::BonusLast, -1, BonusLastSentence());
}

} // namespace

std::variant<Plan, FieldMessages> ReadPlanFields(const PlanTexts& texts, bool refinancing)
{
    Reading reading;
    const PlanChoices choices = ChoicesOf(texts, refinancing);
    Plan plan;
    if (choices.underWay)
        plan.underWay = LoanUnderWay{};
    ReadFields(texts, choices, plan, reading);
    if (plan.underWay) {
        ReadPaymentsLeft(plan, reading);
        ReadBonusLast(plan, reading);
    }
    for (qsizetype line = 0; line < texts.repayments.size(); ++line)
        plan.repayments << ReadLine(texts.repayments[line], int(line), plan, reading);
    if (!reading.needed.isEmpty())
        reading.errors.prepend({PlanField::Plan, -1, NeededSentence(reading.needed)});
    if (!reading.errors.isEmpty())
        return reading.errors;
    if (FieldMessages errors = PlanFieldErrors(plan); !errors.isEmpty())
        return errors;
    return plan;
}

std::variant<Plan, QStringList> ReadPlan(const PlanTexts& texts)
{
    auto read = ReadPlanFields(texts);
    if (const auto* wrong = std::get_if<FieldMessages>(&read))
        return TextsOf(*wrong);
    return std::get<Plan>(std::move(read));
}
