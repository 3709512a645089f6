#include "plancomparison.h"

#include "yen.h"

#include <algorithm>

QString CheapestPlanSentence(const QList<PlanTotal>& plans)
{
    if (plans.size() < 2)
        return {};
    QList<PlanTotal> sorted = plans;
    std::stable_sort(sorted.begin(), sorted.end(),
                     [](const PlanTotal& a, const PlanTotal& b) { return a.allPaid < b.allPaid; });
    const qint64 least = sorted.front().allPaid;
    QStringList cheapest, against;
    for (const PlanTotal& plan : sorted) {
        if (plan.allPaid == least)
            cheapest << plan.name;
        else
            against << plan.name + QStringLiteral("より") + OkuManYen(plan.allPaid - least);
    }
    if (against.isEmpty())
        return QStringLiteral("総支払額は、どのプランも同じです。");
    const QString who = cheapest.size() == 1 ? cheapest.front() : cheapest.join(u'と') + QStringLiteral("（同額）");
    return QStringLiteral("総支払額がいちばん少ないのは%1で、%2少なくなります。").arg(who, against.join(u'、'));
}
