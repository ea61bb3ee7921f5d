// The writes of a sample that run scripts (switching a game object on or off, the change notice
// of an animated field), kept until every value is written: the scripts may destroy the objects,
// states or clips that the rest of the walk still reads.
#pragma once
#include <vector>

#include "Runtime/Animation/PropertyBinder.h"

class DeferredCurveCalls {
public:
    // Writes the value, or keeps it when the write runs scripts.
    void Write(const CurveTarget& target, float value);
    // Keeps the object's FinishLoad with that mode.
    void FinishLoad(Object& object, int awakeMode);
    // Runs what was kept, in order; an object that an earlier call destroyed is skipped.
    void Run();

private:
    struct Call {
        CurveTarget target;
        float value;
        int awakeMode;
    };
    std::vector<Call> m_Calls;
};
