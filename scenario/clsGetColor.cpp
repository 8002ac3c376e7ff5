#include "clsGetColor.h"
clsGetColor::clsGetColor() = default;
