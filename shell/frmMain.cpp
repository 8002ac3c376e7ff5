#include "frmMain.h"
#include "mdlMAIN.h"

void frmMain::Form_Load()
{
    FormWindow* w = Window();
    w->setGeometry(0, 0, 800, 600);
    w->setFixedSize(800, 600);
    SetPicture(QStringLiteral("\\Image\\frmmain.bmp"));
}

void frmMain::Form_QueryClose()
{
    // Closing the main window through the window system ends the program.
    UnloadAllForms();
}
