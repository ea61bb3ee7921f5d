// The base of the layers that lay a start piece, middle copies and an end piece one after another
// along a path: the pieces' settings, the count of middle copies that fill a length, and the
// laying of the row. The derived layers say where a vertex goes and how indices are kept.
#pragma once
#include "Managed/MeshKit/MeshDeformLayer.h"

namespace OrvexEngine {
class AnimationCurve;
}

namespace MeshKit {

struct MeshDeformPieceRow;

class MeshDeformPieceLayer : public MeshDeformLayer {
    ORVEX_SCRIPT_CLASS(MeshDeformPieceLayer);
public:
    ScriptRef<OrvexEngine::AnimationCurve> twistCurve;
    bool useStart;
    bool useMiddle;
    bool useEnd;
    Vector3 startScale;
    Vector3 middleScale;
    Vector3 endScale;
    float startAlpha;
    float scaleFactor;
    float startGap;
    float endGap;
    float middleGap;
    float slopeFactor;
    int32_t middleCount;
    float fillFraction;
    float tangentStep;
    int32_t axis;
    Vector3 rotation;
    float twist;
    bool useTwist;
    Vector3 startOffset;
    Vector3 middleOffset;
    Vector3 endOffset;

    void ctor();

protected:
    // A piece's vertices and texture coordinates, and its offset before the piece scale.
    struct PieceSource {
        const Points* vertices;
        const Uvs* uvs;
        Vector3 offset;
    };
    // The copies of `length` ÷ the extent (truncated); -1 when there is no extent or no sound count.
    static int32_t FillCopies(float length, float extent);
    // What makes the middle copies unusable, in words, given the fill's count; null when sound.
    const char* MiddleProblem(bool middleUsed, int32_t fillCount) const;
    // The middle copies to size for a middle piece of that many vertices: a count below the
    // refused ones still made the piece's vertices times the count overflow the sizes.
    int32_t MiddleCopiesToSize(int32_t middleVertexCount) const { return CopiesToSize(middleCount, middleVertexCount); }
    // Writes the row's vertices from `pieces` in order through `PlacePieceVertex`, and their
    // indices through `WriteIndices`, raised by the vertices before each copy and `first`.
    void LayRow(const MeshDeformPieceRow& row, const PieceSource (&pieces)[3], int32_t first);
    // Where a vertex of a piece goes, given the copy's shift along the path, scale and offset.
    virtual Vector3 PlacePieceVertex(Vector3 v, float shift, Vector3 s, Vector3 o);
    // The indices of piece 0 (start), 1 (middle) or 2 (end), each raised by `raise`, appended.
    virtual void WriteIndices(int32_t piece, int32_t raise);
};

}  // namespace MeshKit
