/*
 * Ties a managed script instance to an engine component and drives its event methods. Setting a
 * script or class releases the old instance and builds a method cache and a new instance; a
 * behaviour that is in its managers leaves them before this and rejoins after. Joining links a
 * list node for each frame method the class has, then runs Awake and OnEnable, and the frame calls
 * run Start first when it is still due. A script call may destroy the behaviour, so an
 * InstanceGuard tells whether it still exists, and a pass counter shared by join and leave tells
 * an outer pass that a callback began a newer one.
 */
#include "Runtime/Mono/MonoBehaviour.h"

#include "Platform/ScriptRuntime/Metadata/ScriptClass.h"
#include "Runtime/Core/Objects/ClassRegistry.h"
#include "Runtime/Core/Objects/DelayedCallManager.h"
#include "Runtime/Core/Objects/MessageIdentifier.h"
#include "Runtime/Core/Objects/ObjectTransfers.h"
#include "Runtime/Core/Objects/ScriptBehaviourTransfer.h"
#include "Runtime/Core/Objects/SupportedMessageInputs.h"
#include "Runtime/Core/Platform/DebugLog.h"
#include "Runtime/Core/Platform/StringUtilities.h"
#include "Runtime/Core/Settings/PlayerHooks.h"
#include "Runtime/Core/Settings/IAudio.h"
#include "Runtime/Core/Settings/ModuleInterfaces.h"
#include "Runtime/Mono/BehaviourGUIServices.h"
#include "Runtime/Mono/CommonScriptingClasses.h"
#include "Runtime/Mono/MonoBehaviourCoroutines.h"
#include "Runtime/Mono/MonoBehaviourPropertyBinding.h"
#include "Runtime/Mono/MonoScript.h"
#include "Runtime/Mono/ScriptingArrays.h"
#include "Runtime/Mono/ScriptingCalls.h"
#include "Runtime/Mono/ScriptingExceptions.h"
#include "Runtime/Mono/ScriptingInvocation.h"
#include "Runtime/Mono/ScriptingManager.h"
#include "Runtime/Mono/ScriptingMethod.h"
#include "Runtime/Mono/ScriptingObjectWrapper.h"
#include "Runtime/Mono/ScriptingWrapper.h"
#include "Runtime/Serialize/TransferNameRegistry.h"

namespace { namespace ORVEX_FILE_ID {

// Start and Main are due at the first delayed-call pass of the frame start, a fixed step or
// after Update.
constexpr float kStartDelay = -10.0f;
constexpr int kStartModes = DelayedCallManager::kRunFixedFrameRate | DelayedCallManager::kRunDynamicFrameRate |
                            DelayedCallManager::kRunStartupFrame;
// The loader's mode bit: the animation system applied properties.
constexpr int kAnimationAppliedMode = 0x10;

// Null until SetScriptRenderObjectList installs a head. AddBehaviourToManagers skips the node
// while it is null, so a behaviour that joined earlier is listed only after it joins again.
BehaviourListNode* s_RenderObjectList = nullptr;

ImageEffectHooks s_ImageEffects;

// Only these types get a method table and an instance in RebuildMonoInstance; with another type
// the behaviour keeps just its cache.
bool IsValidScriptType(int type) {
    return type == kScriptTypeMonoBehaviourDerived || type == kScriptTypeScriptableObjectDerived ||
           type == kScriptTypeEditorScriptableObjectDerived;
}

// Selects the types whose Awake and OnEnable can come from FinishLoad, and whose OnDisable comes
// from WillDestroyComponent or CallDisableOnScriptableObject, because they do not depend on an
// active game object.
bool IsScriptableType(int type) {
    return type == kScriptTypeScriptableObjectDerived || type == kScriptTypeEditorScriptableObjectDerived;
}

}}  // namespace ::ORVEX_FILE_ID

MonoBehaviour::MonoBehaviour(MemoryLabel label) : Behaviour(label) {}

// The guard refers to the managed object and not to the behaviour, so it can still be asked after
// the behaviour's memory is gone. Without an instance it reads as not alive from the start.
MonoBehaviour::InstanceGuard::InstanceGuard(const MonoBehaviour& behaviour)
    : m_Instance(ScriptRef<ScriptObject>::FromObject(behaviour.GetInstance())) {}

bool MonoBehaviour::InstanceGuard::Alive() const {
    return m_Instance && ScriptingWrapper::GetCachedPtr(m_Instance.Object()) != nullptr;
}

