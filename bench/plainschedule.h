#pragma once

#include <QByteArray>
#include <QString>

#include <array>
#include <string>
#include <vector>

// The least a schedule's text and file can cost: the same view text and
// hensai.csv bytes, written by a plain loop from rows worked out beforehand,
// with no fields, no checks and no locale. numorika's own pass is measured
// against it.
class PlainSchedule {
public:
    // The rows of a schedule made by numorika, read back from its text: whole
    // numbers and dates of ten characters only.
    explicit PlainSchedule(const QString& scheduleText);

    // The view's text and the file's bytes, made afresh as a program makes
    // them for each schedule.
    struct Written {
        std::u16string text;
        std::string bytes;
    };
    Written Write() const;

private:
    struct Row {
        std::array<char, 10> date;
        std::array<long long, 4> numbers;
    };

    std::u16string headerText_;
    std::string headerBytes_;
    std::vector<Row> rows_;
};
