// Every screen resource as the data builder writes it, loaded from every layout folder and added
// under a UI root beside its camera, as a screen adds it: each loads; each screen behaviour in it
// (and in the prefabs its fields hold) has the references its prefab sets; each button's message
// names a method of its target's behaviours; each clip a screen plays by name is a state of the
// animation it plays it on; and each clip's events call methods of the animated object's behaviours.
#include <gtest/gtest.h>

#include <algorithm>
#include <deque>
#include <set>
#include <string>
#include <vector>

#include "Managed/Game/GameNames.h"
#include "Managed/OrvexEngine/Camera.h"
#include "Managed/OrvexEngine/GameObject.h"
#include "Managed/UIToolkit/UIRoot.h"
#include "Managed/UIToolkit/UITools.h"
#include "Platform/ScriptRuntime/ClassLibrary/List.h"
#include "Platform/ScriptRuntime/Metadata/ScriptClass.h"
#include "Platform/ScriptRuntime/Objects/ScriptArray.h"
#include "Platform/ScriptRuntime/Objects/ScriptString.h"
#include "Runtime/Animation/Animation.h"
#include "Runtime/Animation/AnimationClip.h"
#include "Runtime/Core/Objects/Component.h"
#include "Runtime/Core/Objects/GameObject.h"
#include "Runtime/Core/Objects/Transform.h"
#include "Runtime/Mono/MonoBehaviour.h"
#include "Runtime/Mono/ScriptingObjectWrapper.h"
#include "Tests/Managed/Game/BuiltScreenContent.h"
#include "Tests/Runtime/Core/Platform/LogCapture.h"
#include "Tests/Runtime/Mono/BehaviourScene.h"
#include "Tests/Runtime/Mono/InputManagerFixture.h"

