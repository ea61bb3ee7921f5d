// The settings of one animation step: its name (ending in the step's number), the clip it plays
// and the animator that holds it, how often it repeats, two mirror flags with their toggles and
// two axis scales. Its kind tells the intro and outro steps from the chain's own.
#pragma once
#include "Platform/ScriptRuntime/Objects/ScriptObject.h"
#include "Platform/ScriptRuntime/Objects/ScriptString.h"

#include <cstdint>

namespace Game {

class SingleClipAnimator;

class StepSettings : public ScriptObject {
    ORVEX_SCRIPT_CLASS(StepSettings);
public:
    static constexpr int32_t kIntroKind = 3;
    static constexpr int32_t kOutroKind = 4;

    ScriptRef<ScriptString> primaryName;
    ScriptRef<ScriptString> secondaryName;
    ScriptRef<SingleClipAnimator> target;
    int32_t sequenceIndex;
    int32_t kind;
    int32_t activeKind;
    int32_t repeatCount;
    bool flagA;
    bool savedFlagA;
    bool flagB;
    bool savedFlagB;
    bool toggleFlagA;
    bool toggleFlagB;
    float valueA;
    float valueB;

    void ctor();
    // Records the step's place and keeps the flags for `Restore`.
    virtual void Begin(int32_t index);
    // Every field into `other`, the kind into both kind fields; answers `other`.
    virtual ScriptRef<StepSettings> CopyInto(const ScriptRef<StepSettings>& other);
    void Restore();
};

}  // namespace Game
