// The record of one animation step: its name (ending in the step's number), the clip it plays
// and the animator that holds it, how often it repeats, two mirror flags with their toggles and
// the values they had when the step began, and two axis scales. Its kind tells the intro and
// outro steps from the chain's own.
#pragma once
#include "Platform/ScriptRuntime/Objects/ScriptObject.h"
#include "Platform/ScriptRuntime/Objects/ScriptString.h"

#include <cstdint>

namespace Game {

class SingleClipAnimator;

class AnimationStepRecord : public ScriptObject {
    ORVEX_SCRIPT_CLASS(AnimationStepRecord);
public:
    static constexpr int32_t kPlainKind = 0;
    static constexpr int32_t kTriggeredKind = 1;
    static constexpr int32_t kDeliveryKind = 2;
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
    // Records the step's place and keeps the flags for `RestoreFlags`.
    virtual void Begin(int32_t index);
    // Everything but the place into `other`, the flags into their kept copies too and the kind
    // into both kind fields; answers `other`.
    virtual ScriptRef<AnimationStepRecord> CopyTo(const ScriptRef<AnimationStepRecord>& other);
    void RestoreFlags();
    int32_t get_ActiveKind();
    void set_ActiveKind(int32_t value);
};

}  // namespace Game
