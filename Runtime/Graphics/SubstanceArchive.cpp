/*
 * Stores packages of procedural graphs together with their linked binaries, and ties the
 * procedural material system to start-up, shut-down and level loading. Start-up creates the system
 * and then installs hooks through which a load opens a batch, asks whether it is busy, steps it on
 * the main thread or waits for it. The hooks look the system up on each call and do nothing
 * without one. An archive owns copies of all bytes given to it and frees them when destroyed.
 */
#include "Runtime/Graphics/SubstanceArchive.h"

#include <atomic>
#include <cstring>

#include "Runtime/Core/Memory/MemoryManager.h"
#include "Runtime/Core/Objects/ClassRegistry.h"
#include "Runtime/Core/Objects/ObjectProduction.h"
#include "Runtime/Core/Objects/ObjectTransfers.h"
#include "Runtime/Core/Platform/DebugLog.h"
#include "Runtime/GfxDevice/Texture.h"
#include "Runtime/Graphics/ProceduralMaterial.h"
#include "Runtime/Graphics/SubstanceSystem.h"
#include "Runtime/Serialize/LevelLoadingServices.h"
#include "Runtime/Serialize/LoadProgress.h"
#include "Runtime/Serialize/TransferFunctions.h"

namespace { namespace ORVEX_FILE_ID {

void LoadStarted() {
    if (SubstanceSystem* system = GetSubstanceSystem()) system->IncrementLoadBatch();
}

// Without a system the answer is not busy, so a load does not wait for work that nobody would
// finish.
bool IsBusy() {
    SubstanceSystem* system = GetSubstanceSystem();
    return system != nullptr && !system->IsBatchDone();
}

void MainThreadStep() {
    if (SubstanceSystem* system = GetSubstanceSystem()) system->FrameUpdate(false);
}

// The load's progress goes on counting the materials that wait to be linked.
void WaitForCompletion(LoadProgress& progress) {
    SubstanceSystem* system = GetSubstanceSystem();
    if (system == nullptr) return;
    // The counter works in floats, while the load's progress keeps integers: both numbers are
    // copied in before the wait and back afterwards, dropping any fraction. Without a system the
    // progress stays as it was.
    ProgressCounter counter;
    counter.output = progress.output;
    counter.scale = progress.maximum;
    counter.total = float(progress.total);
    counter.done = float(progress.done);
    system->WaitForBatch(&counter);
    progress.total = int(counter.total);
    progress.done = int(counter.done);
}

}}  // namespace ::ORVEX_FILE_ID

SubstanceArchive::SubstanceArchive(MemoryLabel label) : NamedObject(label), m_PackageData(kMemSubstance) {}

SubstanceArchive::~SubstanceArchive() {
    if (SubstanceSystem* system = GetSubstanceSystem()) {
        // The release lasts only to the end of this block, so just ForgetArchive runs with the
        // object mutex let go. It comes before the frees below, so the system drops the archive
        // while its linked data still exists.
        ObjectMutexReleased released;
        system->ForgetArchive(this);
    }
    // The map holds raw pointers and would not free them itself; the label must match the one used
    // in StoreLinkedData.
    for (auto& entry : m_LinkedData) ORVEX_FREE(kMemSubstance, entry.second.first);
    m_LinkedData.clear();
    m_LinkedPrototypes.clear();
}

// Replaces the former bytes with a copy. Size 0 empties the package and never reads the pointer.
void SubstanceArchive::SetPackageData(const uint8_t* data, size_t size) {
    m_PackageData.resize(size);
    if (size != 0) std::memcpy(m_PackageData.data(), data, size);
}

// The first binary stored for a prototype stays: a second one is refused with a warning. On either
// failure the map is unchanged.
bool SubstanceArchive::StoreLinkedData(const std::string& prototype, const uint8_t* data, size_t size) {
    if (HasLinkedData(prototype)) {
        WarningString("Trying to save linked substance data to a package that already has it");
        return false;
    }
    // Asks for 32-byte alignment and for null instead of a fatal error when memory runs out, which
    // the check below turns into a warning.
    uint8_t* copy = static_cast<uint8_t*>(
        LabelledAllocEx(size, 32, kMemSubstance, kAllocateOptionReturnNullIfOutOfMemory, __FILE__, __LINE__));
    if (copy == nullptr) {
        WarningString("Could not allocate memory for a Substance package linked data");
        return false;
    }
    std::memcpy(copy, data, size);
    m_LinkedData[prototype] = {copy, size};
    return true;
}

// The pointer refers to the map's own entry. Storing other prototypes does not move it, but it
// ends with the archive, and the bytes must not be freed by the caller.
const std::pair<uint8_t*, size_t>* SubstanceArchive::GetLinkedData(const std::string& prototype) const {
    auto found = m_LinkedData.find(prototype);
    return found != m_LinkedData.end() ? &found->second : nullptr;
}

void SubstanceArchive::RegisterClass() {
    // The base class must be known before a class can name it as its parent, and it may not be
    // registered yet.
    if (Object::ClassIDToRTTI(kClassNamedObject) == nullptr) NamedObject::RegisterClass();
    Object::RegisterClass(kClassSubstanceArchive, kClassNamedObject, "SubstanceArchive", sizeof(SubstanceArchive),
                          &ProduceObject<SubstanceArchive>, false);
}

void SubstanceArchive::PostInitializeClass() {
    using namespace ORVEX_FILE_ID;
    // The system exists before the hooks that lead to it are installed.
    CreateSubstanceSystem();
    LevelLoadingServices& services = GetLevelLoadingServices();
    services.proceduralLoadStarted = &LoadStarted;
    services.proceduralIsBusy = &IsBusy;
    services.proceduralMainThreadStep = &MainThreadStep;
    services.proceduralWaitForCompletion = &WaitForCompletion;
    Texture::SetProceduralReload(&ProceduralMaterial::ReloadAll);
}

// Runs in the reverse order of the start-up: the hooks go first, so no load or texture reload can
// enter the system while it is destroyed.
void SubstanceArchive::CleanupClass() {
    LevelLoadingServices& services = GetLevelLoadingServices();
    services.proceduralLoadStarted = nullptr;
    services.proceduralIsBusy = nullptr;
    services.proceduralMainThreadStep = nullptr;
    services.proceduralWaitForCompletion = nullptr;
    Texture::SetProceduralReload(nullptr);
    DestroySubstanceSystem();
}

ORVEX_REGISTER_CLASS_CALLBACKS(SubstanceArchive, kClassSubstanceArchive, &SubstanceArchive::RegisterClass, nullptr,
                               &SubstanceArchive::PostInitializeClass, &SubstanceArchive::CleanupClass)

template <class TransferFunction>
void SubstanceArchive::Transfer(TransferFunction& transfer) {
    NamedObject::Transfer(transfer);
    transfer.Transfer(m_PackageData, "m_PackageData");
    // The byte array can end at any offset; aligning brings what follows back to a boundary.
    transfer.Align();
    transfer.Align();
}

ORVEX_IMPLEMENT_OBJECT_SERIALIZE(SubstanceArchive)
