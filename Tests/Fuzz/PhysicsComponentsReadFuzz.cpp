// Reads arbitrary bytes into one of the joint, wheel, ray, character-controller and cloth components
// with the binary read transfer, finishes loading as the loader does (no physics kit runs here), uses
// what was read, and frees it. The first byte picks the class.
#include <cstdlib>

#include "Runtime/Core/Objects/ClassIDs.h"
#include "Runtime/Physics/CharacterController.h"
#include "Runtime/Physics/CharacterJoint.h"
#include "Runtime/Physics/ClothRenderer.h"
#include "Runtime/Physics/ConfigurableJoint.h"
#include "Runtime/Physics/RaycastCollider.h"
#include "Runtime/Physics/InteractiveCloth.h"
#include "Runtime/Physics/Rigidbody.h"
#include "Runtime/Physics/SkinnedCloth.h"
#include "Runtime/Physics/WheelCollider.h"
#include "Runtime/Serialize/TransferFunctions.h"
#include "Tests/Fuzz/ObjectReadFuzzSupport.h"
#include "Tests/Runtime/Core/Platform/LogCapture.h"

namespace { namespace ORVEX_FILE_ID {

// One input drives one object: a byte selects an entry here, the object produced for it is read,
// checked and finished in that order, and a branch for its class then calls methods that work on
// the values just read. A broken expectation aborts the process, while a normal return means the
// input passed. The byte is reduced modulo the table's length, so adding or moving an entry sends
// existing inputs to other classes.
constexpr int kClasses[] = {kClassHingeJoint,     kClassFixedJoint,      kClassSpringJoint,
                            kClassCharacterJoint, kClassConfigurableJoint, kClassWheelCollider,
                            kClassRaycastCollider, kClassCharacterController, kClassInteractiveCloth,
                            kClassSkinnedCloth,   kClassClothRenderer};

}}  // namespace ::ORVEX_FILE_ID

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    using namespace ORVEX_FILE_ID;
    OrvexFuzz::StartObjectModel();
    // Must come before the selection below, which reads data[0].
    if (size == 0) return 0;
    OrvexTest::LogCapture log;
    // With 11 entries, a first byte of 16 gives index 5, the wheel collider.
    const int classID = kClasses[data[0] % (sizeof(kClasses) / sizeof(kClasses[0]))];
    Object* target = Object::Produce(classID, 0, kMemBaseObject, kCreateDefault);
    if (target == nullptr) std::abort();
    OrvexFuzz::InputReadTransfer input(data, size);
    target->VirtualRedirectTransfer(input.Get());
    // Bytes that run out or make no sense are acceptable, but a read that leaves the input is a
    // failure.
    if (!input.EndedInside()) std::abort();
    target->CheckConsistency();
    target->FinishLoad(kAwakeFromRead);
    // The base class test lets one branch serve the different joints; the other branches compare
    // exact IDs.
    if (target->IsDerivedFrom(kClassJoint)) {
        auto& joint = *static_cast<Orvex::Joint*>(target);
        joint.GetConnectedBody();
        joint.GetKitJoint();
    } else if (classID == kClassWheelCollider) {
        auto& wheel = *static_cast<WheelCollider*>(target);
        // Passes the mass that was read through the setter, so it meets values straight from the
        // input.
        wheel.SetMass(wheel.GetMass());
    } else if (classID == kClassCharacterController) {
        static_cast<CharacterController*>(target)->Move(Vector3f(1, 0, 0));
    } else if (classID == kClassInteractiveCloth) {
        auto& cloth = *static_cast<InteractiveCloth*>(target);
        for (size_t i = 0; i < cloth.GetAttachedColliders().size(); ++i) cloth.GetAttachedCollider(i);
        cloth.SetTearFactor(cloth.GetTearFactor());
        cloth.SyncTornVertices();
    } else if (classID == kClassSkinnedCloth) {
        auto& cloth = *static_cast<SkinnedCloth*>(target);
        cloth.ApplyCoefficients();
        cloth.WriteBackSkinnedVertices();
    } else if (classID == kClassClothRenderer) {
        static_cast<ClothRenderer*>(target)->UploadClothMesh(0x3F);
    }
    // No path returns between production and here, so each object is destroyed before the next
    // input.
    Object::DestroySingleObject(target);
    return 0;
}
