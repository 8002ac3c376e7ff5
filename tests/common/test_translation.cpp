// SPDX-FileCopyrightText: 2026 Telvor 2 contributors
// SPDX-License-Identifier: GPL-3.0-or-later

// The desktop's language as the environment names it, and switching the
// program between its languages: texts, number format, and texts asked for
// in another language than the run's.
#include "Language.h"
#include "Translation.h"

#include <QCoreApplication>
#include <gtest/gtest.h>

namespace {
// The folder of translation files next to the built program. Both ApplyLanguage and TranslateIn
// are given it.
QString TranslationsFolder()
{
    return QStringLiteral(TELVOR2_PROGRAM_DIR "/translations");
}
}

TEST(Translation, TheDesktopsLanguageIsTheFirstOneTheProgramSpeaks)
{
    // Each field is one environment variable. An empty string means the variable is not set, and
    // an empty expected value means no language the program speaks was found.
    struct Case {
        const char* language; // LANGUAGE
        const char* all; // LC_ALL
        const char* messages; // LC_MESSAGES
        const char* lang; // LANG
        const char* expected;
    };
    const Case cases[] = {
        {"", "", "", "", ""},
        {"", "", "", "el_GR.UTF-8", "el"},
        {"", "", "", "en_GB.UTF-8", "en"},
        {"", "", "", "en_US", "en"},
        {"", "", "", "fr_FR.UTF-8", ""},
        {"", "", "", "C.UTF-8", ""},
        {"", "en_IE.UTF-8", "", "el_GR.UTF-8", "en"},
        {"", "", "en_GB.UTF-8", "el_GR.UTF-8", "en"},
        {"", "C", "en_GB.UTF-8", "en_GB.UTF-8", ""},
        {"fr:en:el", "", "", "fr_FR.UTF-8", "en"},
        {"de_DE:el_GR", "", "", "en_GB.UTF-8", "el"},
        {"fr:de", "", "", "en_GB.UTF-8", "en"},
        // gettext leaves LANGUAGE out when the messages' locale is C.
        {"en", "", "", "C", ""},
        {"en", "", "", "", "en"},
        {"sr@latin", "", "", "", ""},
        {"EN_gb", "", "", "", "en"},
    };
    // A fresh, empty environment for each case, so neither the real environment nor an earlier
    // case can leak in.
    for (const Case& c : cases) {
        QProcessEnvironment env;
        const std::pair<const char*, const char*> vars[] = {
            {"LANGUAGE", c.language}, {"LC_ALL", c.all}, {"LC_MESSAGES", c.messages}, {"LANG", c.lang}};
        // Only non-empty values are inserted, which is how unset variables are represented.
        for (const auto& [name, value] : vars)
            if (*value)
                env.insert(QString::fromLatin1(name), QString::fromLatin1(value));
        SCOPED_TRACE(std::string("LANGUAGE=") + c.language + " LC_ALL=" + c.all + " LC_MESSAGES=" + c.messages
                     + " LANG=" + c.lang);
        EXPECT_EQ(LanguageFromEnvironment(env), QString::fromLatin1(c.expected));
    }
}

TEST(Translation, EnglishTranslatesTextsAndNumbersAndGreekIsTheSourceAgain)
{
    const QString greekText = QStringLiteral("Αποτελέσματα");
    // A true result means the English translation was found. The run's language, its texts and the
    // default locale all switch with it.
    ASSERT_TRUE(ApplyLanguage(QStringLiteral("en"), TranslationsFolder()));
    EXPECT_EQ(UiLanguage(), QStringLiteral("en"));
    EXPECT_EQ(QCoreApplication::translate("Strings", "Αποτελέσματα"), QStringLiteral("Results"));
    // English groups thousands with a comma and uses a decimal point. Greek, below, does the
    // reverse.
    EXPECT_EQ(QLocale().toString(2600), QStringLiteral("2,600"));
    EXPECT_EQ(QLocale().toString(12.5), QStringLiteral("12.5"));

    ASSERT_TRUE(ApplyLanguage(QStringLiteral("el"), TranslationsFolder()));
    EXPECT_EQ(UiLanguage(), QStringLiteral("el"));
    EXPECT_EQ(QCoreApplication::translate("Strings", "Αποτελέσματα"), greekText);
    EXPECT_EQ(QLocale().toString(2600), QStringLiteral("2.600"));
    EXPECT_EQ(QLocale().toString(12.5), QStringLiteral("12,5"));

    // A language whose translation is not there leaves the program in Greek.
    EXPECT_FALSE(ApplyLanguage(QStringLiteral("en"), QStringLiteral("/nonexistent")));
    // A failed switch changes neither the language nor the texts.
    EXPECT_EQ(UiLanguage(), QStringLiteral("el"));
    EXPECT_EQ(QCoreApplication::translate("Strings", "Αποτελέσματα"), greekText);
    // Puts the default locale back to C so later tests' number formatting does not depend on this
    // one.
    QLocale::setDefault(QLocale::c());
}

TEST(Translation, ATextCanBeAskedForInAnotherLanguageThanTheRuns)
{
    ASSERT_TRUE(ApplyLanguage(QStringLiteral("el"), TranslationsFolder()));
    // TranslateIn uses the language it is given, whatever the run's language is. Greek returns the
    // source text unchanged.
    EXPECT_EQ(TranslateIn(QStringLiteral("en"), "TownWorkbook", "Γειτονιές"), QStringLiteral("Neighbourhoods"));
    EXPECT_EQ(TranslateIn(QStringLiteral("el"), "TownWorkbook", "Γειτονιές"), QStringLiteral("Γειτονιές"));
    // A text the translation does not have comes back as it is.
    EXPECT_EQ(TranslateIn(QStringLiteral("en"), "TownWorkbook", "κάτι άλλο"), QStringLiteral("κάτι άλλο"));
    // Asking in English did not change the run, which is still Greek.
    EXPECT_EQ(QCoreApplication::translate("TownWorkbook", "Γειτονιές"), QStringLiteral("Γειτονιές"));
    QLocale::setDefault(QLocale::c());
}
