/*
 * Adds components to game objects under the engine's rules, creates game objects with a list of
 * components, and finds, checks and describes components. AddComponent first plans:
 * FindComponentsToAdd walks the requirements recursively without touching the game object, and
 * refuses the whole add at the first broken rule. Then it produces the planned components in
 * order, requirements before what needs them. The class rules come from name tables that are
 * turned into sets of class IDs on first use; the rules of scripts are asked of IScriptComponents.
 * Producing a component can run script code, so the add checks on the way whether its objects
 * still exist.
 */
#include "Runtime/Core/Objects/ComponentUtility.h"

#include <algorithm>
#include <cctype>
#include <cstdarg>
#include <cstring>
#include <map>

#include "Runtime/Core/Objects/CallbackNesting.h"
#include "Runtime/Core/Objects/GameObject.h"
#include "Runtime/Core/Objects/MessageIdentifier.h"
#include "Runtime/Core/Objects/ObjectServices.h"
#include "Runtime/Core/Objects/Transform.h"
#include "Runtime/Core/Objects/TransformChildWalk.h"
#include "Runtime/Core/Platform/DebugLog.h"
#include "Runtime/Core/Platform/StaticInitCleanup.h"
#include "Runtime/Core/Platform/StringUtilities.h"

namespace { namespace ORVEX_FILE_ID {

// The rules by class ID. A row given for a base class is already spread over its derived classes,
// so a look-up by the exact ID is enough. The IDs inside the sets are not spread and may name a
// base class.
struct RequirementTable {
    std::map<int, std::set<int>> required;
    std::map<int, std::set<int>> conflicting;
    std::set<int> multiple;
    bool built = false;
};
RequirementTable* s_Table = nullptr;
// Lookup returns a reference, so a class without rules needs a set that outlives the call.
const std::set<int> s_Empty;

void CreateTable() { s_Table = new RequirementTable(); }
void DestroyTable() {
    delete s_Table;
    s_Table = nullptr;
}
void* const s_Registration = RegisterStaticInitCleanup(nullptr, &CreateTable, &DestroyTable, 0);

struct Row {
    const char* klass;
    const char* other;
};

// A row that names an unregistered class is dropped when the table is built.
constexpr Row kRequirements[] = {
    {"Renderer", "Transform"}, {"MeshFilter", "Transform"}, {"ParticleAnimator", "Transform"},
    {"EllipsoidParticleEmitter", "Transform"}, {"WorldParticleCollider", "Transform"},
    {"ParticleSystem", "Transform"}, {"ParticleSystemRenderer", "Transform"}, {"Camera", "Transform"},
    {"Light", "Transform"}, {"SpriteRenderer", "Transform"}, {"Rigidbody", "Transform"},
    {"Rigidbody2D", "Transform"}, {"Collider2D", "Transform"}, {"Joint2D", "Transform"},
    {"Joint2D", "Rigidbody2D"}, {"GUIElement", "Transform"}, {"AudioSource", "Transform"},
    {"AudioListener", "Transform"}, {"AudioReverbZone", "Transform"},
    {"AudioLowPassFilter", "AudioBehaviour"}, {"AudioEchoFilter", "AudioBehaviour"},
    {"AudioDistortionFilter", "AudioBehaviour"}, {"AudioReverbFilter", "AudioBehaviour"},
    {"AudioHighPassFilter", "AudioBehaviour"}, {"AudioChorusFilter", "AudioBehaviour"},
    {"TextMesh", "Transform"}, {"TextMesh", "MeshRenderer"}, {"Collider", "Transform"}, {"Joint", "Rigidbody"},
    {"ConstantForce", "Rigidbody"}, {"FlareLayer", "Camera"}, {"GUILayer", "Camera"}, {"Halo", "Transform"},
    {"Canvas", "RectTransform"}, {"Cloth", "Transform"}, {"ClothRenderer", "InteractiveCloth"},
    {"SkinnedCloth", "SkinnedMeshRenderer"},
};

// Both directions are listed, since the look-up goes by the class being added: Rigidbody names
// Rigidbody2D and Rigidbody2D names Rigidbody. With one of the two rows gone, the pair would be
// refused in one order and accepted in the other.
constexpr Row kConflicts[] = {
    {"MeshFilter", "SpriteRenderer"}, {"MeshRenderer", "SpriteRenderer"}, {"SpriteRenderer", "MeshFilter"},
    {"SpriteRenderer", "MeshRenderer"},
    {"Rigidbody", "Rigidbody2D"}, {"Rigidbody", "Collider2D"}, {"Rigidbody", "Joint2D"},
    {"Collider", "Rigidbody2D"}, {"Collider", "Collider2D"}, {"Collider", "Joint2D"},
    {"Joint", "Rigidbody2D"}, {"Joint", "Collider2D"}, {"Joint", "Joint2D"},
    {"ConstantForce", "Rigidbody2D"}, {"ConstantForce", "Collider2D"}, {"ConstantForce", "Joint2D"},
    {"Rigidbody2D", "Rigidbody"}, {"Rigidbody2D", "Collider"}, {"Rigidbody2D", "Joint"}, {"Rigidbody2D", "ConstantForce"},
    {"Collider2D", "Rigidbody"}, {"Collider2D", "Collider"}, {"Collider2D", "Joint"}, {"Collider2D", "ConstantForce"},
    {"Joint2D", "Rigidbody"}, {"Joint2D", "Collider"}, {"Joint2D", "Joint"}, {"Joint2D", "ConstantForce"},
};

// Unlike the two tables above, these names hold for the exact class: a class derived from one of
// them needs its own entry to be allowed twice.
constexpr const char* kMultipleInclusion[] = {
    "SpringJoint2D", "DistanceJoint2D", "HingeJoint2D", "SliderJoint2D", "WheelJoint2D", "HingeJoint",
    "FixedJoint", "CharacterJoint", "ConfigurableJoint", "SpringJoint", "AudioSource", "OffMeshLink",
    "Skybox", "MonoBehaviour", "NetworkView", "BoxCollider", "SphereCollider", "CapsuleCollider",
    "MeshCollider", "CircleCollider2D", "BoxCollider2D", "EdgeCollider2D", "PolygonCollider2D",
};

// FindAllDerivedClasses counts `klass` among its results, so the row covers the class itself too.
// Rows add up: TextMesh ends with both Transform and MeshRenderer in its set.
void AddRowToDerived(std::map<int, std::set<int>>& map, int klass, int other) {
    dynamic_array<int> derived(kMemTempAlloc);
    Object::FindAllDerivedClasses(klass, derived, false);
    for (int id : derived) map[id].insert(other);
}

RequirementTable& Table() {
    if (s_Table == nullptr) CreateTable();
    RequirementTable& table = *s_Table;
    if (table.built) return table;
    // Set once, whatever the rows gave. The first look-up therefore has to come after the classes
    // are registered: before that StringToClassID gives -1, the rows would be skipped, and this
    // table would not read them again.
    table.built = true;
    for (const Row& row : kRequirements) {
        const int klass = Object::StringToClassID(row.klass);
        const int other = Object::StringToClassID(row.other);
        if (klass >= 0 && other >= 0) AddRowToDerived(table.required, klass, other);
    }
    for (const Row& row : kConflicts) {
        const int klass = Object::StringToClassID(row.klass);
        const int other = Object::StringToClassID(row.other);
        if (klass >= 0 && other >= 0) AddRowToDerived(table.conflicting, klass, other);
    }
    for (const char* name : kMultipleInclusion) {
        const int id = Object::StringToClassID(name);
        if (id >= 0) table.multiple.insert(id);
    }
    return table;
}

const std::set<int>& Lookup(const std::map<int, std::set<int>>& map, int classID) {
    auto found = map.find(classID);
    return found == map.end() ? s_Empty : found->second;
}

// One component of a plan. `script` is the managed class of a MonoBehaviour and null for an engine
// class.
struct Pending {
    int classID;
    ScriptingClassPtr script;
};
using PendingList = dynamic_array<Pending>;

const char* ClassName(int classID) { return Object::ClassIDToString(classID).c_str(); }

// An unregistered class counts as abstract, so it is refused while planning and not left to fail
// in Object::Produce.
bool IsAbstractClass(int classID) {
    const RTTI* rtti = Object::ClassIDToRTTI(classID);
    return rtti == nullptr || rtti->isAbstract;
}

void SetError(std::string* error, const std::string& message) {
    if (error != nullptr) *error = message;
}

bool EqualsIgnoringAsciiCase(const std::string& a, const char* b) {
    const size_t length = std::strlen(b);
    if (a.size() != length) return false;
    for (size_t i = 0; i < length; ++i)
        if (std::tolower(static_cast<unsigned char>(a[i])) != std::tolower(static_cast<unsigned char>(b[i]))) return false;
    return true;
}

// The managed type of a component or pending entry: its script class, or the engine class's mirror.
ScriptingClassPtr ManagedTypeOf(IScriptComponents& scripts, int classID, ScriptingClassPtr script) {
    return classID == kClassMonoBehaviour ? script : scripts.GetCommonClass(classID);
}

ScriptingClassPtr ManagedTypeOf(IScriptComponents& scripts, Component& component) {
    const int classID = component.GetClassIDFromFlags();
    return classID == kClassMonoBehaviour ? scripts.GetBehaviourClass(&component) : scripts.GetCommonClass(classID);
}

// A missing class on either side is no match, so a behaviour whose class cannot be found meets no
// requirement.
bool IsOfType(IScriptComponents& scripts, ScriptingClassPtr klass, ScriptingClassPtr type) {
    return klass != nullptr && type != nullptr && scripts.IsSubclassOf(klass, type);
}

// Picks the text for a script's check code. Each text holds exactly one %s, which the caller fills
// with the script's name. The order decides when two cases apply: a file name mismatch (-3) is
// told before the editor script case, and that before the remaining codes.
const char* ScriptCheckMessage(int code, bool isEditorScript) {
    if (code == -3) return "Can't add script behaviour %s. The scripts file name does not match the name of the class defined in the script!";
    if (isEditorScript) return "Can't add script behaviour %s because it is an editor script. To attach a script it needs to be outside the 'Editor' folder.";
    if (code == -5) return "Can't add script behaviour %s. The script can't be an interface!";
    if (code == -4) return "Can't add script behaviour %s. The script class can't be abstract!";
    if (code == -1) return "Script %s has not finished compilation yet. Please wait until compilation of the script has finished and try again.";
    if (code == -6) return "Can't add script behaviour %s. Generic MonoBehaviours are not supported!";
    return "Can't add script behaviour %s. The script needs to derive from MonoBehaviour!";
}

bool PendingDerivesFrom(const PendingList& pending, int classID) {
    for (const Pending& entry : pending)
        if (Object::IsDerivedFromClassID(entry.classID, classID)) return true;
    return false;
}

bool FindComponentsToAdd(GameObject& gameObject, int classID, ScriptingClassPtr script, PendingList& addList,
                         PendingList& pending, std::string* error);

// True means refused. An abstract class cannot be produced, and the choice among its concrete
// classes is left to the user, so the message lists them in ID order, joined by "or".
bool RefuseAbstractRequirement(int required, const char* objectName, std::string* error) {
    if (!IsAbstractClass(required)) return false;
    dynamic_array<int> candidates(kMemTempAlloc);
    Object::FindAllDerivedClasses(required, candidates, true);
    std::string list;
    for (int candidate : candidates) {
        if (!list.empty()) list += " or ";
        list += "'" + Object::ClassIDToString(candidate) + "'";
    }
    SetError(error, FormatString("Adding component failed. Add required component of type %s to the game object '%s' first.",
                                 list.c_str(), objectName));
    return true;
}

// The rules a script class adds: its script must be usable, it may forbid a second instance,
// and it may require other components.
bool FindScriptRequirements(IScriptComponents& scripts, GameObject& gameObject, ScriptingClassPtr script,
                            PendingList& addList, PendingList& pending, std::string* error) {
    const char* objectName = gameObject.GetName();
    if (Object* monoScript = scripts.FindScriptForClass(script, false)) {
        const int code = scripts.GetScriptCheckCode(monoScript);
        if (code != 0) {
            SetError(error, FormatString(ScriptCheckMessage(code, scripts.IsEditorScript(monoScript)),
                                         monoScript->GetName()));
            return false;
        }
    }
    // Existing behaviours are compared with `single` and not with `script`: where the two differ,
    // a behaviour of another class derived from `single` blocks the add too.
    if (ScriptingClassPtr single = scripts.GetTypeDisallowingMultipleInclusion(script)) {
        for (int i = 0; i < gameObject.GetComponentCount(); ++i) {
            Component* component = gameObject.GetComponentPtrAtIndex(i);
            if (component == nullptr || gameObject.GetComponentClassIDAtIndex(i) != kClassMonoBehaviour) continue;
            if (!IsOfType(scripts, scripts.GetBehaviourClass(component), single)) continue;
            SetError(error, FormatString("Can't add '%s' to %s because a '%s' is already added to the game object!",
                                         scripts.GetClassName(script).c_str(), objectName,
                                         scripts.GetClassName(single).c_str()));
            return false;
        }
    }
    std::vector<ScriptingClassPtr> requiredTypes;
    scripts.GetRequiredComponentTypes(script, requiredTypes);
    for (ScriptingClassPtr type : requiredTypes) {
        bool present = false;
        // Planned entries count as present though they are not on the game object yet. `pending`
        // already holds the script itself, so two scripts that require each other end here instead
        // of recursing without end.
        for (const Pending& entry : pending)
            present = present || IsOfType(scripts, ManagedTypeOf(scripts, entry.classID, entry.script), type);
        for (int i = 0; i < gameObject.GetComponentCount() && !present; ++i)
            if (Component* component = gameObject.GetComponentPtrAtIndex(i))
                present = IsOfType(scripts, ManagedTypeOf(scripts, *component), type);
        if (present) continue;
        int requiredClass = kClassMonoBehaviour;
        ScriptingClassPtr requiredScript = type;
        const int engineClass = Object::StringToClassID(scripts.GetClassName(type));
        // The namespace tells an engine class from a script class that shares its name: a script
        // class called Camera outside OrvexEngine stays a MonoBehaviour with its own script.
        if (EqualsIgnoringAsciiCase(scripts.GetClassNamespace(type), "OrvexEngine") && engineClass >= 0 &&
            Object::IsDerivedFromClassID(engineClass, kClassComponent)) {
            requiredClass = engineClass;
            requiredScript = nullptr;
        } else if (scripts.FindScriptForClass(type, false) == nullptr) {
            continue;  // a script class without a script cannot be added: the requirement is dropped
        }
        if (RefuseAbstractRequirement(requiredClass, objectName, error)) return false;
        if (!FindComponentsToAdd(gameObject, requiredClass, requiredScript, addList, pending, error)) return false;
    }
    return true;
}

// Plans one component and, recursively, what it requires. `pending` gets an entry on the way in
// and `addList` on the way out, so `addList` runs from requirements to dependants. Adding TextMesh
// (102) to an object with just a Transform puts 102 and then MeshRenderer (23) in `pending`, and
// leaves `addList` as 23, 102. The game object is only read. On false, `error`, if given, says
// why, and the lists may be part filled.
bool FindComponentsToAdd(GameObject& gameObject, int classID, ScriptingClassPtr script, PendingList& addList,
                         PendingList& pending, std::string* error) {
    const char* name = ClassName(classID);
    const char* objectName = gameObject.GetName();
    if (!Object::IsDerivedFromClassID(classID, kClassComponent)) {
        SetError(error, FormatString("Can't add component because '%s' is not derived from Component.", name));
        return false;
    }
    const std::set<int>& conflicts = FindConflictingComponents(classID);
    dynamic_array<int> group(kMemTempAlloc);
    for (int conflict : conflicts) group.push_back(conflict);
    if (Component* existing = gameObject.QueryComponentInGroup(group)) {
        SetError(error, FormatString("Can't add component '%s' to %s because it conflicts with the existing '%s' derived component!",
                                     name, objectName, Object::GetClassName(existing).c_str()));
        return false;
    }
    // Catches two requirements that clash with each other while neither is on the game object yet.
    // For a script that requires Rigidbody and Rigidbody2D, the first enters `pending` and the
    // second is refused here.
    for (int conflict : conflicts) {
        if (!PendingDerivesFrom(pending, conflict)) continue;
        SetError(error, FormatString("Can't add component '%s' to %s because it conflicts with the '%s' derived component!",
                                     name, objectName, ClassName(conflict)));
        return false;
    }
    // Counts components on the game object alone. Requirements do not bring a second copy through
    // the plan, because one already met in `pending` is not planned again.
    if (gameObject.CountDerivedComponents(classID) > 0 && !DoesComponentAllowMultipleInclusion(classID)) {
        SetError(error, FormatString("Can't add component '%s' to %s because such a component is already added to the game object!",
                                     name, objectName));
        return false;
    }
    // Both parts are needed: the flag on a game object that is not persistent does not stop the
    // add.
    if (gameObject.IsPersistent() && (gameObject.GetHideFlags() & 8)) {
        SetError(error, FormatString("Can't add component '%s' to %s because the game object is a generated prefab and can "
                                     "only be modified through an AssetPostprocessor.",
                                     name, objectName));
        return false;
    }
    if (IsAbstractClass(classID)) {
        SetError(error, FormatString("Cannot add component of type '%s' because it is abstract. Add component of type that "
                                     "is derived from '%s' instead.",
                                     name, name));
        return false;
    }
    // Has to come before the requirements are walked: with classes that require each other, the
    // inner call finds the outer class here and stops.
    pending.push_back(Pending{classID, script});
    for (int required : FindRequiredComponents(classID)) {
        if (gameObject.QueryComponentDerived(required) != nullptr || PendingDerivesFrom(pending, required)) continue;
        if (RefuseAbstractRequirement(required, objectName, error)) return false;
        if (!FindComponentsToAdd(gameObject, required, nullptr, addList, pending, error)) return false;
    }
    IScriptComponents* scripts = GetIScriptComponents();
    if (classID == kClassMonoBehaviour && scripts != nullptr && script != nullptr &&
        !FindScriptRequirements(*scripts, gameObject, script, addList, pending, error))
        return false;
    // Comes after everything it requires; AddComponent counts on the requested component being the
    // final entry.
    addList.push_back(Pending{classID, script});
    return true;
}

// How deep adds nest through the Awakes of the components they add.
thread_local int s_AddComponentNesting = 0;

// A pending entry's name in messages: its script class, or its engine class.
std::string PendingName(int classID, ScriptingClassPtr script) {
    IScriptComponents* scripts = GetIScriptComponents();
    return scripts != nullptr && script != nullptr ? scripts->GetClassName(script) : ClassName(classID);
}

// The depth is tested before this add counts itself. The outermost add sees 0, the 32nd level sees
// 31 and passes, and the 33rd sees 32 and is refused.
bool RefuseNestingTooDeep(GameObject& gameObject, int classID, ScriptingClassPtr script, std::string* error) {
    if (!CallbackNesting::TooDeep(s_AddComponentNesting)) return false;
    SetError(error, FormatString("Can't add component '%s' to %s because components are being added from their own "
                                 "Awake %d levels deep.",
                                 PendingName(classID, script).c_str(), gameObject.GetName(), CallbackNesting::kMaxDepth));
    return true;
}

// Produces one component, attaches it, gives a MonoBehaviour its script and finishes it as a new
// instance. Null with `error` set means that it could not be made. Null with `error` untouched
// means that script code destroyed it on the way, a difference AddComponent relies on.
Component* ProduceAndAttachComponent(GameObject& gameObject, int classID, ScriptingClassPtr script, Object* monoScript,
                                     std::string* error) {
    if (RefuseNestingTooDeep(gameObject, classID, script, error)) return nullptr;
    const CallbackNesting nesting(s_AddComponentNesting);
    Object* object = Object::Produce(classID, 0, kMemBaseObject, kCreateDefault);
    if (object == nullptr || !object->IsDerivedFrom(kClassComponent)) {
        // Nothing has been attached yet, so an object of the wrong kind is destroyed here instead
        // of being left behind.
        if (object != nullptr) Object::DestroySingleObject(object);
        SetError(error, FormatString("Can't add component because the component '%s' can't be produced.", ClassName(classID)));
        return nullptr;
    }
    Component* component = static_cast<Component*>(object);
    // Script code (the script's set-up, its Reset outside play, its Awake, a log handler told of a
    // line its finishing logged) may destroy the component.
    const int instanceID = component->GetInstanceID();
    // Looks the ID up and compares pointers without reading through `component`, which may dangle
    // by then. The comparison also catches another object that has taken the ID since.
    const auto destroyed = [&] { return Object::IDToPointerNoLock(instanceID) != component; };
    component->Reset();
    gameObject.AddComponentInternal(component);
    if (destroyed()) return nullptr;
    if (classID == kClassMonoBehaviour) {
        if (IScriptComponents* scripts = GetIScriptComponents()) scripts->SetBehaviourScript(component, monoScript, script);
        if (destroyed()) return nullptr;
    }
    // The first Reset came before the component was attached; this one runs with its game object
    // and, for a MonoBehaviour, its script set up.
    component->Reset();
    component->ResetWithAuthoredDefaults();
    if (destroyed()) return nullptr;
    component->FinishLoad(kAwakeFromInstantiate);
    return destroyed() ? nullptr : component;
}

void CollectInChildren(GameObject& root, bool testActive, int classID, dynamic_array<Component*>& out) {
    ForEachInHierarchy(root, [&](GameObject& gameObject) {
        // Skips this game object's own components only: the lambda returns nothing, so it cannot
        // tell the walk to leave out the children.
        if (testActive && !gameObject.IsActive()) return;
        for (int i = 0; i < gameObject.GetComponentCount(); ++i) {
            if (!Object::IsDerivedFromClassID(gameObject.GetComponentClassIDAtIndex(i), classID)) continue;
            if (Component* component = gameObject.GetComponentOfItsClassAtIndex(i)) out.push_back(component);
        }
    });
}

// Starts at the game object itself and goes up, so the nearest match wins. The climb ends at the
// first game object without a transform or a parent, and inactive ones are searched like the rest.
Component* FindInParents(GameObject& gameObject, int classID, bool exact) {
    for (GameObject* walk = &gameObject; walk != nullptr;) {
        Component* found = exact ? walk->QueryComponentExactClassID(classID) : walk->QueryComponentDerived(classID);
        if (found != nullptr) return found;
        Transform* transform = walk->GetTransformPtr();
        Transform* parent = transform != nullptr ? transform->GetParent() : nullptr;
        walk = parent != nullptr ? parent->GetGameObjectPtr() : nullptr;
    }
    return nullptr;
}

// The names have to end with a null const char*, since a va_list does not tell its length. A null
// `component` means no components, and the list is then not read.
GameObject* CreateGameObjectList(const char* name, bool activate, int hideFlags, bool setHideFlags,
                                 const char* component, va_list components) {
    Object* object = Object::Produce(kClassGameObject, 0, kMemBaseObject, kCreateDefault);
    GameObject* gameObject = static_cast<GameObject*>(object);
    gameObject->Reset();
    gameObject->SetName(name);
    if (setHideFlags) gameObject->SetHideFlags(hideFlags);
    gameObject->FinishLoad(kAwakeFromInstantiate);
    if (activate) gameObject->Activate();
    // Each name goes through the full rules, so MeshFilter alone brings a Transform along first if
    // there is none. A name that fails is logged and the next one is still tried. With `activate`
    // set, the game object has already been activated when its components arrive.
    for (const char* next = component; next != nullptr; next = va_arg(components, const char*)) {
        std::string error;
        if (AddComponentByName(*gameObject, next, &error) == nullptr) ErrorString(error);
    }
    return gameObject;
}

}}  // namespace ::ORVEX_FILE_ID

