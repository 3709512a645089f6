#pragma once

#include <QVariantMap>

#include <functional>

// Where 借入可能額 keeps its inputs between runs: its texts under named keys
// with a version (BorrowingTextsMap).
struct BorrowingMemory {
    std::function<QVariantMap()> load;
    std::function<void(const QVariantMap&)> save;
};

// The program's settings as that memory.
BorrowingMemory SettingsBorrowingMemory();
