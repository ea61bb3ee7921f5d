// Reads arbitrary bytes into a game object or a transform of a small scene with the binary read
// transfer, repairs it as loading does, and frees everything. The first byte picks the class.
#include <cstdlib>

#include "Runtime/Core/Memory/MemoryManager.h"
#include "Runtime/Core/Objects/ComponentUtility.h"
#include "Runtime/Core/Objects/DestroyObjects.h"
#include "Runtime/Core/Objects/GameObject.h"
#include "Runtime/Core/Objects/MessageIdentifier.h"
#include "Runtime/Core/Objects/Transform.h"
#include "Runtime/Serialize/MemoryCacheReader.h"
#include "Runtime/Serialize/TransferFunctions.h"
#include "Tests/Fuzz/ObjectReadFuzzSupport.h"
#include "Tests/Runtime/Core/Platform/LogCapture.h"

namespace { namespace ORVEX_FILE_ID {

void FreeEverything() {
    dynamic_array<Object*> objects(kMemTempAlloc);
    Object::FindAllDerivedObjectPointers(kClassObject, &objects, false);
    DestroyObjects(objects.data(), static_cast<int>(objects.size()));
}

}}  // namespace ::ORVEX_FILE_ID

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    using namespace ORVEX_FILE_ID;
    OrvexFuzz::StartObjectModel();
    if (size == 0) return 0;
    OrvexTest::LogCapture log;
    GameObject* parent = CreateGameObject("Parent", "Transform", nullptr);
    GameObject* child = CreateGameObject("Child", "Transform", nullptr);
    child->GetTransformPtr()->SetParent(parent->GetTransformPtr());
    Object* target = (data[0] & 1) ? static_cast<Object*>(child) : static_cast<Object*>(child->GetTransformPtr());

    OrvexFuzz::InputReadTransfer input(data, size);
    BinaryReadTransfer& transfer = input.Get();
    target->VirtualRedirectTransfer(transfer);
    if (!input.EndedInside()) std::abort();

    target->CheckConsistency();
    for (GameObject* g : {parent, child}) {
        if (Object::IDToPointerNoLock(g->GetInstanceID()) != g) continue;
        // Every walk the engine makes must now end.
        if (Transform* t = g->GetTransformPtr()) {
            if (t->GetDepth() > 2) std::abort();
            t->GetLocalToWorldMatrix();
            t->SendTransformChanged(kChangePosition);
        }
        g->IsActive();
    }
    FreeEverything();
    return 0;
}
