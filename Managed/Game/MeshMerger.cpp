/*
 * Builds one mesh from many pieces in two passes over the same array: first the vertex channels
 * are laid end to end, then the indices are joined and shifted to match. Both passes skip pieces
 * without a live mesh and advance by the full vertex count of each remaining one, and that shared
 * rule is what keeps indices pointing at the right vertices. Strips are tried first if asked for,
 * with a triangle list as the fallback. A piece selects one sub-mesh for its indices, but all
 * vertices of its source mesh are copied.
 */
#include "Managed/Game/MeshMerger.h"

#include "Managed/Game/GameImage.h"
#include "Managed/Game/GameSingleton.h"
#include "Managed/OrvexEngine/Mesh.h"
#include "Platform/ScriptRuntime/Metadata/Registration.h"
#include "Platform/ScriptRuntime/Objects/New.h"

namespace { namespace ORVEX_FILE_ID {

using namespace OrvexEngine;

// A null array counts as empty, so absent channels and a null piece list need no checks in the
// loops.
template <class E> int32_t LengthOf(const Game::MeshMerger::Array<E>& array) { return array ? array->GetLength() : 0; }

bool HasMesh(const Game::MeshPiece& piece) { return Game::IsLive(piece.mesh); }

// The normals' and tangents' matrix: the inverse-transpose of the points' one.
Matrix4x4 DirectionMatrix(const Matrix4x4& points) { return points.get_inverse().get_transpose(); }

// Between two strips: the last index again, then the next strip's first once, or twice after an
// odd length so that the next strip keeps its winding.
int32_t JoinLength(int32_t stripLength) { return stripLength % 2 != 0 ? 3 : 2; }

// The joined strip's length, or -1 when a piece has no strip.
int32_t JoinedStripLength(const Game::MeshMerger::Array<Game::MeshPiece>& pieces) {
    // This count must follow the same rules as AppendStrip, because JoinStrips allocates exactly
    // this many indices and AppendStrip fills them without a check.
    int32_t total = 0;
    for (int32_t p = 0; p < LengthOf(pieces); ++p) {
        const Game::MeshPiece& piece = (*pieces)[p];
        if (!HasMesh(piece)) continue;
        const int32_t length = LengthOf(piece.mesh->GetTriangleStrip(piece.subMesh));
        // One piece without a strip rules out the strip for the whole merge, since the result
        // holds a single index list.
        if (length == 0) return -1;
        // Uses the length joined so far, not that of the last piece. Strips of 3 and 4 give 3 + 3
        // + 4 = 10; strips of 4 and 4 give 4 + 2 + 4 = 10.
        if (total != 0) total += JoinLength(total);
        total += length;
    }
    return total;
}

// Appends a piece's strip, joined to what the strip holds so far.
void AppendStrip(ScriptArrayOf<int32_t>& strip, int32_t& at, const Game::MeshMerger::Array<int32_t>& piece, int32_t vertexOffset) {
    // The piece must hold at least one index; JoinedStripLength has already turned away empty
    // strips.
    const int32_t first = (*piece)[0] + vertexOffset;
    if (at != 0) {
        // Parity is taken before the joining indices move the position. Triangles in a strip
        // alternate their winding, so each piece has to start at an even position: after 0 1 2 the
        // join adds 2 3 3, and the next strip starts at position 6.
        const bool odd = at % 2 != 0;
        // Repeated indices make triangles of no area, which link the strips without drawing
        // anything.
        strip[at] = strip[at - 1];
        ++at;
        strip[at++] = first;
        if (odd) strip[at++] = first;
    }
    for (int32_t i = 0; i < LengthOf(piece); ++i) strip[at++] = (*piece)[i] + vertexOffset;
}

void AppendTriangles(ScriptArrayOf<int32_t>& triangles, int32_t& at, const Game::MeshMerger::Array<int32_t>& piece,
                     int32_t vertexOffset) {
    for (int32_t i = 0; i < LengthOf(piece); ++i) triangles[at++] = (*piece)[i] + vertexOffset;
}

}}  // namespace ::ORVEX_FILE_ID

