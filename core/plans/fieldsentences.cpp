#include "fieldsentences.h"

#include "typedvalues.h"
#include "yen.h"

using namespace Qt::StringLiterals;

QString FormatSentence(FieldKind kind, const QString& name)
{
    switch (kind) {
    case FieldKind::Yen: return name + u"は、「3500万」や「35,000,000」のように円で入れてください。"_s;
    case FieldKind::Percent: return name + u"は、「1.475」のように％で、小数第3位までで入れてください。"_s;
    case FieldKind::Date: return name + u"は、「2025/1/27」のように年/月/日で入れてください。"_s;
    case FieldKind::Month: return name + u"は、「2030/6」のように年/月で入れてください。"_s;
    case FieldKind::RateTable:
        return name + u"は、「6年目 1.5、11年目 2」のように、年目と金利を並べて入れてください。"_s;
    case FieldKind::Count:
    case FieldKind::Choice: break;
    }
    return {};
}

qint64 LargestOf(const FieldInfo& row, FieldKind kind)
{
    if (row.largest != 0)
        return row.largest;
    return kind == FieldKind::Percent ? kLargestPlanRate : kLargestPlanAmount;
}

QString RangeSentence(const FieldInfo& row, FieldKind kind, const QString& name, qint64 least, qint64 largest)
{
    if (kind == FieldKind::Yen)
        return name + u"は、%1円から%2円までで入れてください。"_s.arg(GroupedText(least), GroupedText(largest));
    if (kind == FieldKind::Percent)
        return name + u"は、%1から%2までで入れてください。"_s.arg(PercentText(int(least)), PercentText(int(largest)));
    switch (row.range) {
    case Range::Integer: return name + u"は、%1から%2までの整数で入れてください。"_s.arg(least).arg(largest);
    case Range::Years: return name + u"は、%1年から%2年までで入れてください。"_s.arg(least).arg(largest);
    case Range::YearOfLoan: return name + u"は、%1年目から%2年目までで入れてください。"_s.arg(least).arg(largest);
    case Range::Payments: return name + u"は、%1回から%2回までで入れてください。"_s.arg(least).arg(largest);
    case Range::Day: return name + u"は、%1日から%2日までで入れてください。"_s.arg(least).arg(largest);
    case Range::PaymentAfter:
        return name + u"は、第%1回から第%2回までの返済の後にしてください。"_s.arg(least).arg(largest);
    case Range::FromNext: break;
    }
    return name + u"は、次回返済日の月か、それより後の年月で入れてください。"_s + row.beyondRange;
}

QString NeededSentence(const QStringList& names)
{
    return names.join(u'と') + u"を入れると計算します。"_s;
}

QString BonusLastSentence()
{
    return u"ボーナス返済の最終回は、次回返済日から最終返済までの、ボーナス月の年月で入れてください。"_s;
}

QString NoSuchDaySentence(const QString& name, const QString& day)
{
    return name + u"は、%1という日がありません。あり得る日付で入れてください。"_s.arg(day);
}
