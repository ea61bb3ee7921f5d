/*
 * Walks the listed transforms once, keeping the one with the smallest gap along local x.
 */
#include "Managed/Game/NearestChildFinder.h"

#include <cmath>

#include "Managed/Game/GameImage.h"
#include "Managed/OrvexEngine/Transform.h"
#include "Platform/ScriptRuntime/Metadata/Registration.h"
#include "Platform/ScriptRuntime/Objects/New.h"

namespace Game {

// The list exists from construction, so a search before it is filled finds it empty and returns
// none.
void NearestChildFinder::ctor() { children = New<System::List<ScriptRef<OrvexEngine::Transform>>>(); }

ScriptRef<OrvexEngine::Transform> NearestChildFinder::FindNearest(float x) {
    ScriptRef<OrvexEngine::Transform> nearest;
    float best = 0.0f;
    for (int32_t i = 0; i < children->get_Count(); ++i) {
        ScriptRef<OrvexEngine::Transform> child = children->get_Item(i);
        const float gap = std::fabs(child->get_localPosition().x - x);
        // The first child is taken whatever its gap, since best starts at 0. Ties keep the earlier
        // child: for x 2, children at 1 and 3 both have gap 1 and the first is returned.
        if (!nearest || gap < best) nearest = child, best = gap;
    }
    return nearest;
}

}  // namespace Game

ORVEX_REGISTER(Game::NearestChildFinder, Game::kGameImage, "", "NearestChildFinder") {
    c.field(ORVEX_FIELD(Public, children)).ctor(ORVEX_METHOD(Public, ctor)).method(ORVEX_METHOD(Public, FindNearest), {"x"});
}
