#pragma once

#include <QLabel>
#include <QWidget>

// What a tool window says of a field under the field's row: the text of
// the shown message line that stands with it, or nothing.
inline QString SaidBeside(const QWidget& field)
{
    for (QWidget* row = field.parentWidget(); row; row = row->parentWidget())
        for (const QLabel* line : row->findChildren<QLabel*>(QStringLiteral("message"), Qt::FindDirectChildrenOnly))
            if (line->isVisibleTo(field.window()))
                return line->text();
    return {};
}