// The reference lives as long as the table, whose sets do not change once built. When adding, a
// base class in the set is met by a component of a class derived from it.
const std::set<int>& FindRequiredComponents(int classID) {
    using namespace ORVEX_FILE_ID;
    return Lookup(Table().required, classID);
}

const std::set<int>& FindConflictingComponents(int classID) {
    using namespace ORVEX_FILE_ID;
    return Lookup(Table().conflicting, classID);
}

bool DoesComponentAllowMultipleInclusion(int classID) { return ORVEX_FILE_ID::Table().multiple.count(classID) != 0; }

// Adds the component together with what it requires. If the plan is refused, nothing has been
// added. After that, a required component that fails is logged and the work goes on, so the
// requested component can end up on the game object without it. Null may come back without a
// message when script code destroyed the component or the game object.
Component* AddComponent(GameObject& gameObject, int classID, ScriptingClassPtr script, std::string* error) {
    using namespace ORVEX_FILE_ID;
    PendingList addList(kMemTempAlloc);
    PendingList pending(kMemTempAlloc);
    if (!FindComponentsToAdd(gameObject, classID, script, addList, pending, error)) return nullptr;
    // A required component's Awake may destroy the game object: nothing more is added to it then.
    const ObjectDestroyWatch target(gameObject);
    // Leaves out the last entry, the requested component: the call below adds it and hands its
    // error to the caller.
    for (size_t i = 0; i + 1 < addList.size(); ++i) {
        std::string requiredError;
        Component* added = AddComponentUnchecked(gameObject, addList[i].classID, addList[i].script, &requiredError);
        // Tested before the result is looked at, since even the failure message reads the game
        // object's name.
        if (target.Gone()) return nullptr;
        if (added != nullptr) continue;
        // A failure without a message is a required component that its own script destroyed.
        if (requiredError.empty())
            requiredError = FormatString("Can't add component '%s' to %s because its script destroyed it while it was added.",
                                         PendingName(addList[i].classID, addList[i].script).c_str(), gameObject.GetName());
        ErrorString(requiredError);
    }
    return AddComponentUnchecked(gameObject, addList.back().classID, addList.back().script, error);
}