namespace { namespace ORVEX_FILE_ID {

namespace Names = Game::Names;
using OrvexTest::BuiltScreens;

// The references each screen class's prefab sets; its screen and its own start fill the rest.
struct PrefabFields {
    // Matched by IsOrDerivesFrom, so a behaviour whose class derives from the named one is held to
    // the same list.
    const char* className;
    // Names are looked up at run time, so a renamed field still compiles here and turns up as a
    // "has no reference field" failure. An array or list field must be set itself, and so must
    // each element it holds; an empty one passes.
    std::vector<const char*> fields;
};
// A behaviour that matches no row gets no field check, so a new screen class is covered only once
// it has a row here.
const PrefabFields kPrefabFields[] = {
    {"UI_Gameplay_PauseMenu", {"titleLabel", "musicSwitch", "soundSwitch", "noObjectivesNotice"}},
    {"UI_Gameplay_LevelCompletePanel",
     {"objectiveList", "tally", "revealTrigger", "titleLabel", "currencyLabel", "revealObject", "currencyBacking", "finalObject"}},
    {"UI_Gameplay_HintPopup", {"headingLabel", "bodyLabel", "footerLabel", "numberALabel", "numberBLabel", "iconSprite"}},
    {"UI_Gameplay_TwoChoicePrompt", {"messageLabel"}},
    {"UI_Gameplay_ObjectiveList", {"anchor", "elementPrefab", "panel", "openClip", "closeClip"}},
    {"UI_Gameplay_LevelTally", {"stepSlots", "rewardLabel", "bestLabel", "extraObjects", "newBestBadge", "stars", "lines", "rewardPop",
                                "specialStarObjects"}},
    {"UI_Gameplay_ValueLabel", {"introClip", "label", "highlightObject", "highlightClip"}},
    {"UI_Gameplay_StepSlotBar", {"slotParent", "slotPrefab"}},
    {"SectorMap_PlanetPanel",
     {"nameLabel", "scoreLabel", "objectiveLabels", "loadoutAnimator", "sectionAnimators", "objectiveHeader", "slotWidgets",
      "selectionMarker", "objectiveMarks", "weaponButtonWidgets", "weaponButtonObjects"}},
    {"UI_RewardSlot", {"emptyObject", "amountObject", "lockedObject", "amountLabel"}},
    {"SectorMap_MenuBar",
     {"earnedStarsLabel", "possibleStarsLabel", "settingsPanel", "musicStates", "soundStates", "menuAnimation", "buttonsAnimation",
      "extraAnimationA", "extraAnimationB", "badgeAnimation", "counterLabel", "counterBadge", "layoutA", "layoutB", "layoutC", "hint"}},
    {"StoreMenu", {"currencyLabel", "root", "displayCollider", "storeCamera", "viewPanels", "animatedPanels"}},
    {"StoreTabBar", {"tabs"}},
    {"StoreTabButton", {"onObject", "offObject"}},
    {"StoreItemList", {"entryPrefab"}},
    {"StoreWeaponShowroom", {"modelAnchor", "refreshTarget"}},
    {"StoreWeaponLoadout", {"panel", "row", "weaponSlotPrefab", "unlockSlotPrefab", "background"}},
    {"StoreWeaponSlot_Weapon", {"holder", "insertClip", "removeClip"}},
    {"StoreWeaponSlot_Unlock", {"priceLabel"}},
    {"StoreViewContextSwitch", {"relayA", "relayB", "loadoutObject", "otherObject"}},
    {"UI_TierBadge", {"tierLook0", "tierLook1", "tierLook2"}},
};

// A clip a screen class plays by its literal name on the animation of the object that a field
// holds: the field's own value, or `count` elements of a list or array field from `first`.
struct PlayedClip {
    // Several rows may name one class, and each matching row is checked by itself.
    const char* className;
    const char* animated;
    const char* clip;
    // Used only when `count` is not 0. With first 3 and count 2 the clip is expected on elements 3
    // and 4, so the field must hold at least 5.
    int first = 0;
    // 0 means that the field holds the animated object itself and is not read as a collection.
    int count = 0;
};
// The two sectionAnimators rows split one field: elements 0 to 2 need kSectionClipA and elements 3
// and 4 need kSectionClipC. The animatedPanels rows give each of the elements 0 to 3 a clip of its
// own, so a change in the order of that list in the prefab fails here.
const PlayedClip kPlayedClips[] = {
    {"UI_Gameplay_LevelCompletePanel", "finalObject", Names::kSectionClipC},
    {"SectorMap_PlanetPanel", "loadoutAnimator", Names::kLoadoutClip},
    {"SectorMap_PlanetPanel", "loadoutAnimator", Names::kDeniedClip},
    {"SectorMap_PlanetPanel", "sectionAnimators", Names::kSectionClipA, 0, 3},
    {"SectorMap_PlanetPanel", "sectionAnimators", Names::kSectionClipC, 3, 2},
    {"SectorMap_PlanetPanel", "objectiveHeader", Names::kSectionClipB},
    {"SectorMap_MenuBar", "settingsPanel", Names::kMenuSettingsClip},
    {"SectorMap_MenuBar", "menuAnimation", Names::kMenuSettingsClip},
    {"SectorMap_MenuBar", "buttonsAnimation", Names::kMenuButtonsClip},
    {"SectorMap_MenuBar", "extraAnimationA", Names::kMenuExtraClip},
    {"SectorMap_MenuBar", "extraAnimationB", Names::kMenuExtraClip},
    {"SectorMap_MenuBar", "badgeAnimation", Names::kMenuBadgeClip},
    {"StoreMenu", "animatedPanels", Names::kStorePanelClip0, 0, 1},
    {"StoreMenu", "animatedPanels", Names::kStorePanelClip1, 1, 1},
    {"StoreMenu", "animatedPanels", Names::kStorePanelClip2, 2, 1},
    {"StoreMenu", "animatedPanels", Names::kStorePanelClip3, 3, 1},
};

// A clip that one field holds, played by its name on the animation of the object another field
// holds ("" for the behaviour's own object).
struct HeldClip {
    const char* className;
    // The field that holds the clip, not the clip's name: the name is read from the clip found
    // there, so renaming a clip needs no change in this table.
    const char* clip;
    const char* animated;
};
const HeldClip kHeldClips[] = {
    {"UI_Gameplay_ObjectiveList", "openClip", "panel"},       {"UI_Gameplay_ObjectiveList", "closeClip", "panel"},
    {"UI_Gameplay_ValueLabel", "introClip", ""},              {"UI_Gameplay_ValueLabel", "highlightClip", "highlightObject"},
    {"UI_Gameplay_ObjectiveElement", "showClip", "anim"},     {"UI_Gameplay_ObjectiveElement", "completeClip", "anim"},
    {"UI_Gameplay_ObjectiveElement", "hideClip", "anim"},     {"StoreWeaponSlot_Weapon", "insertClip", "holder"},
    {"StoreWeaponSlot_Weapon", "removeClip", "holder"},
};

// ---- reading behaviours through the runtime's reflection ------------------------------------------

ScriptField* FindField(ScriptClass* klass, const std::string& name) {
    // The search starts at the object's own class and goes up, so where a derived class and its
    // base both have the name, the derived one's field is returned.
    for (; klass != nullptr; klass = klass->parent)
        if (ScriptField* field = klass->FindField(name)) return field;
    return nullptr;
}

// Compares names and not class pointers, so the tables can hold plain strings. The class itself
// counts as well as its bases.
bool IsOrDerivesFrom(ScriptClass* klass, const char* name) {
    for (; klass != nullptr; klass = klass->parent)
        if (klass->name == name) return true;
    return false;
}

// Reads the slot at the field's byte offset from the start of the object. Nothing here checks the
// kind, so callers test IsReferenceKind first: bytes of a number read as a reference would give a
// wild pointer.
ScriptObject* ReferenceAt(ScriptObject& self, const ScriptField& field) {
    return reinterpret_cast<const ScriptRef<ScriptObject>*>(reinterpret_cast<const char*>(&self) + field.offset)->Object();
}

// The reference in the named field; null when the class has no such reference field (the fields'
// check says so).
ScriptObject* FieldValue(ScriptObject& self, const char* name) {
    const ScriptField* field = FindField(self.GetClass(), name);
    return field != nullptr && IsReferenceKind(field->kind) ? ReferenceAt(self, *field) : nullptr;
}

// Null answers false before GetClass is called, so callers can pass a field's value unchecked.
bool IsEngineObject(ScriptObject* value) {
    return value != nullptr && value->GetClass()->IsSubclassOf(Orvex::Script::ScriptClassOf<OrvexEngine::Object>::Get());
}

// Set: not null, and alive when it is an engine object.
bool IsSet(ScriptObject* value) { return value != nullptr && (!IsEngineObject(value) || IsScriptingObjectAlive(value)); }

// The elements of an array or a list; false when the value is neither.
bool ElementsOf(ScriptObject* value, std::vector<ScriptObject*>& elements) {
    // Elements are appended as they are, nulls included, so that an index in `elements` is the
    // index in the field, which the failure messages and the played clips' ranges rely on.
    if (auto* array = dynamic_cast<ScriptArray*>(value)) {
        for (int32_t i = 0; i < array->GetLength(); ++i) elements.push_back(array->GetReference(i).Object());
        return true;
    }
    // Goes by the list's count and not by the length of `_items`, since a list's backing array can
    // have spare room past its last element.
    if (auto* list = dynamic_cast<System::ListBase*>(value)) {
        for (int32_t i = 0; i < list->get_Count(); ++i) elements.push_back(list->_items->GetReference(i).Object());
        return true;
    }
    return false;
}

// Null for an unset value, for one that is no engine object and for one whose native object has
// been destroyed, so the result can be used without a further liveness test.
Object* EngineObjectOf(ScriptObject* value) {
    return IsSet(value) && IsEngineObject(value) ? ScriptingObjectToObject<Object>(value) : nullptr;
}

// A field may be typed as a game object or as one of its components; both lead to the game object
// here. Other engine objects, such as a clip, give null, and a null value passes through both
// casts to null.
GameObject* GameObjectOf(ScriptObject* value) {
    Object* object = EngineObjectOf(value);
    if (auto* gameObject = dynamic_cast<GameObject*>(object)) return gameObject;
    auto* component = dynamic_cast<Component*>(object);
    return component != nullptr ? component->GetGameObjectPtr() : nullptr;
}

// Behaviours without a script instance are left out, which is why the callers can use GetInstance
// and GetClass on the results without a null test.
std::vector<MonoBehaviour*> BehavioursOf(GameObject& gameObject) {
    std::vector<MonoBehaviour*> behaviours;
    for (int i = 0; i < gameObject.GetComponentCount(); ++i)
        if (auto* behaviour = dynamic_cast<MonoBehaviour*>(gameObject.GetComponentPtrAtIndex(i)))
            if (behaviour->GetInstance() != nullptr) behaviours.push_back(behaviour);
    return behaviours;
}

// A method of that name on one of the object's behaviours, as a message reaches it.
bool Registers(GameObject& gameObject, const std::string& method) {
    // One behaviour with the method is enough, and an inherited method counts. Only the name is
    // compared, not the parameters.
    for (MonoBehaviour* behaviour : BehavioursOf(gameObject))
        if (behaviour->GetClass()->FindMethodInHierarchy(method) != nullptr) return true;
    return false;
}

// The exact class ID is what makes the static_cast right. A null object gives null, so a failed
// lookup can be handed straight in.
Animation* AnimationOf(GameObject* gameObject) {
    return gameObject != nullptr ? static_cast<Animation*>(gameObject->QueryComponentExactClassID(kClassAnimation)) : nullptr;
}

// Empty references are skipped here; CheckClipEvents reports them.
bool HasState(Animation& animation, const std::string& clip) {
    for (const PPtr<AnimationClip>& state : animation.GetClips())
        if (state && state->GetName() == clip) return true;
    return false;
}

// The root and all objects below it, level by level: a root with children A and B, where A has a
// child C, gives root, A, B, C. Active state is not looked at, so hidden parts of a screen are
// checked too.
std::vector<GameObject*> Hierarchy(GameObject& root) {
    std::vector<GameObject*> objects{&root};
    // The vector grows while it is walked, so it is indexed and its size read anew each round;
    // push_back may move the storage and would leave iterators dangling.
    for (size_t i = 0; i < objects.size(); ++i) {
        auto* transform = static_cast<Transform*>(objects[i]->QueryComponentExactClassID(kClassTransform));
        for (int child = 0; transform != nullptr && child < transform->GetChildrenCount(); ++child)
            objects.push_back(&transform->GetChild(child)->GetGameObject());
    }
    return objects;
}

// ---- the checks ---------------------------------------------------------------------------------------

// Walks one prefab's objects and reports every fault, naming the resource, object, class and member;
// prefab assets that the behaviours' fields hold are queued to be walked in turn.
class ScreenWalk {
public:
    // The text only labels the failures; nothing is loaded from it.
    explicit ScreenWalk(std::string resource) : m_Resource(std::move(resource)) {}

