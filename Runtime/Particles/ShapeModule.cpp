/*
 * Gives new particles their start offset, flight direction and, for meshes, a colour tint, and
 * computes the box a procedural system can reach. Start calls SampleShape for each particle, then
 * applies the scale, the emitter matrix and the speed already stored in the velocity. Random
 * choices come from m_Random, so adding, removing or reordering draws changes what a fixed seed
 * produces. Mesh shapes also depend on the triangle and vertex caches, which AwakeFromLoad builds
 * after resolving the mesh and before any emission.
 */
#include "Runtime/Particles/ShapeModule.h"

#include <algorithm>
#include <cmath>

#include "Runtime/Core/Math/Matrix4x4.h"
#include "Runtime/Core/Math/NumberClamps.h"
#include "Runtime/GfxDevice/ChannelBindingSet.h"
#include "Runtime/Graphics/Mesh.h"
#include "Runtime/Graphics/TriangleStrips.h"
#include "Runtime/Particles/ParticleBuffer.h"
#include "Runtime/Particles/ParticleSystemState.h"
#include "Runtime/Particles/ParticleTransfer.h"

namespace { namespace ORVEX_FILE_ID {

constexpr float kPi = 3.1415927f;
constexpr float kTwoPi = 6.2831855f;
constexpr float kDirectionEpsilon = 0.00001f;
constexpr float kAxisEpsilon = 0.01f;

// Very short vectors give the default vector instead of a division by almost nothing. A NaN length
// fails the comparison and ends the same way.
Vector3f NormalizeOrZero(const Vector3f& v) {
    const float length = Magnitude(v);
    return length > kDirectionEpsilon ? v / length : Vector3f();
}

// (x, y) is a point of the unit disc: the centre points straight along z and the rim leans by the
// full cone angle. Between them the result is shorter than one, so callers normalise it.
Vector3f ConeDirection(float sa, float ca, float x, float y) { return Vector3f(sa * x, sa * y, ca); }

// The added half rounds to the nearest byte: 0.5 becomes 127.5 + 0.5 = 128.
uint8_t ToByte(float v) { return uint8_t(std::clamp(v, 0.0f, 1.0f) * 255.0f + 0.5f); }

// The + 1 lets a white sample keep the channel exactly: 200 * 256 >> 8 = 200, while a sample of 0
// gives 200 >> 8 = 0.
uint8_t Tint(uint8_t channel, uint8_t sample) { return uint8_t((uint32_t(channel) * (uint32_t(sample) + 1)) >> 8); }

}}  // namespace ::ORVEX_FILE_ID

ShapeModule::ShapeModule(Object* owner)
    : ParticleSystemModule(true), m_MeshNode(owner), m_Vertices(kMemDynamicArray), m_Triangles(kMemDynamicArray) {}

ShapeModule::~ShapeModule() { m_MeshNode.Clear(); }

void ShapeModule::CheckConsistency() {
    // The type selects a switch case in SampleShape and in the bounds, so a stored value outside
    // the enum moves to the nearest end: 12 becomes 9.
    type = std::clamp(type, 0, int32_t(kShapeConeVolumeShell));
    placementMode = std::clamp(placementMode, 0, int32_t(kPlaceOnTriangle));
    angle = ClampOrLow(angle, 0.0f, 90.0f);
    // These limits are written as comparisons so that a NaN fails them and falls back to the
    // minimum as well.
    radius = radius > 0.01f ? radius : 0.01f;
    length = length > 0.0f ? length : 0.0f;
    boxX = boxX > 0.0f ? boxX : 0.0f;
    boxY = boxY > 0.0f ? boxY : 0.0f;
    boxZ = boxZ > 0.0f ? boxZ : 0.0f;
}

// The order matters: the old mesh link goes first, then the pointer is resolved, and the cache is
// built from that pointer.
void ShapeModule::AwakeFromLoad(const ParticleSystemMainSettings& settings) {
    m_MeshNode.Clear();
    m_CachedMesh = m_Mesh.Get();
    if (m_CachedMesh != nullptr) m_MeshNode.SetTarget(&m_CachedMesh->GetObjectUsers());
    BuildMeshCache();
    ResetSeed(settings);
}

