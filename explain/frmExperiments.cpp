// SPDX-FileCopyrightText: 2026 Telvor 2 contributors
// SPDX-License-Identifier: GPL-3.0-or-later

#include "frmExperiments.h"

#include "Accessible.h"
#include "Button.h"
#include "ExplainParts.h"
#include "Skin.h"

#include <QHeaderView>
#include <QLabel>
#include <QLocale>
#include <QTableWidget>
#include <QCoreApplication>

// Returns ten headings: the row number, the change, from, to, the five stores and the total. The
// column widths passed to the table have the same ten entries.
QStringList frmExperiments::Headings()
{
    return {
        QCoreApplication::translate("frmExperiments", "Α/Α"), QCoreApplication::translate("frmExperiments", "Αλλαγή"),
        QCoreApplication::translate("frmExperiments", "Από"), QCoreApplication::translate("frmExperiments", "Σε"),
        QCoreApplication::translate("frmExperiments", "Π1"),  QCoreApplication::translate("frmExperiments", "Π2"),
        QCoreApplication::translate("frmExperiments", "Π3"),  QCoreApplication::translate("frmExperiments", "Π4"),
        QCoreApplication::translate("frmExperiments", "Π5"),  QCoreApplication::translate("frmExperiments", "Σύνολο")};
}

// The caption depends on m_Income, which must be set before loading. The table gets one row per
// experiment, in list order.
void frmExperiments::Explain_Load(FormWindow* w)
{
    SetCaption(m_Income
                   ? QCoreApplication::translate("frmExperiments", "Οι αλλαγές σας σε αυτή την ανάλυση (εισόδημα)")
                   : QCoreApplication::translate("frmExperiments", "Οι αλλαγές σας σε αυτή την ανάλυση (καταναλωτές)"));

    const QStringList headings = Headings();
    auto* t = explain::Table(w, {16, 36, 628, 288}, headings, static_cast<int>(m_List.size()),
                             {36, 150, 58, 58, 50, 50, 50, 50, 50, 64});
    tblExperiments = t;
    // Reads the caption set above, so SetCaption has to come first.
    t->setAccessibleName(lblCaption->text());

    // Values keep up to 15 significant digits, and thousands are not grouped: 12500 shows as
    // "12500" rather than "12.500" in a Greek locale.
    QLocale locale;
    locale.setNumberOptions(locale.numberOptions() | QLocale::OmitGroupSeparator);
    for (int r = 0; r < static_cast<int>(m_List.size()); ++r) {
        const Experiment& e = m_List[static_cast<std::size_t>(r)];
        QStringList cells{QString::number(r + 1), e.change, locale.toString(e.from, 'g', 15),
                          locale.toString(e.to, 'g', 15)};
        // The store values follow from and to, so the cells run in the same order as the headings.
        for (std::int32_t v : e.served)
            cells << QString::number(v);
        cells << QString::number(e.total);
        for (int c = 0; c < cells.size(); ++c) {
            auto* item = new QTableWidgetItem(cells[c]);
            // A screen reader says the numbers as a Greek reader reads
            // them, whatever the system's locale.
            if (c != 1)
                item->setData(Qt::AccessibleTextRole,
                              Accessible::Number(c == 2       ? e.from
                                                     : c == 3 ? e.to
                                                              : cells[c].toDouble(),
                                                 15));
            // The change column is left-aligned text; every number column is right-aligned.
            item->setTextAlignment(c == 1 ? Qt::AlignLeft | Qt::AlignVCenter : Qt::AlignRight | Qt::AlignVCenter);
            t->setItem(r, c, item);
        }
    }

    lblEmpty = explain::Text(w, {30, 120, 600, 80}, 10, true, Qt::AlignCenter);
    lblEmpty->setWordWrap(true);
    lblEmpty->setText(QCoreApplication::translate("frmExperiments",
                                                  "Δεν έχετε κάνει ακόμη καμία αλλαγή σε αυτή την ανάλυση.\n"
                                                  "Κάθε αλλαγή που καταχωρείτε στον χάρτη γράφεται εδώ."));
    // The message is visible only when there are no rows, covering the empty table.
    lblEmpty->setVisible(m_List.empty());

    // The focus starts on the most recent change. With no changes it goes to the close icon, which
    // this window has because its frame keeps the title band.
    if (!m_List.empty()) {
        t->setCurrentCell(static_cast<int>(m_List.size()) - 1, 0);
        t->setFocus();
    } else {
        btnClose->setFocus();
    }
}
