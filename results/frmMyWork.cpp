// SPDX-FileCopyrightText: 2026 Telvor 2 contributors
// SPDX-License-Identifier: GPL-3.0-or-later

#include "frmMyWork.h"

#include "Button.h"
#include "ExplainParts.h"
#include "Language.h"
#include "MsgBox.h"
#include "RunTimeError.h"
#include "Skin.h"
#include "Translation.h"
#include "frmWorksheet.h"

#include <QFileInfo>
#include <QHeaderView>
#include <QLocale>
#include <QLabel>
#include <QTableWidget>
#include <QCoreApplication>

#include <algorithm>

namespace {

// The changes of a record, one a line, for the tooltip of its count.
QString ChangesTip(const WorkRecord& r)
{
    // Numbers use the interface language's decimal sign, with no group separators and up to 15
    // significant digits, so 1234.5 never shows as 1.234,5.
    QLocale locale = LocaleOf(UiLanguage());
    locale.setNumberOptions(QLocale::OmitGroupSeparator);
    QStringList lines;
    // One line per change; a record with no changes gives an empty text, which the table never
    // uses as a tooltip.
    for (const Experiment& e : r.changes)
        lines << QCoreApplication::translate("frmMyWork", "%1: από %2 σε %3")
                     .arg(e.change, locale.toString(e.from, 'g', 15), locale.toString(e.to, 'g', 15));
    return lines.join(QLatin1Char('\n'));
}

} // namespace

