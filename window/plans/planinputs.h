#pragma once

#include "plantexts.h"

#include <QHash>

#include <QObject>

class QCheckBox;
class QComboBox;
class QLabel;
class QLineEdit;
class QWidget;
class RepaymentList;
class UnderWayInputs;

// One row of a plan's fields: what the grid's first column calls it, and
// the widget that holds its fields.
struct InputRow {
    QString label;
    QWidget* fields;
};

// The fields of one plan, a column of the comparison's grid: each row a
// field, so that the plans' fields stand side by side. The fields that a
// choice does not use are hidden.
class PlanInputs : public QObject {
    Q_OBJECT

public:
    // The plan's name ("A"). Its rows have no parent until the window lays
    // them out, and no texts until SetTexts gives them.
    explicit PlanInputs(const QString& name, QObject* parent = nullptr);

    PlanTexts Texts() const;
    void SetTexts(const PlanTexts& texts);
    // An empty column shows no fields.
    void SetShown(bool shown);
    void SetRepaymentNotes(const QStringList& notes);
    // Beside a loan under way's instalments, what the rules work out.
    void SetPaperNotes(const QString& monthly, const QString& bonus);
    // Each sentence under the row of the field it names, that field marked;
    // returns those that name no field of the column, for under the column.
    FieldMessages ShowMessages(const FieldMessages& messages);
    // Puts Tab into reading order, once the window holds the fields.
    void OrderTabs();
    // The rows, in reading order, for the comparison's grid.
    const QList<InputRow>& Rows() const { return rows_; }
    // Whether the plan is chosen as a loan under way (返済中).
    bool UnderWay() const;

signals:
    void changed();
    // Rows were shown or hidden, as the choices use them.
    void rowsShown();

private:
    QLineEdit* Line(const QString& name, const QString& accessibleName, const QString& longest);
    QComboBox* Choice(const QString& name, const QString& accessibleName,
                      const QList<std::pair<QString, QString>>& items);
    void ShowChoices();
    void ExplainYears(bool underWay);
    QWidget* WithMessage(QWidget* fields);
    QList<QWidget*> FieldsOf(PlanField field) const;
    QWidget* RowOf(const QWidget* field) const;

    QString name_;
    bool shown_ = true;
    QList<InputRow> rows_;
    QList<QWidget*> newRows_;           // a new loan's rows
    QList<QWidget*> underRows_;         // a loan under way's rows
    QHash<QWidget*, QLabel*> messages_; // each row's line for what is wrong in it
    QList<QWidget*> markable_;          // the fields a sentence can name
    QComboBox* status_;
    UnderWayInputs* under_;
    QWidget* nextReviewRow_;
    QWidget* workedRateRow_;
    QLabel* fixedYearsUnit_;
    QLineEdit* prepaymentFee_;
    QLineEdit* registration_;
    QLineEdit* stamp_;
    QLineEdit* loan_;
    QLineEdit* bonusPart_;
    QComboBox* bonusMonth_;
    QLineEdit* years_;
    QLineEdit* months_;
    QLineEdit* firstPayment_;
    QComboBox* method_;
    QComboBox* rateType_;
    QLineEdit* rate_;
    QWidget* periodRow_;
    QLineEdit* fixedYears_;
    QLineEdit* afterRate_;
    QWidget* scenarioRow_;
    QComboBox* scenario_;
    QCheckBox* fiveYearRule_;
    QWidget* changesRow_;
    QWidget* stepsRow_;
    QLineEdit* stepFrom_;
    QLineEdit* stepEvery_;
    QLineEdit* stepRise_;
    QLineEdit* stepCap_;
    QLineEdit* table_;
    QWidget* unpaidRow_;
    QComboBox* unpaidInterest_;
    RepaymentList* repayments_;
    QComboBox* feeKind_;
    QLineEdit* fee_;
    QLabel* feeUnit_;
    QLineEdit* guarantee_;
    QLineEdit* other_;
};
