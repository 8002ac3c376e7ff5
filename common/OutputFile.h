// SPDX-FileCopyrightText: 2026 Telvor 2 contributors
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once
// A file written for a person (a workbook, a PDF): written whole under a
// temporary name in the folder it is meant for, then given its name in one
// step, so nobody ever finds half a file under that name. A symbolic link
// at the name is never followed (the link itself is the entry that is
// there), an existing entry is replaced only when the person asked, and the
// file gets the permissions the person's umask gives any new file.
#include <QIODevice>
#include <QString>

#include <memory>
#include <optional>

enum class Overwrite { No, Yes };

class OutputFile {
public:
    OutputFile(const QString& target, Overwrite overwrite);
    ~OutputFile(); // removes the temporary file unless it was committed
    OutputFile(const OutputFile&) = delete;
    OutputFile& operator=(const OutputFile&) = delete;

    // Creates the temporary file beside the target; false with Error() set.
    bool Open();
    // The temporary file's name, for a writer that opens files by name.
    QString TempPath() const { return m_temp; }
    // The temporary file open for writing, for a writer that takes a device.
    QIODevice& Device();
    // The writer failed: errnum is the system's reason if it left one (0
    // when it did not). Commit() then gives up.
    void WriterFailed(int errnum);
    // Puts the written bytes on disk and gives the file its name; false
    // with Error() set. The temporary file is gone afterwards either way.
    bool Commit();

    // Why the file was not written, in the person's words, naming the
    // target (never the temporary name); empty while nothing failed.
    QString Error() const { return m_error; }
    int ErrorNumber() const { return m_errno; }

private:
    void Fail(int errnum);
    QString m_target; // absolute
    Overwrite m_overwrite;
    QString m_temp;
    int m_fd = -1;
    std::unique_ptr<QIODevice> m_device;
    bool m_committed = false;
    QString m_error;
    int m_errno = 0;
};

// The message for a file that could not be written: the target as the
// person named it and the reason behind errnum (0: a reason unknown).
QString CannotWriteFile(const QString& target, int errnum);

// The refusal before any work: the target's name is taken (by a file, a
// folder or a link, dangling or not) and the person did not ask to replace
// it. The message names the target.
std::optional<QString> TargetTaken(const QString& target, Overwrite overwrite);

// Standard error led to nothing for as long as the object lives: a library
// that prints its own English lines there (libxlsxwriter) is quiet, and
// the caller says what happened in the person's words.
class QuietStandardError {
public:
    QuietStandardError();
    ~QuietStandardError();
    QuietStandardError(const QuietStandardError&) = delete;
    QuietStandardError& operator=(const QuietStandardError&) = delete;

private:
    int m_saved = -1;
};

// The most characters a spreadsheet cell holds.
inline constexpr int kCellTextMax = 32767;
// The text cut to what a cell holds, ending in "…" when cut (never between
// the two halves of a surrogate pair); *cut says whether it was.
QString CellText(const QString& text, bool* cut = nullptr);
