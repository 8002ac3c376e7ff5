// SPDX-FileCopyrightText: 2026 Telvor 2 contributors
// SPDX-License-Identifier: GPL-3.0-or-later

#include "frmWorksheet.h"

#include "Button.h"
#include "ExplainParts.h"
#include "ExportModule.h"
#include "MsgBox.h"
#include "ProgramModule.h"
#include "ResultsWorkbook.h"
#include "RunTimeError.h"
#include "Skin.h"
#include "WorksheetPage.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QLabel>
#include <QLineEdit>
#include <QStandardPaths>
#include <QCoreApplication>

// Builds the dialog from m_Work, so m_Work and m_WorkFile must be set before loading, as the
// results screen does. The window takes the size of its picture, and the caption names the
// analysis of the record.
void frmWorksheet::Form_Load()
{
    FormWindow* w = Window();
    SetPicture(QStringLiteral("\\Image\\frmWorksheet.bmp"));
    w->setFixedSize(Picture().size());
    lblCaption = NewCaption(w, w->width() - 40, {8, 3});
    lblCaption->setText(
        QCoreApplication::translate("frmWorksheet", "Φύλλο εργασίας: %1").arg(AnalysisName(m_Work.analysis)));
    SetTitle(lblCaption->text());

    btnClose = NewButton(w, Face::Close, {w->width() - 22, 3});
    QObject::connect(btnClose, &Button::Click, w, [this] { btnClose_Click(); });

    lblName = explain::Text(w, {26, 44, 368, 18}, 9, true, Qt::AlignLeft | Qt::AlignVCenter);
    lblName->setText(QCoreApplication::translate("frmWorksheet", "Το όνομά σας, όπως θα γραφτεί στο φύλλο:"));
    txtName = new QLineEdit(w);
    txtName->setGeometry(26, 66, 368, 26);
    txtName->setFont(skin::Font(10));
    txtName->setMaxLength(80);
    // The field starts with the name the record already holds, or the desktop user's name when it
    // holds none. It accepts at most 80 characters.
    txtName->setText(m_Work.pupil.isEmpty() ? DesktopUserName() : m_Work.pupil);
    txtName->setAccessibleName(QCoreApplication::translate("frmWorksheet", "Όνομα μαθητή"));
    lblName->setBuddy(txtName);
    lblNote = explain::Text(w, {26, 96, 368, 36}, 8, false, Qt::AlignLeft | Qt::AlignTop);
    lblNote->setWordWrap(true);
    // The store named here is m_Work.store, which the results screen sets to the store last chosen
    // in its table.
    lblNote->setText(
        QCoreApplication::translate("frmWorksheet",
                                    "Μία σελίδα A4: οι αλλαγές σας, ο πίνακας και τα γραφήματα των αποτελεσμάτων "
                                    "και η ανάλυση ανά γειτονιά του Π%1.")
            .arg(m_Work.store));

    btnPrint = NewButton(w, Face::Print, {220, 150});
    QObject::connect(btnPrint, &Button::Click, w, GuardedSlot([this] { btnPrint_Click(); }));
    btnSavePdf = NewButton(w, Face::SavePdf, {310, 150});
    QObject::connect(btnSavePdf, &Button::Click, w, GuardedSlot([this] { btnSavePdf_Click(); }));

    explain::CentreOnOwner(w);
    // Focus and a full selection let the pupil type over the suggested name at once.
    txtName->setFocus();
    txtName->selectAll();
}

// The typed name is simplified, so "  Maria   K " becomes "Maria K". A blank field, or a field not
// yet built, gives the desktop user's name instead. An unchanged name writes nothing.
void frmWorksheet::TakeName()
{
    const QString typed = txtName ? txtName->text().simplified() : QString();
    const QString name = typed.isEmpty() ? DesktopUserName() : typed;
    if (name == m_Work.pupil)
        return;
    m_Work.pupil = name;
    // The record is written back only when it was kept in a file; otherwise the name lives only in
    // m_Work.
    if (!m_WorkFile.isEmpty()) {
        // The record keeps the name for the next printing and the teacher's
        // overview; a record that cannot be written does not stop the page.
        if (const std::optional<QString> error = SaveRecordAt(m_Work, m_WorkFile))
            qWarning("%s", qPrintable(*error));
    }
}

