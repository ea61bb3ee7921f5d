// Merges mesh pieces into one mesh: vertex channels concatenated with each piece's transform, and
// the pieces' indices joined as one triangle list or, when every piece has one, one triangle strip.
#pragma once
#include <cstdint>

#include "Managed/Game/MeshPiece.h"
#include "Managed/OrvexEngine/Color.h"
#include "Managed/OrvexEngine/Vector2.h"
#include "Managed/OrvexEngine/Vector3.h"
#include "Managed/OrvexEngine/Vector4.h"
#include "Platform/ScriptRuntime/Objects/ScriptArrayOf.h"
#include "Platform/ScriptRuntime/Objects/ScriptObject.h"

namespace Game {

class MeshMerger final : public ScriptObject {
    ORVEX_SCRIPT_CLASS(MeshMerger);
public:
    template <class E> using Array = ScriptRef<ScriptArrayOf<E>>;

    // Indices are 16 bits wide: a merged mesh holds at most this many vertices.
    static constexpr int32_t kMaxVertexCount = 65535;

    static ScriptRef<OrvexEngine::Mesh> MergePieces(const Array<MeshPiece>& pieces, bool strips);
    // The vertex count of the mesh the pieces merge into.
    static int64_t VertexTotal(const Array<MeshPiece>& pieces);
    // The pieces' strips joined into one through degenerate triangles, none when a piece has no strip.
    static Array<int32_t> JoinStrips(const Array<MeshPiece>& pieces);
    // The pieces' triangle lists one after the other.
    static Array<int32_t> JoinTriangles(const Array<MeshPiece>& pieces);

    // Each copies the source from destination[offset] on, then moves the offset on by the vertex
    // count, whatever the source's length: a piece without the channel leaves zeros.
    static void CopyPoints(int32_t vertexCount, const Array<OrvexEngine::Vector3>& source, const Array<OrvexEngine::Vector3>& destination,
                           int32_t& offset, OrvexEngine::Matrix4x4 transform);
    static void CopyDirections(int32_t vertexCount, const Array<OrvexEngine::Vector3>& source,
                               const Array<OrvexEngine::Vector3>& destination, int32_t& offset, OrvexEngine::Matrix4x4 transform);
    static void CopyTangentDirections(int32_t vertexCount, const Array<OrvexEngine::Vector4>& source,
                                      const Array<OrvexEngine::Vector4>& destination, int32_t& offset, OrvexEngine::Matrix4x4 transform);
    static void CopyTexCoords(int32_t vertexCount, const Array<OrvexEngine::Vector2>& source, const Array<OrvexEngine::Vector2>& destination,
                              int32_t& offset);
    static void CopyColors(int32_t vertexCount, const Array<OrvexEngine::Color>& source, const Array<OrvexEngine::Color>& destination,
                           int32_t& offset);
};

}  // namespace Game
