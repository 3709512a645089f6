#include "borrowingmemory.h"

#include "settings.h"

namespace {

const QString Group = QStringLiteral("borrowing");

} // namespace

BorrowingMemory SettingsBorrowingMemory()
{
    return {[] {
                const std::unique_ptr<QSettings> settings = ProgramSettings();
                settings->beginGroup(Group);
                QVariantMap texts;
                for (const QString& key : settings->childKeys())
                    texts.insert(key, settings->value(key).toString());
                return texts;
            },
            [](const QVariantMap& texts) {
                const std::unique_ptr<QSettings> settings = ProgramSettings();
                settings->beginGroup(Group);
                for (auto it = texts.begin(); it != texts.end(); ++it)
                    settings->setValue(it.key(), it.value());
            }};
}