    void Walk(GameObject& root, std::deque<GameObject*>& heldPrefabs) {
        // Must be set before the checks run, since Where stops its climb at this object.
        m_Root = &root;
        for (GameObject* object : Hierarchy(root)) {
            for (MonoBehaviour* behaviour : BehavioursOf(*object)) {
                // BehavioursOf has dropped those without an instance, so this dereference holds.
                ScriptObject& self = *behaviour->GetInstance();
                CheckFields(*object, self);
                CheckButton(*object, self);
                CheckPlayedClips(*object, self);
                QueueHeldPrefabs(self, heldPrefabs);
            }
            // Outside the behaviours' loop, because the events belong to the object's animation:
            // they are checked once per object, even on one that has no behaviours.
            CheckClipEvents(*object);
        }
    }

private:
    // Builds the path from the walked root down, such as "Panel/Row/Label", by putting each
    // parent's name in front. `self` is left out where the fault lies with the object and not with
    // one class.
    std::string Where(GameObject& object, ScriptObject* self = nullptr) const {
        std::string path = object.GetName();
        // Stopping at m_Root keeps the UI root, to which a loaded screen is attached, out of the
        // path.
        for (GameObject* at = &object; at != m_Root;) {
            Transform* parent = static_cast<Transform*>(at->QueryComponentExactClassID(kClassTransform))->GetParent();
            // Ends the climb at an object without a parent, should m_Root not be met on the way.
            if (parent == nullptr) break;
            at = &parent->GetGameObject();
            path = std::string(at->GetName()) + "/" + path;
        }
        return m_Resource + ": object '" + path + "'" + (self != nullptr ? ", class " + self->GetClass()->name : "");
    }

