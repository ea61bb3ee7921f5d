// Kit collision resources shared by shapes: cooked triangle and convex meshes, height fields.
#pragma once

#include <cstdint>
#include <memory>
#include <utility>
#include <vector>

#include "Platform/PhysicsKit/KitTypes.h"

class btTriangleIndexVertexArray;
class btBvhTriangleMeshShape;
class btConvexHullShape;

namespace PhysicsKit {

class TriangleMesh {
public:
    TriangleMesh(std::vector<Vector3f> vertices, std::vector<uint32_t> indices);
    ~TriangleMesh();
    const std::vector<Vector3f>& GetVertices() const { return m_Vertices; }
    const std::vector<uint32_t>& GetIndices() const { return m_Indices; }
    uint32_t GetTriangleCount() const { return (uint32_t)(m_Indices.size() / 3); }
    btBvhTriangleMeshShape* GetBvhShape() const { return m_Shape.get(); }
    int referenceCount = 0;

private:
    std::vector<Vector3f> m_Vertices;
    std::vector<uint32_t> m_Indices;
    std::unique_ptr<btTriangleIndexVertexArray> m_Array;
    std::unique_ptr<btBvhTriangleMeshShape> m_Shape;
};

// A hull face's outward unit normal and its distance from the origin along it, in double so that
// rays meet the face where it is.
struct HullPlane {
    double normal[3];
    double offset;
};

class ConvexMesh {
public:
    explicit ConvexMesh(std::vector<Vector3f> hullVertices);
    ~ConvexMesh();
    const std::vector<Vector3f>& GetVertices() const { return m_Vertices; }
    // Empty when the points enclose no volume.
    const std::vector<HullPlane>& GetPlanes() const { return m_Planes; }
    // The hull without the collision margin that rounds its edges, for exact queries; null when
    // the points enclose no volume.
    const btConvexHullShape* GetSolid() const { return m_Solid.get(); }
    // The hull's edges, each once, by their end points.
    const std::vector<std::pair<Vector3f, Vector3f>>& GetEdges() const { return m_Edges; }
    float GetVolume() const { return m_Volume; }
    int referenceCount = 0;

private:
    std::vector<Vector3f> m_Vertices;
    std::vector<HullPlane> m_Planes;
    std::vector<std::pair<Vector3f, Vector3f>> m_Edges;
    std::unique_ptr<btConvexHullShape> m_Solid;
    float m_Volume = 0.0f;
};

// A continuous-collision skeleton: the sphere swept for a fast body, inside its points' bounds.
class CcdSkeleton {
public:
    explicit CcdSkeleton(float radius) : m_Radius(radius) {}
    float GetRadius() const { return m_Radius; }
    int referenceCount = 0;

private:
    float m_Radius;
};

// Heights stored in the collision library's layout: x fastest, then z.
class HeightField {
public:
    explicit HeightField(const HeightFieldDesc& desc);
    uint32_t GetRows() const { return m_Rows; }
    uint32_t GetColumns() const { return m_Columns; }
    float GetThickness() const { return m_Thickness; }
    const std::vector<float>& GetHeights() const { return m_Heights; }
    float GetMinHeight() const { return m_Min; }
    float GetMaxHeight() const { return m_Max; }
    int16_t GetSample(uint32_t row, uint32_t column) const;
    // The seven material bits of the first (0) or second (1) triangle of the cell whose first
    // corner is sample (row, column).
    uint16_t GetTriangleMaterial(uint32_t row, uint32_t column, int triangle) const;
    // The unit normal of the smooth surface through the samples at a point given in (fractional)
    // rows and columns: the samples' normals blended over the cell, with the shape's scales.
    Vector3f GetSmoothNormal(float row, float column, const Vector3f& scale) const;
    int referenceCount = 0;

private:
    Vector3f SampleNormal(uint32_t row, uint32_t column, const Vector3f& scale) const;

    uint32_t m_Rows;
    uint32_t m_Columns;
    float m_Thickness;
    float m_Min = 0.0f;
    float m_Max = 0.0f;
    std::vector<float> m_Heights;
    // Per sample, row-major as given: the first triangle's material in the low byte, the second's above.
    std::vector<uint16_t> m_TriangleMaterials;
};

}  // namespace PhysicsKit
