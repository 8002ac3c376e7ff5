#pragma once
#include "Form.h"

// The main screen: the town picture with its hot spots, the hub the other
// screens return to.
class frmMain : public Form {
public:
    frmMain() : Form(QStringLiteral("frmMain")) {}

protected:
    void Form_Load() override;
    void Form_QueryClose() override;
};
