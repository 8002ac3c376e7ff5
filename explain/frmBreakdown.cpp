// SPDX-FileCopyrightText: 2026 Telvor 2 contributors
// SPDX-License-Identifier: GPL-3.0-or-later

#include "frmBreakdown.h"

#include "Accessible.h"
#include "Chart.h"
#include "ExplainParts.h"
#include "ScenarioErrors.h"
#include "Skin.h"
#include "Strings.h"

#include <QButtonGroup>
#include <QLabel>
#include <QPushButton>
#include <QCoreApplication>

#include <cmath>

namespace {
// Builds one HTML table cell. The text is escaped before any bold tag is wrapped around it, so an
// ampersand or angle bracket in a name or number shows as written and cannot break the table
// markup. Alignment defaults to right for the number columns.
QString Cell(const QString& text, bool bold, const char* align = "right")
{
    const QString t = text.toHtmlEscaped();
    return QStringLiteral("<td align=\"%1\" style=\"padding: 2px 6px;\">%2</td>")
        .arg(QLatin1String(align), bold ? QStringLiteral("<b>%1</b>").arg(t) : t);
}
}

// Builds every widget before anything is shown, because ShowStore writes into all of them. The
// terms for all five stores are then worked out once, before the first ShowStore, which only
// indexes them.
void frmBreakdown::Explain_Load(FormWindow* w)
{
    lblStore = explain::Text(w, {12, 30, 130, 24}, 9, true, Qt::AlignLeft | Qt::AlignVCenter);
    lblStore->setText(QCoreApplication::translate("frmBreakdown", "Πολυκατάστημα:"));
    // The choice calls ShowStore with the chosen store. Its five buttons are copied so that
    // ShowStore can check the one at index s - 1.
    const explain::StoreChoice choice = explain::NewStoreChoice(w, 140, 30, [this](int s) { ShowStore(s); });
    for (std::size_t i = 0; i < 5; ++i)
        cmdStore[i] = choice.buttons[i];

    lblTable = explain::Text(w, {16, 66, 280, 200}, 9, false, Qt::AlignLeft | Qt::AlignTop);
    lblTable->setTextFormat(Qt::RichText);
    lblNote = explain::Text(w, {16, 268, 280, 58}, 8, false, Qt::AlignLeft | Qt::AlignBottom);
    lblNote->setWordWrap(true);

    // The chart and lblNone share the same area. Only one of them is visible at a time; the end of
    // ShowStore switches between them.
    chtTerms = new Chart(w);
    chtTerms->setGeometry(316, 66, 268, 258);
    // The chart's setup depends only on the model, so it is done once here; ShowStore only fills
    // it.
    explain::SetupTerms(chtTerms, CountsIncome(m_Model));
    lblNone = explain::Text(w, {316, 150, 268, 60}, 10, true, Qt::AlignCenter);
    lblNone->setWordWrap(true);
    lblNone->hide();

    // To a screen reader the lines are a table: a row per neighbourhood
    // (and the total), its numbers as they are said in Greek.
    Accessible::SetTable(lblTable, [this] {
        // The callback reads m_lines whenever the screen reader asks, so it always follows the
        // store ShowStore last wrote. The first cell stays as text and the rest are read back as
        // numbers.
        Accessible::TableContent t;
        t.columns = QStringList{QCoreApplication::translate("frmBreakdown", "Γειτονιά"),
                                QCoreApplication::translate("frmBreakdown", "Αρχική"),
                                QCoreApplication::translate("frmBreakdown", "Τελική"),
                                QCoreApplication::translate("frmBreakdown", "Μεταβολή")};
        for (const QStringList& line : m_lines) {
            QStringList row{line.value(0)};
            for (int c = 1; c < line.size(); ++c)
                row << Accessible::Number(line[c].toDouble());
            t.rows << row;
        }
        return t;
    });

    // Tab reaches the figures, and the arrow keys go through them cell by
    // cell, each said with its neighbourhood and its column.
    Accessible::MakeTableNavigable(lblTable);

    // The terms come from the calculation that fills the results table, on
    // the scenario the analysis works on.
    if (!m_Data)
        throw RunTimeError(
            ScenarioErr::ObjectNotSet,
            QCoreApplication::translate("frmBreakdown", "Η ανάλυση ανά γειτονιά χρειάζεται τα στοιχεία της ανάλυσης."));
    // Breakdown yields one entry per store. Switching stores then needs no new calculation.
    m_terms = clsSolve(*m_Data).Breakdown(m_Model);

    // A store number out of range, such as 0 or 7, falls back to store 1. The focus goes to that
    // store's button.
    const int first = m_Store >= 1 && m_Store <= 5 ? m_Store : 1;
    ShowStore(first);
    cmdStore[static_cast<std::size_t>(first - 1)]->setFocus();
}

