/*
 * Reads the Markdown resource as UTF-8, giving an empty string if it cannot be opened.
 */
#include "planmethod.h"

#include <QFile>

QString PlanMethodText()
{
    QFile file(QStringLiteral(":/docs/plan-method.md"));
    return file.open(QIODevice::ReadOnly) ? QString::fromUtf8(file.readAll()) : QString();
}
