/*
 * Fills one level file with objects: each is made, given the next path ID and, where it is a
 * component, attached to its game object. A failure is logged, returns null and is remembered in
 * `m_Failed`, so the level fails in the end even if a caller overlooks the null. AddBehaviour also
 * collects the scripts in use, and Finish, called after the last object, lists them in the level's
 * preload data.
 */
#include "Tools/DataBuilder/SceneBuild.h"

#include <algorithm>
#include <utility>

#include "Platform/ScriptRuntime/Metadata/ScriptClass.h"
#include "Runtime/Core/Objects/GameObject.h"
#include "Runtime/Core/Objects/Transform.h"
#include "Runtime/Core/Platform/DebugLog.h"
#include "Runtime/Core/Platform/StringUtilities.h"
#include "Runtime/Mono/MonoBehaviour.h"
#include "Runtime/Mono/MonoScript.h"
#include "Runtime/Mono/ScriptingObjectWrapper.h"
#include "Runtime/Serialize/PreloadData.h"
#include "Tools/DataBuilder/BuildObjectTable.h"
#include "Tools/DataBuilder/BuildObjects.h"
#include "Tools/DataBuilder/BuildScripts.h"
#include "Tools/DataBuilder/DataFolderBuilder.h"

SceneBuild::SceneBuild(BuildObjects& objects, BuildObjectTable& table, BuildScripts& scripts, int level, int firstPathID)
    : m_Objects(objects), m_Table(table), m_Scripts(scripts), m_Level(level), m_File(LevelFileName(level)),
      m_NextPathID(firstPathID) {}

// Objects go to `file`, but Finish still finds the shared assets by `level`, so the two must
// belong together.
SceneBuild::SceneBuild(BuildObjects& objects, BuildObjectTable& table, BuildScripts& scripts, int level, std::string file,
                       int firstPathID)
    : m_Objects(objects), m_Table(table), m_Scripts(scripts), m_Level(level), m_File(std::move(file)),
      m_NextPathID(firstPathID) {}

// An ID is used up only on success, so the level's objects are numbered without gaps: starting at
// 10, a first game object gets 10 and its transform 11.
bool SceneBuild::Place(Object& object) {
    if (m_Table.Assign(object, m_File, m_NextPathID)) {
        ++m_NextPathID;
        return true;
    }
    m_Failed = true;
    return false;
}

GameObject* SceneBuild::AddGameObject(const char* name, const Vector3f& position, int layer, GameObject* parent) {
    GameObject* gameObject = m_Objects.Make<GameObject>(kClassGameObject);
    Transform* transform = m_Objects.Make<Transform>(kClassTransform);
    // Placed in this order, the transform's ID directly follows its game object's. If only the
    // transform fails, the game object keeps its place in the table, and `m_Failed` is what
    // rejects the level.
    if (gameObject == nullptr || transform == nullptr || !Place(*gameObject) || !Place(*transform)) {
        ErrorString(FormatString("Could not place the game object '%s' in '%s'", name, m_File.c_str()));
        m_Failed = true;
        return nullptr;
    }
    gameObject->SetName(name);
    gameObject->AddComponentNoNotify(transform);
    // The parent comes before the position, so that `position` ends up as given, measured in the
    // parent's space. Without a parent the object is a root.
    if (parent != nullptr) transform->SetParent(parent->GetTransformPtr(), kDisableTransformMessage);
    transform->SetLocalPosition(position);
    gameObject->SetLayer(layer);
    gameObject->SetActive(true);
    return gameObject;
}

// `classID` must name a component class; an object of any other kind belongs in
// AddUnattachedObject.
Component* SceneBuild::AddEngineComponent(GameObject& gameObject, int classID) {
    Component* component = m_Objects.Make<Component>(classID);
    if (component == nullptr || !Place(*component)) {
        ErrorString(FormatString("Could not add a '%s' to '%s'", Object::ClassIDToString(classID).c_str(), gameObject.GetName()));
        m_Failed = true;
        return nullptr;
    }
    gameObject.AddComponentNoNotify(component);
    return component;
}

Object* SceneBuild::AddUnattachedObject(int classID) {
    Object* object = m_Objects.Make<Object>(classID);
    if (object == nullptr || !Place(*object)) {
        ErrorString(FormatString("Could not place a '%s' in '%s'", Object::ClassIDToString(classID).c_str(), m_File.c_str()));
        m_Failed = true;
        return nullptr;
    }
    return object;
}

ScriptObject* SceneBuild::AddBehaviour(GameObject& gameObject, ScriptClass* klass) {
    // A class without a script leaves `behaviour` null too, so both failures share one report.
    MonoScript* script = m_Scripts.ScriptFor(klass);
    MonoBehaviour* behaviour = script != nullptr ? m_Objects.Make<MonoBehaviour>(kClassMonoBehaviour) : nullptr;
    if (behaviour == nullptr || !Place(*behaviour)) {
        ErrorString(FormatString("Could not add a script behaviour to '%s'", gameObject.GetName()));
        m_Failed = true;
        return nullptr;
    }
    // The instance comes before the behaviour joins its active object, so nothing of it runs here.
    behaviour->SetScript(PPtr<MonoScript>(script));
    gameObject.AddComponentNoNotify(behaviour);
    // By now the behaviour is placed and attached, and stays so; the flag makes Finish turn the
    // level down.
    if (behaviour->GetInstance() == nullptr) {
        ErrorString(FormatString("The script behaviour of '%s' has no script instance", gameObject.GetName()));
        m_Failed = true;
        return nullptr;
    }
    // Two behaviours that share a script add it once, so the preload data doesn't list it twice.
    if (std::find(m_UsedScripts.begin(), m_UsedScripts.end(), script) == m_UsedScripts.end()) m_UsedScripts.push_back(script);
    return behaviour->GetInstance();
}

ScriptObject* SceneBuild::ScriptSide(Object& object) { return ObjectToScriptingObject(&object); }

bool SceneBuild::Finish() {
    const std::vector<Object*> shared = m_Table.ObjectsOf(LevelSharedAssetsFileName(m_Level));
    // The preload data must be the first object of the shared assets file. Its class ID is checked
    // before the cast below, which checks nothing itself.
    if (shared.empty() || shared.front()->GetClassID() != kClassPreloadData) {
        ErrorString(FormatString("Level %d has no preload data for its scripts", m_Level));
        return false;
    }
    PreloadData& preload = *static_cast<PreloadData*>(shared.front());
    for (Object* script : m_UsedScripts) preload.m_Assets.push_back(PPtr<Object>(script));
    // Emptied so that a second call doesn't list the scripts again. `m_Failed` isn't reset, so a
    // level that failed once keeps returning false.
    m_UsedScripts.clear();
    return !m_Failed;
}
