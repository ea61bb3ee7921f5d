#include "Runtime/Mono/MonoScriptCache.h"

#include <cstdlib>
#include <vector>

#include "Platform/ScriptRuntime/Metadata/Domain.h"
#include "Platform/ScriptRuntime/Metadata/ScriptClass.h"
#include "Runtime/Core/Memory/MemoryManager.h"
#include "Runtime/Core/Objects/MessageIdentifier.h"
#include "Runtime/Core/Platform/DebugLog.h"
#include "Runtime/Core/Platform/Hash.h"
#include "Runtime/Core/Platform/StringUtilities.h"
#include "Runtime/Mono/CommonScriptingClasses.h"
#include "Runtime/Mono/MonoManager.h"
#include "Runtime/Mono/ScriptingMethod.h"

namespace { namespace ORVEX_FILE_ID {

constexpr uint32_t kKeySeed = 0xD00DD00D;
constexpr int kScriptErrorMode = 0x804;
constexpr const char* kLogFile = "Runtime/Mono/MonoScriptCache";
constexpr const char* kFunctionIgnored = "The function will be ignored.";
constexpr const char* kMessageIgnored = "The message will be ignored.";

constexpr const char* kBuiltinNames[kBuiltinScriptMessageCount] = {
    "Update", "LateUpdate", "FixedUpdate", "Awake", "Start", "Main", "OnRenderObject", "OnEnable", "OnDisable",
    "OnDisableINTERNAL", "Start", "Main", "OnRenderImage", "OnDrawGizmos", "OnGUI", "OnValidate",
    "OnSerializeNetworkView", "OnNetworkInstantiate", "OnDestroy", "OnAudioFilterRead", "OnDidApplyAnimationProperties",
};

void (*g_RPCCallback)(const char*) = nullptr;

// What the builder logs against: the context object and the scripting manager.
struct BuildContext {
    ScriptClass* klass;
    int contextID;
    int managerID;
    const CommonScriptingClasses& common;
};

void LogScriptError(const BuildContext& b, const std::string& text, int line) {
    DebugStringToConsole(text.c_str(), 0, kLogFile, line, kScriptErrorMode, b.contextID, b.managerID);
}

const ScriptClass* ParameterClass(const ScriptParam& p) { return p.resolveClass ? p.resolveClass() : nullptr; }

bool ReturnsEnumerator(const ScriptMethod& m, const CommonScriptingClasses& common) {
    const ScriptClass* enumerator = common.Class(kCommonIEnumerator);
    return m.returnKind == ScriptKind::Enumerator || (enumerator && m.GetReturnClass() == enumerator);
}

// A declared parameter accepts the expected class when it is System.Object or a base of it.
bool ParameterAccepts(const ScriptParam& p, const ScriptClass* expected, const CommonScriptingClasses& common) {
    const ScriptClass* declared = ParameterClass(p);
    if (declared && declared == common.Class(kCommonSystemObject)) return true;
    return IsClassAssignable(declared, expected);
}

bool CheckSpecialMessageSignature(const BuildContext& b, const ScriptMethod& m, const ScriptClass* const* expected, int count) {
    using namespace ORVEX_FILE_ID;
    const char* className = b.klass->name.c_str();
    if (m.GetParamCount() != count) {
        const std::string head = FormatString("Script error (%s): %s.\n", className, m.name.c_str());
        LogScriptError(b, FormatString("%sThe function must have exactly %i parameters.\n%s", head.c_str(), count, kFunctionIgnored), 132);
        return false;
    }
    for (int i = 0; i < count; ++i) {
        if (ParameterAccepts(m.params[size_t(i)], expected[i], b.common)) continue;
        std::string text = FormatString("Script error(%s): %s.\n", className, m.name.c_str());
        text += "The function parameters have to be of type: ";
        for (int j = 0; j < count; ++j) {
            if (j) text += " and ";
            text += expected[j] ? expected[j]->name : std::string();
        }
        text += ".\n";
        text += kFunctionIgnored;
        LogScriptError(b, text, 162);
        return false;
    }
    return true;
}

// The built-in slot's method, or null (logging why) when its signature is wrong.
ScriptingMethod* AcceptBuiltin(const BuildContext& b, int slot, ScriptingMethod* record) {
    const ScriptMethod& m = *record->method;
    const CommonScriptingClasses& c = b.common;
    switch (slot) {
        case kOnRenderImage: {
            const ScriptClass* expected[] = {c.Class(kCommonRenderTexture), c.Class(kCommonRenderTexture)};
            return CheckSpecialMessageSignature(b, m, expected, 2) ? record : nullptr;
        }
        case kOnSerializeNetworkView: {
            const ScriptClass* expected[] = {c.Class(kCommonBitStream), c.Class(kCommonNetworkMessageInfo)};
            return CheckSpecialMessageSignature(b, m, expected, m.GetParamCount() == 1 ? 1 : 2) ? record : nullptr;
        }
        case kOnNetworkInstantiate: {
            const ScriptClass* expected[] = {c.Class(kCommonNetworkMessageInfo)};
            return CheckSpecialMessageSignature(b, m, expected, 1) ? record : nullptr;
        }
        case kOnAudioFilterRead: {
            const ScriptClass* expected[] = {c.Class(kCommonFloatArray), c.Class(kCommonInt32)};
            return CheckSpecialMessageSignature(b, m, expected, 2) ? record : nullptr;
        }
        default: break;
    }
    const std::string head = "Script error (" + b.klass->name + "): " + kBuiltinNames[slot];
    if (m.GetParamCount() > 0) {
        LogScriptError(b, head + "() can not take parameters.", 376);
        return nullptr;
    }
    if (!ReturnsEnumerator(m, c)) return record;
    if (slot == kStart || slot == kMain) return nullptr;
    if (slot == kCoroutineStart || slot == kCoroutineMain) return record;
    LogScriptError(b, head + "() can not be a coroutine.", 386);
    return nullptr;
}

int ElementTypeCode(ScriptKind kind) {
    switch (kind) {
        case ScriptKind::Boolean: return 2;
        case ScriptKind::I4: return 8;
        case ScriptKind::R4: return 12;
        default: return 0;
    }
}

// The engine class ID of a managed class or of its nearest base that has one; -1 for none.
int EngineClassIDOf(const ScriptClass* klass) {
    ScriptingManager* manager = GetScriptingManagerPtr();
    for (; klass && manager; klass = klass->parent) {
        const int id = manager->ScriptingClassToClassID(klass);
        if (id >= 0) return id;
    }
    return -1;
}

bool IsEngineClassID(int id) { return id >= 0 && id < kScriptMessageParameterInt && Object::ClassIDToRTTI(id) != nullptr; }

bool AcceptsMessageParameter(const BuildContext& b, const MessageIdentifier& message, const ScriptParam& p) {
    const CommonScriptingClasses& c = b.common;
    const ScriptClass* k = ParameterClass(p);
    const int m = message.parameterKind;
    if (message.parameterTypeName) {
        MonoManager* manager = GetMonoManagerPtr();
        Orvex::Script::Image* engine = manager && !manager->GetAssemblyImages().empty() ? manager->GetAssemblyImages()[0] : nullptr;
        if (k && engine && k == engine->FindClass("OrvexEngine", message.parameterTypeName)) return true;
    }
    if (k && k == c.Class(kCommonSystemObject)) return true;
    if (m == kScriptMessageParameterCollision2D && k && k == c.Class(kCommonCollision2D)) return true;
    if (m == kScriptMessageParameterCollision && k && k == c.Class(kCommonCollision)) return true;
    if (IsEngineClassID(m)) {
        const int kid = EngineClassIDOf(k);
        if (kid >= 0 && Object::IsDerivedFromClassID(m, kid)) return true;
    }
    if (m == kScriptMessageParameterAny) return true;
    const int t = ElementTypeCode(p.kind);
    return (t == 2 && m == kScriptMessageParameterBool) || (t == 12 && m == kScriptMessageParameterFloat) ||
           (t == 8 && m == kScriptMessageParameterInt);
}

std::string ExpectedParameterName(const MessageIdentifier& message) {
    if (message.parameterKind == kScriptMessageParameterCollision2D) return "Collision2D";
    if (message.parameterKind == kScriptMessageParameterCollision) return "Collision";
    if (IsEngineClassID(message.parameterKind)) return Object::ClassIDToString(message.parameterKind);
    return message.parameterTypeName ? message.parameterTypeName : "";
}

ScriptingMethod* AcceptMessage(const BuildContext& b, const MessageIdentifier& message, ScriptingMethod* record) {
    const ScriptMethod& m = *record->method;
    const std::string prefix = std::string("Script error: ") + message.messageName + "\n";
    if (m.GetParamCount() >= 2) {
        LogScriptError(b, prefix + "The message must have 0 or 1 parameters.\n" + kMessageIgnored, 204);
        return nullptr;
    }
    if (m.GetParamCount() == 0) return record;
    if (message.parameterKind == 0) {
        LogScriptError(b, prefix + "The message may not have any parameters.\n" + kMessageIgnored, 217);
        return nullptr;
    }
    if (AcceptsMessageParameter(b, message, m.params[0])) return record;
    LogScriptError(b, prefix + "This message parameter has to be of type: " + ExpectedParameterName(message) + "\n" +
                          kMessageIgnored, 288);
    return nullptr;
}

int DecideScriptType(const ScriptClass* klass, const CommonScriptingClasses& common) {
    if (!klass) return kScriptTypeScriptMissing;
    if (klass->typeAttributes & kTypeAbstract) return kScriptTypeClassIsAbstract;
    if (klass->name.find('`') != std::string::npos) return kScriptTypeClassIsGeneric;
    if (klass->genericDefinition) return kScriptTypeClassIsGeneric;
    if (common.Class(kCommonMonoBehaviour) && klass->IsSubclassOf(common.Class(kCommonMonoBehaviour)))
        return kScriptTypeMonoBehaviourDerived;
    if (common.Class(kCommonScriptableObject) && klass->IsSubclassOf(common.Class(kCommonScriptableObject)))
        return kScriptTypeScriptableObjectDerived;
    return kScriptTypeClassNotDerived;
}

uint32_t KeyHash(const ScriptClass* klass) {
    const std::string key = klass ? FormatString("%s:%s:%s", klass->image ? klass->image->GetName().c_str() : "",
                                                 klass->nameSpace.c_str(), klass->name.c_str())
                                  : std::string("ClassNotFound");
    return MurmurHash2(key.data(), key.size(), kKeySeed);
}

char* CopyName(const std::string& name) {
    char* copy = static_cast<char*>(ORVEX_MALLOC(kMemScriptManager, name.size() + 1));
    std::memcpy(copy, name.c_str(), name.size() + 1);
    return copy;
}

void BuildMethods(MonoScriptCache& cache, const BuildContext& b, ScriptingManager& manager) {
    for (ScriptClass* k = cache.klass; k; k = k->parent) {
        std::vector<ScriptingMethod*> methods;
        manager.GetMethodRegistry().GetAllMethods(k, methods, kMethodInstanceOnly | kMethodNoBaseClasses);
        for (ScriptingMethod* m : methods)
            if (cache.methodsByName.find(m->method->name.c_str()) == cache.methodsByName.end())
                cache.methodsByName.emplace(CopyName(m->method->name), m);
    }
    MessageHandler& messages = GetMessageHandlerTable();
    const int messageCount = messages.GetMessageCount();
    cache.methods.resize(size_t(kBuiltinScriptMessageCount + messageCount), nullptr);
    for (int slot = 0; slot < kBuiltinScriptMessageCount; ++slot)
        if (ScriptingMethod* m = cache.FindMethod(kBuiltinNames[slot])) cache.methods[size_t(slot)] = AcceptBuiltin(b, slot, m);
    for (int i = 0; i < messageCount; ++i) {
        const MessageIdentifier message = messages.MessageIDToMessageIdentifier(i);
        if (!(message.options & MessageIdentifier::kSendToScripts) || !message.messageName) continue;
        if (ScriptingMethod* m = cache.FindMethod(message.messageName))
            cache.methods[size_t(kBuiltinScriptMessageCount + i)] = AcceptMessage(b, message, m);
    }
    const ScriptClass* rpc = b.common.Class(kCommonRPC);
    if (!g_RPCCallback || !rpc) return;
    for (const auto& entry : cache.methodsByName)
        if (HasAttribute(entry.second->method->attributes, rpc)) g_RPCCallback(entry.first);
}

void DestroyCache(MonoScriptCache* cache) {
    for (auto& entry : cache->methodsByName) ORVEX_FREE(kMemScriptManager, const_cast<char*>(entry.first));
    cache->methodsByName.clear();
    if (cache->attached && cache->freeAttached) cache->freeAttached(cache->attached);
    ORVEX_DELETE(cache, kMemScriptManager);
}

}}  // namespace ::ORVEX_FILE_ID

