// SPDX-FileCopyrightText: 2026 Telvor 2 contributors
// SPDX-License-Identifier: GPL-3.0-or-later

// The help viewer on damaged help pages: the input is written as a page of
// the program's Help folder and shown the way the help screen shows a page
// (HelpBrowser::setSource on the page's path), then painted. If the input
// contains a line "#picture", what follows it is written as the picture
// pictures/p.png beside the page, which a page can show with <img>.
#include "AppPath.h"
#include "frmHelp.h"
#include "OffscreenFolder.h"
#include "mdlGeneral.h"

#include <QApplication>
#include <QByteArray>
#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <QUrl>

#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <memory>

namespace {
[[noreturn]] void Fail(const char* what)
{
    FuzzFail("fuzz_help", what);
}

void Write(const QString& path, const QByteArray& bytes)
{
    QFile f(path);
    if (!f.open(QIODevice::WriteOnly | QIODevice::Truncate) || f.write(bytes) != bytes.size())
        Fail("cannot write a help file");
}
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    QTemporaryDir* folder = &OffscreenProgramFolder("fuzz_help", QStringLiteral("Help/pictures"));

    const QByteArray input(reinterpret_cast<const char*>(data), static_cast<qsizetype>(size));
    static const QByteArray mark("\n#picture\n");
    const qsizetype split = input.indexOf(mark);
    Write(folder->filePath(QStringLiteral("Help/page.htm")), split < 0 ? input : input.left(split));
    Write(folder->filePath(QStringLiteral("Help/pictures/p.png")),
          split < 0 ? QByteArray() : input.mid(split + mark.size()));

    // A new viewer for every page, as the help screen builds one each time
    // it loads, so nothing is cached from the page before.
    auto viewer = std::make_unique<HelpBrowser>();
    viewer->resize(572, 438);
    const QString page = AppFile(QStringLiteral("Help\\page.htm"));
    viewer->setSource(QUrl::fromLocalFile(page));
    if (viewer->PageMissing() || viewer->RequestedPage() != page)
        Fail("the page that exists was not shown");
    viewer->grab();
    return 0;
}