    void CheckFields(GameObject& object, ScriptObject& self) {
        // Goes on after a match, so a class that derives from several listed ones must satisfy
        // each of their rows.
        for (const PrefabFields& entry : kPrefabFields) {
            if (!IsOrDerivesFrom(self.GetClass(), entry.className)) continue;
            for (const char* name : entry.fields) {
                const ScriptField* field = FindField(self.GetClass(), name);
                // ReferenceAt must not be reached with a missing or non-reference field, so the
                // name is reported and the next one tried.
                if (field == nullptr || !IsReferenceKind(field->kind)) {
                    ADD_FAILURE() << Where(object, &self) << " has no reference field '" << name << "'";
                    continue;
                }
                ScriptObject* value = ReferenceAt(self, *field);
                std::vector<ScriptObject*> elements;
                // Elements are read only from a value that is set. ElementsOf is false for a plain
                // reference, which then needs nothing more than being set.
                if (!IsSet(value)) ADD_FAILURE() << Where(object, &self) << ", field '" << name << "' is not set";
                else if (ElementsOf(value, elements))
                    for (size_t i = 0; i < elements.size(); ++i)
                        if (!IsSet(elements[i])) ADD_FAILURE() << Where(object, &self) << ", field '" << name << "' element " << i << " is not set";
            }
        }
    }

