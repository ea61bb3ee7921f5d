// Reads arbitrary bytes into the 2-D settings or an edge or polygon collider with the binary read
// transfer, repairs it as loading does, and uses it: the settings answer for every layer pair,
// the colliders build their fixtures. The first byte picks the target.
#include <cstdlib>

#include "Runtime/Core/Memory/MemoryManager.h"
#include "Runtime/Core/Objects/ComponentUtility.h"
#include "Runtime/Core/Objects/DestroyObjects.h"
#include "Runtime/Physics2D/EdgeCollider2D.h"
#include "Runtime/Physics2D/Physics2DSettings.h"
#include "Runtime/Physics2D/PolygonCollider2D.h"
#include "Runtime/Serialize/TransferFunctions.h"
#include "Tests/Fuzz/ObjectReadFuzzSupport.h"
#include "Tests/Runtime/Core/Platform/LogCapture.h"

namespace { namespace ORVEX_FILE_ID {

constexpr int kTargets[] = {kClassPhysics2DSettings, kClassEdgeCollider2D, kClassPolygonCollider2D};

void ExerciseSettings(Physics2DSettings& settings) {
    if (settings.GetLayerRowCount() != Physics2DSettings::kLayerCount) std::abort();
    for (int a = 0; a < Physics2DSettings::kLayerCount; ++a) settings.GetIgnoreLayerCollision(a, (a * 7) % 32);
    settings.UpdateTuning();
    settings.Reset();
}

// The collider, read off any object, builds its fixtures on a fresh active object.
void ExerciseCollider(Collider2D& read) {
    GameObject* holder = CreateGameObjectWithHideFlags("fuzz", true, 0, "Transform", nullptr);
    std::string error;
    auto* collider = static_cast<Collider2D*>(AddComponent(*holder, read.GetClassID(), nullptr, &error));
    if (collider != nullptr) {
        if (read.GetClassID() == kClassEdgeCollider2D) {
            const auto& points = static_cast<EdgeCollider2D&>(read).GetPoints();
            static_cast<EdgeCollider2D*>(collider)->SetPoints(points.data(), points.size());
        } else {
            static_cast<PolygonCollider2D*>(collider)->GetPolygonForEditing() =
                static_cast<PolygonCollider2D&>(read).GetPolygon();
            collider->Recreate(false, nullptr);
        }
    }
    DestroyObjectHighLevel(holder, true);
}

}}  // namespace ::ORVEX_FILE_ID

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    using namespace ORVEX_FILE_ID;
    static const bool started = (OrvexFuzz::StartObjectModel(), true);
    (void)started;
    if (size == 0) return 0;
    OrvexTest::LogCapture log;
    OrvexFuzz::InputReadTransfer input(data, size);
    const int classID = kTargets[data[0] % 3];
    Object* object = Object::Produce(classID, 0, kMemBaseObject, kCreateDefault);
    object->Reset();
    object->VirtualRedirectTransfer(input.Get());
    if (!input.EndedInside()) std::abort();
    object->CheckConsistency();
    if (classID == kClassPhysics2DSettings) ExerciseSettings(*static_cast<Physics2DSettings*>(object));
    else ExerciseCollider(*static_cast<Collider2D*>(object));
    Object::DestroySingleObject(object);
    return 0;
}