void ShapeModule::ResetSeed(const ParticleSystemMainSettings& settings) {
    // A nonzero seed restarts the same sequence on every reset; zero asks for a new global seed
    // instead.
    m_Random.Seed(settings.randomSeed != 0 ? settings.randomSeed : NextGlobalSeed());
}

// Copies the first submesh into a triangle list with areas and the whole mesh's vertices. Every
// early return leaves both arrays empty and the area at zero, which Start recognises as a mesh it
// cannot emit from.
void ShapeModule::BuildMeshCache() {
    m_Vertices.resize(0);
    m_Triangles.resize(0);
    m_TotalArea = 0.0f;
    if (m_CachedMesh == nullptr || m_CachedMesh->GetSubMeshCount() == 0) return;
    const Mesh& mesh = *m_CachedMesh;
    const SubMesh& subMesh = mesh.GetSubMesh(0);
    const uint8_t* indexBytes = mesh.GetIndexBuffer().data() + subMesh.firstByte;
    // Counts the 16-bit indices that remain after firstByte. The inner min stops the unsigned
    // subtraction from wrapping: a 100-byte buffer with firstByte 40 leaves 30 indices, and with
    // firstByte 120 it leaves 0.
    const size_t indexLimit = (mesh.GetIndexBuffer().size() - std::min<size_t>(subMesh.firstByte, mesh.GetIndexBuffer().size())) / 2;
    const uint16_t* indices = reinterpret_cast<const uint16_t*>(indexBytes);
    const size_t indexCount = std::min<size_t>(subMesh.indexCount, indexLimit);
    dynamic_array<uint16_t> list(kMemTempAlloc);
    if (subMesh.topology == kMeshTopologyTriangles) {
        // Drops an incomplete last triangle: 8 indices give 6.
        list.assign(indices, indices + indexCount / 3 * 3);
    } else if (subMesh.topology == kMeshTopologyTriangleStrip) {
        list.resize(CountStripTriangles16(indices, indexCount) * 3);
        ExpandStrip16(indices, indexCount, list.data());
    } else {
        // Lines, points and other topologies have no surface to sample. Clearing the pointer also
        // makes the bounds ignore this mesh.
        m_CachedMesh = nullptr;
        return;
    }
    const VertexData& data = mesh.GetVertexData();
    const uint32_t vertexCount = mesh.GetVertexCount();
    const StrideIterator<Vector3f> positions = data.GetChannelStrideIterator<Vector3f>(kShaderChannelVertex);
    const StrideIterator<Vector3f> normals = data.GetChannelStrideIterator<Vector3f>(kShaderChannelNormal);
    const StrideIterator<ColorRGBA32> colors = data.GetChannelStrideIterator<ColorRGBA32>(kShaderChannelColor);
    if (positions.pointer == nullptr) return;
    m_Vertices.resize(vertexCount);
    // Vertices without a colour channel become white, which Tint turns into an unchanged particle
    // colour.
    for (uint32_t v = 0; v < vertexCount; ++v)
        m_Vertices[v] = ShapeMeshVertex{positions.Get(v), normals.pointer != nullptr ? normals.Get(v) : Vector3f(),
                                        colors.pointer != nullptr ? colors.Get(v) : ColorRGBA32(255, 255, 255, 255)};
    for (size_t t = 0; t + 2 < list.size(); t += 3) {
        const uint16_t i0 = list[t], i1 = list[t + 1], i2 = list[t + 2];
        if (i0 >= vertexCount || i1 >= vertexCount || i2 >= vertexCount) continue;  // a corrupt index buffer
        const Vector3f& p1 = m_Vertices[i0].position;
        // Half the length of the cross product is the triangle's area: edges (3, 0, 0) and (0, 4,
        // 0) give 12 / 2 = 6.
        float area = 0.5f * Magnitude(Cross(m_Vertices[i1].position - p1, m_Vertices[i2].position - p1));
        // Vertices of no number give no area to draw from: a NaN would poison the total and leave the sort unordered.
        if (std::isnan(area)) area = 0.0f;
        m_Triangles.push_back(ShapeMeshTriangle{area, {i0, i1, i2}});
        m_TotalArea += area;
    }
    // Largest first, so the linear search in SampleMeshSurface usually stops after few triangles.
    std::sort(m_Triangles.begin(), m_Triangles.end(),
              [](const ShapeMeshTriangle& a, const ShapeMeshTriangle& b) { return a.area > b.area; });
}

