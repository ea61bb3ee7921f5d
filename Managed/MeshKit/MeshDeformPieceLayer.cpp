/*
 * Counts the middle copies that fill a length, says what makes them unusable, and writes a row's
 * vertices, texture coordinates and indices. LayRow takes each copy's place from the row and
 * leaves two decisions to virtual methods: PlacePieceVertex for where a vertex goes and
 * WriteIndices for the indices. The vertex and uv arrays must already be large enough for the
 * whole row.
 */
#include "Managed/MeshKit/MeshDeformPieceLayer.h"

#include "Managed/MeshKit/ArrayReuse.h"
#include "Managed/MeshKit/FlatCurve.h"
#include "Managed/MeshKit/MeshDeformPieceRow.h"
#include "Managed/MeshKit/MeshKitImage.h"
#include "Managed/OrvexEngine/AnimationCurve.h"
#include "Platform/ScriptRuntime/Metadata/Registration.h"

namespace { namespace ORVEX_FILE_ID {

// More copies than a builder's mesh could ever hold.
constexpr float kMaxCopies = 65536;

}}  // namespace ::ORVEX_FILE_ID

namespace MeshKit {

void MeshDeformPieceLayer::ctor() {
    MeshDeformLayer::ctor();
    twistCurve = FlatCurve(0);
    useStart = useMiddle = useEnd = true;
    startScale = middleScale = endScale = Vector3(1, 1, 1);
    scaleFactor = 1;
    slopeFactor = 1;
    middleCount = 1;
    tangentStep = 0.1f;
}

int32_t MeshDeformPieceLayer::FillCopies(float length, float extent) {
    const float count = length / extent;
    // The quotient is taken before the checks: a zero extent gives infinity or NaN, and the
    // negated comparisons turn both down. The upper limit also keeps the cast in range. Length 10
    // over extent 3 gives 3 copies; the fraction is dropped.
    if (!(extent > 0) || !(count >= 0) || !(count < ORVEX_FILE_ID::kMaxCopies)) return -1;
    return int32_t(count);
}

const char* MeshDeformPieceLayer::MiddleProblem(bool middleUsed, int32_t fillCount) const {
    if (!middleUsed) return nullptr;
    // A fillFraction other than 0 makes the fill count decide, and middleCount is then not looked
    // at.
    if (fillFraction != 0 && fillCount < 0) return "the middle piece cannot fill the path: it has no extent along the axis";
    if (fillFraction == 0 && middleCount < 0) return "the middle count is negative";
    // The largest counts overflowed the layer's sizes at every build.
    if (fillFraction == 0 && middleCount >= ORVEX_FILE_ID::kMaxCopies) return "the middle count is more copies than a mesh could hold";
    return nullptr;
}

void MeshDeformPieceLayer::LayRow(const MeshDeformPieceRow& row, const PieceSource (&pieces)[3], int32_t first) {
    const Vector3 scales[3] = {row.start.scale, row.middle.scale, row.end.scale};
    row.Lay([&](int32_t piece, float shift, int32_t before) {
        const Points& source = *pieces[piece].vertices;
        const Uvs& sourceUv = *pieces[piece].uvs;
        const Vector3 o = Vector3::Scale(pieces[piece].offset, scales[piece]);
        const int32_t n = ArrayLength(source);
        // Missing or short texture coordinates become zeros, so no slot of the row keeps an
        // earlier value.
        for (int32_t i = 0; i < n; ++i) {
            (*vertices)[before + i] = PlacePieceVertex((*source)[i], shift, scales[piece], o);
            (*uvs)[before + i] = sourceUv && i < sourceUv->GetLength() ? (*sourceUv)[i] : Vector2(0, 0);
        }
        // With first at 100 and a start piece of 8 vertices, the first middle copy's indices are
        // raised by 108.
        WriteIndices(piece, before + first);
        return n;
    });
}

// The base ignores the shift, so copies of a piece coincide unless a derived layer overrides this.
OrvexEngine::Vector3 MeshDeformPieceLayer::PlacePieceVertex(Vector3 v, float, Vector3, Vector3) { return v; }

void MeshDeformPieceLayer::WriteIndices(int32_t, int32_t) {}

}  // namespace MeshKit

ORVEX_REGISTER(MeshKit::MeshDeformPieceLayer, MeshKit::kMeshKitImage, "", "MeshDeformPieceLayer") {
    c.field(ORVEX_FIELD(Public, twistCurve)).field(ORVEX_FIELD(Public, useStart)).field(ORVEX_FIELD(Public, useMiddle))
     .field(ORVEX_FIELD(Public, useEnd)).field(ORVEX_FIELD(Public, startScale)).field(ORVEX_FIELD(Public, middleScale))
     .field(ORVEX_FIELD(Public, endScale)).field(ORVEX_FIELD(Public, startAlpha)).field(ORVEX_FIELD(Public, scaleFactor))
     .field(ORVEX_FIELD(Public, startGap)).field(ORVEX_FIELD(Public, endGap)).field(ORVEX_FIELD(Public, middleGap))
     .field(ORVEX_FIELD(Public, slopeFactor)).field(ORVEX_FIELD(Public, middleCount)).field(ORVEX_FIELD(Public, fillFraction))
     .field(ORVEX_FIELD(Public, tangentStep)).field(ORVEX_FIELD(Public, axis)).field(ORVEX_FIELD(Public, rotation))
     .field(ORVEX_FIELD(Public, twist)).field(ORVEX_FIELD(Public, useTwist)).field(ORVEX_FIELD(Public, startOffset))
     .field(ORVEX_FIELD(Public, middleOffset)).field(ORVEX_FIELD(Public, endOffset)).ctor(ORVEX_METHOD(Public, ctor));
}
