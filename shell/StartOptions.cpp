#include "StartOptions.h"

#include <QCommandLineParser>
#include <QSettings>

namespace {
StartOptions& Current()
{
    static StartOptions options;
    return options;
}

bool SettingIsFalse(const QVariant& v)
{
    const QString s = v.toString().trimmed().toLower();
    return s == QLatin1String("false") || s == QLatin1String("0") || s == QLatin1String("no")
        || s == QLatin1String("off");
}
}

QString StartOptionsUsage()
{
    return QStringLiteral(
        "Χρήση: telvor2 [--scenario ΑΡΧΕΙΟ] [--keep-display]\n"
        "Usage: telvor2 [--scenario FILE] [--keep-display]\n"
        "\n"
        "  --scenario FILE   use this scenario database for this run (it is read and written)\n"
        "  --keep-display    do not switch the display to 800x600; the screens are shown\n"
        "                    on an 800x600 area in the middle of the monitor\n"
        "  --help            show this text\n"
        "\n"
        "Settings (INI): /etc/xdg/telvor2/telvor2.conf for every user of the machine,\n"
        "~/.config/telvor2/telvor2.conf for one user:\n"
        "  Scenario=/path/to/town.mdb   the scenario every pupil's working copy is made from\n"
        "  SwitchDisplay=false          never switch the display\n");
}

StartOptions ParseStartOptions(const QStringList& arguments)
{
    StartOptions options;

    QSettings settings(QSettings::IniFormat, QSettings::UserScope, QStringLiteral("telvor2"),
                       QStringLiteral("telvor2"));
    options.scenarioSource = settings.value(QStringLiteral("Scenario")).toString().trimmed();
    if (settings.contains(QStringLiteral("SwitchDisplay")))
        options.keepDisplay = SettingIsFalse(settings.value(QStringLiteral("SwitchDisplay")));

    QCommandLineParser parser;
    parser.setSingleDashWordOptionMode(QCommandLineParser::ParseAsLongOptions);
    const QCommandLineOption scenario(QStringLiteral("scenario"), QString(), QStringLiteral("file"));
    const QCommandLineOption keep(QStringLiteral("keep-display"));
    const QCommandLineOption help(QStringList{QStringLiteral("help"), QStringLiteral("h")});
    parser.addOption(scenario);
    parser.addOption(keep);
    parser.addOption(help);
    if (!parser.parse(arguments.isEmpty() ? QStringList{QStringLiteral("telvor2")} : arguments)) {
        options.errors << QStringLiteral("Λάθος στη γραμμή εντολών: %1").arg(parser.errorText());
        return options;
    }
    for (const QString& extra : parser.positionalArguments())
        options.errors << QStringLiteral("Άγνωστο όρισμα: %1").arg(extra);
    if (parser.isSet(scenario))
        options.scenarioFile = parser.value(scenario);
    if (parser.isSet(keep))
        options.keepDisplay = true;
    options.helpRequested = parser.isSet(help);
    return options;
}

const StartOptions& CurrentStartOptions() { return Current(); }

void SetStartOptions(const StartOptions& options) { Current() = options; }