// Takes no account of requirements, conflicts or duplicates, so a caller that needs those rules
// has to apply them first. The nesting limit still holds.
Component* AddComponentUnchecked(GameObject& gameObject, int classID, ScriptingClassPtr script, std::string* error) {
    IScriptComponents* scripts = GetIScriptComponents();
    Object* monoScript = scripts != nullptr && script != nullptr ? scripts->FindScriptForClass(script, false) : nullptr;
    return ORVEX_FILE_ID::ProduceAndAttachComponent(gameObject, classID, script, monoScript, error);
}

// Tries engine components first and script classes second, so an engine component wins over a
// script of the same name. `name` must not be null.
Component* AddComponentByName(GameObject& gameObject, const char* name, std::string* error) {
    using namespace ORVEX_FILE_ID;
    constexpr const char kPrefix[] = "OrvexEngine.";
    // sizeof counts the terminator, so 13 - 1 = 12 characters are compared and skipped:
    // OrvexEngine.Camera becomes Camera.
    if (std::strncmp(name, kPrefix, sizeof(kPrefix) - 1) == 0) name += sizeof(kPrefix) - 1;
    const int classID = Object::StringToClassID(name);
    if (classID >= 0 && Object::IsDerivedFromClassID(classID, kClassComponent))
        return AddComponent(gameObject, classID, nullptr, error);
    // Also reached by the name of an engine class that is not a component, as a script may share
    // that name; the errors below wait until this search has failed.
    if (IScriptComponents* scripts = GetIScriptComponents())
        if (Object* monoScript = scripts->FindScriptByClassName(name))
            return AddComponent(gameObject, kClassMonoBehaviour, scripts->GetScriptClass(monoScript), error);
    if (classID < 0)
        SetError(error, FormatString("Can't add component because class '%s' doesn't exist!", name));
    else
        SetError(error, FormatString("Can't add component because '%s' is not derived from Component.", name));
    return nullptr;
}

