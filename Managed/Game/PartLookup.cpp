/*
 * Resolves a fixed list of child paths under a root into an array of renderers, all or nothing, so
 * that callers can index a returned array without checking its entries.
 */
#include "Managed/Game/PartLookup.h"

#include <string>

#include "Managed/Game/GameLog.h"
#include "Managed/Game/GameName.h"
#include "Managed/Game/GameNames.h"
#include "Managed/Game/GameSingleton.h"
#include "Managed/OrvexEngine/Component.h"
#include "Managed/OrvexEngine/Renderer.h"
#include "Managed/OrvexEngine/Transform.h"

namespace Game {

ScriptRef<PartRenderers> LookUpParts(const ScriptRef<OrvexEngine::Transform>& root, const char* viewName) {
    // The order here sets the array indexes, and PartView relies on index 1. The list must grow
    // together with kPartCount, as unfilled entries would be null names.
    ScriptString* const names[kPartCount] = {Name<Names::kPartBodyPath>(), Name<Names::kPartFramePath>(),
                                             Name<Names::kPartTrimPath>(), Name<Names::kPartShadowChild>(),
                                             Name<Names::kPartGlowChild>()};
    ScriptRef<PartRenderers> parts = PartRenderers::Create(kPartCount);
    for (int32_t i = 0; i < kPartCount; ++i) {
        const ScriptRef<OrvexEngine::Transform> child = root->Find(ScriptRef<ScriptString>(names[i]));
        const ScriptRef<OrvexEngine::Renderer> renderer = IsLive(child) ? child->GetComponent<OrvexEngine::Renderer>() : nullptr;
        if (!IsLive(renderer)) {
            LogErrorLine(std::string(viewName) + ": no part with a renderer at \"" + names[i]->ToUtf8() + "\"");
            // The first failure ends the search, so later missing parts are not logged, and the
            // partly filled array is dropped.
            return nullptr;
        }
        parts->Set(i, renderer);
    }
    return parts;
}

}  // namespace Game