bool MonoBehaviour::IsGameObjectActive() const {
    GameObject* gameObject = GetGameObjectPtr();
    return gameObject != nullptr && gameObject->IsActive();
}

MonoBehaviour::~MonoBehaviour() {
    // The lock covers only the release of the instance and the cache; the coroutines, the audio
    // filter and the list nodes follow once it is given back.
    Object::LockObjectMutex();
    ReleaseMonoInstance();
    Object::UnlockObjectMutex();
    // Every record leaves the list and loses its owner; what still refers to one frees it.
    StopAllCoroutines();
    if (m_AudioFilter != nullptr) {
        if (IAudio* audio = GetAudioModule()) audio->ReleaseCustomFilter(m_AudioFilter);
    }
    // The nodes are members of this object, so a list that still held one would point into freed
    // memory.
    UnlinkAllNodes();
}

// ---- The script and the instance -------------------------------------------------------------

void MonoBehaviour::SetScript(const PPtr<MonoScript>& script, ScriptObject* instance) {
    // An unchanged reference keeps the present instance and its state. GetScriptClass is called
    // just for its missing-script warning, and its result is dropped.
    if (script == m_Script) {
        GetScriptClass();
        return;
    }
    // Has to be stored before the rebuild: SetScriptCache takes the class from m_Script whenever
    // that resolves and ignores the one passed in.
    m_Script = script;
    MonoScript* resolved = script.Get();
    RebuildMonoInstanceAndRejoin(resolved != nullptr ? resolved->GetClass() : nullptr, instance);
}

// A class with a usable MonoScript goes through SetScript, so that m_Script refers to it.
// Otherwise m_Script stays as it was and the rebuild gets the bare class.
void MonoBehaviour::SetClass(ScriptClass* klass, ScriptObject* instance) {
    if (klass == nullptr) {
        GetScriptClass();
        return;
    }
    ScriptingManager* manager = GetScriptingManagerPtr();
    MonoScript* script = manager != nullptr ? manager->FindScriptByClass(klass) : nullptr;
    // Two cases are reported: a script whose class has an unsuitable base, and a script that has
    // no class at all. Both go on to the rebuild at the end, while a class without a script gets
    // there with no message.
    if (script != nullptr && !ORVEX_FILE_ID::IsValidScriptType(script->GetScriptType()) && script->GetClass() != nullptr) {
        ErrorStringObject(FormatString("Instance of %s couldn't be created. The the script class needs to derive from "
                                       "ScriptableObject.",
                                       klass->name.c_str()),
                          GetInstanceID());
    } else if (script != nullptr && script->GetClass() != nullptr) {
        SetScript(PPtr<MonoScript>(script), instance);
        return;
    } else if (script != nullptr) {
        ErrorStringObject(FormatString("Instance of %s couldn't be created. All script needs to successfully compile "
                                       "first!",
                                       klass->name.c_str()),
                          GetInstanceID());
    }
    RebuildMonoInstanceAndRejoin(klass, instance);
}

void MonoBehaviour::CopyScriptFrom(MonoBehaviour& source) {
    // A source that was built from a bare class has no script to hand on, so its cached class is
    // used instead.
    if (source.m_Script.Get() != nullptr)
        SetScript(source.m_Script);
    else
        SetClass(source.GetClass());
}

ScriptClass* MonoBehaviour::GetScriptClass() {
    ScriptClass* klass = GetClass();
    if (klass == nullptr && IsWorldPlaying())
        WarningStringObject("The referenced script on this Behaviour is missing!", GetInstanceID());
    return klass;
}

ScriptClass* MonoBehaviour::GetClass() const { return m_ScriptCache != nullptr ? m_ScriptCache->klass : nullptr; }

std::string MonoBehaviour::GetScriptFullName() const {
    if (MonoScript* script = m_Script.Get()) return script->GetScriptFullClassName();
    const ScriptClass* klass = GetClass();
    if (klass == nullptr) return std::string();
    // Namespace "Game" with class "Enemy" gives "Game.Enemy"; with an empty namespace the result
    // is just "Enemy", without a leading dot.
    return klass->nameSpace.empty() ? klass->name : klass->nameSpace + "." + klass->name;
}