GameObject* CreateGameObject(const char* name, const char* component, ...) {
    va_list components;
    // va_start has to be in the function that has the ellipsis, and va_end in the same one, so the
    // shared work takes a va_list.
    va_start(components, component);
    GameObject* gameObject = ORVEX_FILE_ID::CreateGameObjectList(name, true, 0, false, component, components);
    va_end(components);
    return gameObject;
}

GameObject* CreateGameObjectWithHideFlags(const char* name, bool activate, int hideFlags, const char* component, ...) {
    va_list components;
    va_start(components, component);
    GameObject* gameObject = ORVEX_FILE_ID::CreateGameObjectList(name, activate, hideFlags, true, component, components);
    va_end(components);
    return gameObject;
}

// Tells whether the game object can do without the component. One that its game object does not
// list gives false without a message, and success clears `error`.
bool CanRemoveComponent(Component& component, std::string* error) {
    using namespace ORVEX_FILE_ID;
    GameObject* gameObject = component.GetGameObjectPtr();
    if (gameObject == nullptr || gameObject->GetComponentIndex(&component) < 0) return false;
    const int classID = component.GetClassIDFromFlags();
    if (classID == kClassTransform) {
        SetError(error, FormatString("Can't destroy Transform component of '%s'. If you want to destroy the game object, "
                                     "please call 'Destroy' on the game object instead. Destroying the transform component "
                                     "is not allowed.",
                                     gameObject->GetName()));
        return false;
    }
    IScriptComponents* scripts = GetIScriptComponents();
    const ScriptingClassPtr ownType = scripts != nullptr ? ManagedTypeOf(*scripts, component) : nullptr;
    std::string dependants;
    auto addDependant = [&](const std::string& name) {
        if (!dependants.empty()) dependants += ", ";
        dependants += name;
    };
    // Counts components of the same class, `component` included, so 2 or more means that one stays
    // behind for the dependants. A single Rigidbody beside a ConstantForce gives 1, and the
    // removal is refused.
    int matching = 0;
    for (int i = 0; i < gameObject->GetComponentCount(); ++i) {
        const int otherClass = gameObject->GetComponentClassIDAtIndex(i);
        Component* other = gameObject->GetComponentPtrAtIndex(i);
        if (FindRequiredComponents(otherClass).count(classID) != 0) addDependant(Object::ClassIDToString(otherClass));
        if (scripts != nullptr && other != nullptr && otherClass == kClassMonoBehaviour) {
            const ScriptingClassPtr otherType = scripts->GetBehaviourClass(other);
            std::vector<ScriptingClassPtr> requiredTypes;
            if (otherType != nullptr) scripts->GetRequiredComponentTypes(otherType, requiredTypes);
            for (ScriptingClassPtr type : requiredTypes) {
                if (!IsOfType(*scripts, ownType, type)) continue;
                bool metElsewhere = false;
                // Neither the component going away nor the dependant itself can meet the
                // requirement; it takes a third component of the type.
                for (int j = 0; j < gameObject->GetComponentCount() && !metElsewhere; ++j) {
                    Component* third = gameObject->GetComponentPtrAtIndex(j);
                    metElsewhere = third != nullptr && third != &component && third != other &&
                                   IsOfType(*scripts, ManagedTypeOf(*scripts, *third), type);
                }
                if (!metElsewhere) addDependant(scripts->GetClassName(otherType) + " (Script)");
            }
        }
        // Scripts share one class ID, so their managed classes are compared instead, for equality
        // and not by derivation.
        if (classID == kClassMonoBehaviour)
            matching += other != nullptr && otherClass == kClassMonoBehaviour && scripts != nullptr &&
                        scripts->GetBehaviourClass(other) == ownType;
        else if (otherClass == classID)
            ++matching;
    }
    if (matching < 2 && !dependants.empty()) {
        SetError(error, FormatString("Can't remove %s because %s depends on it", GetComponentDisplayName(component).c_str(),
                                     dependants.c_str()));
        return false;
    }
    if (error != nullptr) error->clear();
    return true;
}

