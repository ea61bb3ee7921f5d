// Tells a game object which mesh it shows and keeps the game object's mesh renderer pointed at
// the same mesh. It draws nothing itself.
#pragma once
#include "Runtime/Core/Objects/Component.h"
#include "Runtime/Core/Objects/PPtr.h"

class Mesh;

class MeshFilter : public Component {
public:
    explicit MeshFilter(MemoryLabel label) : Component(label) {}

    void FinishLoad(int awakeMode) override;
    int GetClassID() const override { return kClassMeshFilter; }

    Mesh* GetSharedMesh() const { return m_Mesh.Get(); }
    // Stores the reference and pushes it to the mesh renderer, even when unchanged.
    void SetSharedMesh(PPtr<Mesh> mesh);
    // A mesh that belongs to this filter alone, made from the shared one on first request.
    Mesh* GetInstantiatedMesh();
    void SetInstantiatedMesh(Mesh* mesh);
    void AssignMeshToRenderer();

    static void RegisterClass();
    static void InitializeClass();

    ORVEX_DECLARE_OBJECT_SERIALIZE(MeshFilter)

private:
    // FinishLoad for any link.
    void FinishLoadInFull(int awakeMode);
    // The mesh given to the game object's component at `index`, a mesh renderer by its class ID.
    void AssignMeshToRendererAt(GameObject& gameObject, int index);

    PPtr<Mesh> m_Mesh;
};
