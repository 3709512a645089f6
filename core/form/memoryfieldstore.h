#pragma once

#include "fieldstore.h"

#include <QHash>
#include <QStringList>

// The window's fields held in memory: by default their designed texts, so
// that the logic runs without a window; or a copy of a window's texts and
// kept values, on which a command runs before the window shows what it
// changed.
class MemoryFieldStore : public FieldStore {
public:
    MemoryFieldStore();
    MemoryFieldStore(QHash<QString, QString> texts, const WindowValues& values);

    QString text(const QString& field) const override;
    void setText(const QString& field, const QString& text) override;
    WindowValues& values() override;

    // The fields whose text was set since the store was made or last
    // forgot, each once, in the order they were first set.
    const QStringList& changedFields() const { return changed_; }
    void forgetChanges() { changed_.clear(); }

private:
    QHash<QString, QString> texts_;
    WindowValues values_;
    QStringList changed_;
};
