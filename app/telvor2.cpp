#include "Application.h"
#include "Form.h"
#include "RunTimeError.h"
#include "mdlMAIN.h"

#include <QCoreApplication>

int main(int argc, char** argv)
{
    TelvorApplication app(argc, argv);
    InstallTerminationSignals();
    SetAllFormsUnloadedHandler([] { QCoreApplication::exit(0); });
    try {
        Main();
    } catch (const RunTimeError& e) {
        HandleFatalError(e);
        return 1;
    }
    const int rc = app.exec();
    RestoreDisplayIfChanged();
    return rc;
}
