// A pointer that plays a script, for driving drag loops without a display. Step 0 is the click itself:
// buttons() answers the current step's buttons; location() moves to the next step and answers its
// position. Past the last step the pointer stays where it was with no button held, so loops end.
#pragma once

#include <cstddef>
#include <vector>

#include "platform/gui/CDrawContext.h"

struct PointerStep {
    CPoint where;
    long buttons = 0;
};

class ScriptedPointer : public PointerSource {
public:
    explicit ScriptedPointer(std::vector<PointerStep> steps) : steps(std::move(steps)) {}

    long buttons() override { return index < steps.size() ? steps[index].buttons : 0; }
    CPoint location() override {
        if (index < steps.size()) ++index;
        if (index < steps.size()) return steps[index].where;
        return steps.empty() ? CPoint() : steps.back().where;
    }
    std::size_t step() const { return index; }

private:
    std::vector<PointerStep> steps;
    std::size_t index = 0;
};
