#pragma once

#include "fieldstore.h"

#include <QHash>

// The window's fields held in memory, starting with their designed texts, so
// that the logic runs without a window.
class MemoryFieldStore : public FieldStore {
public:
    MemoryFieldStore();

    QString text(const QString& field) const override;
    void setText(const QString& field, const QString& text) override;
    WindowValues& values() override;

private:
    QHash<QString, QString> texts_;
    WindowValues values_;
};
