#include "clsSolve.h"
clsSolve::clsSolve() = default;