std::string MonoBehaviour::GetScriptClassName() const {
    if (MonoScript* script = m_Script.Get()) return script->GetScriptClassName();
    const ScriptClass* klass = GetClass();
    return klass != nullptr ? klass->name : std::string();
}

int MonoBehaviour::GetScriptType() const {
    return m_ScriptCache != nullptr ? m_ScriptCache->scriptType : kScriptTypeNotInitialized;
}

bool MonoBehaviour::IsInstanceAlive() const {
    ScriptObject* instance = GetInstance();
    return instance != nullptr && ScriptingWrapper::GetCachedPtr(instance) == this;
}

// Null m_Methods is tested first because the cache may be null then too; a set m_Methods points
// into that cache. With 30 methods, slots 0 to 29 are read, while 30 and -1 answer null. An entry
// can itself be null when the class lacks the method, so callers test the result.
const ScriptingMethod* MonoBehaviour::GetMethod(int slot) const {
    if (m_Methods == nullptr || GetInstance() == nullptr || slot < 0 || size_t(slot) >= m_ScriptCache->methods.size())
        return nullptr;
    return m_Methods[slot];
}

// Searches the cache by name, for methods that have no slot, such as the "Reset" that
// ResetWithAuthoredDefaults looks for.
ScriptingMethod* MonoBehaviour::FindMethod(const char* name) const {
    return GetInstance() != nullptr && m_ScriptCache != nullptr ? m_ScriptCache->FindMethod(name) : nullptr;
}

void MonoBehaviour::ReleaseMonoInstance() {
    if (ScriptObject* instance = GetInstance()) {
        // Scripts may hold the managed object long after this behaviour has let go of it, so the
        // object's link to the behaviour is cut before the behaviour forgets the object.
        ScriptingWrapper::SetInstanceID(instance, 0);
        SetCachedScriptingObject(nullptr);
    }
    // This points into the cache's method vector and must be cleared before the cache is released
    // below.
    m_Methods = nullptr;
    NoteSupportedMessageInputsChanged();
    // On the first build no cache exists yet, so this is also called with null.
    ReleaseMonoScriptCache(m_ScriptCache);
    m_ScriptCache = nullptr;
}

void MonoBehaviour::SetScriptCache(ScriptClass* klass) {
    // An existing cache is kept, so a new class takes effect only after ReleaseMonoInstance has
    // cleared the old one.
    if (m_ScriptCache != nullptr) return;
    MonoScript* script = m_Script.Get();
    if (script != nullptr) klass = script->GetClass();
    // The cache is made even for a null class, because RebuildMonoInstance reads the script type
    // from it to choose its warning.
    m_ScriptCache = CreateMonoScriptCache(klass, script != nullptr && script->IsEditorScript(), this);
    RegisterMonoScriptCache(m_ScriptCache);
}

// Ends in one of three states: an unsuitable type leaves a cache without methods or instance; a
// failed creation leaves cache and methods but no instance, for which GetMethod answers null;
// otherwise all three are set.
void MonoBehaviour::RebuildMonoInstance(ScriptClass* klass, ScriptObject* instance) {
    ReleaseMonoInstance();
    SetScriptCache(klass);
    const int type = m_ScriptCache->scriptType;
    if (!ORVEX_FILE_ID::IsValidScriptType(type)) {
        if (IsWorldPlaying()) WarningStringObject(FormatScriptLoadError(type, GetScriptFullName()), GetInstanceID());
        return;
    }
    m_Methods = m_ScriptCache->methods.data();
    NoteSupportedMessageInputsChanged();
    if (instance != nullptr) {
        ConnectScriptingWrapper(instance, this);
        return;
    }
    ScriptRef<ScriptObject> created = CreateScriptingObject(m_ScriptCache->klass);
    if (!created) {
        if (IsWorldPlaying())
            WarningStringObject(FormatString("The script behaviour '%s' could not be instantiated!",
                                             GetScriptFullName().c_str()),
                                GetInstanceID());
        return;
    }
    // Connected before the constructor runs, so that constructor code which reaches the engine
    // through the object finds this behaviour. An exception in the constructor is only logged, and
    // the instance stays in use.
    ConnectScriptingWrapper(created.Object(), this);
    ScriptRef<ScriptObject> exception;
    RunDefaultConstructor(created.Object(), &exception);
    if (exception) LogScriptingException(exception.Object(), GetInstanceID(), "");
}

