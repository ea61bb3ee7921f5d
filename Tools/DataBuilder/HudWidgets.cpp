/*
 * Makes the display's widget prefabs during the build, and later finds them, and the interface
 * kit, again in level 0's shared assets. Making and finding are tied together by kWidgetNames
 * alone: AddHudWidgets names each root from that table and keeps no pointer, and FindHudWidgets
 * matches roots against the same names. Both finders walk the assets through ForEachRoot, each
 * over its own range of path IDs. All three public functions check for completeness at the end,
 * and log and return false if something is missing.
 */
#include "Tools/DataBuilder/HudWidgets.h"

#include <string>

#include "Managed/Game/GameNames.h"
#include "Managed/UIToolkit/UIAtlas.h"
#include "Managed/UIToolkit/UIFont.h"
#include "Runtime/Core/Objects/GameObject.h"
#include "Runtime/Core/Objects/Transform.h"
#include "Runtime/Core/Platform/DebugLog.h"
#include "Platform/ScriptRuntime/Semantics/ScriptSemantics.h"
#include "Runtime/Mono/MonoBehaviour.h"
#include "Tools/DataBuilder/BuildObjectTable.h"
#include "Tools/DataBuilder/DataFolderBuilder.h"
#include "Tools/DataBuilder/GameScreens.h"
#include "Tools/DataBuilder/GameUIKit.h"
#include "Tools/DataBuilder/HudWidgetItems.h"
#include "Tools/DataBuilder/HudWidgetMarkers.h"
#include "Tools/DataBuilder/HudWidgetNotices.h"
#include "Tools/DataBuilder/HudWidgetProgress.h"
#include "Tools/DataBuilder/HudWidgetSlots.h"

namespace { namespace ORVEX_FILE_ID {

namespace Names = Game::Names;

// Each prefab's root name, where the battle scene finds it.
struct WidgetName {
    // A pointer to a member, so that one table row can read or fill its field in any
    // HudWidgetPrefabs.
    GameObject* HudWidgetPrefabs::*prefab;
    const char* name;
};
// A new field in HudWidgetPrefabs needs a row here. Without one it gets NameOf's fallback name,
// and the loops that check for missing prefabs pass over it.
constexpr WidgetName kWidgetNames[] = {
    {&HudWidgetPrefabs::stepSlot, "HUD_StepSlot"},           {&HudWidgetPrefabs::unitStatusIcon, "HUD_UnitStatusIcon"},
    {&HudWidgetPrefabs::counterPip, "HUD_CounterPip"},       {&HudWidgetPrefabs::waveMarker, "HUD_WaveMarker"},
    {&HudWidgetPrefabs::objectiveToast, "HUD_ObjectiveToast"}, {&HudWidgetPrefabs::basicIndicator, "HUD_IndicatorBasic"},
    {&HudWidgetPrefabs::alertIndicator, "HUD_IndicatorAlert"}, {&HudWidgetPrefabs::blip, "HUD_RadarBlip"},
    {&HudWidgetPrefabs::taggedBlip, "HUD_RadarTaggedBlip"},  {&HudWidgetPrefabs::floatingScore, "HUD_FloatingScore"},
    {&HudWidgetPrefabs::itemSlot, "HUD_ItemSlot"},           {&HudWidgetPrefabs::tutorialPopup, "HUD_TutorialPopup"}};

// Takes the field rather than a string, so the name given to a prefab when it is made cannot drift
// from the one it is looked up by.
const char* NameOf(GameObject* HudWidgetPrefabs::*prefab) {
    for (const WidgetName& entry : kWidgetNames)
        if (entry.prefab == prefab) return entry.name;
    return "";
}

// For widgets whose function fills an existing object instead of making its own root. `made`
// returns whether it succeeded; null comes back both when the root fails and when its content
// does.
template <class Made> GameObject* Hosted(UIPrefabBuild& build, const char* name, Made made) {
    GameObject* root = build.Root(name, Names::kHudLayer);
    return root != nullptr && made(build, *root) ? root : nullptr;
}

// The roots among one group's range of level 0's shared assets, each once.
template <class Visit> void ForEachRoot(const BuildObjectTable& table, int firstPathID, int endPathID, Visit visit) {
    // The range is half open: with a first ID of 100 and an end of 150, an object at 100 is
    // visited and one at 150 is not.
    for (Object* object : table.ObjectsOf(LevelSharedAssetsFileName(0))) {
        const BuildLocation* location = table.Find(object->GetInstanceID());
        if (location == nullptr || location->pathID < firstPathID || location->pathID >= endPathID) continue;
        // The class must be checked before the cast below, since the table's objects are of many
        // kinds.
        if (object->GetClassID() != kClassGameObject) continue;
        GameObject& gameObject = *static_cast<GameObject*>(object);
        // Children of a prefab lie in the same range; having a parent is what rules them out.
        if (gameObject.GetTransformPtr() != nullptr && gameObject.GetTransformPtr()->GetParent() == nullptr) visit(gameObject);
    }
}

// Gives the script object behind the MonoBehaviour component, or null when the object has no such
// component.
ScriptObject* BehaviourOf(GameObject& gameObject) {
    auto* behaviour = static_cast<MonoBehaviour*>(gameObject.QueryComponentExactClassID(kClassMonoBehaviour));
    return behaviour != nullptr ? behaviour->GetInstance() : nullptr;
}

}}  // namespace ::ORVEX_FILE_ID