ScriptingMethod* MonoScriptCache::FindMethod(const char* name) const {
    auto found = methodsByName.find(name);
    return found != methodsByName.end() ? found->second : nullptr;
}

MonoScriptCache* CreateMonoScriptCache(ScriptClass* klass, bool, Object* context) {
    using namespace ORVEX_FILE_ID;
    ScriptingManager* manager = GetScriptingManagerPtr();
    const uint32_t hash = KeyHash(klass);
    if (manager)
        if (MonoScriptCache* existing = manager->FindMonoScriptCache(hash)) return existing;
    auto* cache = ORVEX_NEW(MonoScriptCache, kMemScriptManager)();
    cache->methods = dynamic_array<ScriptingMethod*>(kMemScriptManager);
    cache->klass = klass;
    cache->hash = hash;
    const CommonScriptingClasses& common = GetCommonScriptingClasses();
    cache->scriptType = DecideScriptType(klass, common);
    if (cache->scriptType < 0 || !manager) return cache;
    const BuildContext build{klass, context ? context->GetInstanceID() : 0, manager->GetInstanceID(), common};
    BuildMethods(*cache, build, *manager);
    return cache;
}

void RegisterMonoScriptCache(MonoScriptCache* cache) {
    // The creation reference is the map's; a record the map does not take keeps it as the
    // holder's own, so that the holder's release frees it.
    ScriptingManager* manager = GetScriptingManagerPtr();
    MonoScriptCache* entry = manager ? manager->FindMonoScriptCache(cache->hash) : nullptr;
    if (manager && !entry) manager->InsertMonoScriptCache(cache);
    if (manager && (!entry || entry == cache)) cache->refCount.fetch_add(1, std::memory_order_acq_rel);
}

