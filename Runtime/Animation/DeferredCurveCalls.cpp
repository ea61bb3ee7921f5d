#include "Runtime/Animation/DeferredCurveCalls.h"

#include "Runtime/Core/Objects/Object.h"

namespace { namespace ORVEX_FILE_ID {

constexpr int kNoFinishLoad = -1;

}}  // namespace ::ORVEX_FILE_ID

void DeferredCurveCalls::Write(const CurveTarget& target, float value) {
    if (target.GetKind() == kTargetGameObjectActive)
        m_Calls.push_back(Call{target, value, ORVEX_FILE_ID::kNoFinishLoad});
    else
        SetCurveFloatValue(target, value);
}

void DeferredCurveCalls::FinishLoad(Object& object, int awakeMode) {
    CurveTarget target;
    target.targetInstanceID = object.GetInstanceID();
    target.targetObject = &object;
    m_Calls.push_back(Call{target, 0.0f, awakeMode});
}

void DeferredCurveCalls::Run() {
    std::vector<Call> calls;
    calls.swap(m_Calls);
    for (const Call& call : calls) {
        if (Object::IDToPointer(call.target.targetInstanceID) != call.target.targetObject) continue;
        if (call.awakeMode == ORVEX_FILE_ID::kNoFinishLoad) SetCurveFloatValue(call.target, call.value);
        else call.target.targetObject->FinishLoad(call.awakeMode);
    }
}