namespace Game {

using namespace OrvexEngine;

// Summed in 64 bits, so the total can be compared with kMaxVertexCount even when it would not fit
// an int32.
int64_t MeshMerger::VertexTotal(const Array<MeshPiece>& pieces) {
    int64_t total = 0;
    for (int32_t p = 0; p < ORVEX_FILE_ID::LengthOf(pieces); ++p) {
        const MeshPiece& piece = (*pieces)[p];
        if (ORVEX_FILE_ID::HasMesh(piece)) total += piece.mesh->get_vertexCount();
    }
    return total;
}

// Measures first and fills second. With no usable piece the result is an empty array, not null, so
// MergePieces still takes the strip path.
MeshMerger::Array<int32_t> MeshMerger::JoinStrips(const Array<MeshPiece>& pieces) {
    using namespace ORVEX_FILE_ID;
    const int32_t length = JoinedStripLength(pieces);
    if (length < 0) return nullptr;
    auto strip = ScriptArrayOf<int32_t>::Create(length);
    int32_t at = 0, vertexOffset = 0;
    for (int32_t p = 0; p < LengthOf(pieces); ++p) {
        const MeshPiece& piece = (*pieces)[p];
        if (!HasMesh(piece)) continue;
        AppendStrip(*strip, at, piece.mesh->GetTriangleStrip(piece.subMesh), vertexOffset);
        // Advances by the whole source mesh, not by the vertices this sub-mesh uses, because
        // MergePieces copies them all.
        vertexOffset += piece.mesh->get_vertexCount();
    }
    return strip;
}

ScriptRef<Mesh> MeshMerger::MergePieces(const Array<MeshPiece>& pieces, bool strips) {
    using namespace ORVEX_FILE_ID;
    // The pieces must stay within kMaxVertexCount together, which also makes this narrowing
    // lossless.
    const int32_t vertexCount = static_cast<int32_t>(VertexTotal(pieces));
    // All six channels get full length, even one that no piece supplies.
    auto vertices = ScriptArrayOf<Vector3>::Create(vertexCount);
    auto normals = ScriptArrayOf<Vector3>::Create(vertexCount);
    auto tangents = ScriptArrayOf<Vector4>::Create(vertexCount);
    auto uv = ScriptArrayOf<Vector2>::Create(vertexCount);
    auto uv2 = ScriptArrayOf<Vector2>::Create(vertexCount);
    auto colors = ScriptArrayOf<Color>::Create(vertexCount);
    // Each channel has its own position, yet all move by the same count per piece and stay
    // aligned: pieces of 24 and 10 vertices start at 0 and 24 in every channel.
    int32_t vertexAt = 0, normalAt = 0, tangentAt = 0, uvAt = 0, uv2At = 0, colorAt = 0;
    for (int32_t p = 0; p < LengthOf(pieces); ++p) {
        const MeshPiece& piece = (*pieces)[p];
        if (!HasMesh(piece)) continue;
        const int32_t count = piece.mesh->get_vertexCount();
        // Normals need this matrix to stay perpendicular under uneven scaling: a scale of 2 along
        // x becomes 0.5 along x.
        const Matrix4x4 directions = DirectionMatrix(piece.toRootMatrix);
        CopyPoints(count, piece.mesh->get_vertices(), vertices, vertexAt, piece.toRootMatrix);
        CopyDirections(count, piece.mesh->get_normals(), normals, normalAt, directions);
        CopyTangentDirections(count, piece.mesh->get_tangents(), tangents, tangentAt, directions);
        CopyTexCoords(count, piece.mesh->get_uv(), uv, uvAt);
        CopyTexCoords(count, piece.mesh->get_uv2(), uv2, uv2At);
        CopyColors(count, piece.mesh->get_colors(), colors, colorAt);
    }

    auto mesh = New<Mesh>();
    mesh->set_name("Merged Mesh"_s);
    // Vertices go in before the indices that refer to them.
    mesh->set_vertices(vertices);
    mesh->set_normals(normals);
    mesh->set_colors(colors);
    mesh->set_uv(uv);
    mesh->set_uv2(uv2);
    mesh->set_tangents(tangents);
    // A null strip means either that none was asked for or that a piece lacks one; both end in the
    // triangle list.
    if (Array<int32_t> strip = strips ? JoinStrips(pieces) : nullptr)
        mesh->SetTriangleStrip(strip, 0);
    else
        mesh->set_triangles(JoinTriangles(pieces));
    return mesh;
}

MeshMerger::Array<int32_t> MeshMerger::JoinTriangles(const Array<MeshPiece>& pieces) {
    using namespace ORVEX_FILE_ID;
    int32_t length = 0;
    for (int32_t p = 0; p < LengthOf(pieces); ++p) {
        const MeshPiece& piece = (*pieces)[p];
        if (HasMesh(piece)) length += LengthOf(piece.mesh->GetTriangles(piece.subMesh));
    }
    auto triangles = ScriptArrayOf<int32_t>::Create(length);
    int32_t at = 0, vertexOffset = 0;
    for (int32_t p = 0; p < LengthOf(pieces); ++p) {
        const MeshPiece& piece = (*pieces)[p];
        if (!HasMesh(piece)) continue;
        // With a first piece of 24 vertices, index 5 of the second becomes 29.
        AppendTriangles(*triangles, at, piece.mesh->GetTriangles(piece.subMesh), vertexOffset);
        vertexOffset += piece.mesh->get_vertexCount();
    }
    return triangles;
}

void MeshMerger::CopyPoints(int32_t vertexCount, const Array<Vector3>& source, const Array<Vector3>& destination, int32_t& offset,
                            Matrix4x4 transform) {
    // Points take the translation of the matrix, while the direction copies use MultiplyVector,
    // which leaves it out.
    for (int32_t i = 0; i < ORVEX_FILE_ID::LengthOf(source); ++i) (*destination)[i + offset] = transform.MultiplyPoint((*source)[i]);
    offset += vertexCount;
}

void MeshMerger::CopyDirections(int32_t vertexCount, const Array<Vector3>& source, const Array<Vector3>& destination,
                                int32_t& offset, Matrix4x4 transform) {
    // Scaling changes the length of a direction, so it is made unit length again.
    for (int32_t i = 0; i < ORVEX_FILE_ID::LengthOf(source); ++i)
        (*destination)[i + offset] = transform.MultiplyVector((*source)[i]).get_normalized();
    offset += vertexCount;
}

void MeshMerger::CopyTangentDirections(int32_t vertexCount, const Array<Vector4>& source, const Array<Vector4>& destination,
                                       int32_t& offset, Matrix4x4 transform) {
    for (int32_t i = 0; i < ORVEX_FILE_ID::LengthOf(source); ++i) {
        const Vector4 tangent = (*source)[i];
        // Only x, y and z are a direction; w holds the handedness of the tangent and is carried
        // over untouched.
        const Vector3 direction = transform.MultiplyVector(Vector3(tangent.x, tangent.y, tangent.z)).get_normalized();
        (*destination)[i + offset] = Vector4(direction.x, direction.y, direction.z, tangent.w);
    }
    offset += vertexCount;
}

void MeshMerger::CopyTexCoords(int32_t vertexCount, const Array<Vector2>& source, const Array<Vector2>& destination, int32_t& offset) {
    for (int32_t i = 0; i < ORVEX_FILE_ID::LengthOf(source); ++i) (*destination)[i + offset] = (*source)[i];
    offset += vertexCount;
}

void MeshMerger::CopyColors(int32_t vertexCount, const Array<Color>& source, const Array<Color>& destination, int32_t& offset) {
    for (int32_t i = 0; i < ORVEX_FILE_ID::LengthOf(source); ++i) (*destination)[i + offset] = (*source)[i];
    offset += vertexCount;
}

}  // namespace Game

ORVEX_REGISTER(Game::MeshMerger, Game::kGameImage, "", "MeshMerger") {
    c.method(ORVEX_STATIC_METHOD(Public, MergePieces), {"pieces", "strips"})
     .method(ORVEX_STATIC_METHOD(Public, CopyPoints), {"vertexCount", "source", "destination", "offset", "transform"})
     .method(ORVEX_STATIC_METHOD(Public, CopyDirections), {"vertexCount", "source", "destination", "offset", "transform"})
     .method(ORVEX_STATIC_METHOD(Public, CopyTangentDirections), {"vertexCount", "source", "destination", "offset", "transform"})
     .method(ORVEX_STATIC_METHOD(Public, CopyTexCoords), {"vertexCount", "source", "destination", "offset"})
     .method(ORVEX_STATIC_METHOD(Public, CopyColors), {"vertexCount", "source", "destination", "offset"});
}
