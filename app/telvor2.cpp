#include "Application.h"
#include "Form.h"
#include "RunTimeError.h"
#include "mdlMAIN.h"

#include <QCoreApplication>

int main(int argc, char** argv)
{
    TelvorApplication app(argc, argv);
    InstallProgramHooks();
    try {
        Main();
    } catch (const RunTimeError& e) {
        HandleFatalError(e);
        DestroyAllWindows();
        return 1;
    }
    const int rc = app.exec();
    RestoreDisplayIfChanged();
    DestroyAllWindows();
    // Windows unloaded in the last handler are still waiting to be deleted.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    return rc;
}
