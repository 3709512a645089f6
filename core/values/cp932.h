#pragma once

#include <QByteArray>
#include <QString>
#include <QStringView>

#include <optional>

// The text in code page 932 (Shift_JIS as Windows writes it). A character the
// code page cannot hold becomes "?". Nothing when the system's converter
// (iconv on Linux, WideCharToMultiByte on Windows) does not take the code
// page.
std::optional<QByteArray> ToCp932(QStringView text);
