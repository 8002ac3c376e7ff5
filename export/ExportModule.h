// SPDX-FileCopyrightText: 2026 Telvor 2 contributors
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once
// What the program hands the export module (telvor2-export.so) and gets
// back. The module is the only code of the program that calls libxlsxwriter
// or Qt Print Support; it holds no texts of its own: the program composes
// every cell, title and message in the pupil's language.
#include <QString>

#include <functional>
#include <variant>
#include <vector>

class QPagedPaintDevice;
class QWidget;

// A workbook as cells: each sheet's rows from the first, each row's cells
// from column A, a number or a text each.
using WorkbookCell = std::variant<double, QString>;
struct WorkbookSheet {
    QString name; // empty: the spreadsheet's default name ("Sheet1")
    std::vector<std::vector<WorkbookCell>> rows;
};
struct WorkbookContent {
    QString title;
    QString subject;
    std::vector<WorkbookSheet> sheets;
};

// A printing: the desktop's print dialog for an A4 portrait page, then the
// pages painted on the printer the pupil chose.
struct PrintRequest {
    QWidget* parent = nullptr;
    QString dialogTitle;
    QString documentName;
    QString creator;
    // Paints every page; false when the device could not take them.
    std::function<bool(QPagedPaintDevice&)> paint;
};
struct PrintOutcome {
    bool accepted = false; // the pupil pressed Print in the dialog
    bool printed = false; // the pages went to the printer without an error
    QString printerName;
    QString outputFile; // the file printed into, empty for a printer
};

// The module's entry points, resolved by name.
// Writes the workbook to path (a file the program created for it); false on
// failure with *errnum the system's reason, 0 when there is none. The program
// words the message.
using WriteWorkbookFunction = bool (*)(const QString* path, const WorkbookContent* content, int* errnum);
inline constexpr char kWriteWorkbookSymbol[] = "telvor2_write_workbook";
// Shows the print dialog (modal) and prints when the pupil accepts.
using PrintPagesFunction = void (*)(const PrintRequest* request, PrintOutcome* outcome);
inline constexpr char kPrintPagesSymbol[] = "telvor2_print_pages";
inline constexpr char kExportModuleFile[] = "telvor2-export.so";
