// SPDX-FileCopyrightText: 2026 Telvor 2 contributors
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once
// Reading the program's pictures as what they are known to be.
#include <QImage>
#include <QString>
#include <QStringList>

// Reads path as an image of the given format ("png", "bmp"), without asking
// every image plug-in what the file is: that question loads all of them,
// which costs start-up time. A null image when it is not one. Pictures
// compiled into the program (":/...") are decoded once and then shared.
QImage ReadImageAs(const QString& path, const char* format);

// A plain 24-bit BMP (uncompressed, rows bottom-up or top-down) read
// straight into a three-bytes-a-pixel image: the screens' 800x600 pictures
// take 1.4 MB each instead of the 1.9 MB of Qt's 32-bit decoding, and are
// read in one pass over the mapped file. A null image for anything else (a
// missing, short or differently made file), which the caller then reads the
// usual way.
QImage ReadPlainBmp(const QString& path);

// Reads a picture file as its extension says: a plain 24-bit BMP as
// ReadPlainBmp reads it, anything else as ReadImageAs does (without its
// sharing of compiled-in pictures, so any thread may call it). A null image
// when the file is not what its name says or cannot be read.
QImage ReadAsNamed(const QString& path);

// Pictures read ahead, on another thread while the start goes on with the
// scenario: ReadAhead starts reading the files, each as ReadAsNamed does.
// TakeReadAhead hands one over once, waiting for it when it is not read yet;
// a null image for a file not asked for, already taken, or that the thread
// could not read (the caller then reads it the usual way, errors included).
void ReadAhead(const QStringList& paths);
QImage TakeReadAhead(const QString& path);
// Waits for the threads still reading ahead and drops what nobody took: at
// the end, before the application object goes.
void EndReadingAhead();

// The image with a colour table that covers every pixel value its format
// can hold. A damaged BMP can decode to an indexed image whose pixels point
// past the end of its colour table, and Qt reads those entries unchecked
// when it draws or converts the image; the missing entries become black.
QImage WithFullColourTable(QImage image);

class QPainter;
class QPointF;

// The twice-as-large drawing of a picture, for a program drawn larger: the
// file beside path named like it with "@2x.png" in place of its extension
// ("Image/frmMap.bmp" -> "Image/frmMap@2x.png"), marked as drawn for a pixel
// ratio of 2. Read only while some screen is drawn at a ratio above 1; a null
// image otherwise, and when the file is missing, unreadable or not exactly
// twice the size of the picture (oneSize), so the picture itself is used.
QImage ReadSharpVariant(const QString& path, QSize oneSize);

// The twice-as-large drawing of a picture compiled into the program, found
// beside it when ReadImageAs read it while drawing larger; else null.
QImage SharpVariantOf(const QImage& picture);

// Keeps sharp as the twice-as-large drawing of picture for SharpVariantOf
// (pictures read once and kept for the whole run; a null sharp is ignored).
void RememberSharpVariant(const QImage& picture, const QImage& sharp);

// Draws picture at the given place, or its sharp variant in the same place
// where the painter draws at a pixel ratio above 1 and there is one.
void DrawPicture(QPainter& p, const QPointF& at, const QImage& picture, const QImage& sharp);