void frmMyWork::Form_Load()
{
    FormWindow* w = Window();
    SetPicture(QStringLiteral("\\Image\\frmMyWork.bmp"));
    w->setFixedSize(Picture().size());
    lblCaption = NewCaption(w, w->width() - 40, {8, 3});
    lblCaption->setText(QCoreApplication::translate("frmMyWork", "Οι εργασίες μου"));
    SetTitle(lblCaption->text());
    btnClose = NewButton(w, Face::Close, {w->width() - 22, 3});
    QObject::connect(btnClose, &Button::Click, w, [this] { btnClose_Click(); });

    // Each entry holds either a record or, for a file that could not be read, the reason.
    m_entries = ReadRecords(WorkFolder());
    // The history newest first; records of one moment by their names, whose
    // "-2", "-3", ... count up; unreadable files last.
    std::stable_sort(m_entries.begin(), m_entries.end(), [](const Entry& a, const Entry& b) {
        // Readable records sort before unreadable ones.
        if (a.record.has_value() != b.record.has_value())
            return a.record.has_value();
        // The arguments are swapped, so a sorts before b when b was kept earlier: newest first.
        // Two unreadable entries compare equal, so stable_sort keeps their read order.
        return a.record && KeptEarlier(*b.record, b.path, *a.record, a.path);
    });

    const QStringList headings{
        QCoreApplication::translate("frmMyWork", "Ανάλυση"), QCoreApplication::translate("frmMyWork", "Ημερομηνία"),
        QCoreApplication::translate("frmMyWork", "Αλλαγές"), QCoreApplication::translate("frmMyWork", "Όνομα")};
    auto* t = explain::Table(w, {16, 36, 568, 250}, headings, static_cast<int>(m_entries.size()), {230, 130, 60, 146});
    tblWork = t;
    t->setAccessibleName(QCoreApplication::translate("frmMyWork", "Οι εργασίες μου"));
    for (int r = 0; r < static_cast<int>(m_entries.size()); ++r) {
        const Entry& e = m_entries[static_cast<std::size_t>(r)];
        QStringList cells;
        if (e.record)
            cells =
                QStringList{AnalysisTitle(*e.record), e.record->saved.toString(QStringLiteral("dd/MM/yyyy HH:mm:ss")),
                            QString::number(e.record->changes.size()), e.record->pupil};
        else
            cells = QStringList{QStringLiteral("%1: %2").arg(QFileInfo(e.path).fileName(), e.problem), {}, {}, {}};
        for (int c = 0; c < cells.size(); ++c) {
            auto* item = new QTableWidgetItem(cells[c]);
            // Column 2 holds the count of changes and is right-aligned.
            item->setTextAlignment(c == 2 ? Qt::AlignRight | Qt::AlignVCenter : Qt::AlignLeft | Qt::AlignVCenter);
            // The count's tooltip lists the changes. Every other cell repeats its text, so a
            // cut-off name or title can still be read.
            item->setToolTip(c == 2 && e.record && !e.record->changes.empty() ? ChangesTip(*e.record) : cells[c]);
            // Unreadable rows cannot be selected. btnPrint_Click checks for a record anyway, since
            // the current row can still land on one.
            if (!e.record)
                item->setFlags(item->flags() & ~Qt::ItemIsSelectable);
            t->setItem(r, c, item);
        }
        // A file that cannot be read gets the whole line for its reason.
        if (!e.record)
            t->setSpan(r, 0, 1, static_cast<int>(headings.size()));
    }
    // Double-clicking any cell acts as the print button, guarded like it.
    QObject::connect(t, &QTableWidget::cellDoubleClicked, w,
                     [this](int, int) { RunGuarded([this] { btnPrint_Click(); }); });

    lblEmpty = explain::Text(w, {30, 120, 540, 80}, 10, true, Qt::AlignCenter);
    lblEmpty->setWordWrap(true);
    lblEmpty->setText(
        QCoreApplication::translate("frmMyWork",
                                    "Δεν υπάρχει ακόμη καμία εργασία σας.\n"
                                    "Κάθε φορά που φτάνετε στα αποτελέσματα μιας ανάλυσης με τουλάχιστον μία "
                                    "αλλαγή, η εργασία κρατιέται εδώ."));
    // The hint shows only when there are no entries at all. A folder holding only unreadable files
    // still lists them.
    lblEmpty->setVisible(m_entries.empty());

    btnPrint = NewButton(w, Face::Print, {500, 304});
    QObject::connect(btnPrint, &Button::Click, w, GuardedSlot([this] { btnPrint_Click(); }));

    explain::CentreOnOwner(w);
    // Readable records sort first, so an unreadable first row means none is readable. The focus
    // then goes to the close button.
    if (!m_entries.empty() && m_entries.front().record) {
        t->setCurrentCell(0, 0);
        t->setFocus();
    } else {
        btnClose->setFocus();
    }
}

void frmMyWork::btnPrint_Click()
{
    // tblWork is a QPointer; without the table the row is -1 and the pupil is asked to choose.
    const int row = tblWork ? tblWork->currentRow() : -1;
    if (row < 0 || row >= static_cast<int>(m_entries.size()) || !m_entries[std::size_t(row)].record) {
        MsgBox(LoadedWindow(), QMessageBox::Information,
               QCoreApplication::translate("frmMyWork", "Επιλέξτε πρώτα μια εργασία από τον πίνακα."));
        return;
    }
    // The one shared worksheet form gets a copy of the record and the path of its file before it
    // is shown.
    auto& sheet = Form::Get<frmWorksheet>();
    sheet.m_Work = *m_entries[std::size_t(row)].record;
    sheet.m_WorkFile = m_entries[std::size_t(row)].path;
    // If showing fails, a half-loaded worksheet is unloaded and the error is shown. This list
    // stays open.
    try {
        sheet.Show(1);
    } catch (const RunTimeError& e) {
        if (sheet.IsLoaded())
            sheet.Unload();
        MsgBox(LoadedWindow(), QMessageBox::Warning,
               QCoreApplication::translate("frmMyWork", "Το φύλλο εργασίας δεν μπόρεσε να ανοίξει.\n\n%1")
                   .arg(e.Message()));
    }
}

void frmMyWork::btnClose_Click()
{
    Unload();
}
