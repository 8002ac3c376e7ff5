#pragma once
// Placeholder until the colour classification lands.
class clsGetColor {
public:
    clsGetColor();
};
