#pragma once

#include <QList>
#include <QString>
#include <QStringList>

class QLabel;
class QWidget;

// Shows what a way of 借入可能額 says of a field under that field's row,
// and marks the field. Each of its sentences about a field begins with the
// field's name and 「は、」 (fielderrors.h), which is how a sentence finds
// its row.
class BesideFields {
public:
    struct Named {
        QString name; // as the sentences call it: 「返済期間の年」
        QList<QWidget*> fields;
    };

    // `row` with a line under it for what is said of the fields it names.
    QWidget* Row(QWidget* row, const QList<Named>& named);
    // Each sentence under its field's row; returns those that name no
    // field, for the page's notice.
    QStringList Show(const QStringList& sentences);

private:
    struct Line {
        QList<Named> named;
        QLabel* message;
    };
    QList<Line> lines_;
};
