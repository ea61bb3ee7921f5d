/*
 * Turns vertex lists and packed height samples into the Bullet shapes and lookup tables that
 * shapes and queries read. The constructors do the heavy work once, and the methods here only read
 * the result. A triangle mesh lends its own arrays to Bullet, a convex mesh derives planes, edges
 * and volume from a computed hull, and a height field unpacks its samples and later blends smooth
 * normals from them.
 */
#include "Platform/PhysicsKit/Meshes.h"

#include <algorithm>
#include <cmath>

#include <LinearMath/btConvexHullComputer.h>

#include "Platform/PhysicsKit/BulletSupport.h"

namespace PhysicsKit {

// Bullet keeps pointers into m_Vertices and m_Indices instead of copying them, so neither vector
// may be resized or changed in place of its storage afterwards. The members are declared in order
// of dependence: the shape is destroyed first, then the array it reads, then the vectors.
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
    // The tree over the triangles is built in this call, so the array must already hold its part.
    m_Shape = std::make_unique<btBvhTriangleMeshShape>(m_Array.get(), true, true);
}

TriangleMesh::~TriangleMesh() = default;

ConvexMesh::ConvexMesh(std::vector<Vector3f> hullVertices) : m_Vertices(std::move(hullVertices)) {
    btConvexHullComputer hull;
    // Takes the address of the first point, so the list must not be empty. The two zeros ask for
    // no shrinking, which keeps the hull at its true size.
    hull.compute(&m_Vertices[0].x, (int)sizeof(Vector3f), (int)m_Vertices.size(), 0.0f, 0.0f);
    // Fewer than four points enclose nothing: planes, edges and solid stay empty and the volume
    // stays 0.
    if (hull.vertices.size() < 4) return;
    // Volume: tetrahedra from the first hull vertex over every face's fan.
    const btVector3 apex = hull.vertices[0];
    float volume = 0.0f;
    double centre[3] = {0.0, 0.0, 0.0};
    // The average of the hull's vertices lies inside the hull, which lets it tell outward from
    // inward below.
    for (int i = 0; i < hull.vertices.size(); ++i)
        for (int axis = 0; axis < 3; ++axis) centre[axis] += double(hull.vertices[i][axis]) / hull.vertices.size();
    std::vector<HullPlane> planes;
    for (int f = 0; f < hull.faces.size(); ++f) {
        const btConvexHullComputer::Edge* first = &hull.edges[hull.faces[f]];
        const btVector3 a = hull.vertices[first->getSourceVertex()];
        const btConvexHullComputer::Edge* edge = first->getNextEdgeOfFace();
        while (edge->getTargetVertex() != first->getSourceVertex()) {
            const btVector3 b = hull.vertices[edge->getSourceVertex()], c = hull.vertices[edge->getTargetVertex()];
            // One sixth of the triple product is a signed tetrahedron volume: edges (1,0,0),
            // (0,1,0) and (0,0,1) from the apex give 1/6. Faces through the apex add nothing. The
            // sign follows the winding, hence the absolute value taken after the loop.
            volume += (a - apex).dot((b - apex).cross(c - apex)) / 6.0f;
            edge = edge->getNextEdgeOfFace();
        }
        // The face's normal by the sum over its edges, which no pair of near-parallel edges spoils.
        HullPlane plane{{0.0, 0.0, 0.0}, 0.0};
        edge = first;
        do {
            const btVector3 p = hull.vertices[edge->getSourceVertex()], q = hull.vertices[edge->getTargetVertex()];
            for (int axis = 0; axis < 3; ++axis) {
                const int u = (axis + 1) % 3, v = (axis + 2) % 3;
                // For the unit square in the xy plane the z terms add up to 2, twice the area, and
                // the x and y terms to 0.
                plane.normal[axis] += (double(p[u]) - q[u]) * (double(p[v]) + q[v]);
            }
            edge = edge->getNextEdgeOfFace();
        } while (edge != first);
        const double length = std::sqrt(plane.normal[0] * plane.normal[0] + plane.normal[1] * plane.normal[1] +
                                        plane.normal[2] * plane.normal[2]);
        // Written as a negation so that a length that is not a number is skipped along with a face
        // of no area.
        if (!(length > 0.0)) continue;
        for (double& n : plane.normal) n /= length;
        const double side = plane.normal[0] * (a.x() - centre[0]) + plane.normal[1] * (a.y() - centre[1]) +
                            plane.normal[2] * (a.z() - centre[2]);
        // Outward is decided by the centre, so the planes do not depend on the winding of the
        // faces.
        if (side < 0.0)
            for (double& n : plane.normal) n = -n;
        // The plane through the hull's farthest point along the normal, so that every point lies inside.
        plane.offset = -HUGE_VAL;
        for (int i = 0; i < hull.vertices.size(); ++i)
            plane.offset = std::max(plane.offset, plane.normal[0] * hull.vertices[i].x() +
                                                      plane.normal[1] * hull.vertices[i].y() +
                                                      plane.normal[2] * hull.vertices[i].z());
        planes.push_back(plane);
    }
    m_Volume = std::fabs(volume);
    // Nothing is stored before this test, so planes, edges and solid are either all filled or all
    // left empty.
    if (m_Volume <= 0.0f || planes.size() < 4) return;
    m_Planes = std::move(planes);
    for (int e = 0; e < hull.edges.size(); ++e) {
        const btConvexHullComputer::Edge& edge = hull.edges[e];
        // The hull lists an edge once in each direction; of 2 to 5 and 5 to 2 only the first is
        // kept.
        if (edge.getSourceVertex() < edge.getTargetVertex())
            m_Edges.emplace_back(FromBt(hull.vertices[edge.getSourceVertex()]), FromBt(hull.vertices[edge.getTargetVertex()]));
    }
    m_Solid = std::make_unique<btConvexHullShape>(&m_Vertices[0].x, (int)m_Vertices.size(), (int)sizeof(Vector3f));
    m_Solid->setMargin(0.0f);
}

