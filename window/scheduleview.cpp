#include "scheduleview.h"

#include "fonts.h"
#include "scheduleprinter.h"

#include <QContextMenuEvent>
#include <QDesktopServices>
#include <QFileInfo>
#include <QMenu>
#include <QMessageBox>
#include <QPrintDialog>
#include <QPrinter>
#include <QPrinterInfo>
#include <QUrl>

#include <memory>

namespace {

// Qt's own print dialog, used on Linux, can write a PDF file; Windows' can
// only print, through "Microsoft Print to PDF" where that printer is set up.
#ifdef Q_OS_WIN
constexpr bool PrintDialogWritesPdf = false;
#else
constexpr bool PrintDialogWritesPdf = true;
#endif

} // namespace

QString ScheduleView::NoPrinterText()
{
    return PrintDialogWritesPdf
        ? QStringLiteral("プリンターが見つかりません。印刷ダイアログのプリンターで「PDF ファイルに出力」を選ぶと、PDF "
                         "に保存できます。")
        : QStringLiteral("プリンターが見つかりません。「Microsoft Print to PDF」を追加すると、PDF に保存できます。");
}

ScheduleView::ScheduleView(QWidget* parent) : QPlainTextEdit(parent)
{
    setFont(ScheduleFont());
    setReadOnly(true);
    setTextInteractionFlags(Qt::TextSelectableByMouse | Qt::TextSelectableByKeyboard);
    setTabChangesFocus(true);
    setLineWrapMode(QPlainTextEdit::NoWrap);
    UpdateTabStops();
}

QString ScheduleView::text() const
{
    return text_;
}

void ScheduleView::setText(const QString& text)
{
    text_ = text;
    QString shown = text;
    shown.replace(QStringLiteral("\r\n"), QStringLiteral("\n"));
    setPlainText(shown);
}

void ScheduleView::showEvent(QShowEvent* event)
{
    UpdateTabStops(); // the screen, and so its DPI, is known only now
    QPlainTextEdit::showEvent(event);
}

void ScheduleView::UpdateTabStops()
{
    setTabStopDistance(logicalDpiX() / 2.0); // 720 twips: half an inch
}

void ScheduleView::setHoldsSchedule(bool holds)
{
    holdsSchedule_ = holds;
}

void ScheduleView::setSavedFile(const QString& path)
{
    savedFile_ = path;
}

QMenu* ScheduleView::CreateContextMenu()
{
    QMenu* menu = createStandardContextMenu();
    menu->addSeparator();
    const QString file = savedFile_;
    QAction* open = menu->addAction(QStringLiteral("hensai.csv を開く"), this,
                                    [file] { QDesktopServices::openUrl(QUrl::fromLocalFile(file)); });
    QAction* folder = menu->addAction(QStringLiteral("保存先のフォルダーを開く"), this, [file] {
        QDesktopServices::openUrl(QUrl::fromLocalFile(QFileInfo(file).absolutePath()));
    });
    QAction* print = menu->addAction(QStringLiteral("印刷…"), this, &ScheduleView::PrintWithDialog);
    open->setObjectName(QStringLiteral("openFile"));
    folder->setObjectName(QStringLiteral("openFolder"));
    print->setObjectName(QStringLiteral("print"));
    open->setEnabled(!file.isEmpty());
    folder->setEnabled(!file.isEmpty());
    print->setEnabled(holdsSchedule_);
    return menu;
}

void ScheduleView::contextMenuEvent(QContextMenuEvent* event)
{
    const std::unique_ptr<QMenu> menu(CreateContextMenu());
    menu->exec(event->globalPos());
}

void ScheduleView::PrintWithDialog()
{
    // Without a printer Windows' print dialog does not open at all, and Qt's
    // own opens on its PDF file output only: either way the user is told.
    if (QPrinterInfo::availablePrinterNames().isEmpty()) {
        QMessageBox::information(this, QStringLiteral("ヌモリカ"), NoPrinterText());
        if (!PrintDialogWritesPdf)
            return;
    }
    QPrinter printer;
    QPrintDialog dialog(&printer, this);
    if (dialog.exec() == QDialog::Accepted)
        PrintSchedule(printer, text_, font(), *this);
}
