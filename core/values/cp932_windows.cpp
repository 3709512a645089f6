#include "cp932.h"

#include <windows.h>

namespace {

// Code page 932 holds nothing beyond the Basic Multilingual Plane. Windows
// writes "??" for a surrogate pair; one "?" for each character, as iconv
// writes it, keeps the files of both systems the same.
QString OneMarkPerCharacter(QStringView text)
{
    QString marked;
    marked.reserve(text.size());
    for (qsizetype i = 0; i < text.size(); ++i) {
        const QChar c = text[i];
        if (c.isHighSurrogate() && i + 1 < text.size() && text[i + 1].isLowSurrogate())
            ++i;
        marked.append(c.isSurrogate() ? QChar(u'?') : c);
    }
    return marked;
}

} // namespace

// Windows converts with its own code page 932 table, the one the spreadsheet
// programs reading hensai.csv use. Without best-fit mapping, a character the
// code page cannot hold becomes "?", as the C library's converter writes it
// on Linux.
std::optional<QByteArray> ToCp932(QStringView text)
{
    if (text.isEmpty())
        return QByteArray();
    const QString marked = OneMarkPerCharacter(text);
    const auto* wide = reinterpret_cast<const wchar_t*>(marked.utf16());
    const int length = int(marked.size());
    const int size = WideCharToMultiByte(932, WC_NO_BEST_FIT_CHARS, wide, length, nullptr, 0, "?", nullptr);
    if (size <= 0)
        return std::nullopt;
    QByteArray bytes(size, Qt::Uninitialized);
    if (WideCharToMultiByte(932, WC_NO_BEST_FIT_CHARS, wide, length, bytes.data(), size, "?", nullptr) != size)
        return std::nullopt;
    return bytes;
}
