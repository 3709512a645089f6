#pragma once

#include "fieldmessage.h"
#include "plantexts.h"

#include <QWidget>

class FieldSet;
class QLabel;
class QPushButton;
class QVBoxLayout;

// One 繰上返済 of a plan: when (after a payment, in a month, or every few
// years), how much, and of which kind; a line under it for what the plan
// has to say about it.
class RepaymentLine : public QWidget {
    Q_OBJECT

public:
    RepaymentLine(const QString& plan, int number, QWidget* parent = nullptr);

    RepaymentTexts Texts() const;
    void SetTexts(const RepaymentTexts& texts);
    void SetNote(const QString& note);
    // Marks the fields the sentences name and shows the sentences under the line.
    void ShowMessages(const FieldMessages& messages);
    void FocusFirst();
    // Its fields and buttons in reading order.
    QList<QWidget*> TabOrder() const;

signals:
    void changed();
    void removeRequested(RepaymentLine* line);

private:
    void ShowTiming();

    FieldSet* fields_;
    QPushButton* remove_;
    QLabel* note_;
};

// A plan's list of 繰上返済, with 追加 to add one and × on each to take it
// away.
class RepaymentList : public QWidget {
    Q_OBJECT

public:
    explicit RepaymentList(const QString& plan, QWidget* parent = nullptr);

    QList<RepaymentTexts> Texts() const;
    void SetTexts(const QList<RepaymentTexts>& texts);
    // One note for each line, in order.
    void SetNotes(const QStringList& notes);
    // Each line's sentences, in order: call after SetNotes.
    void ShowMessages(const QList<FieldMessages>& messages);
    // Its lines' fields and buttons, then 繰上返済を追加, in reading order.
    QList<QWidget*> TabOrder() const;

signals:
    void changed();

private:
    RepaymentLine* Add();
    void Remove(RepaymentLine* line);

    QString plan_;
    QVBoxLayout* lines_;
    QPushButton* add_;
    QList<RepaymentLine*> list_;
};
