#pragma once

#include <QValidator>

// Keeps a number field's text half-width: what an input method commits or a
// paste brings in full-width forms (３０００００００, ２０，０００，０００, １．７５)
// is shown as the ASCII it stands for, as Windows programs' number fields
// take it, so that the field holds the whole number where the user can read
// it back. Each character keeps its place, and so does the caret. Nothing is
// refused: the conversions read what they read as before, since they treat
// full-width forms as their ASCII.
class HalfWidthDigits : public QValidator {
    Q_OBJECT

public:
    using QValidator::QValidator;

    State validate(QString& input, int& position) const override;

    // The text with its full-width forms (U+FF01 to U+FF5E) and ideographic
    // spaces made ASCII.
    static QString HalfWidth(QString text);
};
