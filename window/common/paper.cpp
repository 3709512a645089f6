#include "paper.h"

#include "programname.h"

#include <QMessageBox>
#include <QPageLayout>
#include <QPdfWriter>
#include <QPrintDialog>
#include <QPrinter>
#include <QPrinterInfo>
#include <QSaveFile>

void UseDocumentPage(QPagedPaintDevice& device)
{
    device.setPageLayout(QPageLayout(QPageSize(QPageSize::A4), QPageLayout::Portrait, QMarginsF(15, 12, 15, 12),
                                     QPageLayout::Millimeter));
}

bool WritePdf(const QString& path, const QString& title, const std::function<int(QPagedPaintDevice&)>& print)
{
    QSaveFile file(path);
    if (!file.open(QIODevice::WriteOnly))
        return false;
    {
        // The writer lives in its own block so that it is gone, done with the file, before
        // commit() puts that in place.
        QPdfWriter writer(&file);
        writer.setTitle(title);
        writer.setCreator(ProgramName);
        writer.setResolution(1200);
        UseDocumentPage(writer);
        if (print(writer) == 0) {
            file.cancelWriting();
            return false;
        }
    }
    return file.commit();
}

void PrintWithDialog(QWidget* parent, const QString& noPrinter, const std::function<void(QPrinter&)>& print)
{
    if (QPrinterInfo::availablePrinterNames().isEmpty()) {
        QMessageBox::information(parent, ProgramName, noPrinter);
        return;
    }
    QPrinter printer(QPrinter::HighResolution);
    UseDocumentPage(printer);
    QPrintDialog dialog(&printer, parent);
    if (dialog.exec() == QDialog::Accepted)
        print(printer);
}
