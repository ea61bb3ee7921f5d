// The store's 3-D weapon: one model per weapon, built once below an anchor, in the owned or the
// locked material; it shows the model of the selected upgrade entry and rebuilds a weapon's model
// after an upgrade.
#pragma once
#include "Managed/OrvexEngine/MonoBehaviour.h"
#include "Platform/ScriptRuntime/ClassLibrary/Dictionary.h"
#include "Platform/ScriptRuntime/Objects/ScriptString.h"

#include <cstdint>

namespace OrvexEngine { class Component; class GameObject; class Transform; }

namespace Game {

class StoreListItem;
class WeaponDataVO;

class StoreWeaponShowroom final : public OrvexEngine::MonoBehaviour {
    ORVEX_SCRIPT_CLASS(StoreWeaponShowroom);
public:
    using Str = ScriptRef<ScriptString>;
    using Models = System::Dictionary<Str, ScriptRef<OrvexEngine::GameObject>>;

    ScriptRef<OrvexEngine::Transform> modelAnchor;
    ScriptRef<OrvexEngine::Component> refreshTarget;
    ScriptRef<Models> models;
    ScriptRef<OrvexEngine::GameObject> currentModel;
    Str currentKey;

    void ctor();
    void OnEnable();
    void OnDisable();
    void OnItemSelected(int32_t index, const ScriptRef<StoreListItem>& item);
    void ShowFor(const ScriptRef<StoreListItem>& item);
    void OnWeaponUpgraded(const ScriptRef<WeaponDataVO>& record);

private:
    void BuildModels();
    // None (logged) without an anchor or when the weapon's resource is not a game object.
    ScriptRef<OrvexEngine::GameObject> MakeModel(const ScriptRef<WeaponDataVO>& record);
    void ApplyMaterials();
    void ShowWeapon(const Str& key);
};

}  // namespace Game
