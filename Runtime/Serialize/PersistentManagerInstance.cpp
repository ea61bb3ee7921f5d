// The one persistent manager of the process.
#include "Runtime/Core/Memory/MemoryManager.h"
#include "Runtime/Serialize/PathNamePersistentManager.h"
#include "Runtime/Serialize/TransferNameRegistry.h"

namespace { namespace ORVEX_FILE_ID {

// Creation fills this pointer and installs the same object for the object model; destruction
// undoes both, after which creation can run again.
PersistentManager* s_PersistentManager = nullptr;

}}  // namespace ::ORVEX_FILE_ID

void CreatePersistentManager() {
    using namespace ORVEX_FILE_ID;
    if (s_PersistentManager != nullptr) return;
    s_PersistentManager = ORVEX_NEW(PathNamePersistentManager, kMemSerialization)(2);
    RegisterBuiltinTypeNameAliases();
    SetIPersistentObjects(s_PersistentManager);
}

// Dereferences unchecked, so it needs a created manager; the pointer form below returns null when
// there is none.
PersistentManager& GetPersistentManager() { return *ORVEX_FILE_ID::s_PersistentManager; }
PersistentManager* GetPersistentManagerPtr() { return ORVEX_FILE_ID::s_PersistentManager; }

void DestroyPersistentManager() {
    using namespace ORVEX_FILE_ID;
    if (s_PersistentManager == nullptr) return;
    // Withdrawn before the delete so no dangling pointer stays installed; a different installed
    // implementation is left alone.
    if (GetIPersistentObjects() == s_PersistentManager) SetIPersistentObjects(nullptr);
    ORVEX_DELETE(s_PersistentManager, kMemSerialization);
    s_PersistentManager = nullptr;
    ClearTransferNameRegistry();
}
