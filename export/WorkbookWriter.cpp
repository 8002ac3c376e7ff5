// SPDX-FileCopyrightText: 2026 Telvor 2 contributors
// SPDX-License-Identifier: GPL-3.0-or-later

// Writes a workbook of texts and numbers as an .xlsx file with
// libxlsxwriter (which brings zlib's minizip and OpenSSL's libcrypto with
// it: reason enough to keep it out of the program's start-up).
#include "ExportModule.h"

#include <QFile>

#include <cerrno>

#include <xlsxwriter.h>

namespace {
lxw_error WriteSheet(lxw_worksheet* ws, const WorkbookSheet& sheet)
{
    lxw_error err = LXW_NO_ERROR;
    for (std::size_t r = 0; r < sheet.rows.size() && err == LXW_NO_ERROR; ++r) {
        const std::vector<WorkbookCell>& row = sheet.rows[r];
        for (std::size_t c = 0; c < row.size() && err == LXW_NO_ERROR; ++c) {
            if (const QString* text = std::get_if<QString>(&row[c])) {
                const QByteArray utf8 = text->toUtf8();
                err = worksheet_write_string(ws, lxw_row_t(r), lxw_col_t(c), utf8.constData(), nullptr);
            } else {
                err = worksheet_write_number(ws, lxw_row_t(r), lxw_col_t(c), std::get<double>(row[c]), nullptr);
            }
        }
    }
    return err;
}

// False on failure with errnum the system's reason (0 when none).
bool Write(const QString& path, const WorkbookContent& content, int& errnum)
{
    errnum = 0;
    const QByteArray file = QFile::encodeName(path);
    lxw_workbook* wb = workbook_new(file.constData());
    if (!wb) {
        errnum = errno;
        return false;
    }
    QByteArray title = content.title.toUtf8();
    QByteArray subject = content.subject.toUtf8();
    lxw_doc_properties props{};
    props.title = title.data();
    props.subject = subject.data();
    lxw_error err = LXW_NO_ERROR;
    bool propertiesSet = false;
    for (const WorkbookSheet& sheet : content.sheets) {
        const QByteArray name = sheet.name.toUtf8();
        lxw_worksheet* ws = workbook_add_worksheet(wb, sheet.name.isEmpty() ? nullptr : name.constData());
        if (!ws) {
            err = LXW_ERROR_MEMORY_MALLOC_FAILED;
            break;
        }
        // The properties go in once the first sheet is there, as they
        // always have.
        if (!propertiesSet) {
            propertiesSet = true;
            err = workbook_set_properties(wb, &props);
        }
        if (err == LXW_NO_ERROR)
            err = WriteSheet(ws, sheet);
        if (err != LXW_NO_ERROR)
            break;
    }
    // Writes the file and frees the workbook; a full disk or a size limit
    // leaves its reason in errno.
    errno = 0;
    const lxw_error closed = workbook_close(wb);
    if (closed != LXW_NO_ERROR)
        errnum = errno;
    return err == LXW_NO_ERROR && closed == LXW_NO_ERROR;
}
}

extern "C" Q_DECL_EXPORT bool telvor2_write_workbook(const QString* path, const WorkbookContent* content, int* errnum)
{
    int why = 0;
    const bool written = Write(*path, *content, why);
    if (errnum)
        *errnum = why;
    return written;
}
