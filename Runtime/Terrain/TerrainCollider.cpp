/*
 * Gives a terrain asset its physics: a height-field shape obtained through the terrain manager
 * and, while the world plays, one capsule actor for each tree whose prefab has a capsule collider.
 * Creation starts with a cleanup, so running it again replaces what was there. The collider
 * registers as a user of the heightmap and has to withdraw before either of them goes; cleanup,
 * the destructor and the notice of the asset's destruction see to that. Tree capsules are actors
 * of their own, tracked here through their shapes.
 */
#include "Runtime/Terrain/TerrainCollider.h"

#include <algorithm>
#include <cmath>

#include "Platform/PhysicsKit/Actor.h"
#include "Platform/PhysicsKit/KitTypes.h"
#include "Platform/PhysicsKit/Scene.h"
#include "Platform/PhysicsKit/Shape.h"
#include "Runtime/Core/Objects/ClassRegistry.h"
#include "Runtime/Core/Objects/MessageIdentifiers.h"
#include "Runtime/Core/Objects/ObjectTransfers.h"
#include "Runtime/Core/Objects/Transform.h"
#include "Runtime/Core/Platform/DebugLog.h"
#include "Runtime/Core/Settings/ITerrainManager.h"
#include "Runtime/Core/Settings/ModuleInterfaces.h"
#include "Runtime/Core/Settings/PlayerHooks.h"
#include "Runtime/Physics/CapsuleCollider.h"
#include "Runtime/Physics/PhysicsManager.h"

namespace { namespace ORVEX_FILE_ID {

constexpr uint32_t kDefaultShapeFlags = 0x120008;
// Keeps radius and height above zero when a tree is scaled to nothing or is wider than it is tall.
constexpr float kMinCapsuleSize = 1e-05f;

void HandleTerrainChanged(void* receiver, int, MessageData& data) {
    static_cast<TerrainCollider*>(receiver)->OnTerrainChanged(data.GetInt());
}

}}  // namespace ::ORVEX_FILE_ID

TerrainCollider::~TerrainCollider() {
    // The heightmap was handed a reference to this collider, which must not outlast it.
    if (m_LinkedHeightmap != nullptr) m_LinkedHeightmap->RemoveUser(*this);
}

void TerrainCollider::CreateShape(Rigidbody* ignore) {
    using namespace ORVEX_FILE_ID;
    // Done before any early return, so a collider that has lost its asset keeps no old shape. The
    // old link is dropped through m_LinkedHeightmap, which still points to the previous asset's
    // heightmap after SetTerrainData.
    Cleanup();
    TerrainData* data = m_TerrainData;
    ITerrainManager* manager = GetTerrainManager();
    if (data == nullptr || manager == nullptr) return;
    Heightmap& heightmap = data->GetHeightmap();
    PhysicsKit::HeightField* field = manager->GetPhysicsHeightField(heightmap);
    if (field == nullptr) return;
    PhysicsKit::ShapeDesc desc;
    desc.type = PhysicsKit::kShapeHeightField;
    desc.flags = kDefaultShapeFlags;
    desc.heightField = field;
    // Samples are whole numbers, and dividing by the largest makes a full sample come out at
    // GetScale().y. Rows run along x and columns along z.
    desc.heightScale = heightmap.GetScale().y / Heightmap::kMaxSample;
    desc.rowScale = heightmap.GetScale().x;
    desc.columnScale = heightmap.GetScale().z;
    // Only the bits above the lowest seven go here: index 300 gives 2, with 44 as the low part.
    desc.materialIndexHighBits = uint16_t(manager->GetPhysicsMaterialIndex(heightmap) >> 7);
    // Material 1 is the physics manager's own frictionless material, made before any physic material,
    // so no terrain triangle carries it: the ground has no holes.
    desc.holeMaterial = 1;
    desc.meshFlags = 1;
    if (!CreateShapeFromDesc(desc, true, ignore) || m_Shape == nullptr) return;
    // The link is made only once a shape exists, so a failed creation leaves nothing to withdraw.
    heightmap.AddUser(*this);
    m_LinkedHeightmap = &heightmap;
    if (m_CreateTreeColliders && IsWorldPlaying()) CreateTreeColliders(*data);
}