void MonoBehaviour::RebuildMonoInstanceAndRejoin(ScriptClass* klass, ScriptObject* instance) {
    // Leaving comes before the rebuild because RemoveFromManager calls OnDisable on the old
    // instance and looks up the old class's methods. Joining comes after it because the nodes are
    // chosen from the new method table. The flag is tested again since OnDisable may have changed
    // it.
    if (m_AddedToManager) RemoveFromManager();
    RebuildMonoInstance(klass, instance);
    if (m_AddedToManager) AddToManager();
}

// ---- Calls ----------------------------------------------------------------------------------

bool MonoBehaviour::CallMethodInactive(const ScriptingMethod* method) {
    // The method must not be null; the callers here test what GetMethod or FindMethod returned
    // before they pass it.
    ScriptingInvocationNoArgs invocation(method);
    invocation.object = GetInstance();
    invocation.logContext = GetInstanceID();
    ScriptRef<ScriptObject> exception;
    invocation.InvokeChecked(&exception);
    // Reads only the local exception, since the call may have destroyed this behaviour. Callers
    // ask their guard before they touch members again.
    return !exception;
}

void MonoBehaviour::CallAwake() {
    // Set before the call, so that an Awake which enables the behaviour and so leads to another
    // join does not run twice. It is set without an Awake method too, because RemoveFromManager
    // and WillDestroyComponent use it to decide whether OnDisable and OnDestroy are due.
    m_DidAwake = true;
    const ScriptingMethod* awake = GetMethod(kAwake);
    if (awake == nullptr) return;
    InstanceGuard guard(*this);
    // Disabling here is what makes AddToManager stop after an Awake that raised: it finds
    // m_Enabled false and does not go on to OnEnable.
    if (!CallMethodInactive(awake) && guard.Alive()) SetEnabled(false);
}

void MonoBehaviour::EnsureStarted() {
    if (m_DidStart) return;
    // Set before the scripts run, so that a frame call or the delayed call arriving during Main or
    // Start does not start them again.
    m_DidStart = true;
    InstanceGuard guard(*this);
    // Main runs before Start and may destroy the behaviour, so Start is looked up only after the
    // guard has been asked.
    if (const ScriptingMethod* main = GetMethod(kCoroutineMain)) {
        CallMethodAndStartCoroutine(main, nullptr);
        if (!guard.Alive()) return;
    }
    if (const ScriptingMethod* start = GetMethod(kCoroutineStart)) CallMethodAndStartCoroutine(start, nullptr);
}

void MonoBehaviour::CallStartDelayed(Object* behaviour, void*) { static_cast<MonoBehaviour*>(behaviour)->EnsureStarted(); }

bool MonoBehaviour::StartBeforeFrameCall() {
    // Once Start has run, the answer is true without further tests; CallUpdateMethod checks the
    // game object itself.
    if (m_DidStart) return true;
    InstanceGuard guard(*this);
    EnsureStarted();
    // A script that switched itself off in Start is no longer due the call Start came before.
    return guard.Alive() && m_Enabled && IsGameObjectActive();
}

// Start is run by the delayed call or by the first frame call, whichever comes first; m_DidStart
// makes the other do nothing.
void MonoBehaviour::CallUpdateMethod(int slot) {
    if (GetInstance() == nullptr || !StartBeforeFrameCall()) return;
    const ScriptingMethod* method = GetMethod(slot);
    if (method != nullptr && IsGameObjectActive()) CallMethodInactive(method);
}

void MonoBehaviour::CallRenderImage(Object* source, Object* destination) {
    if (GetInstance() == nullptr) return;
    InstanceGuard guard(*this);
    // A filter in the chain writes its destination whatever its Start did.
    EnsureStarted();
    const ScriptingMethod* method = GetMethod(kOnRenderImage);
    if (!guard.Alive() || method == nullptr) return;
    ScriptingInvocation invocation(method);
    invocation.object = GetInstance();
    invocation.logContext = GetInstanceID();
    invocation.Arguments().AddObject(ObjectToScriptingObject(source));
    invocation.Arguments().AddObject(ObjectToScriptingObject(destination));
    invocation.Invoke();
}

ObjectGUIState& MonoBehaviour::GetOrCreateGUIState() {
    if (!m_GUIState) m_GUIState.reset(GetBehaviourGUIServices().createState());
    return *m_GUIState;
}

