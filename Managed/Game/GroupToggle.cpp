/*
 * Shows or hides a list of members together and reports a value that depends on whether they were
 * shown.
 */
#include "Managed/Game/GroupToggle.h"

#include "Managed/Game/GameImage.h"
#include "Managed/Game/ToggleGroupMember.h"
#include "Platform/ScriptRuntime/Metadata/Registration.h"

namespace Game {

// With a value of 3 this gives 0 until ShowMembers has set the flag, then 3.
int32_t GroupToggle::get_Value() { return membersShown ? value : 0; }

void GroupToggle::ShowMembers() {
    if (members)
        for (int32_t i = 0; i < members->get_Count(); ++i) members->get_Item(i)->Show();
    // Set even when there is no list, so the value counts then too.
    membersShown = true;
}

void GroupToggle::HideMembers() {
    if (!members) return;
    for (int32_t i = 0; i < members->get_Count(); ++i) members->get_Item(i)->Hide();
}

}  // namespace Game

ORVEX_REGISTER(Game::GroupToggle, Game::kGameImage, "", "GroupToggle") {
    c.field(ORVEX_FIELD(Public, value)).field(ORVEX_FIELD(Public, members)).field(ORVEX_FIELD(Public, membersShown))
     .method(ORVEX_METHOD(Public, get_Value)).method(ORVEX_METHOD(Public, ShowMembers))
     .method(ORVEX_METHOD(Public, HideMembers));
}
