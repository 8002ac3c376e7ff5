// SPDX-FileCopyrightText: 2026 Telvor 2 contributors
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once
// The service percentages table: for each store (rows Π1 to Π5) the share
// of each neighbourhood (columns Γ1 to Γ7) it serves in its current
// category; "---" where it serves none. Modal, filled once on loading.
#include "ExplainWindow.h"

#include <QPointer>
#include <QString>

#include <array>
#include <vector>

class QLabel;

class frmPrevPososta : public ExplainWindow {
public:
    frmPrevPososta()
        : ExplainWindow(QStringLiteral("frmPrevPososta"),
                        {.picture = QStringLiteral("\\Image\\frmPrevPososta.bmp"),
                         .captionAt = {7, 4},
                         .captionWidth = 460,
                         .closeAt = {474, 2}})
    {
    }

    std::array<QPointer<QLabel>, 7> lblHeader;
    QPointer<QLabel> lblSup;
    std::array<QPointer<QLabel>, 7> lblPos;
    // Over the columns: the table a screen reader reads and the keyboard
    // goes through, cell by cell.
    QPointer<QWidget> tblPososta;

    // The text of one percentage: "---" for 0, otherwise the number in the
    // user's regional format (no fixed decimals, up to 15 digits) and "%".
    static QString PercentText(double value);

protected:
    void Explain_Load(FormWindow* w) override;

private:
    // The percentages read, by store (Π1 first), seven each.
    std::vector<std::array<double, 7>> m_values;

public:
    // What a screen reader says of one percentage: the number as a Greek
    // reader writes it, or "none" where the store serves none.
    static QString SpokenPercent(double value);
};