bool AddHudWidgets(UIPrefabBuild& build) {
    using namespace ORVEX_FILE_ID;
    using P = HudWidgetPrefabs;
    // Local on purpose of the check below: the pointers are dropped on return, and later code gets
    // the prefabs from FindHudWidgets.
    HudWidgetPrefabs made;
    made.stepSlot = AddStepSlotPrefab(build, NameOf(&P::stepSlot));
    made.unitStatusIcon = AddUnitStatusIconPrefab(build, NameOf(&P::unitStatusIcon));
    made.counterPip = AddCounterPipPrefab(build, NameOf(&P::counterPip));
    made.waveMarker = AddWaveMarkerPrefab(build, NameOf(&P::waveMarker));
    // The toast's function returns a script reference, which the lambda turns into the yes or no
    // that Hosted expects.
    made.objectiveToast = Hosted(build, NameOf(&P::objectiveToast), [](UIPrefabBuild& b, GameObject& root) {
        return bool(AddObjectiveToast(b, root));
    });
    made.basicIndicator = AddBasicIndicatorPrefab(build, NameOf(&P::basicIndicator));
    made.alertIndicator = AddAlertIndicatorPrefab(build, NameOf(&P::alertIndicator));
    made.blip = AddBlipPrefab(build, NameOf(&P::blip));
    made.taggedBlip = AddTaggedBlipPrefab(build, NameOf(&P::taggedBlip));
    made.floatingScore = AddFloatingScorePrefab(build, NameOf(&P::floatingScore));
    made.itemSlot = Hosted(build, NameOf(&P::itemSlot), [](UIPrefabBuild& b, GameObject& root) { return bool(AddItemSlot(b, root)); });
    made.tutorialPopup = AddTutorialPopupPrefab(build, NameOf(&P::tutorialPopup));
    // All the prefabs have been tried by now, so a failure does not stop the ones after it; the
    // log names just the first missing one in table order.
    for (const WidgetName& entry : kWidgetNames)
        if (made.*entry.prefab == nullptr) {
            ErrorString(std::string("The display's widget prefab ") + entry.name + " could not be made");
            return false;
        }
    return true;
}

bool FindHudWidgets(const BuildObjectTable& table, HudWidgetPrefabs& found) {
    using namespace ORVEX_FILE_ID;
    ForEachRoot(table, kHudWidgetsPathID, kHudWidgetsPathID + kScreenGroupClipOffset, [&](GameObject& root) {
        // A field that is already set is kept, so the first root of a given name wins and `found`
        // should come in empty. Comparing with a std::string compares the characters, not the
        // addresses.
        for (const WidgetName& entry : kWidgetNames)
            if (found.*entry.prefab == nullptr && root.GetName() == std::string(entry.name)) found.*entry.prefab = &root;
    });
    for (const WidgetName& entry : kWidgetNames)
        if (found.*entry.prefab == nullptr) {
            ErrorString(std::string("The shared assets hold no display widget prefab ") + entry.name);
            return false;
        }
    return true;
}

bool FindGameUIKit(const BuildObjectTable& table, GameUIKit& kit) {
    using namespace ORVEX_FILE_ID;
    // The kit places its atlas, then the body font and the title font.
    ForEachRoot(table, kGameUIKitPathID, kHudPanelsPathID, [&](GameObject& root) {
        // Each root's behaviour is tried as an atlas and as a font; a root that is neither changes
        // nothing.
        const ScriptRef<ScriptObject> behaviour = ScriptRef<ScriptObject>::FromObject(BehaviourOf(root));
        if (ScriptRef<UIToolkit::UIAtlas> atlas = as_cast<UIToolkit::UIAtlas>(behaviour); atlas && !kit.atlas) kit.atlas = atlas;
        // Fonts are told apart only by the order they are met: the first fills `font`, and a later
        // one goes to `titleFont`. This relies on the table listing them in the order they were
        // placed, and on `kit.font` being empty at the start.
        if (ScriptRef<UIToolkit::UIFont> font = as_cast<UIToolkit::UIFont>(behaviour)) (kit.font ? kit.titleFont : kit.font) = font;
    });
    if (kit.atlas && kit.font && kit.titleFont) return true;
    ErrorString("The shared assets hold no interface kit");
    return false;
}
