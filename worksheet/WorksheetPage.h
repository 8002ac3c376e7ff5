// SPDX-FileCopyrightText: 2026 Telvor 2 contributors
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once
// The worksheet a pupil hands in: one A4 portrait page drawn from a record
// with QPainter, in vector form (text, lines and the bars of the charts), so
// that the same page goes to a PDF file or to a printer. Only Qt GUI: the
// program and the teacher's tool (without a display, on the offscreen
// platform) both draw it.
#include "OutputFile.h"
#include "WorkRecord.h"

#include <QString>

#include <optional>
#include <vector>

class QPagedPaintDevice;
class QPainter;

// The page in points: A4, 595 x 842.
inline constexpr double kWorksheetWidth = 595.0;
inline constexpr double kWorksheetHeight = 842.0;
// How many of the pupil's changes the page lists; with more, the last ones
// are shown and the page says how many earlier ones it leaves out.
inline constexpr int kWorksheetChanges = 12;

// Draws the page. The painter's coordinates must be points of the A4 page
// (0, 0 its top left corner) and fontScale the factor that makes a font's
// point size come out in those points on the device (1 at 72 dots per inch).
void PaintWorksheet(QPainter& p, const WorkRecord& r, double fontScale = 1.0);

// Sets the device up for the page (A4 portrait, no margins) and draws the
// records on it, one page each, through an open painter on the device.
// Returns false when the painter cannot be opened on the device.
bool PaintWorksheets(QPagedPaintDevice& device, const std::vector<WorkRecord>& records);

// Writes the records' pages as a PDF file, in one step (OutputFile): a
// temporary file beside it gets the name when complete, so nothing
// half-written is ever left, and an entry already there is replaced only
// with Overwrite::Yes. Nothing on success, else a description of the
// failure naming the file.
std::optional<QString> WriteWorksheetPdf(const QString& path, const std::vector<WorkRecord>& records,
                                         Overwrite overwrite);
