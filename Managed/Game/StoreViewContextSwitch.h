// When the store's loadout view opens: shows its object in place of the other and gives both
// relays the loadout's kind.
#pragma once
#include "Managed/OrvexEngine/MonoBehaviour.h"

#include <cstdint>

namespace OrvexEngine { class GameObject; }

namespace Game {

class KindEventRelay;

class StoreViewContextSwitch final : public OrvexEngine::MonoBehaviour {
    ORVEX_SCRIPT_CLASS(StoreViewContextSwitch);
public:
    ScriptRef<KindEventRelay> relayA;
    ScriptRef<KindEventRelay> relayB;
    int32_t loadoutKind;
    int32_t otherKind;
    ScriptRef<OrvexEngine::GameObject> loadoutObject;
    ScriptRef<OrvexEngine::GameObject> otherObject;

    void OnEnable();
    void OnDisable();
    void ShowLoadoutContext();
};

}  // namespace Game
