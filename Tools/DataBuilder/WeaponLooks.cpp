#include "Tools/DataBuilder/WeaponLooks.h"

#include "Managed/Game/MaterialSet.h"
#include "Managed/OrvexEngine/Material.h"
#include "Managed/OrvexEngine/Renderer.h"
#include "Runtime/Core/Objects/GameObject.h"
#include "Runtime/Core/Platform/DebugLog.h"
#include "Runtime/Core/Platform/StringUtilities.h"
#include "Runtime/Graphics/MeshRenderer.h"
#include "Runtime/Shaders/Material.h"
#include "Tools/DataBuilder/BattlePrefabParts.h"
#include "Tools/DataBuilder/SceneBuild.h"

bool AddWeaponLooks(SceneBuild& scene, GameObject& model, Material& locked) {
    MeshRenderer* renderer = RendererOf(model);
    Material* owned = renderer != nullptr && renderer->GetMaterialCount() > 0 ? static_cast<Material*>(renderer->GetMaterial(0)) : nullptr;
    if (owned == nullptr) {
        ErrorString(FormatString("The weapon model '%s' has no renderer with a material for its store looks", model.GetName()));
        return false;
    }
    ScriptRef<Game::MaterialSet> looks = scene.AddScript<Game::MaterialSet>(model);
    if (!looks) return false;
    looks->targetRenderer = SceneBuild::Handle<OrvexEngine::Renderer>(*renderer);
    looks->ownedMaterial = SceneBuild::Handle<OrvexEngine::Material>(*owned);
    looks->lockedMaterial = SceneBuild::Handle<OrvexEngine::Material>(locked);
    return true;
}