// The ends are swapped relative to a usual lerp: a draw of 0 gives maximum. Between 0 and 8, a
// draw of 0.25 gives 6.
float ShapeModule::RangedRandom(float minimum, float maximum) {
    const float u = m_Random.GetFloat();
    return minimum * u + maximum * (1.0f - u);
}

void ShapeModule::DiscPoint(float& x, float& y) {
    const float theta = RangedRandom(0.0f, ORVEX_FILE_ID::kTwoPi);
    // The square root spreads points evenly over the area rather than crowding the centre: a value
    // of 0.25 gives radius 0.5, and that inner disc holds a quarter of the area.
    const float r = std::fabs(std::sqrt(RangedRandom(0.0f, 1.0f)));
    x = r * std::cos(theta);
    y = r * std::sin(theta);
}

Vector3f ShapeModule::UnitSpherePoint() {
    // Equal slices of z cover equal areas of a sphere, so a uniform z with a uniform angle is even
    // over the surface. For z = 0.6 the circle's radius is 0.8.
    const float z = RangedRandom(-1.0f, 1.0f);
    const float theta = RangedRandom(0.0f, ORVEX_FILE_ID::kTwoPi);
    const float s = std::sqrt(std::max(0.0f, 1.0f - z * z));
    return Vector3f(s * std::cos(theta), s * std::sin(theta), z);
}

void ShapeModule::SampleMeshSurface(Vector3f& offset, Vector3f& direction, ColorRGBA32& tint) {
    // Walks the running sum of areas, so a triangle's chance is proportional to its size. With
    // areas 6, 3 and 1 and a target of 7, the sums 6 and 9 select the second.
    const float target = RangedRandom(0.0f, m_TotalArea);
    // Stays chosen if the sum never reaches the target: the total was added up before sorting, so
    // rounding can make the two differ slightly.
    const ShapeMeshTriangle* chosen = &m_Triangles[0];
    float sum = 0.0f;
    for (const ShapeMeshTriangle& triangle : m_Triangles) {
        sum += triangle.area;
        if (sum >= target) {
            chosen = &triangle;
            break;
        }
    }
    float a = m_Random.GetFloat(), b = m_Random.GetFloat();
    // Folds the far half of the parallelogram back into the triangle, which keeps the points even
    // and c from going negative: (0.7, 0.6) becomes (0.3, 0.4) with c = 0.3.
    if (a + b > 1.0f) a = 1.0f - a, b = 1.0f - b;
    float c = 1.0f - a - b;
    if (placementMode == kPlaceOnEdge) {
        // Moves the point onto one of the three edges by sharing the dropped weight between the
        // other two, so the sum stays one: (0.2, 0.3, 0.5) without a becomes (0, 0.4, 0.6). The
        // edges are equally likely whatever their lengths.
        switch (m_Random.Next() % 3) {
            case 0: b += a / 2, c += a / 2, a = 0; break;
            case 1: a += b / 2, c += b / 2, b = 0; break;
            default: a += c / 2, b += c / 2, c = 0; break;
        }
    }
    const ShapeMeshVertex& v1 = m_Vertices[chosen->indices[0]];
    const ShapeMeshVertex& v2 = m_Vertices[chosen->indices[1]];
    const ShapeMeshVertex& v3 = m_Vertices[chosen->indices[2]];
    offset = v1.position * a + v2.position * b + v3.position * c;
    direction = v1.normal * a + v2.normal * b + v3.normal * c;
    auto blend = [&](uint8_t c1, uint8_t c2, uint8_t c3) {
        return ORVEX_FILE_ID::ToByte((float(c1) * a + float(c2) * b + float(c3) * c) / 255.0f);
    };
    tint = ColorRGBA32(blend(v1.color.r, v2.color.r, v3.color.r), blend(v1.color.g, v2.color.g, v3.color.g),
                       blend(v1.color.b, v2.color.b, v3.color.b), blend(v1.color.a, v2.color.a, v3.color.a));
}

