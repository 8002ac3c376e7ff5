// SPDX-FileCopyrightText: 2026 Telvor 2 contributors
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once
// Runs the built telvor2-scenario with its arguments, as a teacher would, and
// gives its exit status and what it printed; a file's digest to tell whether
// the tool touched it.
#include <QCryptographicHash>
#include <QFile>
#include <QProcess>
#include <QString>
#include <QStringList>
#include <gtest/gtest.h>

struct ToolRun {
    int code = -1; // -1: did not end normally
    QString out;
    QString err;
};

inline ToolRun Tool(const QStringList& args)
{
    QProcess p;
    p.start(QStringLiteral(TELVOR2_PROGRAM_DIR "/telvor2-scenario"), args);
    ToolRun r;
    if (!p.waitForFinished(60000)) {
        ADD_FAILURE() << "telvor2-scenario did not finish";
        p.kill();
        p.waitForFinished();
        return r;
    }
    r.code = p.exitStatus() == QProcess::NormalExit ? p.exitCode() : -1;
    r.out = QString::fromUtf8(p.readAllStandardOutput());
    r.err = QString::fromUtf8(p.readAllStandardError());
    return r;
}

inline QByteArray Digest(const QString& path)
{
    QFile f(path);
    return f.open(QIODevice::ReadOnly) ? QCryptographicHash::hash(f.readAll(), QCryptographicHash::Sha256)
                                       : QByteArray();
}
