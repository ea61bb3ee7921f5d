// What a coroutine may yield, and the asynchronous operations scripts wait on.
#pragma once
#include "Platform/ScriptRuntime/Objects/ScriptRef.h"

namespace OrvexEngine {

class YieldInstruction : public ScriptObject { ORVEX_SCRIPT_CLASS(YieldInstruction); };
// The wait markers: the coroutine scheduler tests a yielded object's class and reads the seconds
// (the first field); the classes carry no behaviour of their own.
class WaitForSeconds final : public YieldInstruction {
    ORVEX_SCRIPT_CLASS(WaitForSeconds);
public:
    float m_Seconds;
    void ctor(float seconds) { m_Seconds = seconds; }
};
class WaitForFixedUpdate final : public YieldInstruction {
    ORVEX_SCRIPT_CLASS(WaitForFixedUpdate);
public:
    void ctor() {}
};
class WaitForEndOfFrame final : public YieldInstruction {
    ORVEX_SCRIPT_CLASS(WaitForEndOfFrame);
public:
    void ctor() {}
};
// The handle of a running coroutine's engine record, which lives until the handle is finalized.
class Coroutine final : public YieldInstruction {
    ORVEX_SCRIPT_CLASS(Coroutine);
public:
    void* m_Ptr;
    void Finalize();

private:
    // Lets the record go; a coroutine still running keeps running.
    void ReleaseCoroutine();
};
// The engine operation sits in the first field; the handle holds one reference of it until it is
// finalized.
class AsyncOperation : public YieldInstruction {
    ORVEX_SCRIPT_CLASS(AsyncOperation);
public:
    void* m_Ptr;
    void ctor() {}
    bool get_isDone();
    // 0 to 1.
    float get_progress();
    void Finalize();

private:
    void InternalDestroy();
};
class AssetBundle;
// Gives the bundle made from memory once it is done.
class AssetBundleCreateRequest final : public AsyncOperation {
    ORVEX_SCRIPT_CLASS(AssetBundleCreateRequest);
public:
    // Null while the bundle is not available.
    ScriptRef<AssetBundle> get_assetBundle();
    void DisableCompatibilityChecks();
};
class AssetBundleRequest final : public AsyncOperation { ORVEX_SCRIPT_CLASS(AssetBundleRequest); };
class ResourceRequest final : public AsyncOperation { ORVEX_SCRIPT_CLASS(ResourceRequest); };

}  // namespace OrvexEngine
