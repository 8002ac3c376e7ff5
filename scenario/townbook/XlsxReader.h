// SPDX-FileCopyrightText: 2026 Telvor 2 contributors
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once
// Reads the cells of an .xlsx workbook: libzip opens the zip container,
// QXmlStreamReader reads the workbook, its relationships, the shared strings
// and each sheet. A workbook is outside input, so every read is bounded: the
// bytes taken out of each part and out of the whole container (counted as
// they are inflated, not as the container claims), the number of parts, of
// sheets, of cells and how far down and across a sheet data may lie. XML with
// a document type declaration is refused before anything in it is expanded.
// Problems are collected, never thrown: the caller reports them all at once.
#include <QString>

#include <map>
#include <utility>
#include <vector>

struct XlsxLimits {
    qint64 partBytes = 8 * 1024 * 1024; // one part of the container, inflated
    qint64 totalBytes = 32 * 1024 * 1024; // every part read, inflated
    int parts = 1000; // entries in the container
    int sheets = 50;
    int sharedStrings = 100000; // distinct texts of the workbook
    int cellsPerSheet = 20000; // cells holding anything
    int rows = 1000; // data may lie in rows 1..rows
    int columns = 50; // and in columns 1..columns
};

struct XlsxCell {
    enum class Kind { Empty, Number, Text, Boolean, Error, Formula };
    // What the cell's number format shows: the number as it is (General,
    // 0, #,##0.00, 0.0E+00, with or without text around it); the number
    // times 100 with a % sign; a date or time; or anything else (fractions,
    // scaled by thousands, formats this reader does not know), which shows
    // something other than the stored number.
    enum class Format { Plain, Percent, Date, Unknown };
    Kind kind = Kind::Empty;
    double number = 0.0;
    QString text; // text, error code or formula as written
    Format format = Format::Plain;
    QString formatCode; // the number format as the workbook writes it
};

// What a number format code shows (see XlsxCell::Format).
XlsxCell::Format ClassifyNumberFormat(const QString& code);

struct XlsxSheet {
    QString name;
    std::map<std::pair<int, int>, XlsxCell> cells; // (row, column), both from 0
    const XlsxCell& At(int row, int column) const;
    // The last row holding a cell that is not empty, -1 for none.
    int LastRow() const;
};

struct XlsxProblem {
    QString sheet; // empty for the workbook as a whole
    QString cell; // "B3", empty for the sheet or workbook as a whole
    QString message; // Greek, a whole sentence
};

// "A1" for (0, 0).
QString XlsxCellName(int row, int column);

// The sheets in workbook order. When the container or a part cannot be read
// the sheets read so far are returned and problems says why.
std::vector<XlsxSheet> ReadXlsx(const QString& path, std::vector<XlsxProblem>& problems, const XlsxLimits& limits = {});