bool MonoBehaviour::DoGUI(int layoutType, int skinMode) {
    const ScriptingMethod* onGUI = GetMethod(kOnGUI);
    if (onGUI == nullptr || !StartBeforeFrameCall()) return false;
    const CommonScriptingClasses& common = GetCommonScriptingClasses();
    const BehaviourGUIServices& gui = GetBehaviourGUIServices();
    // Makes this behaviour's GUI state current. The returned value must go back exactly once,
    // through abortOnGUI after an exception or endOnGUI otherwise.
    ObjectGUIState* saved = gui.beginOnGUI(GetOrCreateGUIState());
    // Copied now because the exception may have to be logged after OnGUI has destroyed the
    // behaviour.
    const int instanceID = GetInstanceID();
    if (const ScriptingMethod* begin = common.Method(kCommonBeginGUI)) {
        ScriptingInvocation invocation(begin);
        invocation.Arguments().AddInt(skinMode);
        invocation.Arguments().AddInt(instanceID);
        invocation.Arguments().AddInt(layoutType);
        invocation.Invoke();
    }
    ScriptingInvocationNoArgs call(onGUI);
    call.object = GetInstance();
    // Logging is held back because EndGUIFromException may claim the exception. A claimed one
    // counts as a normal end and the event's state is returned; an unclaimed one is logged below
    // and the result is false.
    call.logException = false;
    ScriptRef<ScriptObject> exception;
    call.InvokeChecked(&exception);
    // OnGUI may have destroyed this behaviour: nothing below touches it.
    const ScriptingMethod* end = common.Method(kCommonEndGUI);
    if (exception) {
        bool handled = false;
        if (end != nullptr) {
            // Looked up by name on the class that declares EndGUI. When EndGUI itself is not
            // found, handled stays false and the exception is logged.
            ScriptingInvocation fromException(end->method->declaringClass, "EndGUIFromException");
            fromException.Arguments().AddObject(exception.Object());
            ScriptRef<ScriptObject> endException;
            handled = fromException.InvokeBoolean(&endException);
        }
        gui.abortOnGUI(saved);
        if (!handled) {
            LogScriptingException(exception.Object(), instanceID, "");
            return false;
        }
        return gui.currentEventUsed();
    }
    if (end != nullptr) {
        ScriptingInvocation invocation(end);
        invocation.Arguments().AddInt(layoutType);
        invocation.Invoke();
    }
    gui.endOnGUI(saved);
    return gui.currentEventUsed();
}

void MonoBehaviour::Update() { CallUpdateMethod(kUpdate); }
void MonoBehaviour::CallOnRenderObject() { CallUpdateMethod(kOnRenderObject); }
void MonoBehaviour::FixedUpdate() { CallUpdateMethod(kFixedUpdate); }
void MonoBehaviour::LateUpdate() { CallUpdateMethod(kLateUpdate); }

bool MonoBehaviour::CallDisableOnScriptableObject() {
    // Without an instance or a resolved script there is nothing to call, and the answer is true.
    if (GetInstance() == nullptr || m_Script.Get() == nullptr) return true;
    InstanceGuard guard(*this);
    if (!ORVEX_FILE_ID::IsScriptableType(GetScriptType())) return guard.Alive();
    if (const ScriptingMethod* disable = GetMethod(kOnDisable)) CallMethodInactive(disable);
    if (!guard.Alive()) return false;
    if (const ScriptingMethod* disable = GetMethod(kOnDisableInternal)) CallMethodInactive(disable);
    return guard.Alive();
}

ScriptRef<ScriptArray> MonoBehaviour::GetRequiredComponentsOfScript(ScriptClass* klass) {
    const ScriptingMethod* method = GetCommonScriptingClasses().Method(kCommonGetRequiredComponents);
    if (klass == nullptr || method == nullptr) return nullptr;
    ScriptingInvocation invocation(method);
    invocation.Arguments().AddObject(GetScriptingTypeObject(klass));
    ScriptRef<ScriptObject> result = invocation.Invoke();
    return ScriptRef<ScriptArray>::FromObject(result.Object());
}

// ---- Loading, managers, destruction -----------------------------------------------------------

