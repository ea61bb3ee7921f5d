/*
 * Owns the kit's scenes and shared collision resources and hands out raw pointers to them; the
 * unique_ptr lists remain the owners until a release call or the destructor. Create installs the
 * allocator before it builds the kit, and Release takes it away once the last live kit is gone.
 * Meshes are read from cooked streams, checked for their kind and then stored. Shapes count
 * themselves in a resource's referenceCount, and releasing that resource is refused while the
 * count is above zero.
 */
#include "Platform/PhysicsKit/Sdk.h"

#include <algorithm>
#include <cmath>

#include "Platform/PhysicsKit/BulletSupport.h"
#include "Platform/PhysicsKit/Cloth.h"
#include "Platform/PhysicsKit/Cooking.h"
#include "Platform/PhysicsKit/KitAllocator.h"
#include "Platform/PhysicsKit/Meshes.h"
#include "Platform/PhysicsKit/Scene.h"
#include "Platform/PhysicsKit/KitErrors.h"

namespace PhysicsKit {
namespace { namespace ORVEX_FILE_ID {

// Kits alive in the process; the last one released gives the collision library back to the heap.
int s_LiveKits = 0;

// The count is tested before the list, so a resource in use is refused with an error, while one
// this kit does not own is refused silently. Erasing the entry destroys the object, so the
// caller's reference dangles after a true result.
template <typename T>
bool ReleaseResource(std::vector<std::unique_ptr<T>>& list, T& item, const char* what) {
    if (item.referenceCount > 0) {
        std::string message("Physics kit: cannot release a ");
        message += what;
        message += " that shapes still use";
        PHYSICS_KIT_ERROR(message);
        return false;
    }
    auto it = std::find_if(list.begin(), list.end(), [&](const std::unique_ptr<T>& p) { return p.get() == &item; });
    if (it == list.end()) return false;
    list.erase(it);
    return true;
}

}}  // namespace ::ORVEX_FILE_ID

// Parameters not named below start at zero. The two sleep thresholds are held squared: 0.15 is
// stored as 0.0225, and SetParameter expects the square as well.
Sdk::Sdk() {
    std::fill(std::begin(m_Parameters), std::end(m_Parameters), 0.0f);
    m_Parameters[kParamSkinWidth] = 0.025f;
    m_Parameters[kParamSleepLinearVelocitySquared] = 0.15f * 0.15f;
    m_Parameters[kParamSleepAngularVelocitySquared] = 0.14f * 0.14f;
    m_Parameters[kParamBounceThreshold] = -2.0f;
    m_Parameters[kParamMaxAngularVelocity] = 7.0f;
    m_Parameters[kParamContinuousCollisionEpsilon] = 0.01f;
    m_Parameters[kParamImprovedSpringSolver] = 1.0f;
}

Sdk::~Sdk() {
    // Scenes go before the resources: a Shape's destructor lowers the reference counts inside its
    // mesh, height field or skeleton, so those must still exist when shapes die.
    m_Scenes.clear();
    m_TriangleMeshes.clear();
    m_ConvexMeshes.clear();
    m_HeightFields.clear();
    m_ClothMeshes.clear();
    m_Skeletons.clear();
}

Sdk* Sdk::Create(OutputStream* errors, UserAllocator* allocator) {
    try {
        // Remembered so that a kit that fails to construct leaves the allocator of any other live
        // kit in place.
        UserAllocator* previous = GetUserAllocator();
        SetUserAllocator(allocator);
        try {
            Sdk* sdk = new Sdk();
            // Counted, and given its error stream, only once construction has succeeded; a
            // throwing constructor changes neither.
            ++ORVEX_FILE_ID::s_LiveKits;
            SetOutputStream(errors);
            return sdk;
        } catch (...) {
            SetUserAllocator(previous);
            throw;
        }
    } catch (...) {
        return nullptr;
    }
}

void Sdk::Release(Sdk* sdk) {
    using namespace ORVEX_FILE_ID;
    if (!sdk) return;
    // The kit is destroyed while its allocator is still installed. With two kits alive, the first
    // release leaves the allocator alone and the second removes it.
    delete sdk;
    SetOutputStream(nullptr);
    if (--s_LiveKits == 0) SetUserAllocator(nullptr);
}

float Sdk::GetParameter(Parameter parameter) const {
    // Zero counts as an unknown number, like anything from kParamCount up. The 0 returned for it
    // looks the same as a parameter whose value is 0.
    if (parameter <= 0 || parameter >= kParamCount) return 0.0f;
    return m_Parameters[parameter];
}

bool Sdk::SetParameter(Parameter parameter, float value) {
    if (parameter <= 0 || parameter >= kParamCount || !std::isfinite(value)) return false;
    // A width and squared speeds cannot be negative. Other parameters can, as the bounce
    // threshold's default of -2 shows.
    if ((parameter == kParamSkinWidth || parameter == kParamSleepLinearVelocitySquared ||
         parameter == kParamSleepAngularVelocitySquared) && value < 0.0f)
        return false;
    m_Parameters[parameter] = value;
    return true;
}

Scene* Sdk::CreateScene() {
    // The list holds pointers, so the returned address stays valid when the vector grows.
    m_Scenes.push_back(std::make_unique<Scene>(*this));
    return m_Scenes.back().get();
}

void Sdk::ReleaseScene(Scene& scene) {
    auto it = std::find_if(m_Scenes.begin(), m_Scenes.end(), [&](const std::unique_ptr<Scene>& s) { return s.get() == &scene; });
    // A scene that this kit does not own is ignored.
    if (it != m_Scenes.end()) m_Scenes.erase(it);
}

TriangleMesh* Sdk::CreateTriangleMesh(Stream& stream) {
    CookedMesh cooked;
    if (!ReadCookedMesh(stream, cooked)) return nullptr;
    // A readable stream of another kind is refused here, before its data is moved into a mesh.
    if (cooked.kind != kCookedTriangleMesh) {
        PHYSICS_KIT_ERROR("Physics kit: the stream holds no triangle mesh");
        return nullptr;
    }
    m_TriangleMeshes.push_back(std::make_unique<TriangleMesh>(std::move(cooked.vertices), std::move(cooked.indices)));
    return m_TriangleMeshes.back().get();
}

ConvexMesh* Sdk::CreateConvexMesh(Stream& stream) {
    CookedMesh cooked;
    if (!ReadCookedMesh(stream, cooked)) return nullptr;
    if (cooked.kind != kCookedConvexMesh) {
        PHYSICS_KIT_ERROR("Physics kit: the stream holds no convex mesh");
        return nullptr;
    }
    // Only the vertices are passed on; whatever indices the cooked data holds are dropped.
    m_ConvexMeshes.push_back(std::make_unique<ConvexMesh>(std::move(cooked.vertices)));
    return m_ConvexMeshes.back().get();
}

ClothMesh* Sdk::CreateClothMesh(Stream& stream) {
    CookedMesh cooked;
    if (!ReadCookedMesh(stream, cooked)) return nullptr;
    if (cooked.kind != kCookedClothMesh) {
        PHYSICS_KIT_ERROR("Physics kit: the stream holds no cloth mesh");
        return nullptr;
    }
    m_ClothMeshes.push_back(std::make_unique<ClothMesh>(std::move(cooked.vertices), std::move(cooked.indices)));
    return m_ClothMeshes.back().get();
}

bool Sdk::ReleaseClothMesh(ClothMesh& mesh) {
    using namespace ORVEX_FILE_ID;
    return ReleaseResource(m_ClothMeshes, mesh, "cloth mesh");
}

// Reduces the points to one radius, half the shortest side of their axis-aligned bounds; the
// points themselves are not kept.
CcdSkeleton* Sdk::CreateCcdSkeleton(const Vector3f* points, uint32_t count) {
    if (!points || count == 0) {
        PHYSICS_KIT_ERROR("Physics kit: a continuous-collision skeleton needs points");
        return nullptr;
    }
    Vector3f lo = points[0], hi = points[0];
    // Starts at 0 although the first point already seeds the bounds, so that it too is checked for
    // being finite.
    for (uint32_t i = 0; i < count; ++i) {
        const Vector3f& p = points[i];
        if (!std::isfinite(p.x) || !std::isfinite(p.y) || !std::isfinite(p.z)) {
            PHYSICS_KIT_ERROR("Physics kit: a continuous-collision skeleton needs finite points");
            return nullptr;
        }
        lo = Vector3f(std::min(lo.x, p.x), std::min(lo.y, p.y), std::min(lo.z, p.z));
        hi = Vector3f(std::max(hi.x, p.x), std::max(hi.y, p.y), std::max(hi.z, p.z));
    }
    // Bounds of 2 x 1 x 0.4 give a radius of 0.2. A single point or a flat set gives 0, which the
    // next line raises to 0.001.
    float radius = 0.5f * std::min(hi.x - lo.x, std::min(hi.y - lo.y, hi.z - lo.z));
    m_Skeletons.push_back(std::make_unique<CcdSkeleton>(std::max(radius, 1e-3f)));
    return m_Skeletons.back().get();
}

bool Sdk::ReleaseCcdSkeleton(CcdSkeleton& skeleton) {
    using namespace ORVEX_FILE_ID;
    return ReleaseResource(m_Skeletons, skeleton, "continuous-collision skeleton");
}

HeightField* Sdk::CreateHeightField(const HeightFieldDesc& desc) {
    if (!desc.IsValid()) {
        PHYSICS_KIT_ERROR("Physics kit: invalid height field descriptor");
        return nullptr;
    }
    m_HeightFields.push_back(std::make_unique<HeightField>(desc));
    return m_HeightFields.back().get();
}

bool Sdk::ReleaseTriangleMesh(TriangleMesh& mesh) {
    using namespace ORVEX_FILE_ID;
    return ReleaseResource(m_TriangleMeshes, mesh, "triangle mesh");
}

bool Sdk::ReleaseConvexMesh(ConvexMesh& mesh) {
    using namespace ORVEX_FILE_ID;
    return ReleaseResource(m_ConvexMeshes, mesh, "convex mesh");
}

bool Sdk::ReleaseHeightField(HeightField& field) {
    using namespace ORVEX_FILE_ID;
    return ReleaseResource(m_HeightFields, field, "height field");
}

}  // namespace PhysicsKit
