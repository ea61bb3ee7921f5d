// Reads arbitrary bytes into a script behaviour with the binary read transfer (its behaviour
// fields, the script reference and the name), checks and finishes loading it as the loader does,
// and destroys it. No script resolves here, so the behaviour stays without an instance.
#include <cstdlib>

#include "Runtime/Core/Objects/ObjectDefines.h"
#include "Runtime/Mono/MonoBehaviour.h"
#include "Runtime/Serialize/TransferFunctions.h"
#include "Tests/Fuzz/ObjectReadFuzzSupport.h"
#include "Tests/Runtime/Core/Platform/LogCapture.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    OrvexFuzz::StartObjectModel();
    if (size == 0) return 0;
    OrvexTest::LogCapture log;
    auto* behaviour = static_cast<MonoBehaviour*>(Object::Produce(kClassMonoBehaviour, 0, kMemBaseObject, kCreateDefault));
    if (behaviour == nullptr) std::abort();
    OrvexFuzz::InputReadTransfer input(data, size);
    behaviour->VirtualRedirectTransfer(input.Get());
    if (!input.EndedInside()) std::abort();
    behaviour->CheckConsistency();
    behaviour->FinishLoad(kAwakeFromRead);
    if (behaviour->GetInstance() != nullptr) std::abort();
    Object::DestroySingleObject(behaviour);
    return 0;
}
