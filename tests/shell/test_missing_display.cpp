// SPDX-FileCopyrightText: 2026 Telvor 2 contributors
// SPDX-License-Identifier: GPL-3.0-or-later

// The real program started where no display can be used: no X display, a
// wrong one, a platform that does not exist, a Wayland display that is not
// there. Each start ends with exit code 1 and one line on standard error,
// in the run's language, naming what is missing: no abort, no core dump, no
// English text of Qt's.
#include <QDir>
#include <QFile>
#include <QProcess>
#include <QRegularExpression>
#include <QTemporaryDir>
#include <gtest/gtest.h>

namespace {

TEST(MissingDisplay, TheStartEndsWithOneLineNamingWhatIsMissing)
{
    QTemporaryDir home;
    ASSERT_TRUE(home.isValid());
    QDir(home.path()).mkpath(QStringLiteral("runtime"));
    QFile::setPermissions(home.filePath(QStringLiteral("runtime")),
                          QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
    struct Case {
        const char* what;
        QStringList set; // NAME=value
        QStringList arguments;
        QStringList named; // in the line
        bool english;
    };
    const Case cases[] = {
        {"no DISPLAY", {}, {}, {"DISPLAY"}, false},
        {"a DISPLAY with no server", {"DISPLAY=:32765"}, {}, {"DISPLAY", ":32765"}, false},
        {"a platform that does not exist", {"QT_QPA_PLATFORM=garbage", "DISPLAY=:32765"}, {}, {"garbage"}, false},
        {"a -platform that does not exist", {}, {"-platform", "nonesuch"}, {"nonesuch", "-platform"}, false},
        {"a Wayland display that is not there",
         {"WAYLAND_DISPLAY=nowhere-32765"},
         {},
         {"DISPLAY", "WAYLAND_DISPLAY", "nowhere-32765"},
         false},
        {"Wayland alone, not there",
         {"QT_QPA_PLATFORM=wayland", "WAYLAND_DISPLAY=nowhere-32765"},
         {},
         {"nowhere-32765"},
         false},
        {"no DISPLAY, in English", {}, {"--lang", "en"}, {"DISPLAY"}, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
        for (const char* name :
             {"DISPLAY", "WAYLAND_DISPLAY", "QT_QPA_PLATFORM", "XDG_SESSION_TYPE", "LANGUAGE", "LC_ALL", "LC_MESSAGES"})
            env.remove(QString::fromLatin1(name));
        env.insert(QStringLiteral("LANG"), QStringLiteral("C.UTF-8"));
        env.insert(QStringLiteral("HOME"), home.path());
        env.insert(QStringLiteral("XDG_CONFIG_HOME"), home.filePath(QStringLiteral("config")));
        env.insert(QStringLiteral("XDG_DATA_HOME"), home.filePath(QStringLiteral("data")));
        env.insert(QStringLiteral("XDG_RUNTIME_DIR"), home.filePath(QStringLiteral("runtime")));
        for (const QString& s : c.set)
            env.insert(s.section(QLatin1Char('='), 0, 0), s.section(QLatin1Char('='), 1));
        QProcess program;
        program.setProcessEnvironment(env);
        program.start(QStringLiteral(TELVOR2_PROGRAM), c.arguments);
        ASSERT_TRUE(program.waitForFinished(30000)) << "the start did not end";
        const QString err = QString::fromUtf8(program.readAllStandardError());
        EXPECT_EQ(program.exitStatus(), QProcess::NormalExit) << "ended by a signal: " << err.toStdString();
        EXPECT_EQ(program.exitCode(), 1) << err.toStdString();
        const QStringList lines = err.split(QLatin1Char('\n'), Qt::SkipEmptyParts);
        ASSERT_EQ(lines.size(), 1) << err.toStdString();
        EXPECT_TRUE(lines[0].startsWith(QStringLiteral("telvor2: "))) << err.toStdString();
        for (const QString& n : c.named)
            EXPECT_TRUE(lines[0].contains(n)) << n.toStdString() << " not in: " << err.toStdString();
        const bool greek = lines[0].contains(QRegularExpression(QStringLiteral("[\u0370-\u03ff]")));
        EXPECT_EQ(greek, !c.english) << err.toStdString();
        EXPECT_FALSE(lines[0].contains(QStringLiteral("plugin"))) << err.toStdString();
    }
}

} // namespace
