// Script classes of a test assembly ("TestScripts.dll") for the bridge's tests, and the folder
// the environment loads them from.
#pragma once
#include "Managed/OrvexEngine/EngineObjectClasses.h"
#include "Managed/OrvexEngine/EngineClasses.h"
#include "Platform/ScriptRuntime/ClassLibrary/List.h"
#include "Platform/ScriptRuntime/Coroutines/Enumerator.h"
#include "Platform/ScriptRuntime/Objects/ScriptArrayOf.h"
#include "Platform/ScriptRuntime/Objects/ScriptString.h"

#include <cstdint>

class Object;
#include <string>

namespace OrvexTest {

inline constexpr const char* kTestScriptsImage = "TestScripts";
// The data folder the environment made (the current directory of the tests).
const std::string& MonoTestDataFolder();
// Counts of the calls the scripts below received.
struct ScriptCalls {
    int updates = 0;
    int starts = 0;
    int32_t lastValue = 0;
};
ScriptCalls& RecordedScriptCalls();
// The source line the throwing script raises its exception at.
extern const int kThrowLine;

// A script behaviour component without a script instance (the engine class, class ID 114), for the
// rules that treat script behaviours apart; registered by the environment unless the engine has one.
Object* NewScriptBehaviourStandIn();

}  // namespace OrvexTest

namespace TestScripts {

class PlainStart final : public OrvexEngine::MonoBehaviour {
    ORVEX_SCRIPT_CLASS(PlainStart);
public:
    void Start();
    void OnAudioFilterRead(const ScriptRef<ScriptArrayOf<float>>& data, int32_t channels);
};

class CoroutineScript final : public OrvexEngine::MonoBehaviour {
    ORVEX_SCRIPT_CLASS(CoroutineScript);
public:
    Enumerator Start();
    Enumerator Update();
};

class WrongSignatures final : public OrvexEngine::MonoBehaviour {
    ORVEX_SCRIPT_CLASS(WrongSignatures);
public:
    void Awake(int32_t value);
    void OnSerializeNetworkView();
    void OnAudioFilterRead(const ScriptRef<ScriptArrayOf<int32_t>>& data, int32_t channels);
};

class MessageScript final : public OrvexEngine::MonoBehaviour {
    ORVEX_SCRIPT_CLASS(MessageScript);
public:
    void OnTriggerEnter(const ScriptRef<ScriptObject>& other);
    void OnTriggerExit(const ScriptRef<OrvexEngine::Collider>& other);
    void OnApplicationPause(bool paused);
    void OnApplicationFocus(int32_t a, int32_t b);
    void OnApplicationQuit(int32_t code);
    void OnJointBreak(int32_t force);
    void OnCollisionEnter(const ScriptRef<OrvexEngine::Collider>& other);
    void OnLevelWasLoaded(int32_t level);
    void Networked();
};

class BaseScript : public OrvexEngine::MonoBehaviour {
    ORVEX_SCRIPT_CLASS(BaseScript);
public:
    void Update();
    void LateUpdate();
    int32_t Add(int32_t a, int32_t b) { return a + b; }
};

class DerivedScript final : public BaseScript {
    ORVEX_SCRIPT_CLASS(DerivedScript);
public:
    void Update();
    void Tell(const ScriptRef<OrvexEngine::Component>& component);
    bool IsPositive(int32_t value) { return value > 0; }
    void Throw();
    static ScriptRef<ScriptString> Echo(const ScriptRef<ScriptString>& text) { return text; }
    static void StaticThrow();
};

class AbstractScript : public OrvexEngine::MonoBehaviour {
    ORVEX_SCRIPT_CLASS(AbstractScript);
public:
    virtual void Run() = 0;
};

class DataScript final : public OrvexEngine::ScriptableObject { ORVEX_SCRIPT_CLASS(DataScript); };
class PlainClass final : public ScriptObject { ORVEX_SCRIPT_CLASS(PlainClass); };
// Built by its default constructor; holds a native record's address in its first field.
class Constructed : public ScriptObject {
    ORVEX_SCRIPT_CLASS(Constructed);
public:
    void* native;
    int32_t value;
    void ctor() { value = 7; }
};
// Declares no constructor: the compiler's one runs its parent's.
class InheritsConstructor final : public Constructed { ORVEX_SCRIPT_CLASS(InheritsConstructor); };
// Declares only a constructor with a parameter, so it has no default one.
class NeedsArgument final : public Constructed {
    ORVEX_SCRIPT_CLASS(NeedsArgument);
public:
    void ctor(int32_t given) { value = given; }
};
class Owner final : public ScriptObject {
    ORVEX_SCRIPT_CLASS(Owner);
public:
    ScriptRef<Constructed> child;
    ScriptRef<ScriptArrayOf<int32_t>> numbers;
    ScriptRef<ScriptArray> anything;
    ScriptRef<System::List<int32_t>> list;
    int32_t plain;
};
// Named like a core-library class.
class ShadowRandom final : public ScriptObject { ORVEX_SCRIPT_CLASS(ShadowRandom); };

}  // namespace TestScripts
