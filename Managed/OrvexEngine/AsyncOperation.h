// The handle of an asynchronous engine operation. The operation sits in the first field; the
// handle holds one reference of it until it is finalized.
#pragma once
#include "Managed/OrvexEngine/YieldInstruction.h"

namespace OrvexEngine {

class AsyncOperation : public YieldInstruction {
    ORVEX_SCRIPT_CLASS(AsyncOperation);
public:
    void* m_Ptr;
    void ctor() {}
    bool get_isDone();
    // 0 to 1.
    float get_progress();
    void Finalize() override;

private:
    void InternalDestroy();
};

}  // namespace OrvexEngine