void TerrainCollider::CreateTreeColliders(TerrainData& data) {
    using namespace ORVEX_FILE_ID;
    PhysicsKit::Scene* scene = GetMainScene();
    if (scene == nullptr) return;
    std::vector<TreePrototype>& prototypes = data.GetTreeCatalog().GetPrototypes();
    // CreateShape has already made sure that there is a manager.
    const Vector3f size = GetTerrainManager()->GetWorldSize(data.GetHeightmap());
    const Vector3f origin = GetGameObject().GetTransformPtr()->GetPosition();
    PhysicsKit::ShapeDesc capsule;
    capsule.type = PhysicsKit::kShapeCapsule;
    capsule.flags = kDefaultShapeFlags;
    capsule.materialIndex = GetMaterialIndex();
    PhysicsKit::ActorDesc actor;
    // The actor description points at the capsule description, so changing the capsule inside the
    // loop changes what the next CreateActor reads.
    actor.shapes = &capsule;
    actor.shapeCount = 1;
    actor.group = ActorGroupForMask(GetGameObject().GetSupportedMessages());
    capsule.group = uint16_t(GetGameObject().GetLayer());
    for (const TreeInstance& tree : data.GetTreeCatalog().GetInstances()) {
        // An instance may name a prototype that is not in the list; it gets no capsule.
        if (tree.index < 0 || size_t(tree.index) >= prototypes.size()) continue;
        GameObject* prefab = prototypes[size_t(tree.index)].prefab;
        auto* collider = prefab != nullptr ? static_cast<CapsuleCollider*>(prefab->QueryComponentDerived(kClassCapsuleCollider))
                                           : nullptr;
        if (collider == nullptr) continue;
        // Negative scales mirror a tree, and its size must still be positive.
        const float radius = std::fabs(tree.widthScale) * collider->GetRadius();
        capsule.radius = std::max(kMinCapsuleSize, radius);
        // The collider's height includes both round ends, while the shape wants the part between
        // them: height 10 with radius 0.5 gives 9. Height 1 with radius 1 would give -1 and is
        // raised to the minimum.
        capsule.height = std::max(kMinCapsuleSize,
                                  std::max(kMinCapsuleSize, std::fabs(collider->GetHeight() * tree.heightScale)) - 2 * radius);
        capsule.group = uint16_t(prefab->GetLayer());
        const Vector3f& center = collider->GetCenter();
        // Tree positions are fractions of the terrain's size: x of 0.25 on a terrain 2000 wide
        // lies 500 from its origin.
        const Vector3f position(size.x * tree.position.x, size.y * tree.position.y, size.z * tree.position.z);
        actor.globalPose.position = position + origin +
                                    Vector3f(center.x * tree.widthScale, center.y * tree.heightScale, center.z * tree.widthScale);
        // A scale that is no number places the capsule nowhere: the tree stands without one.
        if (!IsFinite(actor.globalPose.position)) continue;
        PhysicsKit::Actor* created = scene->CreateActor(actor);
        // One failure gives up all the tree capsules, those already made included; the
        // height-field shape stays.
        if (created == nullptr) {
            // Released before the line goes out: a script told of it may destroy this collider.
            ReleaseTreeColliders();
            ErrorStringObject("Could not create tree colliders. Maybe there are more Trees then PhysX can handle?",
                              GetInstanceID());
            return;
        }
        // Each actor has this single shape, so the shape is enough to find the actor again for
        // release.
        m_TreeShapes.push_back(created->GetShape(0));
    }
}

void TerrainCollider::ReleaseTreeColliders() {
    for (PhysicsKit::Shape* shape : m_TreeShapes) {
        PhysicsKit::Actor& actor = shape->GetActor();
        actor.GetScene().ReleaseActor(actor);
    }
    // The shapes went with their actors, so the pointers must not be used again.
    m_TreeShapes.clear();
}

void TerrainCollider::Cleanup() {
    // The height-field shape goes before the heightmap is told that this collider no longer uses
    // it.
    Collider::Cleanup();
    ReleaseTreeColliders();
    if (m_LinkedHeightmap != nullptr) m_LinkedHeightmap->RemoveUser(*this);
    // Cleared so that a second cleanup, or the destructor after it, does not withdraw twice.
    m_LinkedHeightmap = nullptr;
}

void TerrainCollider::GetShapeWorldPose(Vector3f& position, Quaternionf& rotation) {
    position = GetGameObject().GetTransformPtr()->GetPosition();
    rotation = Quaternionf();
}

void TerrainCollider::OnTerrainChanged(int flags) {
    // The shape and the link have to go while the heightmap still exists. Other notices change
    // nothing here.
    if (flags == kTerrainWillBeDestroyed) Cleanup();
}

void TerrainCollider::RegisterClass() {
    if (Object::ClassIDToRTTI(kClassCollider) == nullptr) Collider::RegisterClass();
    Object::RegisterClass(kClassTerrainCollider, kClassCollider, "TerrainCollider", sizeof(TerrainCollider),
                          &ProduceObject<TerrainCollider>, false);
}

void TerrainCollider::InitializeClass() {
    using namespace ORVEX_FILE_ID;
    RegisterMessageHandler(kClassTerrainCollider, kMsgOnTerrainChanged, &HandleTerrainChanged,
                           kMsgOnTerrainChanged.parameterKind);
}

ORVEX_REGISTER_CLASS_CALLBACKS(TerrainCollider, kClassTerrainCollider, &TerrainCollider::RegisterClass,
                               &TerrainCollider::InitializeClass, nullptr, nullptr)

template <class TransferFunction>
void TerrainCollider::Transfer(TransferFunction& transfer) {
    // The base class's fields come first in the saved layout, and the alignment after them is part
    // of it.
    Collider::Transfer(transfer);
    transfer.Align();
    TRANSFER(m_TerrainData);
    TRANSFER(m_CreateTreeColliders);
}

ORVEX_IMPLEMENT_OBJECT_SERIALIZE(TerrainCollider)