// The script matters only for MonoBehaviour; for other classes it is ignored. A behaviour derived
// from the script's class matches too, and the first in list order is returned.
Component* GetComponentWithScript(GameObject& gameObject, int classID, Object* monoScript) {
    using namespace ORVEX_FILE_ID;
    if (classID != kClassMonoBehaviour) return gameObject.QueryComponentDerived(classID);
    IScriptComponents* scripts = GetIScriptComponents();
    if (monoScript == nullptr || scripts == nullptr) return nullptr;
    const ScriptingClassPtr wanted = scripts->GetScriptClass(monoScript);
    for (int i = 0; i < gameObject.GetComponentCount(); ++i) {
        Component* component = gameObject.GetComponentPtrAtIndex(i);
        if (component == nullptr || gameObject.GetComponentClassIDAtIndex(i) != kClassMonoBehaviour) continue;
        if (IsOfType(*scripts, scripts->GetBehaviourClass(component), wanted)) return component;
    }
    return nullptr;
}

void GetComponentsInChildren(GameObject& gameObject, bool includeInactive, int classID, dynamic_array<Component*>& out) {
    ORVEX_FILE_ID::CollectInChildren(gameObject, !includeInactive, classID, out);
}

void GetComponentsInChildrenIncludingInactive(GameObject& gameObject, int classID, dynamic_array<Component*>& out) {
    ORVEX_FILE_ID::CollectInChildren(gameObject, false, classID, out);
}

