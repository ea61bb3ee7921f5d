// The engine component that carries one instance of a game script class (or a scriptable
// object). It owns the managed instance, knows through the shared method cache which event
// methods and engine messages the class has, joins the behaviour managers only for those, and
// calls the script at its points of the frame. Script exceptions are logged with the
// behaviour as context and never reach the engine; only one raised in Awake changes state (the
// behaviour is disabled).
#pragma once
#include <cstdint>
#include <memory>
#include <string>

#include "Platform/ScriptRuntime/Objects/ScriptRef.h"
#include "Runtime/Core/Objects/Behaviour.h"
#include "Runtime/Core/Objects/BehaviourManager.h"
#include "Runtime/Core/Objects/Coroutine.h"
#include "Runtime/Core/Objects/PPtr.h"
#include "Runtime/Mono/BehaviourGUIServices.h"
#include "Runtime/Mono/MonoScriptCache.h"
#include "Runtime/Mono/ScriptFieldTransfer.h"

class AudioFilterUnit;
class MonoScript;
class ScriptArray;
class ScriptClass;
struct MessageData;
struct ObjectGUIState;
struct ScriptingMethod;
namespace AudioKit { class Effect; }

class MonoBehaviour final : public Behaviour {
public:
    explicit MonoBehaviour(MemoryLabel label);
    ~MonoBehaviour() override;

    // Object.
    void FinishLoad(int awakeMode) override;
    // Outside play, the script's own "Reset" (when its class has one).
    void ResetWithAuthoredDefaults() override;
    const char* GetName() const override;
    void SetName(const char* name) override;
    int GetClassID() const override { return kClassMonoBehaviour; }
    bool IsScriptObject() const override { return true; }

    // Component.
    uint32_t GetSupportedMessages() override;
    void WillDestroyComponent() override;
    // Every kind but 1 stops the coroutines first.
    void Deactivate(int operation) override;

    // Behaviour: the per-frame calls of the three managers run Start first when it is due.
    void Update() override;
    void FixedUpdate() override;
    void LateUpdate() override;
    void AddToManager() override;
    void RemoveFromManager() override;
    // Called by a camera for each behaviour of the render-object list.
    void CallOnRenderObject();
    // The image-effect callback a camera runs: OnRenderImage with the two textures.
    void CallRenderImage(Object* source, Object* destination);
    // The GUI's call: BeginGUI, OnGUI, EndGUI with this behaviour's GUI state current. True when
    // the current event ended as used.
    bool DoGUI(int layoutType, int skinMode);
    // Made on the first GUI call, freed with the behaviour.
    ObjectGUIState& GetOrCreateGUIState();
    bool UsesGUILayout() const { return m_UsesGUILayout; }
    // The effect of the audio filter unit, without making one; null when there is none.
    AudioKit::Effect* GetAudioFilterDSP() const;
    // Without an audio module nothing; a unit is made only for a script with OnAudioFilterRead
    // on an active game object.
    AudioKit::Effect* GetOrCreateAudioFilter();

    // The script and the managed instance. `instance` adopts an object that already exists
    // (its constructor has run); null builds a new one.
    PPtr<MonoScript> GetScript() const { return m_Script; }
    void SetScript(const PPtr<MonoScript>& script, ScriptObject* instance = nullptr);
    void SetClass(ScriptClass* klass, ScriptObject* instance = nullptr);
    // For a clone: the source's script (or class); the clone builds its own instance.
    void CopyScriptFrom(MonoBehaviour& source);
    // The cache's class; logs the missing-script warning when there is none while playing.
    ScriptClass* GetScriptClass();
    ScriptClass* GetClass() const;
    std::string GetScriptFullName() const;
    std::string GetScriptClassName() const;
    int GetScriptType() const;

    // Holds the managed instance across a script call, which may destroy the behaviour (and free
    // it): destruction clears the instance's native pointer.
    class InstanceGuard {
    public:
        explicit InstanceGuard(const MonoBehaviour& behaviour);
        bool Alive() const;

    private:
        ScriptRef<ScriptObject> m_Instance;
    };

    // The managed instance (the object's wrapper), or null.
    ScriptObject* GetInstance() const { return static_cast<ScriptObject*>(GetCachedScriptingObject()); }
    // The instance exists and still points at this behaviour (a script may destroy it meanwhile).
    bool IsInstanceAlive() const;
    MonoScriptCache* GetScriptCache() const { return m_ScriptCache; }
    // Slot i < 21 is built-in method i; 21 + m the handler of engine message m. Null without an
    // instance or when the class lacks the method.
    const ScriptingMethod* GetMethod(int slot) const;
    ScriptingMethod* FindMethod(const char* name) const;
    // Calls a no-argument method whether or not the behaviour is active; false when it raised.
    bool CallMethodInactive(const ScriptingMethod* method);
    // Scriptable objects being unloaded: OnDisable and OnDisableINTERNAL; whether the instance
    // is still alive afterwards.
    bool CallDisableOnScriptableObject();

    bool DidAwake() const { return m_DidAwake; }
    bool DidStart() const { return m_DidStart; }
    bool IsDestroying() const { return m_IsDestroying; }
    // The script's execution order (lower runs first), 0 without a script.
    int GetExecutionOrder() const;

