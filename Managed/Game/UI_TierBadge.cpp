/*
 * Turns a tier number into one of three looks by activating the matching object and deactivating
 * the others.
 */
#include "Managed/Game/UI_TierBadge.h"

#include "Managed/Game/GameImage.h"
#include "Managed/Game/GameSingleton.h"
#include "Managed/OrvexEngine/GameObject.h"
#include "Platform/ScriptRuntime/Metadata/Registration.h"

namespace Game {

void UI_TierBadge::Show(int32_t tier) {
    // Tiers 0, 3 and -1 all give look 0, so the index stays within the array.
    const int32_t look = tier == 1 || tier == 2 ? tier : 0;
    const ScriptRef<OrvexEngine::GameObject> looks[] = {tierLook0, tierLook1, tierLook2};
    // A look that is not live is skipped and the others still switch.
    for (int32_t i = 0; i < 3; ++i)
        if (IsLive(looks[i])) looks[i]->SetActive(i == look);
}

}  // namespace Game

ORVEX_REGISTER(Game::UI_TierBadge, Game::kGameImage, "", "UI_TierBadge") {
    c.field(ORVEX_FIELD(Public, tierLook0)).field(ORVEX_FIELD(Public, tierLook1)).field(ORVEX_FIELD(Public, tierLook2))
     .method(ORVEX_METHOD(Public, Show), {"tier"});
}
