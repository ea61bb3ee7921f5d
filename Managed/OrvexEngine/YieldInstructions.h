// What a coroutine may yield, and the asynchronous operations scripts wait on.
#pragma once
#include "Platform/ScriptRuntime/Objects/ScriptRef.h"

namespace OrvexEngine {

class YieldInstruction : public ScriptObject { ORVEX_SCRIPT_CLASS(YieldInstruction); };
class WaitForSeconds final : public YieldInstruction { ORVEX_SCRIPT_CLASS(WaitForSeconds); };
class WaitForFixedUpdate final : public YieldInstruction { ORVEX_SCRIPT_CLASS(WaitForFixedUpdate); };
class WaitForEndOfFrame final : public YieldInstruction { ORVEX_SCRIPT_CLASS(WaitForEndOfFrame); };
class Coroutine final : public YieldInstruction { ORVEX_SCRIPT_CLASS(Coroutine); };
class AsyncOperation : public YieldInstruction { ORVEX_SCRIPT_CLASS(AsyncOperation); };
class AssetBundleCreateRequest final : public AsyncOperation { ORVEX_SCRIPT_CLASS(AssetBundleCreateRequest); };
class AssetBundleRequest final : public AsyncOperation { ORVEX_SCRIPT_CLASS(AssetBundleRequest); };
class ResourceRequest final : public AsyncOperation { ORVEX_SCRIPT_CLASS(ResourceRequest); };

}  // namespace OrvexEngine
