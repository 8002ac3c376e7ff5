// SPDX-FileCopyrightText: 2026 Telvor 2 contributors
// SPDX-License-Identifier: GPL-3.0-or-later

// The artwork generator: writes every picture, the video and the help pages
// into the program folder, and the button faces, masks and cursor into the
// resource folder that the build compiles into the program.
#include "AppIcon.h"
#include "ContactSheet.h"
#include "Faces.h"
#include "Pictures.h"

#include <QCommandLineParser>
#include <QElapsedTimer>
#include <QGuiApplication>
#include <cstdio>

namespace {

// The build log stays quiet: the offscreen platform's note about a missing
// runtime folder says nothing about the pictures.
void QuietHandler(QtMsgType type, const QMessageLogContext&, const QString& msg)
{
    if (type == QtWarningMsg && msg.startsWith(QLatin1String("QStandardPaths:")))
        return;
    std::fprintf(stderr, "%s\n", qPrintable(msg));
}

} // namespace

int main(int argc, char** argv)
{
    qInstallMessageHandler(QuietHandler);
    // Fonts need a GUI application; no window is ever shown.
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QGuiApplication app(argc, argv);

    QCommandLineParser cli;
    cli.setApplicationDescription(QStringLiteral("Telvor 2 artwork generator"));
    cli.addHelpOption();
    const QCommandLineOption townOpt(QStringLiteral("town"), QStringLiteral("town geometry (JSON)"),
                                     QStringLiteral("file"));
    const QCommandLineOption helpOpt(QStringLiteral("help-pages"), QStringLiteral("folder of the help pages"),
                                     QStringLiteral("dir"));
    const QCommandLineOption programOpt(QStringLiteral("program"), QStringLiteral("program folder to fill"),
                                        QStringLiteral("dir"));
    const QCommandLineOption resOpt(QStringLiteral("resources"), QStringLiteral("folder of the compiled-in pictures"),
                                    QStringLiteral("dir"));
    const QCommandLineOption sheetOpt(QStringLiteral("contact-sheet"),
                                      QStringLiteral("only write one PNG of all generated pictures per language"),
                                      QStringLiteral("png"));
    // Greek is the program's own language and comes first: the other
    // languages fall back to its pictures.
    const QCommandLineOption languagesOpt(QStringLiteral("languages"),
                                          QStringLiteral("languages to draw, Greek first (default el,en)"),
                                          QStringLiteral("codes"), QStringLiteral("el,en"));
    cli.addOptions({townOpt, helpOpt, programOpt, resOpt, sheetOpt, languagesOpt});
    cli.process(app);

    const QString program = cli.value(programOpt), res = cli.value(resOpt);
    if (program.isEmpty() || res.isEmpty()) {
        std::fprintf(stderr, "telvor2_artgen: --program and --resources are needed\n");
        return 2;
    }
    const QStringList languages = cli.value(languagesOpt).split(QLatin1Char(','), Qt::SkipEmptyParts);
    if (languages.value(0) != QLatin1String("el")) {
        std::fprintf(stderr, "telvor2_artgen: --languages must begin with el\n");
        return 2;
    }
    if (cli.isSet(sheetOpt)) {
        // One sheet per language: sheet.png for Greek, sheet_en.png ...
        const QString target = cli.value(sheetOpt);
        for (const QString& language : languages) {
            QString sheet = target;
            if (language != QLatin1String("el"))
                sheet.insert(target.endsWith(QLatin1String(".png")) ? target.size() - 4 : target.size(),
                             QLatin1Char('_') + language);
            QString error;
            if (!art::WriteContactSheet({program, res}, language, languages, sheet, &error)) {
                std::fprintf(stderr, "telvor2_artgen: %s\n", qPrintable(error));
                return 1;
            }
        }
        return 0;
    }

    QElapsedTimer timer;
    timer.start();
    QString error;
    const auto town = art::LoadTown(cli.value(townOpt), &error);
    if (!town) {
        std::fprintf(stderr, "telvor2_artgen: %s\n", qPrintable(error));
        return 1;
    }
    art::Output out(program, res);
    // Greek first, as the program has always had it; then every other
    // language's pictures with words on them, in a folder of their own.
    for (const QString& language : languages) {
        art::SetLanguage(language);
        art::WriteFaces(out, *town);
        art::WriteToolbar(out);
        art::WriteScreens(out, *town);
        art::WriteMaps(out, *town);
        art::WriteExtras(out, *town);
        art::WriteHelp(out, *town, cli.value(helpOpt));
        art::WriteVideo(out, *town);
        if (!art::Output::Translating())
            art::WriteAppIcon(out);
        // The same pictures again at twice the size, for a program drawn
        // larger on a big screen.
        art::SetDrawScale(2);
        out.SetSharp(true);
        art::WriteToolbar(out);
        art::WriteScreens(out, *town);
        art::WriteMaps(out, *town);
        art::WriteExtras(out, *town);
        art::WriteSharpFaces(out);
        art::SetDrawScale(1);
        out.SetSharp(false);
    }
    art::SetLanguage(QStringLiteral("el"));
    for (const QString& f : out.Failures())
        std::fprintf(stderr, "telvor2_artgen: %s\n", qPrintable(f));
    if (!out.Failures().isEmpty())
        return 1;
    std::printf("telvor2_artgen: %lld files in %lld ms\n", qint64(out.Written().size()), qint64(timer.elapsed()));
    return 0;
}
