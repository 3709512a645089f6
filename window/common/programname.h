#pragma once

#include <QString>

// The program's name, as its windows and files give it.
inline const QString ProgramName = QStringLiteral("ヌモリカ");

// A tool window's title: "グラフ - ヌモリカ".
inline QString ToolTitle(const QString& tool)
{
    return tool + QStringLiteral(" - ") + ProgramName;
}