// Returns true when Start must replace the direction with a random one. The direction may have any
// length here, since Start normalises it.
bool ShapeModule::SampleShape(Vector3f& p, Vector3f& d, ColorRGBA32& tint, bool& tinted) {
    using namespace ORVEX_FILE_ID;
    // Turns degrees into radians: 30 gives about 0.5236, so sa is 0.5.
    const float a = ((angle / 360.0f) * 2.0f) * kPi;
    const float ca = std::cos(a), sa = std::sin(a);
    tinted = false;
    switch (type) {
        case kShapeSphere:
        case kShapeHemisphere: {
            const Vector3f q = UnitSpherePoint();
            // The cube root fills the volume evenly: a draw of 0.125 gives half the radius, and
            // that inner ball holds an eighth of the volume.
            const float k = std::pow(m_Random.GetFloat(), 0.33333334f);
            p = q * (radius * k);
            // Mirroring the lower half keeps the distribution even without drawing again.
            if (type == kShapeHemisphere) p.z = std::fabs(p.z);
            d = p;
            return randomDirection;
        }
        case kShapeSphereShell:
        case kShapeHemisphereShell:
            p = UnitSpherePoint() * radius;
            if (type == kShapeHemisphereShell) p.z = std::fabs(p.z);
            d = p;
            return randomDirection;
        case kShapeCone: {
            float x, y;
            DiscPoint(x, y);
            p = Vector3f(radius * x, radius * y, 0.0f);
            // Without this second draw the direction follows the position: particles at the centre
            // fly straight and those at the rim lean fully. With it they still stay inside the
            // cone, which is why this case returns false.
            if (randomDirection) DiscPoint(x, y);
            d = ConeDirection(sa, ca, x, y);
            return false;
        }
        case kShapeBox:
            p.x = RangedRandom(-boxX / 2, boxX / 2);
            p.y = RangedRandom(-boxY / 2, boxY / 2);
            p.z = RangedRandom(-boxZ / 2, boxZ / 2);
            d = Vector3f(0.0f, 0.0f, 1.0f);
            return randomDirection;
        case kShapeMesh:
            if (placementMode == kPlaceOnVertex) {
                // Chooses among all the mesh's vertices, not just those of the first submesh, and
                // without regard to area. Start has already ruled out an empty cache, which would
                // make the modulo divide by zero.
                const ShapeMeshVertex& vertex = m_Vertices[m_Random.Next() % m_Vertices.size()];
                p = vertex.position;
                d = vertex.normal;
                tint = vertex.color;
            } else {
                SampleMeshSurface(p, d, tint);
            }
            tinted = true;
            return randomDirection;
        case kShapeConeShell:
        case kShapeConeVolumeShell:
        case kShapeConeVolume: {
            float x, y;
            if (type == kShapeConeVolume) {
                DiscPoint(x, y);
            } else {
                // The shell types use the rim of the base only, so just an angle is drawn.
                const float theta = RangedRandom(0.0f, kTwoPi);
                x = std::cos(theta), y = std::sin(theta);
                const float l = std::sqrt(x * x + y * y);
                if (l > kDirectionEpsilon) x /= l, y /= l;
                else x = y = 0.0f;
            }
            p = Vector3f(radius * x, radius * y, 0.0f);
            if (type == kShapeConeShell) {
                if (randomDirection) DiscPoint(x, y);
                d = ConeDirection(sa, ca, x, y);
                return false;
            }
            const float u = m_Random.GetFloat();
            d = ConeDirection(sa, ca, x, y);
            // The step is measured along the slanted side, not along z: at 30 degrees with length
            // 5, a draw of 1 moves the point 2.5 outwards from the rim and 4.33 up. It uses the
            // cone direction even if Start then randomises the flight.
            p += NormalizeOrZero(d) * (length * u);
            return randomDirection;
        }
        default: return false;
    }
}

