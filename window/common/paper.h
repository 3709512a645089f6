#pragma once

#include <QString>

#include <functional>

class QPagedPaintDevice;

// The program's documents on paper share their page and how they become PDF
// files.

// The pages' size and margins: A4 portrait.
void UseDocumentPage(QPagedPaintDevice& device);

// Writes a printout as a PDF file titled `title`, without any printer, at
// 1200 dots an inch on the document page: whole or not at all, so that a
// failed write leaves an earlier file as it was. `print` draws the pages
// and gives their number, 0 when it could not.
bool WritePdf(const QString& path, const QString& title, const std::function<int(QPagedPaintDevice&)>& print);
