// SPDX-FileCopyrightText: 2026 Telvor 2 contributors
// SPDX-License-Identifier: GPL-3.0-or-later

#include "StartOptions.h"
#include "Language.h"
#include "Translation.h"

#include <QSettings>
#include <QStandardPaths>
#include <QCoreApplication>

#include <optional>

namespace {
// One StartOptions object, created on the first call and kept for the whole run, which
// CurrentStartOptions reads and SetStartOptions overwrites; until SetStartOptions is called it
// holds the defaults (every string empty, both flags false).
StartOptions& Current()
{
    static StartOptions options;
    return options;
}

// Trimmed and lower-cased before comparing, so "False", " NO " and "Off" all count as false; any
// other text, including "true", "" or "maybe", does not, so SwitchDisplay=yes leaves keepDisplay
// false.
bool SettingIsFalse(const QVariant& v)
{
    const QString s = v.toString().trimmed().toLower();
    return s == QLatin1String("false") || s == QLatin1String("0") || s == QLatin1String("no")
        || s == QLatin1String("off");
}
}

// "fit" must match exactly, so callers trim and lower-case first; anything else must parse as a
// number in the inclusive range 1 to 4: "1", "1.5" and "4" pass, while "0.5", "4.5", "" and "2x"
// fail.
bool ScaleOptionIsValid(const QString& value)
{
    if (value == QLatin1String("fit"))
        return true;
    bool ok = false;
    const double factor = value.toDouble(&ok);
    return ok && factor >= 1.0 && factor <= 4.0;
}

// The text is looked up in the "StartOptions" translation context, and %1 is filled with
// LanguageList() after translating.
QString StartOptionsUsage()
{
    return QCoreApplication::translate(
               "StartOptions",
               "Χρήση: telvor2 [--scenario ΑΡΧΕΙΟ] [--keep-display] [--scale fit|1|1.5|2] [--lang el|en]\n"
               "Usage: telvor2 [--scenario FILE] [--keep-display] [--scale fit|1|1.5|2] [--lang el|en]\n"
               "\n"
               "  --scenario FILE   use this scenario database for this run (it is read and written)\n"
               "  --keep-display    do not switch the display to 800x600; the screens are shown\n"
               "                    on an 800x600 area in the middle of the monitor\n"
               "  --scale fit|N     draw the whole program larger for this run: fit fills the\n"
               "                    monitor keeping 4:3, N is a factor from 1 to 4 (at most\n"
               "                    what fits); the display is then never switched\n"
               "  --lang CODE       the program's language for this run; without it the Language\n"
               "                    setting, else the desktop's language, else Greek\n"
               "  --help            show this text\n"
               "Other arguments are handed on to the toolbar's third program.\n"
               "Languages: %1\n"
               "\n"
               "Settings (INI): /etc/xdg/telvor2/telvor2.conf for every user of the machine,\n"
               "~/.config/telvor2/telvor2.conf for one user:\n"
               "  Scenario=/path/to/town.mdb   the scenario every pupil's working copy is made from\n"
               "  SwitchDisplay=false          never switch the display\n"
               "  Scale=fit                    draw the program larger (fit, 1, 1.5, 2 ...)\n"
               "  Language=en                  the program's language (el, en)\n")
        .arg(LanguageList());
}