    void CheckButton(GameObject& object, ScriptObject& self) {
        // Compares the exact class name, without the climb through base classes that the table
        // checks use.
        if (self.GetClass()->name != "UIButtonMessage") return;
        ScriptObject* method = FieldValue(self, "functionName");
        // The target may be null because the field is unset or because its object is gone; both
        // take the fallback below.
        GameObject* target = GameObjectOf(FieldValue(self, "target"));
        if (target == nullptr) target = &object;   // a button without a target sends to itself
        const std::string name = method != nullptr ? static_cast<ScriptString*>(method)->ToUtf8() : "";
        // An unset functionName has become an empty string by now, and is a failure like a name
        // that no behaviour of the target has.
        if (name.empty() || !Registers(*target, name))
            ADD_FAILURE() << Where(object) << ": the button's message '" << name << "' names no method of target '" << target->GetName() << "'";
    }

    // Tells two faults apart: the object has no Animation component, or it has one without a clip
    // of that name. `what` describes the animated object for the message.
    void ExpectState(GameObject& object, ScriptObject& self, GameObject* animated, const std::string& clip, const std::string& what) {
        if (animated == nullptr) return;   // an unset field is the fields' fault
        Animation* animation = AnimationOf(animated);
        if (animation == nullptr)
            ADD_FAILURE() << Where(object, &self) << ": " << what << " has no animation to play '" << clip << "' on";
        else if (!HasState(*animation, clip))
            ADD_FAILURE() << Where(object, &self) << ": the animation of " << what << " has no clip '" << clip << "'";
    }

