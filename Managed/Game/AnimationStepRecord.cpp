/*
 * Stores the settings of a step together with a saved pair of flags. Begin saves the flags and
 * settles the active kind, RestoreFlags puts the saved pair back, and CopyTo fills another record
 * that is then ready to be restored on its own. Derived records extend Begin and set their own
 * kind after the base has run.
 */
#include "Managed/Game/AnimationStepRecord.h"

#include "Managed/Game/GameImage.h"
#include "Managed/Game/SingleClipAnimator.h"
#include "Platform/ScriptRuntime/Metadata/Registration.h"

namespace Game {

void AnimationStepRecord::ctor() {
    // The names start empty rather than null, and both values at 1.
    primaryName = ""_s;
    secondaryName = ""_s;
    valueA = 1.0f;
    valueB = 1.0f;
}

void AnimationStepRecord::Begin(int32_t index) {
    sequenceIndex = index;
    // Must run before the flags are toggled. If flagA is false here and is later switched to true,
    // RestoreFlags brings back false.
    savedFlagA = flagA;
    savedFlagB = flagB;
    // Kinds 3 and 4 pass through; the rest, 1 and 2 included, become 0. The triggered and delivery
    // records therefore set activeKind again after calling this method.
    activeKind = kind == kIntroKind || kind == kOutroKind ? kind : kPlainKind;
}

// Requires an existing record in other, as it is written to without a null check.
ScriptRef<AnimationStepRecord> AnimationStepRecord::CopyTo(const ScriptRef<AnimationStepRecord>& other) {
    other->primaryName = primaryName;
    other->secondaryName = secondaryName;
    other->target = target;
    other->repeatCount = repeatCount;
    other->flagA = flagA;
    // Taken from the live flag, not from this record's saved one. If flagA is true and savedFlagA
    // false, the copy gets true in both, and its RestoreFlags keeps true.
    other->savedFlagA = flagA;
    other->flagB = flagB;
    other->savedFlagB = flagB;
    other->toggleFlagA = toggleFlagA;
    other->toggleFlagB = toggleFlagB;
    other->valueA = valueA;
    other->valueB = valueB;
    other->kind = kind;
    // Comes from kind, so a value set through set_ActiveKind is not carried over to the copy.
    other->activeKind = kind;
    return other;
}

void AnimationStepRecord::RestoreFlags() {
    flagA = savedFlagA;
    flagB = savedFlagB;
}

int32_t AnimationStepRecord::get_ActiveKind() { return activeKind; }
void AnimationStepRecord::set_ActiveKind(int32_t value) { activeKind = value; }

}  // namespace Game

ORVEX_REGISTER(Game::AnimationStepRecord, Game::kGameImage, "", "AnimationStepRecord") {
    c.field(ORVEX_FIELD(Public, primaryName)).field(ORVEX_FIELD(Public, secondaryName)).field(ORVEX_FIELD(Public, target))
     .field(ORVEX_FIELD(Public, sequenceIndex)).field(ORVEX_FIELD(Public, kind)).field(ORVEX_FIELD(Public, activeKind))
     .field(ORVEX_FIELD(Public, repeatCount)).field(ORVEX_FIELD(Public, flagA)).field(ORVEX_FIELD(Public, savedFlagA))
     .field(ORVEX_FIELD(Public, flagB)).field(ORVEX_FIELD(Public, savedFlagB)).field(ORVEX_FIELD(Public, toggleFlagA))
     .field(ORVEX_FIELD(Public, toggleFlagB)).field(ORVEX_FIELD(Public, valueA)).field(ORVEX_FIELD(Public, valueB))
     .ctor(ORVEX_METHOD(Public, ctor)).method(ORVEX_METHOD(Public, Begin), {"index"})
     .method(ORVEX_METHOD(Public, CopyTo), {"other"}).method(ORVEX_METHOD(Public, RestoreFlags))
     .property("ActiveKind", ORVEX_METHOD(Public, get_ActiveKind), ORVEX_METHOD(Public, set_ActiveKind))
     .attributes(kTypePublic | kTypeSerializable);
}
