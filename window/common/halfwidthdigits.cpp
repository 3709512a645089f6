/*
 * Rewrites a field's text to half-width as it is validated and accepts whatever comes out.
 */
#include "halfwidthdigits.h"

QString HalfWidthDigits::HalfWidth(QString text)
{
    for (QChar& c : text) {
        // The two ranges run in step, 0xFEE0 apart: U+FF13 (３) becomes U+0033 (3).
        if (c.unicode() >= 0xFF01 && c.unicode() <= 0xFF5E)
            c = QChar(c.unicode() - 0xFEE0);
        else if (c.unicode() == 0x3000)
            c = u' ';
    }
    return text;
}

QValidator::State HalfWidthDigits::validate(QString& input, int& /*position*/) const
{
    input = HalfWidth(std::move(input));
    return Acceptable;
}
