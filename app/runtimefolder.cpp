/*
 * Chains a filter for one warning before the current Qt message handler, which is kept so that the
 * rest still reaches it.
 */
#include "runtimefolder.h"

#include <QString>
#include <QtGlobal>

namespace {

QtMessageHandler previous = nullptr;

void Filter(QtMsgType type, const QMessageLogContext& context, const QString& message)
{
    if (type == QtWarningMsg && message.startsWith(QLatin1StringView("QStandardPaths: XDG_RUNTIME_DIR not set")))
        return;
    previous(type, context, message);
}

} // namespace

void KeepQuietAboutAMissingRuntimeFolder()
{
    previous = qInstallMessageHandler(Filter);
}