void ReleaseMonoScriptCache(MonoScriptCache* cache) {
    if (!cache) return;
    const uint32_t hash = cache->hash;
    if (cache->refCount.fetch_sub(1, std::memory_order_acq_rel) == 1) {
        ORVEX_FILE_ID::DestroyCache(cache);
        return;
    }
    if (ScriptingManager* manager = GetScriptingManagerPtr()) manager->RemoveMonoScriptCacheIfUnused(hash);
}

std::string FormatScriptLoadError(int scriptType, const std::string& className) {
    const char* name = className.empty() ? "Unknown" : className.c_str();
    switch (scriptType) {
        case kScriptTypeNotInitialized: return FormatString("The class named '%s' is not yet initialized!", name);
        case kScriptTypeClassNotDerived:
            return FormatString("The class named '%s' is not derived from MonoBehaviour or ScriptableObject!", name);
        case kScriptTypeClassMissing: return FormatString("The class named '%s' does not exist!", name);
        case kScriptTypeClassIsAbstract:
            return FormatString("The class named '%s' is abstract. The script class can't be abstract!", name);
        case kScriptTypeClassIsInterface:
            return FormatString("The class named '%s' is an interface. The script can't be an interface!", name);
        case kScriptTypeClassIsGeneric:
            return FormatString("The class named '%s' is generic. Generic MonoBehaviours are not supported!", name);
        case kScriptTypeScriptMissing: return "The referenced script on this Behaviour is missing!";
        default: return std::string();
    }
}

void SetRPCMethodCallback(void (*callback)(const char* methodName)) { ORVEX_FILE_ID::g_RPCCallback = callback; }

const char* GetBuiltinScriptMessageName(int slot) {
    return slot >= 0 && slot < kBuiltinScriptMessageCount ? ORVEX_FILE_ID::kBuiltinNames[slot] : nullptr;
}
