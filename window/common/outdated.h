#pragma once

#include <QString>

// What a tool window says once 計算 has left the form without the schedule
// it shows.
inline QString OutdatedText()
{
    return QStringLiteral("この結果は、前の返済票のものです。返済票表示→で、いまの条件の返済票になります。");
}