namespace {
// The settings part of the options: every telvor2/telvor2.conf of the
// configuration folders, the user's own first ($XDG_CONFIG_HOME, then
// $XDG_CONFIG_DIRS, /etc/xdg by default): the first file that sets a key
// decides it.
void ReadSettings(StartOptions& options)
{
    const QStringList files =
        QStandardPaths::locateAll(QStandardPaths::GenericConfigLocation, QStringLiteral("telvor2/telvor2.conf"));
    bool scenarioSet = false;
    bool switchSet = false;
    bool scaleSet = false;
    for (const QString& file : files) {
        const QSettings settings(file, QSettings::IniFormat);
        if (!scenarioSet && settings.contains(QStringLiteral("Scenario"))) {
            // A value that trims to empty still counts as set, so the shipped scenario is used and
            // no later file is consulted for Scenario.
            options.scenarioSource = settings.value(QStringLiteral("Scenario")).toString().trimmed();
            scenarioSet = true;
        }
        if (!switchSet && settings.contains(QStringLiteral("SwitchDisplay"))) {
            // The first SwitchDisplay found sets keepDisplay either way, to true for a false-like
            // value and otherwise to false.
            options.keepDisplay = SettingIsFalse(settings.value(QStringLiteral("SwitchDisplay")));
            switchSet = true;
        }
        if (!scaleSet && settings.contains(QStringLiteral("Scale"))) {
            const QString value = settings.value(QStringLiteral("Scale")).toString().trimmed().toLower();
            // A setting the program does not understand is left out: the
            // program still starts, drawn as it always is.
            if (ScaleOptionIsValid(value))
                options.scale = value;
            // The key counts as decided even when its value was rejected, so a Scale in a later
            // file is not read.
            scaleSet = true;
        }
    }
}

// The value of the option `name` when arguments[i] is it, given as
// "name value" (i then moves on to the value; empty when nothing follows)
// or as "name=value"; nothing when arguments[i] is another argument.
std::optional<QString> OptionValue(const QString& name, const QStringList& arguments, int& i)
{
    // A plain prefix does not match: with name "--scale", "--scalex" gives nothing. When "--scale"
    // is the last argument the result is an empty string, not nullopt, so the caller still sees
    // the option and rejects the empty value. Example: for {"telvor2", "--scale", "2"} and i = 1
    // it returns "2" and leaves i at 2, so the caller's ++i moves past the value.
    const QString& a = arguments[i];
    if (a == name)
        return i + 1 < arguments.size() ? arguments[++i] : QString();
    if (a.startsWith(name + QLatin1Char('=')))
        return a.mid(name.size() + 1);
    return std::nullopt;
}

// The command-line part; the command line wins over the settings. The
// program's own options are taken out; every other argument is kept, in
// order, for the toolbar's third program, which gets the arguments this
// program was started with.
void ReadArguments(StartOptions& options, const QStringList& arguments)
{
    // Index 0 is the program itself and is never passed on.
    for (int i = 1; i < arguments.size(); ++i) {
        const QString& a = arguments[i];
        // Everything after "--" is passed on unread, even "--help" or "--lang".
        if (a == QLatin1String("--")) {
            options.passOn += arguments.mid(i + 1);
            break;
        }
        if (a == QLatin1String("--scenario")) {
            // Any non-empty next argument is taken as the file, even one that starts with "--". An
            // empty next argument is not consumed; it is reached on the next turn and passed on.
            if (i + 1 >= arguments.size() || arguments[i + 1].isEmpty()) {
                options.errors << QCoreApplication::translate("StartOptions",
                                                              "Μετά το --scenario πρέπει να δοθεί ένα αρχείο.");
                continue;
            }
            options.scenarioFile = arguments[++i];
        } else if (a.startsWith(QLatin1String("--scenario="))) {
            // 11 is the length of "--scenario=". An empty value leaves scenarioFile empty and adds
            // the error.
            options.scenarioFile = a.mid(11);
            if (options.scenarioFile.isEmpty())
                options.errors << QCoreApplication::translate("StartOptions",
                                                              "Μετά το --scenario πρέπει να δοθεί ένα αρχείο.");
        } else if (const std::optional<QString> scale = OptionValue(QStringLiteral("--scale"), arguments, i)) {
            const QString value = scale->trimmed().toLower();
            // A rejected value is still consumed, because OptionValue has already moved i to it,
            // so "--scale 5" adds one error and nothing is passed on.
            if (!ScaleOptionIsValid(value)) {
                options.errors << QCoreApplication::translate(
                    "StartOptions", "Μετά το --scale πρέπει να δοθεί fit ή ένας συντελεστής από 1 έως 4 (π.χ. 1.5).");
                continue;
            }
            options.scale = value;
        } else if (const std::optional<QString> language = OptionValue(QStringLiteral("--lang"), arguments, i)) {
            const QString value = language->trimmed().toLower();
            // The value is compared after lower-casing, so "--lang EN" selects "en".
            if (!Languages().contains(value)) {
                options.errors << QCoreApplication::translate("StartOptions",
                                                              "Μετά το --lang πρέπει να δοθεί μία από τις γλώσσες "
                                                              "του προγράμματος: %1.")
                                      .arg(Languages().join(QStringLiteral(", ")));
                continue;
            }
            options.language = value;
        } else if (a == QLatin1String("--keep-display")) {
            options.keepDisplay = true;
        } else if (a == QLatin1String("--help") || a == QLatin1String("-h")) {
            options.helpRequested = true;
        } else {
            // Unknown options and stray values land here in their original order.
            options.passOn << a;
        }
    }
}
}

// Settings are read first and arguments second, so a command-line value overwrites the same field.
// keepDisplay can only be turned on by the arguments, never back off. Errors are translated now,
// in whatever language is active at the time of this call.
StartOptions ParseStartOptions(const QStringList& arguments)
{
    StartOptions options;
    ReadSettings(options);
    ReadArguments(options, arguments);
    return options;
}

// A fresh object without settings gives the same list that ParseStartOptions would, since the
// settings never touch passOn; any errors found are dropped.
QStringList ArgumentsToPassOn(const QStringList& arguments)
{
    StartOptions options;
    ReadArguments(options, arguments);
    return options.passOn;
}

QString UseLanguageOfRun(const StartOptions& options)
{
    // ChooseLanguage gets the candidates in priority order: --lang, the Language setting, then the
    // desktop's language. The translations are looked for relative to the executable's folder.
    const QString code = ChooseLanguage(options.language, LanguageSetting(), LanguageFromEnvironment());
    ApplyLanguage(code, TranslationsFolderFor(QCoreApplication::applicationDirPath()));
    // The return value is what UiLanguage reports after applying, not the chosen code itself.
    return UiLanguage();
}

const StartOptions& CurrentStartOptions()
{
    return Current();
}

void SetStartOptions(const StartOptions& options)
{
    // The whole struct is replaced in place, so a reference obtained earlier from
    // CurrentStartOptions stays valid and sees the new values.
    Current() = options;
}
