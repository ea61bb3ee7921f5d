// A point on a character where the item worn in one slot is shown: it keeps one copy of the
// item's prefab as its child.
#pragma once
#include "Managed/Game/Demos/InvEquipSlot.h"
#include "Managed/OrvexEngine/MonoBehaviour.h"

namespace OrvexEngine { class GameObject; }

namespace Game {

class InvAttachPoint final : public OrvexEngine::MonoBehaviour {
    ORVEX_SCRIPT_CLASS(InvAttachPoint);
public:
    ScriptRef<OrvexEngine::GameObject> currentPrefab;
    ScriptRef<OrvexEngine::GameObject> instance;
    InvEquipSlot slot;

    // The copy shown; the old copy goes at the end of the frame.
    ScriptRef<OrvexEngine::GameObject> Attach(const ScriptRef<OrvexEngine::GameObject>& prefab);
};

}  // namespace Game
