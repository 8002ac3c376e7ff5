#pragma once
// Reading the program's pictures as what they are known to be.
#include <QImage>
#include <QString>

// Reads path as an image of the given format ("png", "bmp"), without asking
// every image plug-in what the file is: that question loads all of them,
// which costs start-up time. A null image when it is not one. Pictures
// compiled into the program (":/...") are decoded once and then shared.
QImage ReadImageAs(const QString& path, const char* format);

// The image with a colour table that covers every pixel value its format
// can hold. A damaged BMP can decode to an indexed image whose pixels point
// past the end of its colour table, and Qt reads those entries unchecked
// when it draws or converts the image; the missing entries become black.
QImage WithFullColourTable(QImage image);
