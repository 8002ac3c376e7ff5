// SPDX-FileCopyrightText: 2026 Telvor 2 contributors
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once
#include "Form.h"

#include <QPointer>
#include <array>

class BarControl;
class Button;
class QLabel;

// The map screen: the town map composed from the chosen layers, the layer
// chooser, the way to the analysis, explanations and help.
class frmMap : public Form {
public:
    frmMap() : Form(QStringLiteral("frmMap")) {}

    QPointer<QLabel> lblCaption;
    QPointer<QLabel> PictureRegion1;
    QPointer<QLabel> lblExplain;
    QPointer<QLabel> lblExplain2;
    QPointer<Button> btnAnalyse;
    QPointer<Button> btnCreateMap;
    QPointer<Button> btnBack;
    std::array<QPointer<Button>, 2> btnHelp; // only btnHelp(1) exists
    QPointer<Button> btnClose;
    QPointer<BarControl> BarControl1;

    // Loads Image\Maps\ + g_MapFiles(g_MapLayers) into the map panel.
    void LoadMap();
    // While the analysis screen covers this one: lets go of the background
    // picture and the map (2.3 MB together) and paints nothing, the window
    // keeping what it last showed. TakeBackPictures reads both again and
    // paints the screen afresh.
    void LetPicturesGo();
    void TakeBackPictures();
    // The activation handling, run again by the layer chooser after a change.
    void Form_DO();

    void btnAnalyse_Click();
    void btnCreateMap_Click();
    void btnBack_Click();
    void btnHelp_Click();

protected:
    void Form_Load() override;
    void Form_Activate() override;
    bool Form_Event(QEvent* e) override;

private:
    void Explain(const QString& heading, const QString& text);
    // Places a pop-up with its left at the buttons' column and its bottom on
    // btnCreateMap's bottom edge.
    void PlacePopup(Form& popup);
};
