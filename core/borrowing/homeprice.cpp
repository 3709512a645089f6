#include "homeprice.h"

#include "borrowingchoices.h"
#include "fielderrors.h"
#include "typedvalues.h"
#include "units.h"
#include "yen.h"

namespace {

constexpr qint64 OneManYen = kManYen;
constexpr qint64 PercentUnit = 100'000; // thousandths of a percent in a whole

bool IsShare(const QString& text)
{
    // Compatibility normalisation turns a full-width percent sign into the plain one, so both mark
    // a share.
    const QString plain = text.trimmed().normalized(QString::NormalizationForm_KC);
    return plain.endsWith(QLatin1Char('%'));
}

} // namespace

int DefaultCostsPercent(const QString& kind)
{
    return ValueOf(HomeKindOptions(), kind) == HomeKind::New ? 4'000 : 7'000;
}

std::variant<HomeNeed, QStringList> FindHomeNeed(const HomeTexts& texts)
{
    QStringList errors;
    if (!Offers(HomeKindOptions(), texts.kind))
        errors << QStringLiteral("物件の種類は、中古・新築から選んでください。");
    const std::optional<qint64> price = ParseYen(texts.price);
    if (texts.price.trimmed().isEmpty())
        errors << QStringLiteral("物件価格を入れると計算します。");
    else if (!price || *price < 1)
        errors << AmountError(QStringLiteral("物件価格"), 1);
    const std::optional<qint64> down = ParseYen(texts.downPayment);
    if (!down)
        errors << AmountError(QStringLiteral("頭金"), 0);
    HomeNeed need{};
    need.costsByKind = texts.costs.trimmed().isEmpty();
    std::optional<qint64> costs;
    if (need.costsByKind || IsShare(texts.costs)) {
        need.costsPercent = need.costsByKind ? DefaultCostsPercent(texts.kind) : ParsePercent(texts.costs);
    } else {
        costs = ParseYen(texts.costs);
    }
    if (!need.costsPercent && !costs)
        errors << QStringLiteral("諸費用は、%1円までの金額か、物件価格の0%から100%までの割合で入れてください。")
                      .arg(GroupedText(kLargestTypedYen));
    if (!errors.isEmpty())
        return errors;

    need.price = *price;
    need.downPayment = *down;
    need.costs = need.costsPercent ? *price * *need.costsPercent / PercentUnit : *costs;
    const qint64 shortfall = need.price + need.costs - need.downPayment;
    need.loan = shortfall <= 0 ? 0 : (shortfall + OneManYen - 1) / OneManYen * OneManYen;
    need.loanToValue = ((need.loan * 1000 + need.price - 1) / need.price);
    return need;
}

QString AgainstLimit(qint64 need, qint64 limit)
{
    if (need > limit)
        return QStringLiteral("あと%1万円足りません").arg(GroupedText((need - limit) / OneManYen));
    return QStringLiteral("%1万円の余裕があります").arg(GroupedText((limit - need) / OneManYen));
}
