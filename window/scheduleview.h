#pragma once

#include <QPlainTextEdit>

class QMenu;

// The schedule view: shows messages and the tab-separated schedule in one
// Japanese gothic font with a tab stop every half inch, so that the columns
// line up. The user can select and copy but not type. Its context menu adds
// to Qt's entries what one does with a schedule: open the saved hensai.csv,
// open its folder, print.
class ScheduleView : public QPlainTextEdit {
    Q_OBJECT

public:
    explicit ScheduleView(QWidget* parent = nullptr);

    // Exactly the text last set, CR LF included (the document itself keeps
    // only paragraphs).
    QString text() const;
    void setText(const QString& text);

    // Whether the view now shows a schedule (printing needs one).
    void setHoldsSchedule(bool holds);
    // The hensai.csv the last completed schedule saved, by its full path; a
    // schedule that saved none leaves the earlier one.
    void setSavedFile(const QString& path);

    // Qt's edit entries, then "hensai.csv を開く", "保存先のフォルダーを開く"
    // and "印刷…", enabled as the view's state allows. The caller owns the
    // menu.
    QMenu* CreateContextMenu();

    // Opens the print dialog and prints what the view shows. Where there is
    // no printer, it first says so, in NoPrinterText, and how to save a PDF
    // instead.
    void PrintWithDialog();
    static QString NoPrinterText();

protected:
    void showEvent(QShowEvent* event) override;
    void contextMenuEvent(QContextMenuEvent* event) override;

private:
    void UpdateTabStops();

    QString text_;
    bool holdsSchedule_ = false;
    QString savedFile_;
};