    void CheckPlayedClips(GameObject& object, ScriptObject& self) {
        for (const PlayedClip& played : kPlayedClips) {
            if (!IsOrDerivesFrom(self.GetClass(), played.className)) continue;
            ScriptObject* value = FieldValue(self, played.animated);
            std::vector<ScriptObject*> elements;
            // The value itself becomes the one element, null or not, so single fields and ranges
            // share the loop below; ExpectState passes over a null.
            if (played.count == 0) elements.push_back(value);
            else if (ElementsOf(value, elements) && elements.size() < size_t(played.first + played.count)) {
                // Reported once for the whole range. For first 3 and count 2, a field with 4
                // elements fails here and none of its elements is looked at.
                ADD_FAILURE() << Where(object, &self) << ": field '" << played.animated << "' holds " << elements.size() << " objects";
                continue;
            }
            // A count of 0 still needs one round, for the field's own value.
            for (int i = 0; i < std::max(played.count, 1); ++i) {
                const size_t index = size_t(played.count == 0 ? 0 : played.first + i);
                // Reached when the field is unset or is neither array nor list: ElementsOf then
                // added nothing, and the length test above did not apply.
                if (index >= elements.size()) break;
                ExpectState(object, self, GameObjectOf(elements[index]), played.clip,
                            std::string("field '") + played.animated + "'" + (played.count == 0 ? "" : " element " + std::to_string(index)));
            }
        }
        for (const HeldClip& held : kHeldClips) {
            if (!IsOrDerivesFrom(self.GetClass(), held.className)) continue;
            // Read as a plain engine object, since only its name is needed to find the state.
            Object* clip = EngineObjectOf(FieldValue(self, held.clip));
            if (clip == nullptr) continue;   // an unset clip is the fields' fault
            // An empty field name stands for the behaviour's own object; any other is resolved
            // through its field, which may hold a game object or a component.
            GameObject* animated = *held.animated == '\0' ? &object : GameObjectOf(FieldValue(self, held.animated));
            ExpectState(object, self, animated, clip->GetName(), *held.animated == '\0' ? "its own object" : std::string("field '") + held.animated + "'");
        }
    }

    void CheckClipEvents(GameObject& object) {
        Animation* animation = AnimationOf(&object);
        if (animation == nullptr) return;
        for (const PPtr<AnimationClip>& clip : animation->GetClips()) {
            // Must come before the events are read, as an empty reference has no clip to ask. The
            // clips after it are still checked.
            if (!clip) {
                ADD_FAILURE() << Where(object) << ": the animation holds a missing clip";
                continue;
            }
            // The method is looked for on the animated object alone; one on a parent or child does
            // not count.
            for (const AnimationEvent& event : clip->GetEvents())
                if (!Registers(object, event.functionName))
                    ADD_FAILURE() << Where(object) << ": clip '" << clip->GetName() << "' calls '" << event.functionName
                                  << "', which no behaviour of the object has";
        }
    }

    // Prefab assets that a screen instantiates (rows, slots, entries) are walked as loaded.
    void QueueHeldPrefabs(ScriptObject& self, std::deque<GameObject*>& heldPrefabs) {
        // Each class contributes its own `fields`, so the climb is needed to reach references
        // declared in a base class.
        for (ScriptClass* klass = self.GetClass(); klass != nullptr; klass = klass->parent)
            for (const ScriptField& field : klass->fields) {
                // A static field has no slot inside the instance, so its offset must not be used
                // with ReferenceAt.
                if (field.isStatic || !IsReferenceKind(field.kind)) continue;
                // Takes direct references only: an array or list is no engine object, so
                // GameObjectOf gives null for it. A component leads to the game object that it
                // sits on.
                GameObject* held = GameObjectOf(ReferenceAt(self, field));
                // Persistent objects are those loaded from data. References between parts of the
                // clone in the scene are not persistent and are left out, as the walk of the
                // hierarchy reaches those parts already. Repeats may be queued; the test drops
                // them when it takes them out.
                if (held != nullptr && held->IsPersistent()) heldPrefabs.push_back(held);
            }
    }

