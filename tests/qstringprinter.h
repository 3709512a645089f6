#pragma once

#include <QString>

#include <ostream>

// GoogleTest shows a QString, and a list of them, as its text.
inline void PrintTo(const QString& text, std::ostream* out)
{
    *out << '"' << text.toStdString() << '"';
}
