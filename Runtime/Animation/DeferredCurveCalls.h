// The writes of a sample that run scripts (switching a game object or a script behaviour on or
// off, the change notice of an animated field), kept until every value is written: the scripts
// may destroy the objects, states, clips or bindings that the rest of the walk still reads. The
// legacy component's curves and the Animator's bound values share it.
#pragma once
#include <cstdint>
#include <vector>

#include "Runtime/Animation/AnimationBoundProperty.h"
#include "Runtime/Animation/PropertyBinder.h"
#include "Runtime/Core/Memory/CallbackArray.h"

class DeferredCurveCalls {
public:
    // Made on the main thread before a sample's writes, which may come from a script while other
    // threads read the written objects: those readers finish first.
    DeferredCurveCalls();
    // What runs before every sample's writes; a module whose jobs read animatable fields joins.
    static CallbackArray& BeforeWrites();
    // Writes the value, or keeps it when the write runs scripts.
    void Write(const CurveTarget& target, float value);
    void Write(const BoundProperty& target, float value);
    // Keeps the object's FinishLoad with that mode.
    void FinishLoad(Object& object, int awakeMode);
    // Runs what was kept, in order; an object that an earlier call destroyed is skipped.
    void Run();

private:
    struct Call {
        BoundProperty target;
        int32_t instanceID;
        float value;
        int awakeMode;
    };
    void Keep(const BoundProperty& target, float value, int awakeMode);
    std::vector<Call> m_Calls;
};