    std::string m_Resource;
    // Not owned, and meaningful only during Walk: the walked object must stay alive until that
    // returns.
    GameObject* m_Root = nullptr;
};

// The screens' cameras read the pointer as they wake: the test has an input manager of its own.
class ScreenResourceTest : public OrvexTest::InputManagerFixture {
protected:
    void SetUp() override {
        // Has to run before anything is added to the scene, since the input manager must be in
        // place when a camera wakes.
        InputManagerFixture::SetUp();
        // Stops the set-up and with it the test body, as nothing below makes sense without built
        // data.
        ASSERT_TRUE(BuiltScreens().built) << (BuiltScreens().buildLog.empty() ? "" : BuiltScreens().buildLog.front());
        // Messages from a build that succeeded are failures too, but they do not stop the test, so
        // the walk still reports what it finds.
        for (const std::string& message : BuiltScreens().buildLog) ADD_FAILURE() << message;
        root = Managed(scene.Make("UI Root"));
        root->AddComponent<UIToolkit::UIRoot>();
        // The camera gets an object of its own under the name from the names header, beside the
        // root and not below it.
        const ScriptRef<OrvexEngine::Camera> camera = Managed(scene.Make(Names::kUiCameraObjectName))->AddComponent<OrvexEngine::Camera>();
        camera->set_orthographic(true);
    }

    // Wraps a native object for the script-side calls, for scene objects and loaded prefabs alike;
    // it makes no copy.
    static ScriptRef<OrvexEngine::GameObject> Managed(GameObject& gameObject) {
        return ScriptRef<OrvexEngine::GameObject>::FromObject(ObjectToScriptingObject(&gameObject));
    }

    // Read before the scene and let go after it, whose objects hold the prefabs' scripts.
    OrvexTest::BuiltScreenResources resources;
    OrvexTest::BehaviourScene scene;
    // Declared last, so it is released first, before the scene that made its object.
    ScriptRef<OrvexEngine::GameObject> root;
};

TEST_F(ScreenResourceTest, EveryResourceUnderEveryLayoutLoadsUnderTheRootWithItsReferencesButtonsAndClips) {
    // Keyed by prefab and not by instance, since each AddChild makes a new instance. Both loops
    // share it, so a prefab that is a screen resource and is also held by a field is walked once.
    std::set<GameObject*> walked;
    std::deque<GameObject*> heldPrefabs;
    for (const char* suffix : OrvexTest::kLayoutSuffixes)
        for (const char* name : Names::kScreenResources) {
            // Names that are whole paths have no layout folders, and are passed over here.
            if (!OrvexTest::IsLayoutResource(name)) continue;
            const std::string path = OrvexTest::LayoutPath(suffix, name);
            // Opened before the load and renewed for each path, so that exceptions logged while
            // loading or adding are charged to the path that caused them.
            OrvexTest::LogCapture log;
            GameObject* prefab = resources.LoadGameObject(path);
            if (prefab == nullptr) {
                ADD_FAILURE() << path << ": no game object is filed there";
                continue;
            }
            // Done for every path, even where the prefab has been walked before: the load and the
            // add are tested per layout, the references only once per prefab.
            const ScriptRef<OrvexEngine::GameObject> made = UIToolkit::UITools::AddChild(root, Managed(*prefab));
            // Looked at before the test for a missing instance, so an exception that kept the
            // prefab from being added is told along with that failure.
            for (const auto& message : log.Get())
                if (message.message.find("Exception") != std::string::npos) ADD_FAILURE() << path << ": " << message.message;
            GameObject* instance = made ? ScriptingObjectToObject<GameObject>(made.Object()) : nullptr;
            if (instance == nullptr) {
                ADD_FAILURE() << path << ": the prefab was not added under the root";
                continue;
            }
            // One prefab may serve several layouts: its faults are told once, under its first path.
            if (walked.insert(prefab).second) ScreenWalk(path).Walk(*instance, heldPrefabs);
        }
    // The prefabs the screens' fields hold, each once.
    while (!heldPrefabs.empty()) {
        // The queue may grow during the walk: if a screen holds A and A holds B, walking A queues
        // B for a later round. It still ends when prefabs hold each other, because a prefab
        // already in `walked` is not walked again and so queues nothing.
        GameObject* prefab = heldPrefabs.front();
        heldPrefabs.pop_front();
        // The prefab is marked before its own walk starts, so one that refers to itself is queued
        // again but then dropped. Its label is the prefab's name, as no resource path is known for
        // it here.
        if (walked.insert(prefab).second) ScreenWalk("prefab '" + std::string(prefab->GetName()) + "'").Walk(*prefab, heldPrefabs);
    }
}

}}  // namespace ::ORVEX_FILE_ID
