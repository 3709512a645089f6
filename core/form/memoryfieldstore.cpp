/*
 * Keeps field texts in a hash and records which fields a command has set, so that a caller can
 * carry over just those.
 */
#include "memoryfieldstore.h"

#include "designedtexts.h"

MemoryFieldStore::MemoryFieldStore()
{
    // Inserted directly rather than through setText, so the designed texts do not count as
    // changes.
    for (const auto& designed : DesignedTexts())
        texts_.insert(designed.field, designed.text);
}

MemoryFieldStore::MemoryFieldStore(QHash<QString, QString> texts, const WindowValues& values)
    : texts_(std::move(texts)), values_(values)
{
}

QString MemoryFieldStore::text(const QString& field) const
{
    return texts_.value(field);
}

void MemoryFieldStore::setText(const QString& field, const QString& text)
{
    // A field is listed even when its new text equals the old one.
    if (!changed_.contains(field))
        changed_.append(field);
    texts_.insert(field, text);
}

WindowValues& MemoryFieldStore::values()
{
    return values_;
}
