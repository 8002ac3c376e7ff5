// SPDX-FileCopyrightText: 2026 Telvor 2 contributors
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once
// What the data-access class needs of a shape on the analysis map: its
// rectangle in the map's drawing units and, for a service circle, its fill
// colour. The analysis screen passes its circles and store markers through
// this, so the scenario layer stays free of widgets.
#include <cstdint>

class IMapShape {
public:
    virtual ~IMapShape() = default;
    virtual float Left() const = 0;
    virtual float Top() const = 0;
    virtual float Width() const = 0;
    virtual float Height() const = 0;
    virtual void SetLeft(float value) = 0;
    virtual void SetTop(float value) = 0;
    virtual void SetWidth(float value) = 0;
    virtual void SetHeight(float value) = 0;
    // Colour value red + 256 x green + 65536 x blue, or -1 for no class.
    virtual void SetFillColor(std::int32_t color) = 0;
};

// A plain shape held in memory: for the scenario tool, the benchmark and
// tests, and for screens that copy the values onto their own items.
class MapShape : public IMapShape {
public:
    MapShape() = default;
    MapShape(float x, float y, float w, float h) : left(x), top(y), width(w), height(h) {}

    float Left() const override { return left; }
    float Top() const override { return top; }
    float Width() const override { return width; }
    float Height() const override { return height; }
    void SetLeft(float value) override { left = value; }
    void SetTop(float value) override { top = value; }
    void SetWidth(float value) override { width = value; }
    void SetHeight(float value) override { height = value; }
    void SetFillColor(std::int32_t color) override { fillColor = color; }

    float left = 0;
    float top = 0;
    float width = 0;
    float height = 0;
    std::int32_t fillColor = 0;
};