void ShapeModule::Start(const ParticleSystemRunState& state, ParticleBuffer& particles, const Matrix4x4f& emitter,
                        size_t from) {
    using namespace ORVEX_FILE_ID;
    const bool meshUsable = m_CachedMesh != nullptr && !m_Vertices.empty() && !m_Triangles.empty();
    // Particles keep the position and velocity they came with. This also protects the array
    // accesses in SampleShape and SampleMeshSurface.
    if (type == kShapeMesh && !meshUsable) return;
    for (size_t i = from; i < particles.GetParticleCount(); ++i) {
        Vector3f p, d;
        ColorRGBA32 tint;
        bool tinted;
        if (SampleShape(p, d, tint, tinted)) d = UnitSpherePoint();
        d = NormalizeOrZero(d);
        p = emitter.MultiplyVector3(Scale(p, state.emitterScale));
        // The offset is added to the position already there, not written over it.
        particles.position[i] += p;
        // Only the length of the existing velocity is kept; the shape supplies the new direction.
        // The emitter scale is applied to the offset above but not to this direction.
        const float speed = Magnitude(particles.velocity[i]);
        particles.velocity[i] = emitter.MultiplyVector3(d * speed);
        if (particles.UsesAxisOfRotation()) {
            // The axis is at right angles to z and the flight, so (1, 0, 0) gives (0, 1, 0). A
            // flight nearly along z leaves the product too short to trust, so the offset takes its
            // place, and the y axis if that fails too.
            Vector3f axis = Cross(Vector3f(0.0f, 0.0f, 1.0f), d);
            if (SqrMagnitude(axis) <= kAxisEpsilon) axis = Cross(Vector3f(0.0f, 0.0f, 1.0f), p);
            particles.axisOfRotation[i] = SqrMagnitude(axis) <= kAxisEpsilon ? Vector3f(0.0f, 1.0f, 0.0f) : Normalize(axis);
        }
        if (tinted) {
            ColorRGBA32& c = particles.color[i];
            // Multiplies the start colour by the mesh colour, so it must run after the start
            // colour has been written.
            c = ColorRGBA32(Tint(c.r, tint.r), Tint(c.g, tint.g), Tint(c.b, tint.b), Tint(c.a, tint.a));
        }
    }
}

