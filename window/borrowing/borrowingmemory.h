#pragma once

#include <QVariantMap>

#include <functional>

class QWidget;

// Where 借入可能額 keeps its inputs between runs: each field's text and each
// choice's code, by the field's name.
struct BorrowingMemory {
    std::function<QVariantMap()> load;
    std::function<void(const QVariantMap&)> save;
};

// The program's settings as that memory.
BorrowingMemory SettingsBorrowingMemory();

// The texts of the fields under `root` a user types into, and the codes of
// its choices, by name.
QVariantMap FieldTexts(const QWidget& root);

// Puts them back; a name or a code that is not there is left alone.
void SetFieldTexts(QWidget& root, const QVariantMap& texts);