void MonoBehaviour::FinishLoad(int awakeMode) {
    using namespace ORVEX_FILE_ID;
    GameObject* gameObject = GetGameObjectPtr();
    // Which messages the game object supports depends on its scripts' methods, so this is renewed
    // before the script calls below can send one.
    if (gameObject != nullptr) gameObject->RecomputeSupportedMessages();
    if (GetInstance() != nullptr) {
        InstanceGuard guard(*this);
        const bool active = gameObject != nullptr && gameObject->IsActive();
        // Tests a single bit and ignores the others: mode 0x13 gives 0x10 and calls the method,
        // mode 0x03 gives 0 and does not.
        if ((awakeMode & kAnimationAppliedMode) != 0 && active) {
            if (const ScriptingMethod* applied = GetMethod(kOnDidApplyAnimationProperties)) {
                CallMethodInactive(applied);
                if (!guard.Alive()) return;
            }
        }
        // An enabled behaviour on an active game object is left to AddToManager, which runs Awake
        // itself. Of the rest, a disabled one on an active object gets Awake alone, a scriptable
        // object gets Awake and OnEnable, and a component on an inactive object gets neither yet.
        if (!(m_Enabled && active)) {
            const bool awakeNow = !m_DidAwake && active;
            const bool scriptableNow = !m_DidAwake && IsScriptableType(GetScriptType());
            if (awakeNow || scriptableNow) {
                CallAwake();
                if (!guard.Alive()) return;
                if (scriptableNow) {
                    if (const ScriptingMethod* enable = GetMethod(kOnEnable)) {
                        CallMethodInactive(enable);
                        if (!guard.Alive()) return;
                    }
                }
            }
        }
    }
    Behaviour::FinishLoad(awakeMode);
}

void MonoBehaviour::ResetWithAuthoredDefaults() {
    if (IsWorldPlaying() || GetInstance() == nullptr) return;
    const ScriptingMethod* reset = FindMethod("Reset");
    // The lookup goes by name alone and may find a Reset with parameters, which CallMethodInactive
    // could not supply.
    if (reset != nullptr && reset->method->GetParamCount() == 0) CallMethodInactive(reset);
}

int MonoBehaviour::GetExecutionOrder() const {
    MonoScript* script = m_Script.Get();
    return script != nullptr ? script->GetExecutionOrder() : 0;
}

void MonoBehaviour::AddBehaviourToManagers() {
    using namespace ORVEX_FILE_ID;
    // Read once per join and passed to the three frame managers; the render-object and GUI lists
    // take no order. A class without these methods links no node and so costs the frame loop
    // nothing.
    const int order = GetExecutionOrder();
    if (HasMethod(kUpdate)) GetBehaviourManager().AddBehaviour(m_UpdateNode, order);
    if (HasMethod(kFixedUpdate)) GetFixedBehaviourManager().AddBehaviour(m_FixedUpdateNode, order);
    if (HasMethod(kLateUpdate)) GetLateBehaviourManager().AddBehaviour(m_LateUpdateNode, order);
    if (HasMethod(kOnRenderObject) && s_RenderObjectList != nullptr) m_RenderObjectNode.InsertBefore(*s_RenderObjectList);
    if (HasMethod(kOnGUI)) GetBehaviourGUIServices().addGUIScript(m_GUINode);
}

// All five are removed without asking which methods the class has. The destructor needs this: its
// instance is already released by then, and HasMethod would answer false for every slot.
void MonoBehaviour::UnlinkAllNodes() {
    m_UpdateNode.RemoveFromList();
    m_FixedUpdateNode.RemoveFromList();
    m_LateUpdateNode.RemoveFromList();
    m_GUINode.RemoveFromList();
    m_RenderObjectNode.RemoveFromList();
}

void MonoBehaviour::AddToManager() {
    using namespace ORVEX_FILE_ID;
    if (GetInstance() == nullptr) return;
    // If this join is pass 5 and OnEnable switches the behaviour off and on, the leave makes 6 and
    // the inner join 7. Back here 7 differs from 5, so this join stops and does not add the image
    // effect a second time.
    const uint32_t pass = ++m_ManagerPasses;
    InstanceGuard guard(*this);
    // Left meanwhile, also when the script rejoined at once: the inner join did the rest.
    const auto left = [&] { return !guard.Alive() || !m_Enabled || m_ManagerPasses != pass; };
    // The delayed Start and the list nodes are set up before Awake and OnEnable run. A callback
    // that disables the behaviour then finds them in place, and RemoveFromManager can cancel and
    // unlink them.
    if (HasMethod(kCoroutineStart) || HasMethod(kCoroutineMain)) {
        if (DelayedCallManager* delayed = GetDelayedCallManagerPtr())
            delayed->CallDelayed(&MonoBehaviour::CallStartDelayed, this, kStartDelay, nullptr, 0.0f, nullptr, kStartModes);
    }
    AddBehaviourToManagers();
    if (!m_DidAwake) {
        CallAwake();
        if (left()) return;
    }
    if (const ScriptingMethod* enable = GetMethod(kOnEnable)) {
        if (IsGameObjectActive()) CallMethodInactive(enable);
        if (left()) return;
    }
    AddImageEffectIfNeeded();
    // Switching the bypass off is also what creates the filter unit on the first join; later joins
    // use the same unit.
    SetAudioFilterBypass(false);
}

