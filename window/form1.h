#pragma once

#include "fieldstore.h"

#include <QHash>
#include <QWidget>

class QLineEdit;
class ScheduleView;
struct ControlSpec;

// The program's only window: the loan's inputs, the results, the first
// payment date, the two commands, the schedule view and the publisher's link.
// Its fields are the logic's only store of inputs and results.
class Form1 : public QWidget, public FieldStore {
    Q_OBJECT

public:
    // hensai.csv is written into scheduleDirectory: by default the folder that
    // holds the executable.
    explicit Form1(const QString& scheduleDirectory = QString(), QWidget* parent = nullptr);

    QString text(const QString& field) const override;
    void setText(const QString& field, const QString& text) override;
    WindowValues& values() override;

    // Shows the URL in the desktop's browser.
    void OpenNewIE(const QString& URLx);

private:
    QWidget* CreateControl(const ControlSpec& spec);
    QWidget* CreateField(const ControlSpec& spec);
    QWidget* CreateLabel(const ControlSpec& spec);
    QWidget* CreateButton(const ControlSpec& spec);
    QWidget* CreateLink(const ControlSpec& spec);
    QWidget* CreateBanner(const ControlSpec& spec);
    QWidget* CreateScheduleView(const ControlSpec& spec);

    QString scheduleDirectory_;
    QHash<QString, QLineEdit*> fields_;
    ScheduleView* hensaihyo_ = nullptr;
    WindowValues values_;
};
