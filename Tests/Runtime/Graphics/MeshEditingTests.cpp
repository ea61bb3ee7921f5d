/*
 * Exercises Mesh through its setters and getters: vertex channels, index ranges, sub-meshes,
 * normals, bounds, clearing and transformed copies. A test fills a fresh mesh with positions
 * first, because the other channels and the indices are checked against the vertex count, then
 * makes an edit and reads the result back. Refused edits return false, and where a message matters
 * a log capture is cleared before the call and compared after it. The last test also switches a
 * global device capability, which it has to put back for whatever runs next.
 */
#include <gtest/gtest.h>

#include <cstring>
#include <limits>
#include <vector>

#include "Runtime/GfxDevice/GraphicsCaps.h"
#include "Runtime/Graphics/Mesh.h"
#include "Tests/Runtime/Core/Platform/LogCapture.h"

namespace { namespace ORVEX_FILE_ID {

// Builds positions that can be predicted from the index: x cycles through 0 to 6, y goes up by one
// every seven vertices and z cycles through 0 to 2. Index 8, for example, gives (1, 1, 2).
std::vector<Vector3f> Grid(size_t count) {
    std::vector<Vector3f> positions(count);
    for (size_t i = 0; i < count; ++i) positions[i] = Vector3f(float(i % 7), float(i / 7), float(i % 3));
    return positions;
}

// Returns the message text when exactly one was logged, otherwise a count such as "(2 messages)".
// Comparing the result with the expected text therefore fails on missing or extra messages too,
// and shows how many there were.
std::string OnlyMessage(const OrvexTest::LogCapture& log) {
    return log.Get().size() == 1 ? log.Get()[0].message : std::string("(") + std::to_string(log.Get().size()) + " messages)";
}

TEST(MeshVertices, CountLimitAndShrinkingBelowUsedIndices) {
    Mesh mesh(kMemDefault);
    const std::vector<Vector3f> many = Grid(65536);
    OrvexTest::LogCapture log;
    // 65535 is the largest count accepted here. One more is refused, and the mesh keeps the
    // vertices it had.
    EXPECT_TRUE(mesh.SetVertices(many.data(), 65535));
    EXPECT_EQ(mesh.GetVertexCount(), 65535u);
    EXPECT_FALSE(mesh.SetVertices(many.data(), 65536));
    EXPECT_EQ(OnlyMessage(log), "Mesh.vertices is too large. A mesh may not have more than 65000 vertices.");
    EXPECT_EQ(mesh.GetVertexCount(), 65535u);

    log.Clear();
    // The highest index used is 5, so the mesh needs at least six vertices: shrinking to 5 is
    // refused below and shrinking to 6 is accepted.
    const uint32_t triangle[3] = {0, 1, 5};
    ASSERT_TRUE(mesh.SetIndices(triangle, 3, 0, kMeshTopologyTriangles, 0));
    EXPECT_FALSE(mesh.SetVertices(many.data(), 5));
    EXPECT_EQ(OnlyMessage(log),
              "Mesh.vertices is too small. The supplied vertex array has less vertices than are referenced by the "
              "triangles array.");
    EXPECT_TRUE(mesh.SetVertices(many.data(), 6));
}

TEST(MeshVertices, GrowingFillsOtherChannelsWithDefaults) {
    Mesh mesh(kMemDefault);
    const std::vector<Vector3f> positions = Grid(4);
    ASSERT_TRUE(mesh.SetVertices(positions.data(), 3));
    const ColorRGBA32 red[3] = {{255, 0, 0, 255}, {255, 0, 0, 255}, {255, 0, 0, 255}};
    const Vector2f uv[3] = {{0.5f, 0.25f}, {1, 1}, {0, 1}};
    ASSERT_TRUE(mesh.SetColors32(red, 3));
    ASSERT_TRUE(mesh.SetUv(0, uv, 3));
    // Going from three vertices to four keeps the colours and UVs already set. The added vertex
    // gets opaque white and a default UV, so the channels stay as long as the positions.
    ASSERT_TRUE(mesh.SetVertices(positions.data(), 4));
    ColorRGBA32 colors[4];
    mesh.GetColors32(colors);
    EXPECT_EQ(colors[0], red[0]);
    EXPECT_EQ(colors[3], ColorRGBA32(255, 255, 255, 255));
    Vector2f uvs[4];
    mesh.GetUv(0, uvs);
    EXPECT_EQ(uvs[0], uv[0]);
    EXPECT_EQ(uvs[3], Vector2f());
    // The bounds follow the change of count: x now spans 0 to 3 and z spans 0 to 2, giving half
    // sizes 1.5 and 1, while y is 0 throughout.
    EXPECT_EQ(mesh.GetBounds().m_Extent, Vector3f(1.5f, 0, 1));
}

TEST(MeshChannels, SizeChecksAndRemoval) {
    Mesh mesh(kMemDefault);
    const std::vector<Vector3f> positions = Grid(3);
    ASSERT_TRUE(mesh.SetVertices(positions.data(), 3));
    OrvexTest::LogCapture log;
    // Two normals for three vertices would leave a vertex without data, so the count must match
    // exactly.
    EXPECT_FALSE(mesh.SetNormals(positions.data(), 2));
    EXPECT_EQ(OnlyMessage(log),
              "Mesh.normals is out of bounds. The supplied array needs to be the same size as the Mesh.vertices array.");
    log.Clear();
    const Vector2f uv[2] = {};
    // UV channels are numbered from 0 in the call but from 1 in the message, so channel 1 is
    // reported as uv2.
    EXPECT_FALSE(mesh.SetUv(1, uv, 2));
    EXPECT_NE(OnlyMessage(log).find("Mesh.uv2 is out of bounds."), std::string::npos);
    EXPECT_TRUE(mesh.SetNormals(positions.data(), 3));
    EXPECT_TRUE(mesh.IsAvailable(kChannelNormal));
    // A null array with count 0 is not an error: it removes the channel from the mesh.
    EXPECT_TRUE(mesh.SetNormals(nullptr, 0));
    EXPECT_FALSE(mesh.IsAvailable(kChannelNormal));

    // Float colours are clamped to 0..1 and then rounded to bytes: 1.2 becomes 255, 0.5 gives
    // 127.5 and rounds to 128, and -1 becomes 0.
    const Vector4f colors[3] = {{1.2f, 0.5f, -1, 1}, {0, 0, 0, 0}, {1, 1, 1, 1}};
    ASSERT_TRUE(mesh.SetColors(colors, 3));
    ColorRGBA32 bytes[3];
    mesh.GetColors32(bytes);
    EXPECT_EQ(bytes[0], ColorRGBA32(255, 128, 0, 255));

    // A channel of no number stores 0, as one below 0 does; infinities clamp to the ends.
    const float nan = std::numeric_limits<float>::quiet_NaN(), inf = std::numeric_limits<float>::infinity();
    const Vector4f odd[3] = {{nan, inf, -inf, -nan}, {0.5f, nan, 1, nan}, {1, 1, 1, 1}};
    ASSERT_TRUE(mesh.SetColors(odd, 3));
    mesh.GetColors32(bytes);
    EXPECT_EQ(bytes[0], ColorRGBA32(0, 255, 0, 0));
    EXPECT_EQ(bytes[1], ColorRGBA32(128, 0, 255, 0));

    // Compressed streams ignore edits silently.
    log.Clear();
    mesh.SetStreamCompression(1);
    EXPECT_FALSE(mesh.SetNormals(positions.data(), 3));
    EXPECT_TRUE(log.Get().empty());
    // The normals were removed earlier in this test, so a channel present here would mean the
    // refused call had added it anyway.
    EXPECT_FALSE(mesh.IsAvailable(kChannelNormal));
}

TEST(MeshIndices, ChecksAndTopologies) {
    Mesh mesh(kMemDefault);
    const std::vector<Vector3f> positions = Grid(8);
    ASSERT_TRUE(mesh.SetVertices(positions.data(), 8));
    OrvexTest::LogCapture log;
    const uint32_t four[4] = {0, 1, 2, 3};
    EXPECT_FALSE(mesh.SetIndices(four, 4, 0, kMeshTopologyTriangles, 0));
    EXPECT_EQ(OnlyMessage(log),
              "Failed setting triangles. The number of supplied triangle indices must be a multiple of 3.");
    log.Clear();
    // Three indices pass the multiple-of-3 check, so the sub-mesh number is what fails: a new mesh
    // has one sub-mesh, number 0.
    EXPECT_FALSE(mesh.SetIndices(four, 3, 1, kMeshTopologyTriangles, 0));
    EXPECT_EQ(OnlyMessage(log), "Failed setting triangles. Submesh index is out of bounds.");
    log.Clear();
    // With eight vertices the last valid index is 7, so 8 is the first one out of range.
    const uint32_t outside[3] = {0, 1, 8};
    EXPECT_FALSE(mesh.SetIndices(outside, 3, 0, kMeshTopologyTriangles, 0));
    EXPECT_EQ(OnlyMessage(log), "Failed setting triangles. Some indices are referencing out of bounds vertices.");
    log.Clear();
    EXPECT_FALSE(mesh.SetIndices(nullptr, 3, 0, kMeshTopologyTriangles, 0));
    EXPECT_EQ(OnlyMessage(log), "failed setting triangles. triangles is NULL");

    // A triangle sub-mesh, then quads, then lines.
    mesh.SetSubMeshCount(3);
    // The flag tells SetIndices that the source array holds 16-bit values; the calls that pass 0
    // hand over 32-bit ones.
    const uint16_t triangle[3] = {5, 6, 7};
    ASSERT_TRUE(mesh.SetIndices(triangle, 3, 0, kMeshTopologyTriangles, Mesh::kIndices16Bit));
    ASSERT_TRUE(mesh.SetIndices(four, 4, 1, kMeshTopologyQuads, 0));
    ASSERT_TRUE(mesh.SetIndices(four, 2, 2, kMeshTopologyLines, 0));
    // Offsets are in bytes and the ranges lie back to back at two bytes an index, whatever width
    // was supplied: three indices end at 6, and four more end at 14.
    EXPECT_EQ(mesh.GetSubMesh(1).firstByte, 6u);
    EXPECT_EQ(mesh.GetSubMesh(2).firstByte, 14u);
    // The vertex range comes from the indices used: 5, 6 and 7 give a first vertex of 5 and a
    // count of 3.
    EXPECT_EQ(mesh.GetSubMesh(0).firstVertex, 5u);
    EXPECT_EQ(mesh.GetSubMesh(0).vertexCount, 3u);
    // One triangle, a quad counted as two triangles, and one line.
    EXPECT_EQ(mesh.GetPrimitiveCount(), 1u + 2u + 1u);

    std::vector<uint32_t> out;
    log.Clear();
    // The quad 0, 1, 2, 3 is split along its 0-2 diagonal into 0, 1, 2 and 0, 2, 3.
    EXPECT_TRUE(mesh.GetTrianglesOfSubmesh(out, 1));
    EXPECT_EQ(out, (std::vector<uint32_t>{0, 1, 2, 0, 2, 3}));
    EXPECT_FALSE(mesh.GetTrianglesOfSubmesh(out, 2));
    EXPECT_EQ(OnlyMessage(log), "Failed getting triangles. Submesh topology is lines or points.");
    // The failed call empties the output, so the quad's triangles from the call before do not
    // linger in it.
    EXPECT_TRUE(out.empty());
    log.Clear();
    // Reading the whole mesh joins the triangles of sub-meshes 0 and 1. The line sub-mesh adds no
    // indices, and one message is logged.
    mesh.GetTriangles(out);
    EXPECT_EQ(out, (std::vector<uint32_t>{5, 6, 7, 0, 1, 2, 0, 2, 3}));
    EXPECT_EQ(log.Get().size(), 1u);

    // Growing the first range moves the later ones.
    const uint32_t six[6] = {0, 1, 2, 2, 3, 4};
    // Sub-mesh 0 grows from 6 bytes to 12, so the quad range must move along with its data.
    // Reading its indices back, unsplit this time, shows that the contents moved and not just the
    // offset.
    ASSERT_TRUE(mesh.SetIndices(six, 6, 0, kMeshTopologyTriangles, 0));
    EXPECT_EQ(mesh.GetSubMesh(1).firstByte, 12u);
    mesh.GetIndices(out, 1);
    EXPECT_EQ(out, (std::vector<uint32_t>{0, 1, 2, 3}));
    // Counted in indices, not bytes: 6 + 4 + 2.
    EXPECT_EQ(mesh.GetTotalIndexCount(), 12u);
}

TEST(MeshIndices, StripsExpandToOneWinding) {
    Mesh mesh(kMemDefault);
    const std::vector<Vector3f> positions = Grid(6);
    ASSERT_TRUE(mesh.SetVertices(positions.data(), 6));
    // Seven indices give five windows of three. The last, at 4, is even and keeps its order 3, 4,
    // 5; the doubled 3 is what makes the two windows before it degenerate.
    const uint32_t strip[7] = {0, 1, 2, 3, 3, 4, 5};
    ASSERT_TRUE(mesh.SetIndices(strip, 7, 0, kMeshTopologyTriangleStrip, 0));
    std::vector<uint32_t> out;
    mesh.GetTrianglesOfSubmesh(out, 0);
    // The odd window at 1 swaps its first two indices; windows 2 and 3 repeat an index.
    EXPECT_EQ(out, (std::vector<uint32_t>{0, 1, 2, 2, 1, 3, 3, 4, 5}));
}

TEST(MeshSubMeshes, CountChanges) {
    Mesh mesh(kMemDefault);
    const std::vector<Vector3f> positions = Grid(3);
    ASSERT_TRUE(mesh.SetVertices(positions.data(), 3));
    const uint32_t triangle[3] = {0, 1, 2};
    ASSERT_TRUE(mesh.SetIndices(triangle, 3, 0, kMeshTopologyTriangles, 0));
    {
        // A count whose records no memory can hold is refused whole: the mesh keeps its
        // sub-meshes and holds no memory grown on the way.
        OrvexTest::LogCapture log;
        EXPECT_ANY_THROW(mesh.SetSubMeshCount(std::numeric_limits<size_t>::max()));
        EXPECT_EQ(mesh.GetSubMeshCount(), 1u);
        EXPECT_EQ(mesh.GetTotalIndexCount(), 3u);
    }
    mesh.SetSubMeshCount(3);
    ASSERT_EQ(mesh.GetSubMeshCount(), 3u);
    // Added sub-meshes are empty and start at the end of the existing index data, 3 indices of 2
    // bytes. With no indices, their index pointer is null.
    EXPECT_EQ(mesh.GetSubMesh(1).firstByte, 6u);
    EXPECT_EQ(mesh.GetSubMesh(2).firstByte, 6u);
    EXPECT_EQ(mesh.GetSubMesh(2).indexCount, 0u);
    EXPECT_EQ(mesh.GetSubMeshIndexPointer(2), nullptr);
    // Dropping the two empty sub-meshes leaves the triangle's indices alone; going on to 0 removes
    // those as well.
    mesh.SetSubMeshCount(1);
    EXPECT_EQ(mesh.GetTotalIndexCount(), 3u);
    mesh.SetSubMeshCount(0);
    EXPECT_EQ(mesh.GetTotalIndexCount(), 0u);
    EXPECT_EQ(mesh.GetSubMeshCount(), 0u);
}

TEST(MeshNormals, RecalculatedFromFaceAreas) {
    Mesh mesh(kMemDefault);
    // The triangle lies in the xy plane and winds from x towards y, so its normal is +z. The
    // fourth vertex belongs to no triangle and must come out as the default vector.
    const Vector3f positions[4] = {{0, 0, 0}, {1, 0, 0}, {0, 1, 0}, {5, 5, 5}};
    ASSERT_TRUE(mesh.SetVertices(positions, 4));
    const uint32_t triangle[3] = {0, 1, 2};
    ASSERT_TRUE(mesh.SetIndices(triangle, 3, 0, kMeshTopologyTriangles, 0));
    mesh.RecalculateNormals();
    Vector3f normals[4];
    mesh.GetNormals(normals);
    for (int i = 0; i < 3; ++i) EXPECT_EQ(normals[i], Vector3f(0, 0, 1)) << i;
    EXPECT_EQ(normals[3], Vector3f());  // used by no triangle
}

// A triangle whose normal is no number, or overflows, must not take the normals of the vertices it
// shares with sound triangles; nor may a sum of large normals be divided into no number.
TEST(MeshNormals, UnusableTrianglesLeaveTheirNeighboursAlone) {
    const float nan = std::numeric_limits<float>::quiet_NaN();
    const Vector3f up(0, 0, 1), none;
    struct Case {
        const char* name;
        std::vector<Vector3f> positions;
        std::vector<uint32_t> triangles;
        std::vector<Vector3f> normals;
    };
    // The first triangle is sound. The second shares vertices 1 and 2 with it and adds vertex 3,
    // which holds the bad position, so vertex 3 has no usable normal at all.
    const std::vector<uint32_t> twoSharingAnEdge = {0, 1, 2, 1, 3, 2};
    // Floats end near 3.4e38. In the overflowing case the cross product reaches about 6e38. In the
    // large sum, one normal is 1.5e19 squared, about 2.25e38, which still fits, but two add up to
    // 4.5e38.
    const Case cases[] = {
        {"no number", {{0, 0, 0}, {1, 0, 0}, {0, 1, 0}, {nan, 0, 0}}, twoSharingAnEdge, {up, up, up, none}},
        {"overflowing", {{0, 0, 0}, {1, 0, 0}, {0, 1, 0}, {3e38f, 3e38f, 0}}, twoSharingAnEdge, {up, up, up, none}},
        // Each normal is finite; their sum is not.
        {"large sum", {{0, 0, 0}, {1.5e19f, 0, 0}, {0, 1.5e19f, 0}}, {0, 1, 2, 0, 1, 2}, {none, none, none}},
    };
    for (const Case& c : cases) {
        Mesh mesh(kMemDefault);
        ASSERT_TRUE(mesh.SetVertices(c.positions.data(), c.positions.size()));
        ASSERT_TRUE(mesh.SetIndices(c.triangles.data(), c.triangles.size(), 0, kMeshTopologyTriangles, 0));
        mesh.RecalculateNormals();
        std::vector<Vector3f> normals(c.positions.size());
        mesh.GetNormals(normals.data());
        EXPECT_EQ(normals, c.normals) << c.name;
    }
}

TEST(MeshBounds, RecalculatedForMeshAndSubMeshes) {
    Mesh mesh(kMemDefault);
    // The vertex at (9, 9, 9) is in no triangle. It counts towards the mesh bounds, which run from
    // (-1, 0, 0) to (9, 9, 9), but not towards the sub-mesh box, which ends at (1, 2, 4).
    const Vector3f positions[4] = {{-1, 0, 0}, {1, 2, 0}, {0, 0, 4}, {9, 9, 9}};
    ASSERT_TRUE(mesh.SetVertices(positions, 4));
    EXPECT_EQ(mesh.GetBounds().m_Center, Vector3f(4, 4.5f, 4.5f));
    const uint32_t triangle[3] = {0, 1, 2};
    ASSERT_TRUE(mesh.SetIndices(triangle, 3, 0, kMeshTopologyTriangles, 0));
    EXPECT_EQ(mesh.GetSubMesh(0).localAABB.m_Center, Vector3f(0, 1, 2));
    EXPECT_EQ(mesh.GetSubMesh(0).localAABB.m_Extent, Vector3f(1, 1, 2));
    mesh.SetBounds(AABB(Vector3f(1, 1, 1), Vector3f(2, 2, 2)));
    EXPECT_EQ(mesh.GetBounds().m_Extent, Vector3f(2, 2, 2));
    // The same vertex count again leaves the bounds alone.
    ASSERT_TRUE(mesh.SetVertices(positions, 4));
    EXPECT_EQ(mesh.GetBounds().m_Extent, Vector3f(2, 2, 2));
    // An explicit recalculation replaces the bounds set by hand with ones taken from the
    // positions.
    mesh.RecalculateBounds();
    EXPECT_EQ(mesh.GetBounds().m_Extent, Vector3f(5, 4.5f, 4.5f));
}

TEST(MeshClear, KeepsLayoutOnRequestAndTheBounds) {
    // Both modes drop the vertices and indices but leave one empty sub-mesh and the old bounds.
    // They differ in the channel mask: keeping the layout leaves position and normal listed with
    // no vertices behind them.
    for (bool keep : {true, false}) {
        Mesh mesh(kMemDefault);
        const std::vector<Vector3f> positions = Grid(3);
        ASSERT_TRUE(mesh.SetVertices(positions.data(), 3));
        ASSERT_TRUE(mesh.SetNormals(positions.data(), 3));
        const uint32_t triangle[3] = {0, 1, 2};
        ASSERT_TRUE(mesh.SetIndices(triangle, 3, 0, kMeshTopologyTriangles, 0));
        const AABB bounds = mesh.GetBounds();
        mesh.Clear(keep);
        EXPECT_EQ(mesh.GetVertexCount(), 0u);
        EXPECT_EQ(mesh.GetAvailableChannels(), keep ? kChannelMaskPosition | kChannelMaskNormal : 0u);
        EXPECT_EQ(mesh.GetSubMeshCount(), 1u);
        EXPECT_EQ(mesh.GetTotalIndexCount(), 0u);
        EXPECT_EQ(mesh.GetBounds().m_Extent, bounds.m_Extent);
    }
}

TEST(MeshCopyTransformed, TransformsPositionsNormalsAndTangents) {
    Mesh source(kMemDefault);
    const Vector3f positions[3] = {{0, 0, 0}, {1, 0, 0}, {0, 1, 0}};
    const Vector3f normals[3] = {{0, 0, 1}, {0, 0, 1}, {1, 0, 0}};
    const Vector4f tangents[3] = {{1, 0, 0, -1}, {1, 0, 0, 1}, {0, 1, 0, 1}};
    ASSERT_TRUE(source.SetVertices(positions, 3));
    ASSERT_TRUE(source.SetNormals(normals, 3));
    ASSERT_TRUE(source.SetTangents(tangents, 3));
    const uint32_t triangle[3] = {0, 1, 2};
    ASSERT_TRUE(source.SetIndices(triangle, 3, 0, kMeshTopologyTriangles, 0));
    Matrix4x4f matrix;
    matrix.Get(0, 0) = 4.0f;  // stretch x
    // Row 1, column 3 is the translation in y, so (1, 0, 0) is stretched and moved to (4, 2, 0).
    // Normals and tangents must not pick up the translation.
    matrix.Get(1, 3) = 2.0f;
    Mesh destination(kMemDefault);
    Mesh::CopyTransformed(destination, source, matrix);
    Vector3f outPositions[3], outNormals[3];
    Vector4f outTangents[3];
    destination.GetVertices(outPositions);
    destination.GetNormals(outNormals);
    destination.GetTangents(outTangents);
    EXPECT_EQ(outPositions[1], Vector3f(4, 2, 0));
    EXPECT_EQ(outNormals[0], Vector3f(0, 0, 1));
    EXPECT_EQ(outNormals[2], Vector3f(1, 0, 0));  // normalised again
    // The stretched direction is back at unit length, and the sign in w is carried over as it was.
    EXPECT_EQ(outTangents[0], Vector4f(1, 0, 0, -1));
    EXPECT_EQ(destination.GetTotalIndexCount(), 3u);
    EXPECT_EQ(destination.GetBounds().m_Extent, source.GetBounds().m_Extent);  // not transformed
}

// A mesh kept in compact formats (a file's, on a device with half-float vertices) is read widened
// to floats; a destination of compact formats cannot take floats and is left alone, as the other
// edits of such a mesh are.
TEST(MeshCopyTransformed, CompactStreamsAreReadWidenedAndNeverWrittenAsFloats) {
    // Turns the global capability on for this scope. The member initialiser reads the old value
    // before the constructor body overwrites it, and the destructor restores it even when a failed
    // ASSERT leaves the test early.
    struct HalfFloatDevice {
        const bool saved = gGraphicsCaps.halfFloatVertices;
        HalfFloatDevice() { gGraphicsCaps.halfFloatVertices = true; }
        ~HalfFloatDevice() { gGraphicsCaps.halfFloatVertices = saved; }
    } device;
    Mesh source(kMemDefault);
    const Vector3f positions[3] = {{0, 0, 0}, {1, 0, 0}, {0, 1, 0}};
    const Vector2f uvs[3] = {};
    // The channels must be set before compression is switched on, since edits are refused after
    // that.
    ASSERT_TRUE(source.SetVertices(positions, 3));
    ASSERT_TRUE(source.SetNormals(positions, 3));
    ASSERT_TRUE(source.SetUv(0, uvs, 3));
    {
        OrvexTest::LogCapture log;  // full floats are not narrowed: the compact channels start as 0
        source.SetStreamCompression(1);
        source.RelayoutForDevice();
    }
    // The raw writes below put 16-bit halves straight into the vertex data, so the test has to
    // stop here if the channel has another format.
    ASSERT_EQ(source.GetVertexData().GetChannel(kChannelNormal).format, kChannelFormatFloat16);
    const uint16_t normal[4] = {0, 0, 0x3C00, 0};  // (0, 0, 1) and a spare component
    const uint16_t uv[2] = {0x3800, 0x3C00};       // (0.5, 1)
    const auto normals = source.GetVertexData().GetChannelStrideIterator<uint16_t>(kChannelNormal);
    const auto uvChannel = source.GetVertexData().GetChannelStrideIterator<uint16_t>(kChannelTexCoord0);
    // Writes through the channel's stride, bypassing the setters that refuse compact meshes.
    // Positions are not written again: the values expected below rely on them surviving the
    // relayout.
    for (size_t v = 0; v < 3; ++v) {
        std::memcpy(normals.At(v), normal, sizeof(normal));
        std::memcpy(uvChannel.At(v), uv, sizeof(uv));
    }
    Matrix4x4f matrix;
    matrix.Get(0, 0) = 2.0f;

    Mesh widened(kMemDefault);
    Mesh::CopyTransformed(widened, source, matrix);
    const VertexData& copy = widened.GetVertexData();
    for (size_t v = 0; v < 3; ++v) {
        // Reading as Vector3f works because the copy holds full floats. The matrix doubles x, so
        // (1, 0, 0) becomes (2, 0, 0), while a normal along z and the UVs stay as they were.
        EXPECT_EQ(copy.GetChannelStrideIterator<Vector3f>(kChannelPosition).Get(v),
                  Vector3f(2 * positions[v].x, positions[v].y, 0))
            << v;
        EXPECT_EQ(copy.GetChannelStrideIterator<Vector3f>(kChannelNormal).Get(v), Vector3f(0, 0, 1)) << v;
        EXPECT_EQ(copy.GetChannelStrideIterator<Vector2f>(kChannelTexCoord0).Get(v), Vector2f(0.5f, 1.0f)) << v;
    }

    // An empty destination marked as compressed must stay empty: no vertices and no vertex memory
    // allocated.
    Mesh compact(kMemDefault);
    compact.SetStreamCompression(1);
    Mesh::CopyTransformed(compact, source, matrix);
    EXPECT_EQ(compact.GetVertexCount(), 0u);
    EXPECT_EQ(compact.GetVertexData().GetDataPtr(), nullptr);
}

}}  // namespace ::ORVEX_FILE_ID
