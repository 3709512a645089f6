/*
 * Serves field texts and kept values from memory, starting from the designed texts; setText simply
 * replaces what a field held.
 */
#include "memoryfieldstore.h"

#include "designedtexts.h"

MemoryFieldStore::MemoryFieldStore()
{
    for (const auto& designed : DesignedTexts())
        texts_.insert(designed.field, designed.text);
}

QString MemoryFieldStore::text(const QString& field) const
{
    // A name that was not stored gives an empty string.
    return texts_.value(field);
}

void MemoryFieldStore::setText(const QString& field, const QString& text)
{
    texts_.insert(field, text);
}

WindowValues& MemoryFieldStore::values()
{
    return values_;
}
