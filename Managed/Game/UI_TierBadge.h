// The look of a weapon's tier in the store: one of three objects shows.
#pragma once
#include "Managed/OrvexEngine/MonoBehaviour.h"

#include <cstdint>

namespace Game {

class UI_TierBadge final : public OrvexEngine::MonoBehaviour {
    ORVEX_SCRIPT_CLASS(UI_TierBadge);
public:
    ScriptRef<OrvexEngine::GameObject> tierLook0;
    ScriptRef<OrvexEngine::GameObject> tierLook1;
    ScriptRef<OrvexEngine::GameObject> tierLook2;

    // Tiers 1 and 2 have their own look; every other tier, not owned included, the first.
    void Show(int32_t tier);
};

}  // namespace Game
