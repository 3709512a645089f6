#include "cp932.h"

#include <algorithm>
#include <cerrno>
#include <iconv.h>

namespace {

// Length of the UTF-8 sequence that starts with this byte.
int Utf8SequenceLength(unsigned char lead)
{
    if (lead >= 0xF0)
        return 4;
    if (lead >= 0xE0)
        return 3;
    if (lead >= 0xC0)
        return 2;
    return 1;
}

class Converter {
public:
    Converter() : cd_(iconv_open("CP932", "UTF-8")) {}
    ~Converter()
    {
        if (cd_ != invalid())
            iconv_close(cd_);
    }
    Converter(const Converter&) = delete;
    Converter& operator=(const Converter&) = delete;

    bool isValid() const { return cd_ != invalid(); }

    QByteArray convert(const QByteArray& utf8) const
    {
        QByteArray out(utf8.size() * 2 + 16, Qt::Uninitialized); // CP932 never needs more than that
        char* in = const_cast<char*>(utf8.constData());
        size_t inLeft = utf8.size();
        char* next = out.data();
        size_t outLeft = out.size();
        while (inLeft > 0 && iconv(cd_, &in, &inLeft, &next, &outLeft) == size_t(-1)) {
            if (errno != EILSEQ)
                break; // E2BIG cannot happen; EINVAL means a cut sequence at the end
            const size_t skipped = std::min<size_t>(Utf8SequenceLength(static_cast<unsigned char>(*in)), inLeft);
            in += skipped;
            inLeft -= skipped;
            *next++ = '?';
            --outLeft;
        }
        iconv(cd_, nullptr, nullptr, nullptr, nullptr); // back to the initial state for the next text
        out.truncate(next - out.data());
        return out;
    }

private:
    static iconv_t invalid() { return reinterpret_cast<iconv_t>(-1); }

    iconv_t cd_;
};

} // namespace

std::optional<QByteArray> ToCp932(QStringView text)
{
    // Opened once: opening a converter costs more than converting a schedule.
    // The program converts on one thread only.
    static const Converter converter;
    if (!converter.isValid())
        return std::nullopt;
    return converter.convert(text.toUtf8());
}
