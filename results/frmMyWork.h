// SPDX-FileCopyrightText: 2026 Telvor 2 contributors
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once
// «Οι εργασίες μου»: the records the program kept of the pupil's analyses,
// the whole history newest first, so that a worksheet can be printed
// again, even from an analysis of an earlier day. A record that cannot be
// read is listed with its reason. Modal.
#include "Form.h"
#include "WorkRecord.h"

#include <QPointer>
#include <QStringList>

#include <vector>

class Button;
class QLabel;
class QTableWidget;

class frmMyWork : public Form {
public:
    frmMyWork() : Form(QStringLiteral("frmMyWork")) {}

    QPointer<QLabel> lblCaption;
    QPointer<Button> btnClose;
    QPointer<QTableWidget> tblWork;
    QPointer<QLabel> lblEmpty;
    QPointer<Button> btnPrint;

    // The records listed, in the table's order; a row that could not be
    // read has no record and its reason instead.
    using Entry = KeptRecord;
    const std::vector<Entry>& Entries() const { return m_entries; }

    // Opens the worksheet dialog for the chosen row.
    void btnPrint_Click();
    void btnClose_Click();

protected:
    void Form_Load() override;

private:
    std::vector<Entry> m_entries;
};
