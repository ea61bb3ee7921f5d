// A kit shape on an actor: geometry, local pose, flags, group and material.
#pragma once

#include <cstdint>
#include <memory>
#include <vector>

#include "Platform/PhysicsKit/KitTypes.h"

class btCollisionShape;

namespace PhysicsKit {

class Shape {
public:
    Shape(Actor& actor, const ShapeDesc& desc, std::unique_ptr<btCollisionShape> geometry);
    ~Shape();
    Shape(const Shape&) = delete;
    Shape& operator=(const Shape&) = delete;

    // Builds the geometry for a descriptor; null, with the kit's error, when it is invalid.
    static std::unique_ptr<btCollisionShape> BuildGeometry(const ShapeDesc& desc);

    Actor& GetActor() const { return m_Actor; }
    ShapeType GetType() const { return m_Desc.type; }
    void* userData = nullptr;

    Pose GetLocalPose() const { return m_Desc.localPose; }
    void SetLocalPose(const Pose& pose);
    Pose GetGlobalPose() const;

    uint32_t GetFlags() const { return m_Desc.flags; }
    void SetFlag(uint32_t flag, bool on);
    bool IsTrigger() const { return (m_Desc.flags & kShapeTriggerMask) != 0; }
    uint16_t GetGroup() const { return m_Desc.group; }
    void SetGroup(uint16_t group);
    uint16_t GetMaterial() const { return m_Desc.materialIndex; }
    void SetMaterial(uint16_t index) { m_Desc.materialIndex = index; }
    // A released material's slot is given to the next one made: what of the shape used it, the shape
    // itself or its height-field triangles, falls back to the default material.
    void ForgetMaterial(uint16_t index);
    // The face the library's triangle identifiers name: for a height field the quad's row and
    // triangle come as the part and its column as the index; a mesh's triangle is the index; other
    // shapes have no faces (-1).
    int FaceOf(int part, int index) const;
    // The height-field face under a world point (the library's ray casts name only the quad's row).
    int HeightFieldFaceAt(const Vector3f& point) const;
    // A height-field triangle takes its sample's material bits under the shape's high bits; every
    // other face, and a shape without faces, the shape's material.
    uint16_t GetFaceMaterial(int face) const;
    // A height-field triangle whose material is the shape's hole material (0 names none) has no surface,
    // whether that material was released or not.
    bool IsHole(int face) const;
    // Swaps the continuous-collision skeleton (null: none); the old one stays with its owner.
    void SetCcdSkeleton(CcdSkeleton* skeleton);

    // Live resizing; false, with the kit's error, for invalid sizes (the shape keeps its old size).
    bool SetDimensions(const Vector3f& halfExtents);
    bool SetRadius(float radius);
    bool SetHeight(float height);
    const ShapeDesc& GetDesc() const { return m_Desc; }

    void GetWorldBounds(Vector3f& min, Vector3f& max) const;
    // The ray against this shape alone; safe to call from worker threads while no step runs.
    bool Raycast(const Vector3f& origin, const Vector3f& direction, float maxDistance, RaycastHit& hit) const;

    // Wheels.
    void SetWheel(const WheelDesc& wheel);
    float GetAxleSpeed() const { return m_AxleSpeed; }
    void SetAxleSpeed(float speed) { m_AxleSpeed = speed; }
    const WheelContact& GetContact() const { return m_Contact; }
    // Suspension, tire forces and axle spin for one sub-step of the owning body.
    void UpdateWheel(float dt);

    // Internal.
    btCollisionShape* GetGeometry() const { return m_Geometry.get(); }
    int childIndex = -1;
    uint64_t serial = 0;  // creation order in the scene, for stable report order

private:
    bool Rebuild(const ShapeDesc& desc);
    uint16_t TriangleMaterial(int face) const;

    Actor& m_Actor;
    ShapeDesc m_Desc;
    std::vector<uint16_t> m_ReleasedTriangleMaterials;
    std::unique_ptr<btCollisionShape> m_Geometry;
    float m_AxleSpeed = 0.0f;
    float m_LastSuspension = -1.0f;
    WheelContact m_Contact;
};

}  // namespace PhysicsKit