// Takes the exact class ID only, where GetComponentInParents accepts derived classes as well.
Component* GetComponentInParentsExact(GameObject& gameObject, int classID) {
    return ORVEX_FILE_ID::FindInParents(gameObject, classID, true);
}

Component* GetComponentInParents(GameObject& gameObject, int classID) {
    return ORVEX_FILE_ID::FindInParents(gameObject, classID, false);
}

// Sends to the game objects that were active at the start, in ascending order of instance ID.
// `stillCurrent`, if given, is asked before each ID, and a false ends the round, leaving the rest
// without the message.
void SendMessageToEveryone(const MessageIdentifier& message, MessageData& data,
                           bool (*stillCurrent)(const MessageData&)) {
    // IDs are collected first because a receiver may destroy game objects or switch them off: a
    // walk over the live lists could lose its place, and a kept pointer could dangle.
    dynamic_array<int> ids(kMemTempAlloc);
    for (int list = 0; list < 2; ++list)
        for (GameObject* g = GameObject::GetFirstActive(list == 0); g != nullptr; g = g->GetNextActive())
            ids.push_back(g->GetInstanceID());
    std::sort(ids.begin(), ids.end());
    for (int id : ids) {
        if (stillCurrent != nullptr && !stillCurrent(data)) return;
        Object* object = Object::IDToPointerNoLock(id);
        // By now the ID may name nothing, or an object that is not a game object.
        if (object == nullptr || !object->IsDerivedFrom(kClassGameObject)) continue;
        GameObject* gameObject = static_cast<GameObject*>(object);
        if (gameObject->IsActive()) gameObject->SendMessage(message, data);
    }
}

