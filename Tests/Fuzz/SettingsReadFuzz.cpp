// Reads arbitrary bytes into one of the settings managers or a gradient with the binary read
// transfer, repairs it as loading does, and uses it the way the engine does. The first byte picks
// the target.
#include <cstdlib>

#include "Runtime/Core/Math/Gradient.h"
#include "Runtime/Core/Memory/MemoryManager.h"
#include "Runtime/Core/Objects/TagManager.h"
#include "Runtime/Core/Objects/TagsAndLayers.h"
#include "Runtime/Core/Settings/PlayerSettings.h"
#include "Runtime/Core/Settings/QualitySettings.h"
#include "Runtime/Core/Settings/ResourceManager.h"
#include "Runtime/Serialize/MemoryCacheReader.h"
#include "Runtime/Serialize/TransferFunctions.h"
#include "Tests/Fuzz/ObjectReadFuzzSupport.h"
#include "Tests/Runtime/Core/Platform/LogCapture.h"

namespace { namespace ORVEX_FILE_ID {

// Indexed by the target number, so the order here decides which first byte reaches which class.
// The gradient has no entry because it is built on the stack, not produced by class ID; a class
// added here needs kTargetCount raised with it.
constexpr int kManagerClasses[] = {kClassTagManager, kClassPlayerSettings, kClassQualitySettings,
                                   kClassResourceManager};
constexpr int kTargetCount = 5;  // the managers, then the gradient

// Returns a value only so that it can initialise a function-local static, which makes the setup
// run once per process.
bool StartSettings() {
    OrvexFuzz::StartObjectModel();
    InitializeTagsAndLayers();
    return true;
}

void Exercise(Object& manager) {
    switch (manager.GetClassID()) {
        case kClassTagManager:
            for (int i = 0; i < kLayerCount; ++i) LayerToName(i);
            GetTagNamesInRange(kFirstUserTag, kMaxTag);
            break;
        case kClassQualitySettings: {
            QualitySettings& quality = static_cast<QualitySettings&>(manager);
            quality.ApplySettings(-1, true);
            quality.GetShadowDistance();
            // Asks for the level after the current one, which is past the end when the last level
            // is current.
            quality.SetQualityLevel(quality.GetQualityLevel() + 1, true);
            break;
        }
        case kClassResourceManager: {
            const ResourceManager& resources = static_cast<const ResourceManager&>(manager);
            for (const ResourceManager_Dependency& entry : resources.GetDependentAssets())
                resources.PreloadDependencies(entry.m_Object.GetInstanceID());
            break;
        }
        // Player settings land here: they are only read and repaired.
        default: break;
    }
}

}}  // namespace ::ORVEX_FILE_ID

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    using namespace ORVEX_FILE_ID;
    static const bool started = StartSettings();
    (void)started;
    if (size == 0) return 0;
    OrvexTest::LogCapture log;
    OrvexFuzz::InputReadTransfer input(data, size);
    BinaryReadTransfer& transfer = input.Get();

    // The transfer was given the whole input, so this byte is also the first one read into the
    // target. A first byte of 7 gives 7 % 5 = 2, the quality settings; 9 gives 4, the gradient.
    const int target = data[0] % kTargetCount;
    if (target == kTargetCount - 1) {
        Gradient gradient;
        gradient.Transfer(transfer);
        // Checked before evaluating, since both key counts come from the input.
        if (gradient.GetNumColorKeys() > Gradient::kMaxKeys || gradient.GetNumAlphaKeys() > Gradient::kMaxKeys)
            std::abort();
        gradient.Evaluate(0.5f);
        OptimizedGradient table;
        BuildOptimizedGradient(gradient, table);
        return 0;
    }
    Object* manager = Object::Produce(kManagerClasses[target], 0, kMemManager, kCreateDefault);
    manager->VirtualRedirectTransfer(transfer);
    if (!input.EndedInside()) std::abort();
    // Repair has to come before Exercise, which uses fields that hold whatever the bytes said.
    manager->CheckConsistency();
    Exercise(*manager);
    Object::DestroySingleObject(manager);
    return 0;
}