void frmBreakdown::ShowStore(int s)
{
    // Out-of-range stores and calls before the window is loaded do nothing, since the buttons and
    // labels do not exist then.
    if (s < 1 || s > 5 || !IsLoaded())
        return;
    m_shown = s;
    const auto i = static_cast<std::size_t>(s - 1);
    // Checking the button here keeps the choice in step when ShowStore is called from code rather
    // than by a click.
    cmdStore[i]->setChecked(true);
    const bool income = CountsIncome(m_Model);
    SetCaption(income
                   ? QCoreApplication::translate("frmBreakdown", "Από πού προέρχεται το εισόδημα του Π%1").arg(s)
                   : QCoreApplication::translate("frmBreakdown", "Από πού προέρχονται οι καταναλωτές του Π%1").arg(s));

    const StoreDemand& store = m_terms[i];
    m_lines.clear();
    QStringList served;
    QStringList notServed;
    std::int64_t sumBefore = 0;
    std::int64_t sumAfter = 0;
    // Unserved neighbourhoods get no line, only a mention in the note. Each served term is rounded
    // to a whole number, and the change column comes from the rounded values. For example, before
    // 10.4 and after 12.6 give 13 - 10 = 3, where 2.2 would round to 2.
    for (int n = 1; n <= 7; ++n) {
        const DemandTerm& t = store.terms[static_cast<std::size_t>(n - 1)];
        if (!t.served) {
            notServed << QCoreApplication::translate("frmBreakdown", "Γ%1").arg(n);
            continue;
        }
        const double b = std::nearbyint(t.before);
        const double a = std::nearbyint(t.after);
        sumBefore += static_cast<std::int64_t>(b);
        sumAfter += static_cast<std::int64_t>(a);
        m_lines << QStringList{QCoreApplication::translate("frmBreakdown", "Γ%1").arg(n), explain::Whole(t.before),
                               explain::Whole(t.after), explain::Whole(a - b)};
    }
    // The total line repeats the results table's own figures rather than the sum of the lines, so
    // it matches the results screen.
    const std::int64_t I = m_Initial[i];
    const std::int64_t F = m_Final[i];
    m_lines << QStringList{QCoreApplication::translate("frmBreakdown", "Σύνολο"), QString::number(I),
                           QString::number(F), QString::number(F - I)};

    QString html = QStringLiteral("<table width=\"100%\" cellspacing=\"0\" cellpadding=\"0\">"
                                  "<tr>%1%2%3%4</tr>")
                       .arg(Cell(QCoreApplication::translate("frmBreakdown", "Γειτονιά"), true, "left"),
                            Cell(QCoreApplication::translate("frmBreakdown", "Αρχική"), true),
                            Cell(QCoreApplication::translate("frmBreakdown", "Τελική"), true),
                            Cell(QCoreApplication::translate("frmBreakdown", "Μεταβολή"), true));
    for (int r = 0; r < m_lines.size(); ++r) {
        const QStringList& l = m_lines[r];
        const bool total = r == m_lines.size() - 1;
        // The total line is preceded by a thin ruled row, a 2pt row filled with the ink colour,
        // and is set in bold.
        if (total)
            html += QStringLiteral("<tr><td colspan=\"4\" style=\"font-size: 2pt; background-color: %1;\">"
                                   "&nbsp;</td></tr>")
                        .arg(skin::Ink.name());
        html += QStringLiteral("<tr>%1%2%3%4</tr>")
                    .arg(Cell(l[0], total, "left"), Cell(l[1], total), Cell(l[2], total), Cell(l[3], total));
    }
    html += QStringLiteral("</table>");
    lblTable->setText(html);

    QStringList notes;
    // Names the unserved neighbourhoods only when some, but not all seven, are unserved.
    if (!notServed.isEmpty() && notServed.size() < 7)
        notes << QCoreApplication::translate("frmBreakdown", "Δεν εξυπηρετεί: %1.")
                     .arg(notServed.join(QStringLiteral(", ")));
    // Appears only when the rounded lines fail to add up to the table's figures. For example,
    // lines of 10.4 and 20.4 round to 10 and 20, making 30, while the results table gives 31.
    if (sumBefore != I || sumAfter != F)
        notes << QCoreApplication::translate("frmBreakdown",
                                             "Κάθε γραμμή είναι στρογγυλεμένη στη μονάδα, γι' αυτό το άθροισμά τους "
                                             "μπορεί να διαφέρει λίγο από το σύνολο του πίνακα.");
    // An empty list clears the note left by the previous store.
    lblNote->setText(notes.join(QLatin1Char('\n')));

    // The accessible names follow the caption SetCaption has just set. TableChanged tells a screen
    // reader that the table's content is new.
    lblTable->setAccessibleName(lblCaption->text());
    Accessible::TableChanged(lblTable);
    chtTerms->setAccessibleName(QCoreApplication::translate("frmBreakdown", "Γράφημα: ") + lblCaption->text());

    // When ShowTerms draws nothing, the chart is hidden and the message takes its place. The early
    // return keeps the chart from being shown again.
    if (!explain::ShowTerms(chtTerms, store)) {
        chtTerms->hide();
        lblNone->setText(QCoreApplication::translate("frmBreakdown", "Το Π%1 δεν εξυπηρετεί καμία γειτονιά.").arg(s));
        lblNone->show();
        return;
    }
    lblNone->hide();
    chtTerms->show();
}
