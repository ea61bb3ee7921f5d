// Reads arbitrary bytes into the time manager with the binary read transfer, finishes loading it
// with or without its consistency check (the first byte decides), and runs frames and their
// fixed steps, which must end.
#include <cstdlib>

#include "Platform/Device/DeviceClock.h"
#include "Runtime/Core/Memory/MemoryManager.h"
#include "Runtime/Core/Settings/TimeManager.h"
#include "Runtime/Serialize/MemoryCacheReader.h"
#include "Runtime/Serialize/TransferFunctions.h"
#include "Tests/Fuzz/ObjectReadFuzzSupport.h"
#include "Tests/Runtime/Core/Platform/LogCapture.h"

namespace { namespace ORVEX_FILE_ID {

// A checked frame can make up to 10^7 steps (10 s at scale 100 in 1e-4 s steps); an input runs a
// thousand, which reach every branch of the stepping and keep a run at thousands of inputs a
// second. A loop that never ends would show as a time-out, not here.
constexpr int kStepBudget = 1000;

}}  // namespace ::ORVEX_FILE_ID

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    using namespace ORVEX_FILE_ID;
    OrvexFuzz::StartObjectModel();
    if (size == 0) return 0;
    OrvexTest::LogCapture log;
    OrvexFuzz::InputReadTransfer input(data, size);
    BinaryReadTransfer& transfer = input.Get();

    TimeManager* manager =
        static_cast<TimeManager*>(Object::Produce(kClassTimeManager, 0, kMemManager, kCreateDefault));
    manager->VirtualRedirectTransfer(transfer);
    const bool checked = (data[0] & 1) != 0;
    if (checked) manager->CheckConsistency();
    manager->FinishLoad(kAwakeFromRead);
    int steps = 0;
    for (int frame = 0; frame < 4 && steps < kStepBudget; ++frame) {
        for (int i = 0; i < (data[0] >> 1); ++i) GetDeviceClock().AdvanceRefresh();
        manager->Update();
        while (steps < kStepBudget && manager->StepFixedTime()) ++steps;
    }
    if (checked && (manager->GetTimeScale() < 0.0f || manager->GetTimeScale() > 100.0f)) std::abort();
    Object::DestroySingleObject(manager);
    return 0;
}
