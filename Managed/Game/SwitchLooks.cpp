/*
 * Maps each child's name to its object, then switches the objects on or off by that name.
 */
#include "Managed/Game/SwitchLooks.h"

#include "Managed/Game/GameSingleton.h"
#include "Managed/OrvexEngine/GameObject.h"
#include "Managed/OrvexEngine/Transform.h"

namespace Game::SwitchLooks {

void Collect(const ScriptRef<OrvexEngine::Transform>& parent, const ScriptRef<Looks>& looks) {
    if (!IsLive(parent)) return;
    for (int32_t i = 0; i < parent->get_childCount(); ++i) {
        ScriptRef<OrvexEngine::GameObject> child = parent->GetChild(i)->get_gameObject();
        // Assignment replaces an existing entry, so among children sharing a name the last one
        // wins.
        looks->set_Item(child->get_name(), child);
    }
}

// A state that matches no name hides every live look.
void Show(const ScriptRef<Looks>& looks, const ScriptString* state) {
    for (const auto& entry : *looks)
        if (IsLive(entry.Value)) entry.Value->SetActive(entry.Key->Equals(state));
}

}  // namespace Game::SwitchLooks
