// One level's scene as the builder writes it: active game objects with their transforms, engine
// components (cameras, colliders, ...) and behaviours of compiled-in script classes, placed on
// consecutive path IDs of the level's file. A behaviour comes with its script instance, whose
// serialized fields (numbers, strings, nested serializable values, references to objects of the
// build) the caller sets through the script class itself and the build writes as they are left.
// The scripts the scene uses join the level's preloaded assets when the scene is finished.
#pragma once
#include <string>
#include <vector>

#include "Platform/ScriptRuntime/Objects/ScriptRef.h"
#include "Runtime/Core/Math/Vector3.h"

class BuildObjectTable;
class BuildObjects;
class BuildScripts;
class Component;
class GameObject;
class Object;
class ScriptClass;
class ScriptObject;

class SceneBuild {
public:
    SceneBuild(BuildObjects& objects, BuildObjectTable& table, BuildScripts& scripts, int level, int firstPathID);
    // Prefabs: the objects go to `file` (the level's shared assets), where they load inactive and
    // are only ever cloned; their scripts join the level's preloaded assets all the same.
    SceneBuild(BuildObjects& objects, BuildObjectTable& table, BuildScripts& scripts, int level, std::string file,
               int firstPathID);
    SceneBuild(const SceneBuild&) = delete;
    SceneBuild& operator=(const SceneBuild&) = delete;

    // An active game object on `layer`, at `position` in its parent's space (the scene's root
    // without a parent); null, logged, when it cannot be placed.
    GameObject* AddGameObject(const char* name, const Vector3f& position = Vector3f(0, 0, 0), int layer = 0,
                              GameObject* parent = nullptr);
    // An engine component of the class; null, logged, when it cannot be made or placed.
    template <class T> T* AddComponent(GameObject& gameObject, int classID) {
        return static_cast<T*>(AddEngineComponent(gameObject, classID));
    }
    // An object of the level that belongs to no game object (the render settings); null, logged,
    // when it cannot be made or placed.
    template <class T> T* AddLevelObject(int classID) { return static_cast<T*>(AddUnattachedObject(classID)); }
    // A behaviour of the script class T, as its script instance; null, logged, when the class is not
    // loaded in the build or the behaviour cannot be placed.
    template <class T> ScriptRef<T> AddScript(GameObject& gameObject) {
        return ScriptRef<T>::FromObject(AddBehaviour(gameObject, T::StaticClass()));
    }
    // The script-side object of an engine object, for a script field that refers to it (the build
    // writes the reference as the object's file and path ID).
    template <class T> static ScriptRef<T> Handle(Object& object) { return ScriptRef<T>::FromObject(ScriptSide(object)); }

    // Adds the scene's scripts to the level's PreloadData; false when that or an earlier step failed.
    bool Finish();

private:
    Component* AddEngineComponent(GameObject& gameObject, int classID);
    Object* AddUnattachedObject(int classID);
    ScriptObject* AddBehaviour(GameObject& gameObject, ScriptClass* klass);
    static ScriptObject* ScriptSide(Object& object);
    bool Place(Object& object);

    BuildObjects& m_Objects;
    BuildObjectTable& m_Table;
    BuildScripts& m_Scripts;
    int m_Level;
    std::string m_File;
    int m_NextPathID;
    std::vector<Object*> m_UsedScripts;
    bool m_Failed = false;
};
