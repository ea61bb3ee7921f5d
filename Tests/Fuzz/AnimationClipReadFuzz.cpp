// Reads arbitrary bytes into an animation clip with the binary read transfer, finishes loading as
// the loader does, uses what was read (range, events, curves), writes it back and frees it.
#include <cstdlib>

#include "Runtime/Animation/AnimationClip.h"
#include "Runtime/Serialize/TransferUtility.h"
#include "Tests/Fuzz/ObjectReadFuzzSupport.h"
#include "Tests/Runtime/Core/Platform/LogCapture.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    OrvexFuzz::StartObjectModel();
    if (size == 0) return 0;
    OrvexTest::LogCapture log;
    auto* clip = static_cast<AnimationClip*>(Object::Produce(kClassAnimationClip, 0, kMemAnimation, kCreateDefault));
    if (clip == nullptr) std::abort();
    OrvexFuzz::InputReadTransfer input(data, size);
    clip->VirtualRedirectTransfer(input.Get());
    if (!input.EndedInside()) std::abort();
    clip->CheckConsistency();
    clip->FinishLoad(kAwakeFromRead);
    clip->GetRange();
    clip->GetLength();
    for (const QuaternionCurve& record : clip->GetRotationCurves()) record.curve.EvaluateClamped(0.5f);
    for (const FloatCurve& record : clip->GetFloatCurves()) record.curve.Evaluate(0.5f);
    dynamic_array<uint8_t> written(kMemTempAlloc);
    WriteObjectToBuffer(*clip, written, 0);
    Object::DestroySingleObject(clip);
    return 0;
}
