// What a coroutine may yield, and the asynchronous operations scripts wait on.
#pragma once
#include "Managed/OrvexEngine/AssetBundleCreateRequest.h"
#include "Managed/OrvexEngine/AsyncOperation.h"
#include "Managed/OrvexEngine/Coroutine.h"
#include "Managed/OrvexEngine/YieldInstruction.h"

namespace OrvexEngine {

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
class AssetBundleRequest final : public AsyncOperation { ORVEX_SCRIPT_CLASS(AssetBundleRequest); };
class ResourceRequest final : public AsyncOperation { ORVEX_SCRIPT_CLASS(ResourceRequest); };

}  // namespace OrvexEngine