void MonoBehaviour::AddImageEffectIfNeeded() {
    const ScriptingMethod* renderImage = GetMethod(kOnRenderImage);
    if (renderImage == nullptr || ORVEX_FILE_ID::s_ImageEffects.add == nullptr) return;
    const CommonScriptingClasses& common = GetCommonScriptingClasses();
    // The two flags come from attributes on the OnRenderImage method itself, not on its class.
    const auto& attributes = renderImage->method->attributes;
    ORVEX_FILE_ID::s_ImageEffects.add(*this, HasAttribute(attributes, common.Class(kCommonImageEffectTransformsToLDR)),
                                      HasAttribute(attributes, common.Class(kCommonImageEffectOpaque)));
}

void MonoBehaviour::RemoveImageEffect() {
    // Depends on the current method table, so it must run while the instance that joined is still
    // attached.
    if (HasMethod(kOnRenderImage) && ORVEX_FILE_ID::s_ImageEffects.remove != nullptr) ORVEX_FILE_ID::s_ImageEffects.remove(*this);
}

AudioKit::Effect* MonoBehaviour::GetAudioFilterDSP() const {
    IAudio* audio = GetAudioModule();
    return audio != nullptr && m_AudioFilter != nullptr ? audio->GetFilterDSP(*m_AudioFilter) : nullptr;
}

AudioKit::Effect* MonoBehaviour::GetOrCreateAudioFilter() {
    IAudio* audio = GetAudioModule();
    if (audio == nullptr) return nullptr;
    // The conditions apply to creation only; a unit that already exists is still found when the
    // game object is inactive.
    if (m_AudioFilter == nullptr && HasMethod(kOnAudioFilterRead) && IsGameObjectActive())
        m_AudioFilter = audio->CreateCustomFilter(*this);
    return GetAudioFilterDSP();
}

void MonoBehaviour::SetAudioFilterBypass(bool bypass) {
    AudioKit::Effect* dsp = bypass ? GetAudioFilterDSP() : GetOrCreateAudioFilter();
    // Both getters answer null without an audio module, so a non-null effect means that the module
    // is there.
    if (dsp != nullptr) GetAudioModule()->SetBypass(*dsp, bypass);
}

void MonoBehaviour::RemoveFromManager() {
    using namespace ORVEX_FILE_ID;
    // Comes before OnDisable, so that nodes linked again by a script which re-enables itself there
    // are not removed by this older pass. It also comes before the instance test, so a behaviour
    // without an instance leaves its lists too.
    UnlinkAllNodes();
    const uint32_t pass = ++m_ManagerPasses;
    if (GetInstance() == nullptr) return;
    RemoveImageEffect();
    InstanceGuard guard(*this);
    // A script that enabled itself again in OnDisable has rejoined: its Start and filter stay.
    const auto rejoined = [&] { return !guard.Alive() || m_ManagerPasses != pass; };
    // OnDisable is called only on a script that has had its Awake.
    if (m_DidAwake) {
        if (const ScriptingMethod* disable = GetMethod(kOnDisable)) CallMethodInactive(disable);
        if (rejoined()) return;
        if (const ScriptingMethod* disable = GetMethod(kOnDisableInternal)) CallMethodInactive(disable);
        if (rejoined()) return;
    }
    if (HasMethod(kCoroutineStart) || HasMethod(kCoroutineMain)) {
        if (DelayedCallManager* delayed = GetDelayedCallManagerPtr()) delayed->CancelCallDelayed(this, &MonoBehaviour::CallStartDelayed);
    }
    if (guard.Alive()) SetAudioFilterBypass(true);
}

void MonoBehaviour::Deactivate(int operation) {
    if (operation != kDeprecatedDeactivateToggleForLevelLoad) StopAllCoroutines();
    Behaviour::Deactivate(operation);
}