// Static and independent of the dialog: tries the folders in the order PupilSaveFolders gives
// them, and the first folder that both reserves a name and takes the whole PDF wins.
std::variant<frmWorksheet::Saved, QString> frmWorksheet::SavePdf(const WorkRecord& r)
{
    const SaveFolders where = PupilSaveFolders();
    const QString base =
        QCoreApplication::translate("frmWorksheet", "Φύλλο εργασίας - %1").arg(AnalysisName(r.analysis));
    QString lastError;
    for (const QString& folder : where.folders) {
        const std::optional<QString> path = ReserveNewFile(folder, base, QStringLiteral(".pdf"));
        // A folder where no name could be reserved is skipped silently, so lastError keeps the
        // reason from an earlier folder, if any.
        if (!path)
            continue;
        // The empty file that reserved the name is ours to replace.
        if (std::optional<QString> error = WriteWorksheetPdf(*path, {r}, Overwrite::Yes)) {
            // A failed write leaves no empty file behind, and the next folder is tried.
            QFile::remove(*path); // the reserved name holds no page
            lastError = *error;
            continue;
        }
        // fellBack is true whenever the PDF landed outside the Documents folder.
        return Saved{*path, where.documents, folder != where.documents};
    }
    // Reached with no error recorded only when no folder could even reserve a name; the message
    // then lists every folder tried.
    if (lastError.isEmpty())
        lastError = QCoreApplication::translate("frmWorksheet", "Κανένας από τους φακέλους %1 δεν δέχτηκε το αρχείο.")
                        .arg(where.folders.join(QStringLiteral(", ")));
    return lastError;
}

void frmWorksheet::btnSavePdf_Click()
{
    // Cleared first so that LastPdf is empty after any failed try.
    m_lastPdf.clear();
    // The name is taken before saving, so the page carries what the pupil typed.
    TakeName();
    const auto saved = SavePdf(m_Work);
    if (const QString* error = std::get_if<QString>(&saved)) {
        MsgBox(LoadedWindow(), QMessageBox::Warning,
               QCoreApplication::translate("frmWorksheet", "Το φύλλο εργασίας δεν αποθηκεύτηκε.\n\n%1").arg(*error));
        return;
    }
    const Saved& s = std::get<Saved>(saved);
    m_lastPdf = s.path;
    QString text = QCoreApplication::translate("frmWorksheet", "Το φύλλο εργασίας αποθηκεύτηκε στο αρχείο:\n%1")
                       .arg(QDir::toNativeSeparators(s.path));
    // After a fallback the message turns into a warning that first names the Documents folder that
    // refused the file.
    if (s.fellBack)
        text = QCoreApplication::translate("frmWorksheet", "Δεν ήταν δυνατή η αποθήκευση στον φάκελο:\n%1\n\n")
                   .arg(QDir::toNativeSeparators(s.documents))
            + text;
    MsgBox(LoadedWindow(), s.fellBack ? QMessageBox::Warning : QMessageBox::Information, text);
}

void frmWorksheet::btnPrint_Click()
{
    // As with saving, the typed name goes into the record before the page is drawn.
    TakeName();
    // The print dialog and the printing come from the export module.
    QString why;
    // The export module is looked up on each print; when it cannot be loaded, why holds the reason
    // shown to the pupil, together with the PDF alternative.
    const auto print =
        reinterpret_cast<PrintPagesFunction>(ResolveModule(QLatin1String(kExportModuleFile), kPrintPagesSymbol, why));
    if (!print) {
        MsgBox(LoadedWindow(), QMessageBox::Warning,
               QCoreApplication::translate("frmWorksheet",
                                           "Το φύλλο εργασίας δεν μπορεί να τυπωθεί: λείπει ή είναι χαλασμένο το "
                                           "πρόσθετο εξαγωγής και εκτύπωσης του προγράμματος (%1).\n\n"
                                           "Μπορείτε να το αποθηκεύσετε ως PDF.")
                   .arg(why));
        return;
    }
    PrintRequest request;
    request.parent = LoadedWindow();
    request.dialogTitle = QCoreApplication::translate("frmWorksheet", "Εκτύπωση φύλλου εργασίας");
    request.documentName =
        QCoreApplication::translate("frmWorksheet", "Φύλλο εργασίας - %1").arg(AnalysisName(m_Work.analysis));
    request.creator = ProgramNameAndVersion();
    // Draws m_Work as it stands after TakeName, the same record a saved PDF would hold.
    request.paint = [this](QPagedPaintDevice& device) { return PaintWorksheets(device, {m_Work}); };
    PrintOutcome outcome;
    BoxOpened();
    print(&request, &outcome);
    BoxClosed();
    // A cancelled print dialog ends here with no message.
    if (!outcome.accepted)
        return;
    // The destination is the printer's name, unless the pupil chose to print to a file.
    const QString where = outcome.outputFile.isEmpty()
        ? QCoreApplication::translate("frmWorksheet", "τον εκτυπωτή «%1»").arg(outcome.printerName)
        : QCoreApplication::translate("frmWorksheet", "το αρχείο %1").arg(QDir::toNativeSeparators(outcome.outputFile));
    // Only a failure to send is reported; a successful print shows nothing.
    if (!outcome.printed)
        MsgBox(LoadedWindow(), QMessageBox::Warning,
               QCoreApplication::translate("frmWorksheet",
                                           "Το φύλλο εργασίας δεν τυπώθηκε: δεν ήταν δυνατή η αποστολή του σε %1.")
                   .arg(where));
}

void frmWorksheet::btnClose_Click()
{
    // A name typed but neither printed nor saved is not taken into the record.
    Unload();
}
