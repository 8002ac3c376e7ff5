// SPDX-FileCopyrightText: 2026 Telvor 2 contributors
// SPDX-License-Identifier: GPL-3.0-or-later

// Prints pages through the desktop's print dialog and printing system (Qt
// Print Support, which brings the printing system's client library with it).
#include "ExportModule.h"
#include "OutputFile.h"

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
    if (outcome->outputFile.isEmpty()) {
        outcome->printed = request->paint && request->paint(printer) && printer.printerState() != QPrinter::Error;
        return;
    }
    // Printing into a file: the dialog has asked whether an existing file
    // may be replaced. The pages go to a temporary file beside it that
    // takes the name when complete, so a link there is replaced rather than
    // written through and a failed printing leaves the old file whole.
    OutputFile file(outcome->outputFile, Overwrite::Yes);
    if (!file.Open())
        return;
    printer.setOutputFileName(file.TempPath());
    const bool painted = request->paint && request->paint(printer) && printer.printerState() != QPrinter::Error;
    if (!painted)
        file.WriterFailed(0);
    outcome->printed = file.Commit();
}
