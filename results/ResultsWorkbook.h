#pragma once
// The results table as a new spreadsheet workbook (.xlsx): row 1 the
// headings "SP", "Αρχική Εξυπηρέτηση", "Τελική Εξυπηρέτηση", "Μεταβολή";
// rows 2 to 6 store s, its initial and final figures and the change, all as
// numbers. The workbook's title is "Αποτελέσματα εργασίας".
#include <QString>

#include <array>
#include <cstdint>
#include <optional>

// Reserves a new, empty file "<folder>/Αποτελέσματα εργασίας.xlsx" (or with
// " (2)", " (3)", ... when that name is taken) so that no existing file is
// ever overwritten. Returns the path, or nothing when the folder is not
// writable.
std::optional<QString> ReserveWorkbookPath(const QString& folder);

// Writes the workbook to path (replacing the reserved empty file). Returns
// an error description on failure, nothing on success.
std::optional<QString> WriteResultsWorkbook(const QString& path, const std::array<std::int32_t, 6>& initial,
                                            const std::array<std::int32_t, 6>& final);
