// Reads arbitrary bytes into a text asset, a script asset or the script manager with the binary
// read transfer, lets a script resolve its class as loading does, and frees everything. The
// first byte picks the class.
#include <cstdlib>

#include "Runtime/Core/Memory/MemoryManager.h"
#include "Runtime/Core/Objects/MessageIdentifier.h"
#include "Runtime/Mono/MonoManager.h"
#include "Runtime/Mono/MonoScript.h"
#include "Runtime/Mono/MonoScriptCache.h"
#include "Runtime/Serialize/MemoryCacheReader.h"
#include "Runtime/Serialize/TransferFunctions.h"
#include "Tests/Fuzz/ObjectReadFuzzSupport.h"
#include "Tests/Runtime/Core/Platform/LogCapture.h"

namespace { namespace ORVEX_FILE_ID {

Object* MakeTarget(uint8_t selector) {
    static const int kClasses[] = {kClassTextAsset, kClassMonoScript, kClassMonoManager};
    Object* object = Object::Produce(kClasses[selector % 3], 0, kMemTextAsset, kCreateDefault);
    return object;
}

}}  // namespace ::ORVEX_FILE_ID

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    using namespace ORVEX_FILE_ID;
    OrvexFuzz::StartObjectModel();
    if (size == 0) return 0;
    OrvexTest::LogCapture log;
    Object* target = MakeTarget(data[0]);
    if (!target) std::abort();
    OrvexFuzz::InputReadTransfer input(data, size);
    BinaryReadTransfer& transfer = input.Get();
    target->VirtualRedirectTransfer(transfer);
    if (!input.EndedInside()) std::abort();
    if (target->GetClassID() == kClassMonoScript) {
        auto* script = static_cast<MonoScript*>(target);
        script->FinishLoad(kAwakeFromRead);
        if (script->GetScriptType() != kScriptTypeScriptMissing) std::abort();
    }
    Object::DestroySingleObject(target);
    return 0;
}
