// The handle of a running coroutine's engine record, which lives until the handle is finalized.
#pragma once
#include "Managed/OrvexEngine/YieldInstruction.h"

namespace OrvexEngine {

class Coroutine final : public YieldInstruction {
    ORVEX_SCRIPT_CLASS(Coroutine);
public:
    void* m_Ptr;
    void Finalize() override;

private:
    // Lets the record go; a coroutine still running keeps running.
    void ReleaseCoroutine();
};

}  // namespace OrvexEngine
