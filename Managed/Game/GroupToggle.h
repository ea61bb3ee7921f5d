// A toggle item over a group of members that it shows and hides; its value counts only once the
// members were shown.
#pragma once
#include "Managed/Game/ToggleItem.h"
#include "Platform/ScriptRuntime/ClassLibrary/List.h"

namespace Game {

class ToggleGroupMember;

class GroupToggle final : public ToggleItem {
    ORVEX_SCRIPT_CLASS(GroupToggle);
public:
    int32_t value;
    ScriptRef<System::List<ScriptRef<ToggleGroupMember>>> members;
    bool membersShown;

    int32_t get_Value();
    void ShowMembers();
    void HideMembers();
};

}  // namespace Game
