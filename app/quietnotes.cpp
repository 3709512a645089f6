/*
 * Chains a filter in front of the Qt message handler already in place, which still gets whatever
 * the filter lets through.
 */
#include "quietnotes.h"

#include <QString>
#include <QtGlobal>

namespace {

QtMessageHandler previous = nullptr;

bool NobodyCanActOn(QtMsgType type, const QString& message)
{
    return type == QtWarningMsg
        && (message.startsWith(QLatin1StringView("QStandardPaths: XDG_RUNTIME_DIR not set"))
            || message == QLatin1StringView("This plugin does not support propagateSizeHints()"));
}

void Filter(QtMsgType type, const QMessageLogContext& context, const QString& message)
{
    if (!NobodyCanActOn(type, message))
        previous(type, context, message);
}

} // namespace

void KeepQuietAboutNotesNobodyCanActOn()
{
    // Call it once: a second call would make Filter its own predecessor, and passing a message on
    // would never end.
    previous = qInstallMessageHandler(Filter);
}
