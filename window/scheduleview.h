#pragma once

#include <QPlainTextEdit>

// The schedule view: shows messages and the tab-separated schedule in one
// Japanese gothic font with a tab stop every half inch, so that the columns
// line up. The user can select and copy but not type.
class ScheduleView : public QPlainTextEdit {
    Q_OBJECT

public:
    explicit ScheduleView(QWidget* parent = nullptr);

    // Exactly the text last set, CR LF included (the document itself keeps
    // only paragraphs).
    QString text() const;
    void setText(const QString& text);

protected:
    void showEvent(QShowEvent* event) override;

private:
    void UpdateTabStops();

    QString text_;
};
