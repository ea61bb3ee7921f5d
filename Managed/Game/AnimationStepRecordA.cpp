/*
 * Chooses a triggered step's delay from a text list each time the step begins. Begin runs the base
 * version, marks the record as triggered, then lets ParseDelay pick and read the entry for the
 * step's place. When the list is empty or unreadable, the earlier delay stays in force and a log
 * line says so.
 */
#include "Managed/Game/AnimationStepRecordA.h"

#include "Managed/Game/GameImage.h"
#include "Managed/Game/GameLog.h"
#include "Platform/ScriptRuntime/ClassLibrary/NumberParse.h"
#include "Platform/ScriptRuntime/ClassLibrary/String.h"
#include "Platform/ScriptRuntime/Metadata/Registration.h"

#include <string>

namespace { namespace ORVEX_FILE_ID {

// The delay of the list's entry for `index`, or false when the list has no such entry in the
// "name_seconds" form.
bool ParseDelay(const ScriptRef<ScriptString>& list, int32_t index, float& delay) {
    ScriptRef<System::StringArray> entries = System::String::Split(list, {u'|'});
    // Widened to 64 bits so that adding 1 to the largest index cannot overflow.
    const int64_t wanted = int64_t(index) + 1;
    if (entries->GetLength() < 2) return false;
    // For "a_1|b_2|c_3", index 0 reads b_2 and gives 2, index 1 reads c_3 and gives 3, and index 5
    // falls back to entry 1 and gives 2.
    const int32_t at = wanted >= 0 && wanted < entries->GetLength() ? int32_t(wanted) : 1;
    ScriptRef<System::StringArray> pieces = System::String::Split(entries->Get(at), {u'_'});
    // Pieces after the second are ignored, so "b_2_9" still gives 2.
    return pieces->GetLength() >= 2 && System::Single::TryParse(pieces->Get(1), delay);
}

}}  // namespace ::ORVEX_FILE_ID

namespace Game {

using namespace ORVEX_FILE_ID;

void AnimationStepRecordA::ctor() { AnimationStepRecord::ctor(); }

void AnimationStepRecordA::Begin(int32_t index) {
    // Has to come first: the base sets activeKind to plain for a triggered record, and the lines
    // below put it right.
    AnimationStepRecord::Begin(index);
    kind = kTriggeredKind;
    activeKind = kTriggeredKind;
    if (System::String::IsNullOrEmpty(delayList)) {
        LogLine("Triggered step '" + ToUtf8(primaryName) + "' has no delay list; its delay stays " + std::to_string(delay));
        return;
    }
    // Parsed into a local, since a failed parse may still write to its output and would overwrite
    // the delay that is to be kept.
    float parsed = 0.0f;
    if (ParseDelay(delayList, index, parsed)) delay = parsed;
    else LogErrorLine("Triggered step '" + ToUtf8(primaryName) + "': delay list '" + ToUtf8(delayList) +
                      "' has no 'name_seconds' entry for place " + std::to_string(index) + "; its delay stays " +
                      std::to_string(delay));
}

float AnimationStepRecordA::get_Delay() { return delay; }

}  // namespace Game

ORVEX_REGISTER(Game::AnimationStepRecordA, Game::kGameImage, "", "AnimationStepRecordA") {
    c.field(ORVEX_FIELD(Public, delayList)).field(ORVEX_FIELD(Public, delay)).field(ORVEX_FIELD(Public, cooldown))
     .event(ORVEX_STATIC_EVENT_OF(Public, Changed))
     .ctor(ORVEX_METHOD(Public, ctor)).method(ORVEX_METHOD(Public, Begin), {"index"}).property("Delay", ORVEX_METHOD(Public, get_Delay), kNoAccessor);
}
