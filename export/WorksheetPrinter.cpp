// SPDX-FileCopyrightText: 2026 Telvor 2 contributors
// SPDX-License-Identifier: GPL-3.0-or-later

// Prints pages through the desktop's print dialog and printing system (Qt
// Print Support, which brings the printing system's client library with it).
#include "ExportModule.h"

#include <QPrintDialog>
#include <QPrinter>

extern "C" Q_DECL_EXPORT void telvor2_print_pages(const PrintRequest* request, PrintOutcome* outcome)
{
    *outcome = {};
    QPrinter printer(QPrinter::HighResolution);
    printer.setPageSize(QPageSize(QPageSize::A4));
    printer.setPageOrientation(QPageLayout::Portrait);
    printer.setFullPage(true);
    printer.setDocName(request->documentName);
    printer.setCreator(request->creator);
    QPrintDialog dialog(&printer, request->parent);
    dialog.setWindowTitle(request->dialogTitle);
    dialog.setOptions(QAbstractPrintDialog::PrintToFile | QAbstractPrintDialog::PrintShowPageSize);
    if (dialog.exec() != QDialog::Accepted)
        return;
    outcome->accepted = true;
    outcome->printerName = printer.printerName();
    outcome->outputFile = printer.outputFileName();
    outcome->printed = request->paint && request->paint(printer) && printer.printerState() != QPrinter::Error;
}
