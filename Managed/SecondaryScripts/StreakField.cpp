/*
 * Builds a mesh of upright quads scattered through a box and hands out stored meshes one after
 * another. buildMesh returns its mesh without adding it to the array, while nextMesh works from
 * the array and its cursor. The floor height, area height and fall speed are not used here: each
 * StreakTile copies them in its Start, so a later change does not reach tiles already started.
 */
#include "Managed/SecondaryScripts/StreakField.h"

#include "Managed/OrvexEngine/Camera.h"
#include "Managed/OrvexEngine/Mesh.h"
#include "Managed/OrvexEngine/Random.h"
#include "Managed/OrvexEngine/Transform.h"
#include "Managed/SecondaryScripts/SecondaryScriptsImage.h"
#include "Platform/ScriptRuntime/Exceptions/StackFrames.h"
#include "Platform/ScriptRuntime/Metadata/Registration.h"

namespace SecondaryGame {

using OrvexEngine::Random;
using OrvexEngine::Vector3;

void StreakField::ctor() {
    quadCount = 400;
    areaWidth = 40;
    areaHeight = 15;
    fallSpeed = 23;
    streakSize = 0.2f;
    streakSizeVariation = 0.1f;
}

ScriptRef<OrvexEngine::Mesh> StreakField::buildMesh() {
    ORVEX_FRAME();
    const int32_t n = FieldQuadCount(quadCount);
    // Read once, so all quads of the mesh are parallel; a main camera must exist.
    const Vector3 right = OrvexEngine::Camera::get_main()->get_transform()->get_right();
    const Vector3 up(0, 1, 0);
    QuadFieldMeshBuilder builder(n);
    for (int32_t i = 0; i < n; ++i) {
        const float r1 = Random::get_value();
        const float r2 = Random::get_value();
        const float r3 = Random::get_value();
        // Sideways the offsets are centred, -20 to 20 at the default width of 40, but the height
        // runs from 0 to 15, so the streaks stand above the mesh's origin.
        const Vector3 p(areaWidth * (r1 - 0.5f), areaHeight * r2, areaWidth * (r3 - 0.5f));
        const float r4 = Random::get_value();
        // These are half extents, and only the height varies. The defaults give a half width of
        // 0.2 × 0.215 = 0.043 and a half height between 0.2 and 0.3.
        const Vector3 w = right * (streakSize * 0.215f);
        const Vector3 h = up * (streakSize + r4 * streakSizeVariation);
        const Vector3 corners[4] = {p - w - h, p + w - h, p + w + h, p - w + h};
        const auto a = static_cast<float>(Random::Range(-2, 2));
        const auto b = static_cast<float>(Random::Range(-1, 1));
        // Both offsets are whole numbers, the first in steps of 4 and the second in steps of 1.
        builder.SetQuad(i, corners, OrvexEngine::Vector2(a * 4, b));
    }
    return builder.Build();
}

ScriptRef<OrvexEngine::Mesh> StreakField::nextMesh() { return NextFieldMesh(meshes, meshCursor); }

}  // namespace SecondaryGame

ORVEX_REGISTER(SecondaryGame::StreakField, SecondaryGame::kSecondaryScriptsImage, "", "StreakField") {
    c.field(ORVEX_FIELD(Public, meshes)).field(ORVEX_FIELD(Public, floorHeight)).field(ORVEX_FIELD(Public, quadCount))
     .field(ORVEX_FIELD(Public, areaWidth)).field(ORVEX_FIELD(Public, areaHeight)).field(ORVEX_FIELD(Public, fallSpeed))
     .field(ORVEX_FIELD(Public, streakSize)).field(ORVEX_FIELD(Public, streakSizeVariation))
     .field(ORVEX_FIELD(Public, meshCursor))
     .ctor(ORVEX_METHOD(Public, ctor)).method(ORVEX_METHOD(Public, Main)).method(ORVEX_METHOD(Public, buildMesh))
     .method(ORVEX_METHOD(Public, nextMesh));
}
