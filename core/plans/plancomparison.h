#pragma once

#include <QList>
#include <QString>

// A plan's name and what it costs in all (総支払額).
struct PlanTotal {
    QString name;
    qint64 allPaid = 0;
};

// Which plan costs least in all and by how much against each of the others,
// the nearest first, in 万円 as buyers read them: 「総支払額がいちばん少ない
// のはプランAで、プランCより29万2,905円、プランBより352万4,264円少なくなり
// ます。」. Plans that tie for least are named together. Empty for fewer than
// two plans.
QString CheapestPlanSentence(const QList<PlanTotal>& plans);
