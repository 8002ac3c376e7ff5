// SPDX-FileCopyrightText: 2026 Telvor 2 contributors
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once
// Button faces, masks, check boxes, region masks and the hand cursor,
// compiled into the program as resources (see art/FACES.md).
#include "../town/Town.h"
#include "Icons.h"
#include "Output.h"

#include <QSize>
#include <QString>
#include <QVector>

namespace art {

struct FaceFamily {
    QString mask; // resource name of the family's mask, e.g. "faces/command_mask.png"
    QSize size;
    QColor maskColour; // the colour that marks the outside in the mask
};

struct FaceSpec {
    QString name; // "cmd_analyse": faces/cmd_analyse.png and faces/cmd_analyse_down.png
    QString caption; // caption drawn into the face (empty for icons)
    Icon icon;
    QString family; // "command", "dialog", "choice", "bighelp"
};

// The caption faces of the screens, in the order FACES.md lists them, with
// the captions of the language being drawn.
QVector<FaceSpec> CaptionFaces();

// Draws one caption face (normal or pressed) at the family's size.
QImage CaptionFace(const FaceSpec& button, bool pressed);

// A 16x16 title-band icon: "close", "help", "info" or "panelclose".
QImage SmallIconFace(const QString& kind, bool pressed);

void WriteFaces(Output& out, const Town& town);
// The faces (not their masks) drawn at the current draw scale, as name@2x.png.
void WriteSharpFaces(Output& out);

} // namespace art
