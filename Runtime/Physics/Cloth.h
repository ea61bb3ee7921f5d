// The base of the cloth components: welds a render mesh, cooks it into a kit cloth whose receive
// buffers the kit writes each step, keeps the cloth's parameters in step with the fields, adds the
// external and random accelerations, pauses by count and follows tearing.
#pragma once
#include <cstdint>

#include "Runtime/Core/Math/ColorRGBA32.h"
#include "Runtime/Core/Math/Vector2.h"
#include "Runtime/Core/Math/Vector3.h"
#include "Runtime/Core/Math/Vector4.h"
#include "Runtime/Core/Objects/Behaviour.h"
#include "Runtime/Core/Objects/BehaviourManager.h"
#include "Runtime/Core/Platform/DynamicArray.h"

class Mesh;
namespace PhysicsKit {
class Cloth;
class ClothMesh;
struct ClothDesc;
}

// The generator every cloth draws its random accelerations from; u in [0, 1).
float ClothRandomValue();
// Back to the start state, as at program start.
void ResetClothRandom();

class Cloth : public Behaviour {
public:
    explicit Cloth(MemoryLabel label);
    ~Cloth() override;

    void FinishLoad(int awakeMode) override;
    void Reset() override;
    int GetClassID() const override { return kClassCloth; }
    void Deactivate(int operation) override;
    void FixedUpdate() override;
    void SetEnabled(bool enabled) override;
    void AddToManager() override;
    void RemoveFromManager() override;

    virtual void SyncTornVertices();
    virtual void PauseCloth();
    virtual void ResumeCloth();
    virtual void CreateCloth() = 0;
    virtual void ReleaseCloth();
    void ChangePauseCount(bool up);
    int GetPauseCount() const { return m_PauseCount; }
    bool IsPaused() const { return m_Paused; }

    float GetBendingStiffness() const { return m_BendingStiffness; }
    void SetBendingStiffness(float value);
    float GetStretchingStiffness() const { return m_StretchingStiffness; }
    void SetStretchingStiffness(float value);
    float GetDamping() const { return m_Damping; }
    void SetDamping(float value);
    float GetThickness() const { return m_Thickness; }
    void SetThickness(float value);
    bool GetUseGravity() const { return m_UseGravity; }
    void SetUseGravity(bool value);
    bool GetSelfCollision() const { return m_SelfCollision; }
    void SetSelfCollision(bool value);
    const Vector3f& GetExternalAcceleration() const { return m_ExternalAcceleration; }
    void SetExternalAcceleration(const Vector3f& value) { m_ExternalAcceleration = value; }
    const Vector3f& GetRandomAcceleration() const { return m_RandomAcceleration; }
    void SetRandomAcceleration(const Vector3f& value) { m_RandomAcceleration = value; }

    PhysicsKit::Cloth* GetKitCloth() const { return m_Cloth; }

    // What the renderer draws: the render buffers (the simulated ones without a weld map).
    const Vector3f* GetRenderPositions() const { return RenderPositions().data(); }
    const Vector3f* GetRenderNormals() const { return RenderNormals().data(); }
    const uint16_t* GetRenderIndices() const { return RenderIndices().data(); }
    uint32_t GetRenderVertexCount() const { return m_RenderVertexCount; }
    uint32_t GetRenderIndexCount() const { return m_RenderIndexCount; }
    uint32_t GetKnownVertexCount() const { return m_KnownVertexCount; }
    // The vertex count the kit wrote with its last step; the renderer sets it to 0 once it took them.
    uint32_t GetKitVertexCount() const { return m_KitVertexCount; }
    void SetKitVertexCount(uint32_t count) { m_KitVertexCount = count; }
    const dynamic_array<Vector2f>& GetUv(int set) const { return set == 0 ? m_Uv0 : m_Uv1; }
    dynamic_array<ColorRGBA32>& GetColors() { return m_Colors; }
    const dynamic_array<Vector4f>& GetTangents() const { return m_Tangents; }
    bool HasWeldMap() const { return !m_WeldMap.empty(); }

    static void RegisterClass();
    static void InitializeClass();
    static void CleanupClass();
    ORVEX_DECLARE_OBJECT_SERIALIZE(Cloth)

protected:
    // Clamps into [minimum, maximum] with the setters' messages; an open lower end refuses the
    // minimum itself.
    static float ClampParameter(float value, float minimum, bool minimumAllowed, float maximum);
    // Welds the mesh into the simulated buffers and sizes every buffer; false when the mesh gives
    // no cloth data.
    bool PrepareClothMesh(Mesh& mesh, bool interactive, bool skinned, int multiplier);
    // The kit's cloth mesh, or null after "Failed cooking cloth".
    PhysicsKit::ClothMesh* CookClothMesh(bool tearable);
    // The part of the kit descriptor both kinds share; false when cooking failed.
    bool FillClothDesc(PhysicsKit::ClothDesc& desc, bool tearable);
    // Copies every new torn vertex's attributes from its tear parent.
    void AppendTornVertices();
    void SetKitFlag(uint32_t flag, bool on);
    // Brings the pause that the disabled state holds in line with m_Enabled.
    void HoldDisabledPause();
    // A kit cloth built while the count holds pauses starts paused.
    void PauseWhileCounted();
    bool SetChanged(float& field, float value);

    const dynamic_array<Vector3f>& RenderPositions() const { return m_WeldMap.empty() ? m_Positions : m_RenderPositions; }
    const dynamic_array<Vector3f>& RenderNormals() const { return m_WeldMap.empty() ? m_Normals : m_RenderNormals; }
    const dynamic_array<uint16_t>& RenderIndices() const { return m_WeldMap.empty() ? m_Indices : m_RenderIndices; }

    float m_BendingStiffness = 0.0f;
    float m_StretchingStiffness = 1.0f;
    float m_Damping = 0.0f;
    float m_Thickness = 0.2f;
    bool m_UseGravity = true;
    bool m_SelfCollision = false;
    Vector3f m_ExternalAcceleration;
    Vector3f m_RandomAcceleration;

    PhysicsKit::Cloth* m_Cloth = nullptr;
    int m_SourceMesh = 0;  // by instance ID: a destroyed mesh's address may come back as a new one
    int32_t m_PauseCount = 0;
    bool m_Paused = false;
    bool m_Changed = false;
    bool m_DisabledPauseHeld = false;
    uint32_t m_KnownVertexCount = 0;
    uint32_t m_KnownIndexCount = 0;
    uint32_t m_KitVertexCount = 0;
    uint32_t m_KitIndexCount = 0;
    uint32_t m_KitParentCount = 0;
    uint32_t m_RenderVertexCount = 0;
    uint32_t m_RenderIndexCount = 0;
    uint32_t m_WeldedCount = 0;     // simulated vertices of the untorn mesh
    uint32_t m_MeshVertexCount = 0; // render vertices of the untorn mesh
    dynamic_array<Vector3f> m_Positions;
    dynamic_array<Vector3f> m_Normals;
    dynamic_array<uint16_t> m_Indices;
    dynamic_array<Vector3f> m_RenderPositions;
    dynamic_array<Vector3f> m_RenderNormals;
    dynamic_array<uint16_t> m_RenderIndices;
    dynamic_array<Vector2f> m_Uv0;
    dynamic_array<Vector2f> m_Uv1;
    dynamic_array<ColorRGBA32> m_Colors;
    dynamic_array<Vector4f> m_Tangents;
    dynamic_array<uint16_t> m_TearParents;
    dynamic_array<uint16_t> m_WeldMap;
    BehaviourListNode m_FixedUpdateNode{this};
};
