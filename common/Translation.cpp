// SPDX-FileCopyrightText: 2026 Telvor 2 contributors
// SPDX-License-Identifier: GPL-3.0-or-later

#include "Translation.h"
#include "Language.h"

#include <QCoreApplication>
#include <QDir>
#include <QSettings>
#include <QStandardPaths>
#include <QTranslator>
#include <cstdio>
#include <map>
#include <memory>

namespace {
// "en_GB.UTF-8", "el_GR@euro", "en" -> the program's code, or empty.
QString CodeOf(const QString& locale)
{
    // Each separator cuts the text at its first occurrence: "el_GR@euro" loses "_GR@euro" at the
    // underscore, leaving "el"; "EN-gb" becomes "EN" at the hyphen, then "en" by the lowering.
    QString code = locale.trimmed();
    for (const QChar stop : {QLatin1Char('_'), QLatin1Char('.'), QLatin1Char('@'), QLatin1Char('-')}) {
        const int at = code.indexOf(stop);
        if (at >= 0)
            code.truncate(at);
    }
    code = code.toLower();
    // A code Languages() does not hold comes back empty, so callers treat it as no choice at all.
    return Languages().contains(code) ? code : QString();
}

// The translator currently installed in the application, owned here so that it can be taken out of
// Qt before it is destroyed.
std::unique_ptr<QTranslator>& Installed()
{
    static std::unique_ptr<QTranslator> translator;
    return translator;
}

QString& Folder()
{
    // The translations folder last given to ApplyLanguage, where TranslateIn loads its
    // translators; empty until the first call.
    static QString folder;
    return folder;
}

// Every language's translation TranslateIn has loaded, by language; null
// where the language has none.
std::map<QString, std::unique_ptr<QTranslator>>& Loaded()
{
    static std::map<QString, std::unique_ptr<QTranslator>> loaded;
    return loaded;
}
}

QString LanguageFromEnvironment(const QProcessEnvironment& env)
{
    // The first of LC_ALL, LC_MESSAGES, LANG that is set decides the
    // messages' locale, as for every other program of the desktop.
    QString messages;
    for (const char* name : {"LC_ALL", "LC_MESSAGES", "LANG"}) {
        messages = env.value(QString::fromLatin1(name));
        // The first variable that is set and non-empty wins; when none is, messages stays empty.
        if (!messages.isEmpty())
            break;
    }
    // LANGUAGE is a list of preferences, and as in gettext it does not
    // count when the messages' locale is the plain C one.
    if (messages != QLatin1String("C") && messages != QLatin1String("POSIX")) {
        // Empty entries are skipped, and the first entry CodeOf accepts wins; the entries after it
        // are not looked at.
        const QStringList wanted = env.value(QStringLiteral("LANGUAGE")).split(QLatin1Char(':'), Qt::SkipEmptyParts);
        for (const QString& w : wanted) {
            const QString code = CodeOf(w);
            if (!code.isEmpty())
                return code;
        }
    }
    return CodeOf(messages);
}

QString LanguageSetting()
{
    const QStringList files =
        QStandardPaths::locateAll(QStandardPaths::GenericConfigLocation, QStringLiteral("telvor2/telvor2.conf"));
    // QStandardPaths lists the user's configuration folder before the machine's, so the user's
    // file is read first and a valid Language= there wins.
    for (const QString& file : files) {
        const QSettings settings(file, QSettings::IniFormat);
        if (settings.contains(QStringLiteral("Language"))) {
            // A value the program does not speak is left out, as an unknown
            // Scale= is: the next file, or the desktop, decides.
            const QString code = CodeOf(settings.value(QStringLiteral("Language")).toString());
            if (!code.isEmpty())
                return code;
        }
    }
    return {};
}

QString ChooseLanguage(const QString& option, const QString& setting, const QString& desktop)
{
    for (const QString& code : {option, setting, desktop}) {
        if (Languages().contains(code))
            return code;
    }
    return QStringLiteral("el");
}

QLocale LocaleOf(const QString& code)
{
    if (code == QLatin1String("en"))
        return QLocale(QLocale::English, QLocale::UnitedKingdom);
    return QLocale(QLocale::Greek, QLocale::Greece);
}

QString TranslationsFolderFor(const QString& executableFolder)
{
    // canonicalPath resolves the "..", so the folder later shown on stderr names
    // share/telvor2/translations directly; the build's folder below is returned without checking
    // that it exists.
    const QDir installed(executableFolder + QLatin1String("/../share/telvor2/translations"));
    if (installed.exists())
        return installed.canonicalPath();
    return executableFolder + QLatin1String("/translations");
}

bool ApplyLanguage(const QString& code, const QString& translationsFolder)
{
    // Translators cached by TranslateIn come from the old folder, so a new folder drops them and
    // they are loaded again from it when next asked for.
    if (Folder() != translationsFolder)
        Loaded().clear();
    Folder() = translationsFolder;
    // The previous translator is taken out of the application before it is destroyed, so Qt never
    // looks texts up in a deleted one.
    if (Installed()) {
        QCoreApplication::removeTranslator(Installed().get());
        Installed().reset();
    }
    QString use = Languages().contains(code) ? code : QStringLiteral("el");
    // Greek needs no translator, since the program's source texts are Greek.
    if (use != QLatin1String("el")) {
        auto translator = std::make_unique<QTranslator>();
        const QString file = QStringLiteral("telvor2_%1.qm").arg(use);
        // Installed() takes the translator only when both the load and the install succeed;
        // otherwise it is destroyed at the end of this block.
        if (translator->load(file, translationsFolder) && QCoreApplication::installTranslator(translator.get())) {
            Installed() = std::move(translator);
        } else {
            std::fprintf(stderr, "telvor2: %s\n",
                         qPrintable(QStringLiteral("no translation %1 in %2, the program stays in Greek")
                                        .arg(file, QDir::toNativeSeparators(translationsFolder))));
            // Falling back to Greek also makes the result false, e.g. "en" with no telvor2_en.qm
            // in the folder.
            use = QStringLiteral("el");
        }
    }
    SetUiLanguage(use);
    QLocale::setDefault(LocaleOf(use));
    return use == code;
}

QString TranslateIn(const QString& language, const char* context, const char* source)
{
    if (language == QLatin1String("el") || !Languages().contains(language))
        return QString::fromUtf8(source);
    auto it = Loaded().find(language);
    // Each language is loaded once; a failed load is kept as null, so it is not tried again until
    // ApplyLanguage changes the folder.
    if (it == Loaded().end()) {
        auto translator = std::make_unique<QTranslator>();
        if (Folder().isEmpty() || !translator->load(QStringLiteral("telvor2_%1.qm").arg(language), Folder()))
            translator.reset();
        it = Loaded().emplace(language, std::move(translator)).first;
    }
    const QString text = it->second ? it->second->translate(context, source) : QString();
    // A text the translation lacks or leaves untranslated comes back empty from translate and
    // gives the source.
    return text.isEmpty() ? QString::fromUtf8(source) : text;
}

QString LanguageList()
{
    // Fixed text, not built from Languages().
    return QStringLiteral("el (Ελληνικά), en (English)");
}
