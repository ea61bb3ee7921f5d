/*
 * Holds one step's settings and guards its mirror flags. Begin saves the flags and works out
 * activeKind, Restore puts the saved flags back after toggling, and CopyInto carries all of it to
 * another object.
 */
#include "Managed/Game/StepSettings.h"

#include "Managed/Game/GameImage.h"
#include "Managed/Game/SingleClipAnimator.h"
#include "Platform/ScriptRuntime/Metadata/Registration.h"

namespace Game {

void StepSettings::ctor() {
    primaryName = ""_s;
    secondaryName = ""_s;
    valueA = 1.0f;
    valueB = 1.0f;
}

void StepSettings::Begin(int32_t index) {
    sequenceIndex = index;
    // Calling Begin again on toggled flags saves the toggled state, so Restore has to come first
    // if the earlier one is wanted.
    savedFlagA = flagA;
    savedFlagB = flagB;
    // Kinds other than intro and outro fold to 0: 3 stays 3 and 4 stays 4, but 2 becomes 0.
    activeKind = kind == kIntroKind || kind == kOutroKind ? kind : 0;
}

ScriptRef<StepSettings> StepSettings::CopyInto(const ScriptRef<StepSettings>& other) {
    other->primaryName = primaryName;
    other->secondaryName = secondaryName;
    // Both objects then refer to the same animator; it is not cloned.
    other->target = target;
    other->sequenceIndex = sequenceIndex;
    other->kind = kind;
    // Takes the raw kind, so a copy of kind 2 holds 2 here until its own Begin folds it to 0.
    other->activeKind = kind;
    other->repeatCount = repeatCount;
    other->flagA = flagA;
    other->savedFlagA = savedFlagA;
    other->flagB = flagB;
    other->savedFlagB = savedFlagB;
    other->toggleFlagA = toggleFlagA;
    other->toggleFlagB = toggleFlagB;
    other->valueA = valueA;
    other->valueB = valueB;
    return other;
}

void StepSettings::Restore() {
    flagA = savedFlagA;
    flagB = savedFlagB;
}

}  // namespace Game

ORVEX_REGISTER(Game::StepSettings, Game::kGameImage, "", "StepSettings") {
    c.field(ORVEX_FIELD(Public, primaryName)).field(ORVEX_FIELD(Public, secondaryName)).field(ORVEX_FIELD(Public, target))
     .field(ORVEX_FIELD(Public, sequenceIndex)).field(ORVEX_FIELD(Public, kind)).field(ORVEX_FIELD(Public, activeKind))
     .field(ORVEX_FIELD(Public, repeatCount)).field(ORVEX_FIELD(Public, flagA)).field(ORVEX_FIELD(Public, savedFlagA))
     .field(ORVEX_FIELD(Public, flagB)).field(ORVEX_FIELD(Public, savedFlagB)).field(ORVEX_FIELD(Public, toggleFlagA))
     .field(ORVEX_FIELD(Public, toggleFlagB)).field(ORVEX_FIELD(Public, valueA)).field(ORVEX_FIELD(Public, valueB))
     .ctor(ORVEX_METHOD(Public, ctor)).method(ORVEX_METHOD(Public, Begin), {"index"})
     .method(ORVEX_METHOD(Public, CopyInto), {"other"}).method(ORVEX_METHOD(Public, Restore));
}
