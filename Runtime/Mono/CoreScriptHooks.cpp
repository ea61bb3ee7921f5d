// The core's upward questions about scripts, answered by the scripting bridge: the exception an
// undefined tag name raises, and what the unused-asset collection needs of script behaviours.
// Installed when the library loads.
#include "Runtime/Core/Objects/TagSearch.h"
#include "Runtime/Core/Objects/UnusedAssetCollection.h"
#include "Runtime/Mono/MonoBehaviour.h"
#include "Runtime/Mono/ScriptingExceptions.h"

namespace { namespace ORVEX_FILE_ID {

void RaiseTagError(const std::string& message) { RaiseOrvexException("%s", message.c_str()); }

UnusedAssetScriptHooks MakeUnusedAssetHooks() {
    UnusedAssetScriptHooks hooks;
    hooks.behaviourInstance = [](Object& behaviour) { return static_cast<MonoBehaviour&>(behaviour).GetInstance(); };
    hooks.behaviourCoroutines = [](Object& behaviour) { return &static_cast<MonoBehaviour&>(behaviour).GetActiveCoroutines(); };
    hooks.disableBehaviour = [](Object& behaviour) { static_cast<MonoBehaviour&>(behaviour).CallDisableOnScriptableObject(); };
    return hooks;
}

const bool s_Installed = (SetTagErrorRaiser(&RaiseTagError), SetUnusedAssetScriptHooks(MakeUnusedAssetHooks()), true);

}}  // namespace ::ORVEX_FILE_ID
