// SPDX-FileCopyrightText: 2026 Telvor 2 contributors
// SPDX-License-Identifier: GPL-3.0-or-later

// launchdesk: the setup launcher, run from the root of the installation
// medium. The options are described in SetupMedium.h (AddLaunchOptions).
#include "SetupMedium.h"
#include "TForm1.h"
#include "Translation.h"

#include <QApplication>
#include <QCommandLineParser>
#include <QTimer>
#include <QCoreApplication>

int main(int argc, char** argv)
{
    QApplication app(argc, argv);
    QApplication::setApplicationName(QStringLiteral("launchdesk"));
    // The language as the program's: the Language setting, else the
    // desktop's, else Greek; the translations are the program's.
    ApplyLanguage(ChooseLanguage({}, LanguageSetting(), LanguageFromEnvironment()),
                  TranslationsFolderFor(QApplication::applicationDirPath()));

    QCommandLineParser parser;
    parser.setApplicationDescription(QCoreApplication::translate("launchdesk",
                                                                 "Βοηθός εγκατάστασης: ξεκινά τα προγράμματα "
                                                                 "εγκατάστασης του μέσου με τη σειρά."));
    parser.addHelpOption();
    AddLaunchOptions(parser);
    parser.process(app);
    const LaunchOptions options = ReadLaunchOptions(parser, QApplication::applicationDirPath());

    TForm1 window{SetupMedium(options.Paths)};
    window.show();
    if (options.Teachers)
        QTimer::singleShot(0, &window, &TForm1::Button4Click);
    if (options.SharedFiles)
        QTimer::singleShot(0, &window, &TForm1::Button6Click);
    return app.exec();
}
