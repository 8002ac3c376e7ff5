// SPDX-FileCopyrightText: 2026 Telvor 2 contributors
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once
// The worksheet dialog: the pupil's name (the desktop user's full name at
// first, editable), then "Εκτύπωση" (the desktop's print dialog and printer)
// or "Αποθήκευση PDF" (into the pupil's Documents folder). The page is the
// one the teacher's tool draws from the same record. Modal.
#include "Form.h"
#include "WorkRecord.h"

#include <QPointer>
#include <QString>

#include <functional>
#include <optional>
#include <variant>

class Button;
class QLabel;
class QLineEdit;

class frmWorksheet : public Form {
public:
    frmWorksheet() : Form(QStringLiteral("frmWorksheet")) {}

    // Set before loading: the record drawn, and the file it was kept in,
    // where a name the pupil changes is written back (empty: the record is
    // kept nowhere and nothing is written). No other file is ever written.
    WorkRecord m_Work;
    QString m_WorkFile;

    QPointer<QLabel> lblCaption;
    QPointer<Button> btnClose;
    QPointer<QLabel> lblName;
    QPointer<QLineEdit> txtName;
    QPointer<QLabel> lblNote;
    QPointer<Button> btnPrint;
    QPointer<Button> btnSavePdf;

    void btnPrint_Click();
    void btnSavePdf_Click();
    void btnClose_Click();

    // Full path of the last PDF saved, empty when the last try saved none.
    const QString& LastPdf() const { return m_lastPdf; }

    // Where the PDF goes: the Documents folder, else the home folder, else
    // the temporary folder; "Φύλλο εργασίας - <analysis>.pdf", with " (2)",
    // " (3)", ... when the name is taken, so nothing is overwritten.
    struct Saved {
        QString path;
        QString documents;
        bool fellBack = false;
    };
    static std::variant<Saved, QString> SavePdf(const WorkRecord& r);

protected:
    void Form_Load() override;

private:
    // The name typed, into the record (and its file, when it changed).
    void TakeName();

    QString m_lastPdf;
};
