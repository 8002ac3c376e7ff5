// SPDX-FileCopyrightText: 2026 Telvor 2 contributors
// SPDX-License-Identifier: GPL-3.0-or-later

#include "frmPrevPososta.h"

#include "Accessible.h"
#include "Button.h"
#include "ExplainParts.h"
#include "Skin.h"
#include "Strings.h"
#include "RunTimeError.h"
#include "dataEnv.h"

#include <QLabel>
#include <QLocale>
#include <QCoreApplication>

namespace {

QLabel* TableText(QWidget* parent, const QRect& r)
{
    return explain::Text(parent, r, 12, true, Qt::AlignHCenter | Qt::AlignTop);
}

// Lines a fixed distance apart, so the five rows of every column line up
// with the row headings whatever the font's own line spacing.
QString Rows(const QStringList& lines)
{
    QStringList cells;
    for (const QString& s : lines)
        cells << QStringLiteral("<tr><td align=\"center\" height=\"25\">%1</td></tr>").arg(s.toHtmlEscaped());
    return QStringLiteral("<table cellspacing=\"0\" cellpadding=\"0\" width=\"100%\">%1</table>")
        .arg(cells.join(QString()));
}

} // namespace

QString frmPrevPososta::PercentText(double value)
{
    if (value == 0)
        return QStringLiteral("---");
    QLocale locale;
    locale.setNumberOptions(locale.numberOptions() | QLocale::OmitGroupSeparator);
    return locale.toString(value, 'g', 15) + QLatin1Char('%');
}

QString frmPrevPososta::SpokenPercent(double value)
{
    if (value == 0)
        return QCoreApplication::translate("frmPrevPososta", "καμία εξυπηρέτηση");
    return Accessible::Number(value) + QLatin1Char('%');
}

void frmPrevPososta::Explain_Load(FormWindow* w)
{
    SetCaption(LoadResString(142));

    // Columns 50 pixels apart; each label as wide as the spacing, wider than
    // the 35-pixel slot so that "100%" fits, centred on the same point.
    const int headerLeft[] = {92, 142, 193, 243, 293, 344, 394};
    for (int k = 0; k < 7; ++k) {
        lblHeader[k] = TableText(w, {headerLeft[k] - 7, 40, 50, 18});
        lblPos[k] = TableText(w, {headerLeft[k] - 7, 64, 50, 128});
    }
    lblSup = TableText(w, {53, 64, 35, 128});
    explain::Line(w, {46, 60, 396, 1});
    explain::Line(w, {86, 37, 1, 158});

    Recordset& rs = SharedDataEnv().rsPososta();
    if (!rs.IsOpen())
        rs.Open();
    QStringList sup;
    std::array<QStringList, 7> pos;
    m_values.clear();
    for (int k = 0; k < 7; ++k)
        lblHeader[k]->setText(QCoreApplication::translate("frmPrevPososta", "Γ%1").arg(k + 1));
    try {
        rs.MoveFirst();
        for (int j = 1; j <= 5; ++j) {
            if (rs.Eof())
                throw RunTimeError(ErrNo::DatabaseError, QStringLiteral("tbl_Super: store %1 is missing").arg(j));
            sup << QCoreApplication::translate("frmPrevPososta", "Π%1").arg(j);
            std::array<double, 7> row{};
            for (int k = 0; k < 7; ++k) {
                row[static_cast<std::size_t>(k)] = rs.FieldDouble(QStringLiteral("prec%1").arg(k + 1));
                pos[k] << PercentText(row[static_cast<std::size_t>(k)]);
            }
            m_values.push_back(row);
            rs.MoveNext();
        }
    } catch (...) {
        rs.Close();
        throw;
    }
    rs.Close();
    lblSup->setText(Rows(sup));
    for (int k = 0; k < 7; ++k)
        lblPos[k]->setText(Rows(pos[k]));

    // To a screen reader the columns are one table, a row per store, and
    // the keys go through it cell by cell; it draws nothing itself.
    tblPososta = new QWidget(w);
    tblPososta->setGeometry(46, 37, 396, 158);
    tblPososta->setAttribute(Qt::WA_TransparentForMouseEvents);
    Accessible::SetTable(tblPososta, [this] {
        Accessible::TableContent t;
        t.columns << QCoreApplication::translate("frmPrevPososta", "Πολυκατάστημα");
        for (int k = 0; k < 7; ++k)
            t.columns << QCoreApplication::translate("frmPrevPososta", "Γ%1").arg(k + 1);
        for (std::size_t j = 0; j < m_values.size(); ++j) {
            QStringList row{QCoreApplication::translate("frmPrevPososta", "Π%1").arg(j + 1)};
            for (double v : m_values[j])
                row << SpokenPercent(v);
            t.rows << row;
        }
        return t;
    });
    Accessible::MakeTableNavigable(tblPososta);
    tblPososta->setAccessibleName(lblCaption->text());
    QWidget::setTabOrder(tblPososta, btnClose);
    tblPososta->setFocus();
}
