#include "Platform/PhysicsKit/Meshes.h"

#include <algorithm>

#include "Platform/PhysicsKit/BulletSupport.h"

namespace PhysicsKit {

TriangleMesh::TriangleMesh(std::vector<Vector3f> vertices, std::vector<uint32_t> indices)
    : m_Vertices(std::move(vertices)), m_Indices(std::move(indices)) {
    btIndexedMesh part;
    part.m_numTriangles = (int)(m_Indices.size() / 3);
    part.m_triangleIndexBase = reinterpret_cast<const unsigned char*>(m_Indices.data());
    part.m_triangleIndexStride = 3 * sizeof(uint32_t);
    part.m_numVertices = (int)m_Vertices.size();
    part.m_vertexBase = reinterpret_cast<const unsigned char*>(m_Vertices.data());
    part.m_vertexStride = sizeof(Vector3f);
    part.m_indexType = PHY_INTEGER;
    part.m_vertexType = PHY_FLOAT;
    m_Array = std::make_unique<btTriangleIndexVertexArray>();
    m_Array->addIndexedMesh(part, PHY_INTEGER);
    m_Shape = std::make_unique<btBvhTriangleMeshShape>(m_Array.get(), true, true);
}

TriangleMesh::~TriangleMesh() = default;

HeightField::HeightField(const HeightFieldDesc& desc)
    : m_Rows(desc.rows), m_Columns(desc.columns), m_Thickness(desc.thickness) {
    // Rows run along x and columns along z; the library walks x fastest, so the samples are transposed.
    m_Heights.resize((size_t)m_Rows * m_Columns);
    m_TriangleMaterials.resize((size_t)m_Rows * m_Columns);
    m_Min = m_Max = desc.samples[0];
    for (uint32_t row = 0; row < m_Rows; ++row) {
        for (uint32_t column = 0; column < m_Columns; ++column) {
            const uint32_t sample = desc.samples[(size_t)row * m_Columns + column];
            float h = int16_t(sample & 0xFFFFu);
            m_Heights[(size_t)column * m_Rows + row] = h;
            m_TriangleMaterials[(size_t)row * m_Columns + column] = uint16_t(((sample >> 16) & 0x7Fu) | ((sample >> 16) & 0x7F00u));
            m_Min = std::min(m_Min, h);
            m_Max = std::max(m_Max, h);
        }
    }
}

int16_t HeightField::GetSample(uint32_t row, uint32_t column) const {
    if (row >= m_Rows || column >= m_Columns) return 0;
    return (int16_t)m_Heights[(size_t)column * m_Rows + row];
}

uint16_t HeightField::GetTriangleMaterial(uint32_t row, uint32_t column, int triangle) const {
    if (row >= m_Rows || column >= m_Columns) return 0;
    return uint16_t(m_TriangleMaterials[(size_t)row * m_Columns + column] >> (triangle != 0 ? 8 : 0)) & 0x7Fu;
}

bool HeightFieldDesc::IsValid() const {
    return rows >= 2 && columns >= 2 && rows <= 8192 && columns <= 8192 && samples != nullptr && sampleStride == 4;
}

}  // namespace PhysicsKit
