#pragma once

#include "fieldmessage.h"
#include "planlayout.h"
#include "plantexts.h"

#include <QHash>
#include <QList>
#include <QObject>

class FieldSet;
class QLabel;
class QWidget;
class RepaymentList;

// One row of a plan's fields: what the grid's first column calls it, and
// the widget that holds its fields.
struct InputRow {
    QString label;
    QWidget* fields;
};

// The fields of one plan, a column of the comparison's grid: the table of
// fields' widgets laid out in the column's rows, so that the plans' fields
// stand side by side. The fields the plan's choices do not use are hidden,
// and a row with none in use with them.
class PlanInputs : public QObject {
    Q_OBJECT

public:
    // The plan's name ("A"). Its rows have no parent until the window lays
    // them out, and show nothing of the plan until SetTexts gives it.
    explicit PlanInputs(const QString& name, QObject* parent = nullptr);

    PlanTexts Texts() const;
    void SetTexts(const PlanTexts& texts);
    // An empty column shows no fields.
    void SetShown(bool shown);
    // Beside plan A typed as a loan under way, a new loan shows what
    // refinancing it costs.
    void SetRefinancing(bool refinancing);
    void SetRepaymentNotes(const QStringList& notes);
    // In each empty field, what it stands for, as the plan's other fields
    // now say it (the rate now, the next payment's day).
    void ShowWhatEmptyMeans(const PlanTexts& texts);
    // The note on a line of its own (Beside::SwitchNote, PaperMonthly,
    // PaperBonus): under a refinancing's 借入額, how far it is from what
    // the switch pays off; beside a loan under way's instalments, what the
    // rules work out. Hidden while empty.
    void SetNote(Beside line, const QString& note);
    // Each sentence under the row of the field it names, that field marked;
    // returns those that name no field of the column, for under the column.
    FieldMessages ShowMessages(const FieldMessages& messages);
    // Puts Tab into reading order, once the window holds the fields.
    void OrderTabs();
    // The rows, in reading order, for the comparison's grid.
    const QList<InputRow>& Rows() const { return rows_; }

signals:
    void changed();
    // Rows were shown or hidden, as the choices use them.
    void rowsShown();

private:
    // A row as laid out: the line under it for what is wrong in it, and
    // each of its lines with what stands on it.
    struct LaidOut {
        QWidget* row = nullptr;
        QLabel* message = nullptr;
        QList<std::pair<QWidget*, ColumnLine>> lines;
    };

    QWidget* Line(const ColumnLine& line);
    void AlignCaptions(const ColumnRow& row);
    void ShowRows();
    void ChoiceChanged();
    void Changed();
    // The laid-out row that holds a field; -1 for none.
    int RowOf(PlanField field) const;

    QString name_;
    bool shown_ = true;
    bool refinancing_ = false;
    bool underWay_ = false; // as the choices last said
    FieldSet* fields_;
    RepaymentList* repayments_;
    QHash<Beside, QLabel*> notes_;
    QList<LaidOut> laidOut_;
    QList<InputRow> rows_;
};
