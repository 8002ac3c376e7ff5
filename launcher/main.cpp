// launchdesk: the setup launcher, run from the root of the installation
// medium.
//
//   launchdesk [--medium DIR] [--target-root DIR] [--program-dir DIR]
//              [--pictures-dir DIR] [--video-dir DIR] [--teachers] [--shared-files]
//
// The medium is the folder holding launchdesk unless --medium names another.
// The target folders default to their traditional names under --target-root
// (the user's data folder when not given). --teachers and --shared-files run
// the two operations that have no button, once the window is shown.
#include "SetupMedium.h"
#include "TForm1.h"

#include <QApplication>
#include <QCommandLineParser>
#include <QTimer>

int main(int argc, char** argv)
{
    QApplication app(argc, argv);
    QApplication::setApplicationName(QStringLiteral("launchdesk"));

    QCommandLineParser parser;
    parser.setApplicationDescription(QStringLiteral("Βοηθός εγκατάστασης: ξεκινά τα προγράμματα "
                                                    "εγκατάστασης του μέσου με τη σειρά."));
    parser.addHelpOption();
    const QCommandLineOption medium(QStringLiteral("medium"),
        QStringLiteral("Ο φάκελος-ρίζα του μέσου εγκατάστασης (αλλιώς ο φάκελος του προγράμματος)."),
        QStringLiteral("DIR"));
    const QCommandLineOption root(QStringLiteral("target-root"),
        QStringLiteral("Ο φάκελος στον οποίο μπαίνουν οι φάκελοι προορισμού (αλλιώς %1).")
            .arg(DefaultDriveRoot()),
        QStringLiteral("DIR"));
    const QCommandLineOption programDir(QStringLiteral("program-dir"),
        QStringLiteral("Ο φάκελος για το brevant.exe."), QStringLiteral("DIR"));
    const QCommandLineOption picturesDir(QStringLiteral("pictures-dir"),
        QStringLiteral("Ο φάκελος εικόνων για το nnophoto.bmp."), QStringLiteral("DIR"));
    const QCommandLineOption videoDir(QStringLiteral("video-dir"),
        QStringLiteral("Ο φάκελος για το βίντεο magazia.avi."), QStringLiteral("DIR"));
    const QCommandLineOption teachers(QStringLiteral("teachers"),
        QStringLiteral("Ξεκινά και την εγκατάσταση του πακέτου των εκπαιδευτικών."));
    const QCommandLineOption shared(QStringLiteral("shared-files"),
        QStringLiteral("Ξεκινά την εγκατάσταση δεύτερου σταδίου και αντιγράφει τα κοινά αρχεία."));
    parser.addOptions({medium, root, programDir, picturesDir, videoDir, teachers, shared});
    parser.process(app);

    SetupPaths paths = SetupPaths::Under(
        parser.isSet(medium) ? parser.value(medium) : QApplication::applicationDirPath(),
        parser.isSet(root) ? parser.value(root) : DefaultDriveRoot());
    if (parser.isSet(programDir))
        paths.ProgramDir = parser.value(programDir);
    if (parser.isSet(picturesDir))
        paths.PicturesDir = parser.value(picturesDir);
    if (parser.isSet(videoDir))
        paths.VideoDir = parser.value(videoDir);

    TForm1 window{SetupMedium(paths)};
    window.show();
    if (parser.isSet(teachers))
        QTimer::singleShot(0, &window, &TForm1::Button4Click);
    if (parser.isSet(shared))
        QTimer::singleShot(0, &window, &TForm1::Button6Click);
    return app.exec();
}
