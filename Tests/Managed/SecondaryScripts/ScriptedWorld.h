// The behaviour scene with a physics manager in its slot, for behaviours that cast rays: objects
// with named components at a position, script components reached as their managed objects, and
// the frame driver of the behaviour scene.
#pragma once
#include "Managed/OrvexEngine/EngineObjectClasses.h"
#include "Runtime/Core/Math/Vector3.h"
#include "Runtime/Mono/MonoBehaviour.h"
#include "Runtime/Mono/ScriptingObjectWrapper.h"
#include "Tests/Runtime/Core/Platform/LogCapture.h"
#include "Tests/Runtime/Mono/BehaviourScene.h"

class Object;
class PhysicsManager;

namespace OrvexTest {

class PhysicsSlot {
public:
    PhysicsSlot();
    ~PhysicsSlot();
    PhysicsSlot(const PhysicsSlot&) = delete;
    PhysicsSlot& operator=(const PhysicsSlot&) = delete;
    PhysicsManager& physics;
};

class ScriptedWorld {
public:
    // An active object at the position with the named components (the list ends with null).
    GameObject& Make(const char* name, const Vector3f& position, const char* component, ...);
    template <class T> ScriptRef<T> Add(GameObject& gameObject) {
        return ScriptRef<T>::FromObject(scene.Add(gameObject, Orvex::Script::ScriptClassOf<T>::Get()).GetInstance());
    }
    // The managed face of an engine object (a component, a material).
    template <class T> static ScriptRef<T> Managed(Object& object) {
        return ScriptRef<T>::FromObject(ObjectToScriptingObject(&object));
    }
    void RunFrame(int refreshes = 1) { scene.RunFrame(refreshes); }

private:
    PhysicsSlot m_Physics;   // outlives the scene's objects

public:
    BehaviourScene scene;
};

// How many captured messages hold the text.
inline int CountLogged(const LogCapture& log, const char* text) {
    int count = 0;
    for (const LoggedMessage& logged : log.Get()) count += logged.message.find(text) != std::string::npos;
    return count;
}

}  // namespace OrvexTest
