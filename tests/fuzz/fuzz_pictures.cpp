// SPDX-FileCopyrightText: 2026 Telvor 2 contributors
// SPDX-License-Identifier: GPL-3.0-or-later

// The program's pictures (LoadPicture) from damaged files: a background,
// a town map or the intro picture replaced by the input's bytes. Loading
// must give a picture or raise the program's run-time error (481, invalid
// picture), never crash; a loaded picture is then painted the way a
// screen paints its background.
//
// The first byte chooses which file the input replaces; the rest is the
// file. The files are written in lower case, so that the look-up without
// regard to letter case is part of every load.
#include "Form.h"
#include "RunTimeError.h"
#include "OffscreenFolder.h"
#include "mdlGeneral.h"

#include <QApplication>
#include <QDir>
#include <QFile>
#include <QImage>
#include <QPainter>
#include <QTemporaryDir>

#include <cstdint>
#include <cstdio>
#include <cstdlib>

namespace {
struct Picture {
    const char* name; // as the screens name it
    const char* file; // as it is written
};
constexpr Picture kPictures[] = {
    {"\\Image\\frmAnalyze.bmp", "Image/frmanalyze.bmp"},
    {"\\Image\\frmIncomeinput.bmp", "Image/frmincomeinput.bmp"},
    {"\\Image\\Maps\\super_zones_ktiria.bmp", "Image/Maps/super_zones_ktiria.bmp"},
    {"\\Image\\0.bmp", "Image/0.bmp"},
    {"\\sys20.qmx", "sys20.qmx"},
};

[[noreturn]] void Fail(const char* what)
{
    FuzzFail("fuzz_pictures", what);
}
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    QTemporaryDir* folder = &OffscreenProgramFolder("fuzz_pictures", QStringLiteral("Image/Maps"));
    if (size == 0)
        return 0;

    const Picture& picture = kPictures[data[0] % std::size(kPictures)];
    {
        QFile f(folder->filePath(QLatin1String(picture.file)));
        if (!f.open(QIODevice::WriteOnly | QIODevice::Truncate))
            Fail("cannot write the picture");
        f.write(reinterpret_cast<const char*>(data + 1), static_cast<qint64>(size - 1));
    }

    QImage image;
    try {
        image = LoadPicture(QLatin1String(picture.name));
    } catch (const RunTimeError& e) {
        if (e.Number() != ErrNo::InvalidPicture)
            Fail("a run-time error other than invalid picture");
        return 0;
    }
    if (image.isNull())
        Fail("a null picture without an error");
    QImage canvas(64, 48, QImage::Format_RGB32);
    QPainter painter(&canvas);
    painter.drawImage(0, 0, image);
    return 0;
}
