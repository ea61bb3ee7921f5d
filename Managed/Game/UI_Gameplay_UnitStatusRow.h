// A head-up display row of icons, one per unit slot of the player, built at start. A unit that
// engages a target takes the right-most free icon, which counts down the unit's recovery delay;
// the unit letting the target go refills that icon.
#pragma once
#include <cstdint>

#include "Managed/OrvexEngine/Color.h"
#include "Managed/OrvexEngine/MonoBehaviour.h"
#include "Platform/ScriptRuntime/ClassLibrary/Dictionary.h"
#include "Platform/ScriptRuntime/ClassLibrary/List.h"
#include "Platform/ScriptRuntime/Coroutines/Enumerator.h"
#include "Platform/ScriptRuntime/Objects/ScriptString.h"

namespace OrvexEngine { class Component; class Transform; }

namespace Game {

class UI_Gameplay_UnitStatusIcon;

class UI_Gameplay_UnitStatusRow final : public OrvexEngine::MonoBehaviour {
    ORVEX_SCRIPT_CLASS(UI_Gameplay_UnitStatusRow);
public:
    using Str = ScriptRef<ScriptString>;
    using Icons = System::List<ScriptRef<UI_Gameplay_UnitStatusIcon>>;
    using IconsByName = System::Dictionary<Str, ScriptRef<UI_Gameplay_UnitStatusIcon>>;

    ScriptRef<OrvexEngine::Component> iconPrefab;
    ScriptRef<OrvexEngine::Component> iconParent;
    ScriptRef<OrvexEngine::Transform> rowTransform;
    ScriptRef<Icons> icons;
    ScriptRef<IconsByName> iconsByName;
    float rowScaleX;
    int32_t iconCount;
    float introInterval;
    float takenTweenTime;
    float iconGap;
    OrvexEngine::Color takenColour;
    float rowMargin;
    int32_t requestedCount;
    float iconWidth;

    void ctor();
    void Build(int32_t n);
    void SetRowWidth(float value);
    void OnUnitBusy(const Str& name);
    void OnUnitFree(const Str& name);
    Enumerator PlayRowIntro();
    Enumerator WatchRow();

private:
    void Start();
    void OnEnable();
    void OnDisable();
};

}  // namespace Game