std::string GetComponentDisplayName(Component& component) {
    IScriptComponents* scripts = GetIScriptComponents();
    // A behaviour whose script class cannot be found falls through to its engine class name.
    if (component.GetClassIDFromFlags() == kClassMonoBehaviour && scripts != nullptr)
        if (ScriptingClassPtr klass = scripts->GetBehaviourClass(&component)) return scripts->GetClassName(klass) + " (Script)";
    return Object::GetClassName(&component);
}

// Gives the name with the type in brackets. For an object called Player, a script class Mover in
// namespace Game gives Player (Game.Mover), the same class without a namespace Player (Mover), and
// a Camera Player (OrvexEngine.Camera).
std::string GetObjectDescription(Object* object) {
    if (object == nullptr) return "null";
    IScriptComponents* scripts = GetIScriptComponents();
    if (object->GetClassIDFromFlags() == kClassMonoBehaviour && scripts != nullptr) {
        if (ScriptingClassPtr klass = scripts->GetBehaviourClass(object)) {
            const std::string space = scripts->GetClassNamespace(klass);
            const std::string name = space.empty() ? scripts->GetClassName(klass) : space + "." + scripts->GetClassName(klass);
            return FormatString("%s (%s)", object->GetName(), name.c_str());
        }
    }
    return FormatString("%s (OrvexEngine.%s)", object->GetName(), Object::GetClassName(object).c_str());
}
