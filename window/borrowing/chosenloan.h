#pragma once

#include <QString>
#include <QtGlobal>

// The loan one way of 借入可能額 chose, as the form takes it: この条件で計算
// puts it into the form, プラン A に入れる into the plan window's plan A.
struct ChosenLoan {
    QString what;            // 借入可能額, 必要な借入額
    qint64 loan = 0;         // whole 万円, in yen
    qint64 bonusPortion = 0; // うちボーナス時
    QString rate;            // 年利 as the form takes it; empty: the form's own stays
    QString years;           // the term; empty: the form's own stays
    QString months;
};
