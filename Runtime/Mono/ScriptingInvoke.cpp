#include "Runtime/Mono/ScriptingInvoke.h"

#include <cstring>

#include "Runtime/Core/Memory/MemoryManager.h"
#include "Runtime/Core/Objects/DelayedCallManager.h"
#include "Runtime/Mono/MonoBehaviour.h"
#include "Runtime/Mono/ScriptingExceptions.h"
#include "Runtime/Mono/ScriptingManager.h"
#include "Runtime/Mono/ScriptingMethodRegistry.h"
#include "Runtime/Mono/ScriptingStrings.h"

namespace { namespace ORVEX_FILE_ID {

constexpr int kInvokeModes = DelayedCallManager::kRunFixedFrameRate | DelayedCallManager::kRunDynamicFrameRate;
constexpr float kMinimumRepeatRate = 0.00001f;

char* CopyName(const std::string& name) {
    auto* text = static_cast<char*>(ORVEX_MALLOC(kMemString, name.size() + 1));
    std::memcpy(text, name.c_str(), name.size() + 1);
    return text;
}

void FreeName(void* text) { ORVEX_FREE(kMemString, text); }

int NameMatches(void* callName, void* wanted) {
    return std::strcmp(static_cast<const char*>(callName), static_cast<const char*>(wanted)) == 0 ? 1 : 0;
}

}}  // namespace ::ORVEX_FILE_ID

void InvokeDelayed(MonoBehaviour& behaviour, ScriptString* methodName, float delay, float repeatRate) {
    using namespace ORVEX_FILE_ID;
    char* name = CopyName(ScriptingStringToCpp(methodName));
    if (!(repeatRate == 0.0f || repeatRate > kMinimumRepeatRate)) {
        FreeName(name);
        RaiseOrvexException("Invoke repeat rate has to be larger than 0.00001F)");
    }
    DelayedCallManager* delayed = GetDelayedCallManagerPtr();
    if (delayed == nullptr) {
        FreeName(name);
        return;
    }
    delayed->CallDelayed(&InvokeCallback, &behaviour, delay, name, repeatRate, &FreeName, kInvokeModes);
}

void CancelInvoke(MonoBehaviour& behaviour, const char* methodName) {
    if (DelayedCallManager* delayed = GetDelayedCallManagerPtr())
        delayed->CancelCallDelayed(&behaviour, &InvokeCallback, &ORVEX_FILE_ID::NameMatches, const_cast<char*>(methodName));
}

void CancelAllInvokes(MonoBehaviour& behaviour) {
    if (DelayedCallManager* delayed = GetDelayedCallManagerPtr()) delayed->CancelCallDelayed(&behaviour, &InvokeCallback);
}

bool IsInvoking(MonoBehaviour& behaviour, const char* methodName) {
    DelayedCallManager* delayed = GetDelayedCallManagerPtr();
    return delayed != nullptr &&
           delayed->HasDelayedCall(&behaviour, &InvokeCallback, &ORVEX_FILE_ID::NameMatches, const_cast<char*>(methodName));
}

void InvokeCallback(Object* object, void* methodName) {
    auto& behaviour = static_cast<MonoBehaviour&>(*object);
    ScriptingManager* manager = GetScriptingManagerPtr();
    ScriptClass* klass = behaviour.GetClass();
    if (behaviour.GetInstance() == nullptr || manager == nullptr || klass == nullptr) return;
    const ScriptingMethod* method =
        manager->GetMethodRegistry().GetMethod(klass, static_cast<const char*>(methodName), kMethodNoParameters);
    if (method != nullptr) behaviour.CallMethodInactive(method);
}
