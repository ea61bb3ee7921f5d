// How a row of timed slots hands them out by name: a name takes the right-most free slot and
// keeps it until it lets it go; a name that starts again first lets its old slot go.
#pragma once
#include <cstdint>

#include "Managed/Game/GameSingleton.h"
#include "Managed/Game/TimedSlot.h"
#include "Managed/OrvexEngine/Color.h"
#include "Platform/ScriptRuntime/ClassLibrary/Dictionary.h"
#include "Platform/ScriptRuntime/ClassLibrary/List.h"
#include "Platform/ScriptRuntime/Objects/ScriptRef.h"
#include "Platform/ScriptRuntime/Objects/ScriptString.h"

namespace Game::TimedSlotRow {

template <class Slot> using SlotsByName = System::Dictionary<ScriptRef<ScriptString>, ScriptRef<Slot>>;

// Ends the slot `name` holds and forgets it; false when the name holds none.
template <class Slot> bool Release(SlotsByName<Slot>& byName, const ScriptRef<ScriptString>& name, ScriptRef<Slot>& released) {
    if (!byName.TryGetValue(name, released)) return false;
    if (IsLive(released)) released->End();
    byName.Remove(name);
    return true;
}

// Gives `name` the right-most slot that `isFree` accepts, counting down `seconds` and tweening the
// slot's icon to the taken colour; the index taken, or -1 when every slot is busy.
template <class Slot, class IsFree>
int32_t Take(System::List<ScriptRef<Slot>>& slots, SlotsByName<Slot>& byName, const ScriptRef<ScriptString>& name,
             float seconds, float tweenTime, OrvexEngine::Color colour, IsFree isFree) {
    for (int32_t i = slots.get_Count() - 1; i >= 0; --i) {
        ScriptRef<Slot> slot = slots.get_Item(i);
        if (!IsLive(slot) || slot->IsBusy() || !isFree(slot)) continue;
        slot->Begin(seconds);
        byName.set_Item(name, slot);
        TimedSlot::TweenColour(slot->iconWidget, tweenTime, colour);
        return i;
    }
    return -1;
}

}  // namespace Game::TimedSlotRow
