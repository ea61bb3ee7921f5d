// The kit object: numbered parameters, scenes and the shared mesh resources.
#pragma once

#include <cstdint>
#include <memory>
#include <vector>

#include "Platform/PhysicsKit/KitTypes.h"

namespace PhysicsKit {

class Scene;
class Stream;
class OutputStream;
class ClothMesh;
class UserAllocator;

class Sdk {
public:
    // Null when the kit cannot start. Errors go to the stream while the kit lives, else to the log;
    // the collision library's memory comes from the allocator while the kit lives, else from the
    // system heap (the allocator must outlive the kit).
    static Sdk* Create(OutputStream* errors = nullptr, UserAllocator* allocator = nullptr);
    static void Release(Sdk* sdk);

    float GetParameter(Parameter parameter) const;
    // False for an unknown number or a value the parameter refuses.
    bool SetParameter(Parameter parameter, float value);

    Scene* CreateScene();
    void ReleaseScene(Scene& scene);
    uint32_t GetSceneCount() const { return (uint32_t)m_Scenes.size(); }

    // Meshes from cooked streams; null (with the kit's error) for corrupt data.
    TriangleMesh* CreateTriangleMesh(Stream& stream);
    ConvexMesh* CreateConvexMesh(Stream& stream);
    HeightField* CreateHeightField(const HeightFieldDesc& desc);
    ClothMesh* CreateClothMesh(Stream& stream);
    // From the skeleton's points; null, with the kit's error, for fewer than one finite point.
    CcdSkeleton* CreateCcdSkeleton(const Vector3f* points, uint32_t count);
    bool ReleaseCcdSkeleton(CcdSkeleton& skeleton);
    bool ReleaseClothMesh(ClothMesh& mesh);
    // Refused (false, with an error) while a shape still uses the resource.
    bool ReleaseTriangleMesh(TriangleMesh& mesh);
    bool ReleaseConvexMesh(ConvexMesh& mesh);
    bool ReleaseHeightField(HeightField& field);

    ~Sdk();

private:
    Sdk();
    float m_Parameters[kParamCount];
    std::vector<std::unique_ptr<Scene>> m_Scenes;
    std::vector<std::unique_ptr<TriangleMesh>> m_TriangleMeshes;
    std::vector<std::unique_ptr<ConvexMesh>> m_ConvexMeshes;
    std::vector<std::unique_ptr<HeightField>> m_HeightFields;
    std::vector<std::unique_ptr<ClothMesh>> m_ClothMeshes;
    std::vector<std::unique_ptr<CcdSkeleton>> m_Skeletons;
};

}  // namespace PhysicsKit
