/*
 * Turns the inputs of a widget tree into a map of texts keyed by object name and back, and keeps
 * such a map in one group of the program's settings. Both directions find controls by name, so
 * renaming a control loses what was remembered for it.
 */
#include "borrowingmemory.h"

#include "settings.h"

#include <QComboBox>
#include <QLineEdit>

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

QVariantMap FieldTexts(const QWidget& root)
{
    QVariantMap texts;
    for (const QLineEdit* field : root.findChildren<QLineEdit*>()) {
        // Read-only fields hold results, which are calculated again, and a nameless field would
        // have no key.
        if (!field->isReadOnly() && !field->objectName().isEmpty())
            texts.insert(field->objectName(), field->text());
    }
    for (const QComboBox* choice : root.findChildren<QComboBox*>())
        texts.insert(choice->objectName(), choice->currentData().toString());
    return texts;
}

void SetFieldTexts(QWidget& root, const QVariantMap& texts)
{
    for (auto it = texts.begin(); it != texts.end(); ++it) {
        // setText emits textChanged, so whatever listens recalculates while the fields are being
        // restored.
        if (auto* field = root.findChild<QLineEdit*>(it.key()); field && !field->isReadOnly())
            field->setText(it.value().toString());
        else if (auto* choice = root.findChild<QComboBox*>(it.key())) {
            // Matched by code, not by label or position, so a choice may be reworded or reordered.
            const int index = choice->findData(it.value().toString());
            if (index >= 0)
                choice->setCurrentIndex(index);
        }
    }
}
