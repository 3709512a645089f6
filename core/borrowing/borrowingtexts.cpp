#include "borrowingtexts.h"

#include <initializer_list>
#include <utility>

namespace {

constexpr int kVersion = 1;
const QString kVersionKey = QStringLiteral("version");
const QString kTabKey = QStringLiteral("tab");

// Every text, by its key. The keys are those the first version wrote, the
// names its fields had, so that what users saved then comes back.
template <typename Texts>
using Keys = std::initializer_list<std::pair<const char*, QString Texts::*>>;

const Keys<BorrowingInputs> kBudgetKeys = {{"rate", &BorrowingInputs::rate},
                                           {"years", &BorrowingInputs::years},
                                           {"months", &BorrowingInputs::months},
                                           {"monthlyBudget", &BorrowingInputs::monthlyBudget},
                                           {"bonusBudget", &BorrowingInputs::bonusBudget}};

const Keys<IncomeTexts> kIncomeKeys = {{"income", &IncomeTexts::income},
                                       {"sharing", &IncomeTexts::sharing},
                                       {"partnerIncome", &IncomeTexts::partnerIncome},
                                       {"otherLoans", &IncomeTexts::otherLoans},
                                       {"burdenRate", &IncomeTexts::burdenRate},
                                       {"screeningRate", &IncomeTexts::screeningRate},
                                       {"age", &IncomeTexts::age},
                                       {"incomeYears", &IncomeTexts::years},
                                       {"incomeMonths", &IncomeTexts::months}};

const Keys<HomeTexts> kHomeKeys = {{"kind", &HomeTexts::kind},
                                   {"price", &HomeTexts::price},
                                   {"downPayment", &HomeTexts::downPayment},
                                   {"costs", &HomeTexts::costs}};

template <typename Texts>
void Write(const Texts& texts, const Keys<Texts>& keys, QVariantMap& map)
{
    for (const auto& [key, member] : keys)
        map.insert(QLatin1String(key), texts.*member);
}

template <typename Texts>
void Read(const QVariantMap& map, const Keys<Texts>& keys, Texts& texts)
{
    for (const auto& [key, member] : keys)
        if (const auto found = map.constFind(QLatin1String(key)); found != map.constEnd())
            texts.*member = found->toString();
}

} // namespace

QVariantMap BorrowingTextsMap(const BorrowingTexts& texts)
{
    QVariantMap map{{kVersionKey, kVersion}, {kTabKey, texts.tab}};
    Write(texts.budget, kBudgetKeys, map);
    Write(texts.income, kIncomeKeys, map);
    Write(texts.home, kHomeKeys, map);
    return map;
}

std::optional<BorrowingTexts> ReadBorrowingTexts(const QVariantMap& map, const BorrowingTexts& defaults)
{
    if (map.isEmpty() || map.value(kVersionKey, kVersion).toInt() > kVersion)
        return std::nullopt;
    BorrowingTexts texts = defaults;
    Read(map, kBudgetKeys, texts.budget);
    Read(map, kIncomeKeys, texts.income);
    Read(map, kHomeKeys, texts.home);
    texts.tab = map.value(kTabKey, defaults.tab).toInt();
    return texts;
}