// Works in two steps: m and M enclose the start offsets, dm and dM the direction components, and
// the loop combines them with the travel distances on each axis.
void ShapeModule::CalculateProceduralBounds(Vector3f& boundsMin, Vector3f& boundsMax, const Vector3f& scale,
                                            float minDistance, float maxDistance) const {
    const float a = ((angle / 360.0f) * 2.0f) * ORVEX_FILE_ID::kPi;
    const float sa = std::sin(a);
    const float r = radius;
    Vector3f m, M;
    switch (type) {
        case kShapeSphere:
        case kShapeSphereShell: m = Vector3f(-r, -r, -r), M = Vector3f(r, r, r); break;
        case kShapeHemisphere:
        case kShapeHemisphereShell: m = Vector3f(-r, -r, 0), M = Vector3f(r, r, r); break;
        case kShapeCone:
        // These two cones start particles on the flat base only, so the box has no depth; the
        // length matters just for the volume types below.
        case kShapeConeShell: m = Vector3f(-r, -r, 0), M = Vector3f(r, r, 0); break;
        case kShapeBox: M = Vector3f(boxX, boxY, boxZ) * 0.5f, m = -M; break;
        case kShapeMesh:
            if (m_CachedMesh != nullptr && m_CachedMesh->GetSubMeshCount() > 0) {
                const AABB& box = m_CachedMesh->GetSubMesh(0).localAABB;
                m = box.m_Center - box.m_Extent, M = box.m_Center + box.m_Extent;
            }
            break;
        default: {
            // The side widens by length * sa: radius 1, length 5 and 30 degrees give 3.5.
            const float e = r + length * sa;
            // Along the axis itself a particle goes the whole length, not only as far as the rim does.
            m = Vector3f(-e, -e, 0), M = Vector3f(e, e, length);
        }
    }
    // A mirrored emitter (a negative scale) turns the corners over: the box still runs from the
    // smaller value to the larger on every axis.
    const Vector3f first = Scale(m, scale), second = Scale(M, scale);
    m = Vector3f(std::min(first.x, second.x), std::min(first.y, second.y), std::min(first.z, second.z));
    M = Vector3f(std::max(first.x, second.x), std::max(first.y, second.y), std::max(first.z, second.z));
    const bool cone = type == kShapeCone || type == kShapeConeShell || type == kShapeConeVolume || type == kShapeConeVolumeShell;
    Vector3f dm(-1, -1, -1), dM(1, 1, 1);
    if (randomDirection) {
        // Random directions of these two types stay within the cone angle, as in SampleShape. The
        // volume cones get a fully random direction and take the other branch.
        if (type == kShapeCone || type == kShapeConeShell) {
            dm = Vector3f(-sa, -sa, 0), dM = Vector3f(sa, sa, 1);
        } else {
            // With directions from -1 to 1 the sign of a distance makes no difference, so only its
            // size counts.
            minDistance = std::fabs(minDistance), maxDistance = std::fabs(maxDistance);
        }
    } else if (type == kShapeHemisphere || type == kShapeHemisphereShell) {
        dm = Vector3f(-1, -1, 0);
    } else if (type == kShapeBox) {
        dm = Vector3f(0, 0, 0), dM = Vector3f(0, 0, 1);
    } else if (cone) {
        dm = Vector3f(-sa, -sa, 0), dM = Vector3f(sa, sa, 1);
    }
    const bool unrelated = randomDirection || type == kShapeBox || type == kShapeMesh;
    for (int k = 0; k < 3; ++k) {
        // Steps through x, y and z as an array, which relies on the three floats lying next to
        // each other in that order.
        const float* pm = &m.x + k;
        const float* pM = &M.x + k;
        const float lo = (&dm.x)[k], hi = (&dM.x)[k];
        (&boundsMin.x)[k] = std::min({minDistance * lo, minDistance * hi, *pm + maxDistance * lo, *pm});
        (&boundsMax.x)[k] = std::max({*pM, *pM + maxDistance * hi, minDistance * lo, minDistance * hi});
        // A random direction, or a box's or a mesh's, does not follow the offset, and on a mirrored
        // axis an offset lies opposite the direction it was drawn with: there any offset flies any
        // way, at any distance the start speeds give, backwards too.
        if (!unrelated && (&scale.x)[k] >= 0.0f) continue;
        // Takes the extreme travel over both distances and both direction limits. For a box with
        // boxZ 1, unit scale, directions 0 to 1 in z and distances -4 to 10, least is -4 and most
        // is 10, so z runs from -4.5 to 10.5. The zero keeps the start box itself inside.
        const float least = std::min({minDistance * lo, minDistance * hi, maxDistance * lo, maxDistance * hi, 0.0f});
        const float most = std::max({minDistance * lo, minDistance * hi, maxDistance * lo, maxDistance * hi, 0.0f});
        (&boundsMin.x)[k] = std::min((&boundsMin.x)[k], *pm + least);
        (&boundsMax.x)[k] = std::max((&boundsMax.x)[k], *pM + most);
    }
}

// Reading and writing share this one field order, so moving a line changes the stored layout. The
// caches and the random state are not stored; AwakeFromLoad has to restore them after a read.
template <class TransferFunction>
void ShapeModule::Transfer(TransferFunction& transfer) {
    transfer.SetVersion(2);
    ParticleSystemModule::Transfer(transfer);
    transfer.Transfer(type, "type");
    transfer.Transfer(radius, "radius");
    transfer.Transfer(angle, "angle");
    transfer.Transfer(length, "length");
    transfer.Transfer(boxX, "boxX");
    transfer.Transfer(boxY, "boxY");
    transfer.Transfer(boxZ, "boxZ");
    transfer.Transfer(placementMode, "placementMode");
    transfer.Transfer(m_Mesh, "m_Mesh");
    transfer.Transfer(randomDirection, "randomDirection");
    // The bool before it can leave the stream off its alignment boundary for whatever follows.
    transfer.Align();
}

// The template's body is in this .cpp, so the versions other files link against must be
// instantiated here.
ORVEX_INSTANTIATE_PARTICLE_TRANSFER(ShapeModule)