ConvexMesh::~ConvexMesh() = default;

HeightField::HeightField(const HeightFieldDesc& desc)
    : m_Rows(desc.rows), m_Columns(desc.columns), m_Thickness(desc.thickness) {
    // Rows run along x and columns along z; the library walks x fastest, so the samples are transposed.
    m_Heights.resize((size_t)m_Rows * m_Columns);
    m_TriangleMaterials.resize((size_t)m_Rows * m_Columns);
    m_Min = m_Max = desc.samples[0];
    for (uint32_t row = 0; row < m_Rows; ++row) {
        for (uint32_t column = 0; column < m_Columns; ++column) {
            const uint32_t sample = desc.samples[(size_t)row * m_Columns + column];
            // The cast brings back the sign: 0xFFFE becomes -2.
            float h = int16_t(sample & 0xFFFFu);
            // With 3 rows and 2 columns, sample (1, 0) is read at index 2 and stored at index 1.
            // GetSample uses the same formula, so the two must change together.
            m_Heights[(size_t)column * m_Rows + row] = h;
            // A sample of 0x05830000 is stored as 0x0503: material 3 for the first triangle, 5 for
            // the second. The masks drop the tessellation flag and the top bit.
            m_TriangleMaterials[(size_t)row * m_Columns + column] = uint16_t(((sample >> 16) & 0x7Fu) | ((sample >> 16) & 0x7F00u));
            m_Min = std::min(m_Min, h);
            m_Max = std::max(m_Max, h);
        }
    }
}

// Outside the grid the answer is 0, which a caller cannot tell from a real height of 0.
int16_t HeightField::GetSample(uint32_t row, uint32_t column) const {
    if (row >= m_Rows || column >= m_Columns) return 0;
    return (int16_t)m_Heights[(size_t)column * m_Rows + row];
}

uint16_t HeightField::GetTriangleMaterial(uint32_t row, uint32_t column, int triangle) const {
    if (row >= m_Rows || column >= m_Columns) return 0;
    // Unlike the heights, this table is row-major. Any triangle number other than 0 reads the high
    // byte.
    return uint16_t(m_TriangleMaterials[(size_t)row * m_Columns + column] >> (triangle != 0 ? 8 : 0)) & 0x7Fu;
}

// The result is not of unit length: y stays 1 and the caller normalizes. At least two samples are
// needed each way, or the divisions below would be by zero.
Vector3f HeightField::SampleNormal(uint32_t row, uint32_t column, const Vector3f& scale) const {
    // Central differences, one-sided on the border.
    const uint32_t r0 = row > 0 ? row - 1 : row, r1 = std::min(row + 1, m_Rows - 1);
    const uint32_t c0 = column > 0 ? column - 1 : column, c1 = std::min(column + 1, m_Columns - 1);
    // The span is 2 inside the grid and 1 on its border. Heights 2 and 6 two rows apart, at scales
    // of 1, give a slope of 2.
    const float slopeX = (GetSample(r1, column) - GetSample(r0, column)) * scale.y / (float(r1 - r0) * scale.x);
    const float slopeZ = (GetSample(row, c1) - GetSample(row, c0)) * scale.y / (float(c1 - c0) * scale.z);
    return Vector3f(-slopeX, 1.0f, -slopeZ);
}

Vector3f HeightField::GetSmoothNormal(float row, float column, const Vector3f& scale) const {
    // Points beyond the grid take the normal of the nearest border.
    row = std::clamp(row, 0.0f, float(m_Rows - 1));
    column = std::clamp(column, 0.0f, float(m_Columns - 1));
    // Stops one short of the last sample so that r + 1 and c + 1 exist. With 5 rows, row 4 gives r
    // = 3 and dr = 1, which puts all the weight on the last row.
    const uint32_t r = std::min(uint32_t(row), m_Rows - 2), c = std::min(uint32_t(column), m_Columns - 2);
    const float dr = row - float(r), dc = column - float(c);
    // The four weights add up to 1: dr = 0.25 and dc = 0.5 give 0.375, 0.125, 0.375 and 0.125.
    // Each normal has y = 1, so the blend does too and its length cannot be 0.
    Vector3f n = SampleNormal(r, c, scale) * ((1 - dr) * (1 - dc)) + SampleNormal(r + 1, c, scale) * (dr * (1 - dc)) +
                 SampleNormal(r, c + 1, scale) * ((1 - dr) * dc) + SampleNormal(r + 1, c + 1, scale) * (dr * dc);
    const float length = std::sqrt(n.x * n.x + n.y * n.y + n.z * n.z);
    return n * (1.0f / length);
}

// Two samples each way make the smallest cell, which the normals rely on. The stride must be 4
// because the constructor indexes the samples as packed 32-bit words.
bool HeightFieldDesc::IsValid() const {
    return rows >= 2 && columns >= 2 && rows <= 8192 && columns <= 8192 && samples != nullptr && sampleStride == 4;
}

}  // namespace PhysicsKit
