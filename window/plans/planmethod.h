#pragma once

#include <QString>

// How the plans are worked out, in Japanese Markdown: the text users read
// under 計算方法について…, carried inside the program.
QString PlanMethodText();