void MonoBehaviour::WillDestroyComponent() {
    using namespace ORVEX_FILE_ID;
    // An OnDestroy that destroys its own object leads back here; the flag keeps OnDestroy from
    // running a second time.
    if (m_IsDestroying) {
        ErrorStringObject("DestroyImmediate should not be called on the same game object when destroying a MonoBehaviour",
                          GetInstanceID());
        return;
    }
    m_IsDestroying = true;
    if (GetInstance() == nullptr || !m_DidAwake) return;
    InstanceGuard guard(*this);
    // Scriptable objects get OnDisable here, since they have no game object whose deactivation
    // would take them through RemoveFromManager.
    if (IsScriptableType(GetScriptType())) {
        if (const ScriptingMethod* disable = GetMethod(kOnDisable)) CallMethodInactive(disable);
        if (!guard.Alive()) return;
        if (const ScriptingMethod* disable = GetMethod(kOnDisableInternal)) CallMethodInactive(disable);
        if (!guard.Alive()) return;
    }
    if (const ScriptingMethod* destroy = GetMethod(kOnDestroy)) CallMethodInactive(destroy);
    // An OnDestroy that enabled the behaviour again, or woke its game object, brought it back
    // into its managers: it leaves them before it goes, or its camera would keep its image effect.
    if (guard.Alive() && IsAddedToManager()) Deactivate(kWillDestroySingleComponentDeactivate);
}

// With a game object the component's name is used, and m_Name serves only objects without one. In
// that case the pointer is valid only until the name changes or the object goes.
const char* MonoBehaviour::GetName() const {
    if (GetGameObjectPtr() != nullptr) return Component::GetName();
    return m_Name.c_str();
}

// Null is stored as an empty name, because a std::string must not be assigned a null pointer.
void MonoBehaviour::SetName(const char* name) {
    if (GetGameObjectPtr() != nullptr)
        Component::SetName(name);
    else
        m_Name = name != nullptr ? name : "";
}

// ---- Registration -----------------------------------------------------------------------------

void MonoBehaviour::RegisterClass() {
    // The base class must be known before a class derived from it is registered, so it is
    // registered here when nothing has done so yet.
    if (Object::ClassIDToRTTI(kClassBehaviour) == nullptr) Behaviour::RegisterClass();
    Object::RegisterClass(kClassMonoBehaviour, kClassBehaviour, "MonoBehaviour", sizeof(MonoBehaviour),
                          &ProduceObject<MonoBehaviour>, false);
    RegisterRenamedField("GUISkin", "customStyles", "m_CustomStyles");
    RegisterRenamedField("MonoBehaviour", "m_EditorClassIdentifier", "m_ScriptingClassIdentifier");
}

// Messages are numbered between registration and initialisation.
void MonoBehaviour::InitializeClass() {
    RegisterAllMessagesHandler(kClassMonoBehaviour, &MonoBehaviour::HandleScriptMessage,
                               &MonoBehaviour::CanHandleScriptMessage);
    InstallMonoBehaviourCoroutineScripting();
    CreateMonoBehaviourPropertyBinding();
}

void MonoBehaviour::CleanupClass() {
    // Undoes InitializeClass in reverse order: the property binding was made last and goes first,
    // then the coroutine scripting is withdrawn.
    DestroyMonoBehaviourPropertyBinding();
    SetICoroutineScripting(nullptr);
}

ORVEX_REGISTER_CLASS_CALLBACKS(MonoBehaviour, kClassMonoBehaviour, &MonoBehaviour::RegisterClass,
                               &MonoBehaviour::InitializeClass, nullptr, &MonoBehaviour::CleanupClass)

template <class TransferFunction>
void MonoBehaviour::Transfer(TransferFunction& transfer) {
    TransferScriptBehaviour(*this, transfer);
}

ORVEX_IMPLEMENT_OBJECT_SERIALIZE(MonoBehaviour)

void SetScriptRenderObjectList(BehaviourListNode* head) { ORVEX_FILE_ID::s_RenderObjectList = head; }
// The struct is copied, so the caller's own need not stay alive. Passing a default-constructed one
// removes both hooks; behaviours that have already joined are not visited again.
void SetImageEffectHooks(const ImageEffectHooks& hooks) { ORVEX_FILE_ID::s_ImageEffects = hooks; }
