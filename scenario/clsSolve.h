#pragma once
// Placeholder until the demand calculation lands.
class clsSolve {
public:
    clsSolve();
};
