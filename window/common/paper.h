#pragma once

#include <QString>

#include <functional>

class QPagedPaintDevice;
class QPrinter;
class QWidget;

// The program's documents on paper share their page and how they become PDF
// files.

// The pages' size and margins: A4 portrait.
void UseDocumentPage(QPagedPaintDevice& device);

// Writes a printout as a PDF file titled `title`, without any printer, at
// 1200 dots an inch on the document page: whole or not at all, so that a
// failed write leaves an earlier file as it was. `print` draws the pages
// and gives their number, 0 when it could not.
bool WritePdf(const QString& path, const QString& title, const std::function<int(QPagedPaintDevice&)>& print);

// Prints through the system's print dialog, over `parent`, on the document
// page: `print` draws the pages once the user accepts. Where the system has
// no printer, `noPrinter` is said instead: Windows' dialog would not open
// at all, and Qt's own offers only a file.
void PrintWithDialog(QWidget* parent, const QString& noPrinter, const std::function<void(QPrinter&)>& print);