    // Calls with zero or one argument: the argument is converted to the parameter's kind, or
    // the call goes through reflection when it cannot be. Null when the method raised (the
    // exception is stored, not logged) or could not be called.
    ScriptRef<ScriptObject> CallMethodWithArgument(const ScriptingMethod* method, ScriptObject* argument,
                                                   ScriptRef<ScriptObject>* exception);
    // The same, logging an exception; a returned enumerator becomes a coroutine of this
    // behaviour, which is answered while it still waits to be resumed.
    Coroutine* CallMethodAndStartCoroutine(const ScriptingMethod* method, ScriptObject* argument);

    // Coroutines. The first step runs inside the start; a coroutine that ends there answers null.
    Coroutine* CreateCoroutine(ScriptObject* enumerator, const ScriptingMethod* method);
    ScriptRef<ScriptObject> StartCoroutineManaged(ScriptObject* enumerator);
    ScriptRef<ScriptObject> StartCoroutineByName(const char* name, ScriptObject* argument);
    void StopCoroutineByName(const char* name);
    void StopAllCoroutines();
    CoroutineList& GetActiveCoroutines() { return m_ActiveCoroutines; }
    // A managed Coroutine handle of the record (null for null); the record then lives until the
    // handle is finalized.
    static ScriptRef<ScriptObject> CreateManagedCoroutine(Coroutine* coroutine);
    // Detaches one coroutine from its owner and from what it waits for.
    static void RemoveCoroutine(Coroutine& coroutine);
    // The managed handle's finalizer.
    static void ReleaseCoroutine(Coroutine* coroutine);

    // Engine messages (the class's message handler).
    static void HandleScriptMessage(void* receiver, int messageID, MessageData& data);
    static bool CanHandleScriptMessage(void* receiver, int messageID);

    // The components that a script class requires ("GetRequiredComponents"), or null.
    static ScriptRef<ScriptArray> GetRequiredComponentsOfScript(ScriptClass* klass);

    // The delayed call that runs Main and Start once.
    static void CallStartDelayed(Object* behaviour, void* userData);

    static void RegisterClass();
    static void InitializeClass();
    static void CleanupClass();

    // Serialization: the behaviour's fields, the script reference and the name.
    std::string& GetNameField() { return m_Name; }
    bool HasScriptInstance() const { return GetInstance() != nullptr; }
    template <class TransferFunction>
    void TransferScriptInstance(TransferFunction& transfer) {
        TransferScriptFields(transfer, GetInstance(), GetClass(), GetScriptCache());
    }

    ORVEX_DECLARE_OBJECT_SERIALIZE(MonoBehaviour)

private:
    void RebuildMonoInstance(ScriptClass* klass, ScriptObject* instance);
    void RebuildMonoInstanceAndRejoin(ScriptClass* klass, ScriptObject* instance);
    void ReleaseMonoInstance();
    void SetScriptCache(ScriptClass* klass);
    void CallAwake();
    void EnsureStarted();
    // Start when it has not run yet; false when it ran and left the behaviour gone or off.
    bool StartBeforeFrameCall();
    void CallUpdateMethod(int slot);
    void AddBehaviourToManagers();
    void UnlinkAllNodes();
    bool HasMethod(int slot) const { return GetMethod(slot) != nullptr; }
    bool IsGameObjectActive() const;
    void AddImageEffectIfNeeded();
    void RemoveImageEffect();
    // Bypassing never makes a unit.
    void SetAudioFilterBypass(bool bypass);

    PPtr<MonoScript> m_Script;
    std::string m_Name;
    MonoScriptCache* m_ScriptCache = nullptr;
    ScriptingMethod* const* m_Methods = nullptr;
    CoroutineList m_ActiveCoroutines;
    BehaviourListNode m_UpdateNode{this};
    BehaviourListNode m_FixedUpdateNode{this};
    BehaviourListNode m_LateUpdateNode{this};
    BehaviourListNode m_GUINode{this};
    BehaviourListNode m_RenderObjectNode{this};
    std::unique_ptr<ObjectGUIState, ObjectGUIStateDeleter> m_GUIState;
    AudioFilterUnit* m_AudioFilter = nullptr;
    bool m_DidAwake = false;
    bool m_DidStart = false;
    bool m_UsesGUILayout = true;
    bool m_IsDestroying = false;
    // Counts the joins and leaves of the managers: a callback inside one that left (and maybe
    // rejoined) them has ended it.
    uint32_t m_ManagerPasses = 0;
};

// The list the render manager (OnRenderObject) walks; it installs its list head, and until then
// behaviours join nothing there.
void SetScriptRenderObjectList(BehaviourListNode* head);

// A behaviour whose script has OnRenderImage joins the image effects of its game object's camera
// with the two flags its script declares, and leaves them again. The camera layer installs these
// when its library loads; until then there is nothing to join.
struct ImageEffectHooks {
    void (*add)(MonoBehaviour& behaviour, bool transformsToLDR, bool opaque) = nullptr;
    void (*remove)(MonoBehaviour& behaviour) = nullptr;
};
void SetImageEffectHooks(const ImageEffectHooks& hooks);
