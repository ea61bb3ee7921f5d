/*
 * Displaces a mesh's vertices each frame by noise that moves with time. The first Update captures
 * the resting vertices; every Update then computes a fresh array from them and hands it to the
 * mesh. Each axis has its own amplitude, frequency and switch.
 */
#include "Managed/Game/NoiseVertexWobble.h"

#include "Managed/Game/GameImage.h"
#include "Managed/OrvexEngine/GameObject.h"
#include "Managed/OrvexEngine/Mesh.h"
#include "Managed/OrvexEngine/MeshFilter.h"
#include "Managed/OrvexEngine/Time.h"
#include "Managed/Plugins/PerlinNoise.h"
#include "Platform/ScriptRuntime/Metadata/Registration.h"
#include "Platform/ScriptRuntime/Objects/New.h"
#include "Platform/ScriptRuntime/Objects/ScriptArrayOf.h"

namespace Game {

using OrvexEngine::Vector3;

void NoiseVertexWobble::ctor() {
    amplitudeX = amplitudeY = amplitudeZ = 1.0f;
    frequencyX = frequencyY = frequencyZ = 1.0f;
    wobbleX = wobbleY = wobbleZ = true;
}

// The engine runs Start before the first Update, which uses the noise object without a check.
void NoiseVertexWobble::Start() { noise = New<Plugins::PerlinNoise>(); }

void NoiseVertexWobble::Update() {
    const ScriptRef<OrvexEngine::Mesh> mesh = get_gameObject()->GetComponent<OrvexEngine::MeshFilter>()->get_mesh();
    // Read once and then reused, so displacements start from the resting shape and do not pile up
    // from frame to frame. Clearing baseVertices makes the next Update capture the mesh as it then
    // is.
    if (!baseVertices) baseVertices = mesh->get_vertices();
    const int32_t count = baseVertices->GetLength();
    const ScriptRef<ScriptArrayOf<Vector3>> vertices = ScriptArrayOf<Vector3>::Create(count);
    // The offsets keep the three axes from sampling the same noise.
    const float tX = OrvexEngine::Time::get_time() * frequencyX + 0.1365143f;
    // At 3 seconds with a frequency of 2 this is 6 + 1.21688 = 7.21688.
    const float tY = OrvexEngine::Time::get_time() * frequencyY + 1.21688f;
    const float tZ = OrvexEngine::Time::get_time() * frequencyZ + 2.5564f;
    for (int32_t i = 0; i < count; ++i) {
        Vector3 v = (*baseVertices)[i];
        if (wobbleX) v.x += noise->Noise3(tX + v.x, tX + v.y, tX + v.z) * amplitudeX;
        // v.x may already be displaced here, and z in turn samples the displaced x and y. The
        // order of the three lines, and which axes are switched on, therefore shapes the result.
        if (wobbleY) v.y += noise->Noise3(tY + v.x, tY + v.y, tY + v.z) * amplitudeY;
        if (wobbleZ) v.z += noise->Noise3(tZ + v.x, tZ + v.y, tZ + v.z) * amplitudeZ;
        (*vertices)[i] = v;
    }
    mesh->set_vertices(vertices);
    if (recalculateNormals) mesh->RecalculateNormals();
    // The vertices have moved, so bounds kept from the earlier shape could get the mesh culled
    // while it is still in view.
    mesh->RecalculateBounds();
}

}  // namespace Game

ORVEX_REGISTER(Game::NoiseVertexWobble, Game::kGameImage, "", "NoiseVertexWobble") {
    c.field(ORVEX_FIELD(Public, baseVertices)).field(ORVEX_FIELD(Public, noise))
     .field(ORVEX_FIELD(Public, amplitudeX)).field(ORVEX_FIELD(Public, amplitudeY)).field(ORVEX_FIELD(Public, amplitudeZ))
     .field(ORVEX_FIELD(Public, frequencyX)).field(ORVEX_FIELD(Public, frequencyY)).field(ORVEX_FIELD(Public, frequencyZ))
     .field(ORVEX_FIELD(Public, wobbleX)).field(ORVEX_FIELD(Public, wobbleY)).field(ORVEX_FIELD(Public, wobbleZ))
     .field(ORVEX_FIELD(Public, recalculateNormals))
     .ctor(ORVEX_METHOD(Public, ctor)).method(ORVEX_METHOD(Private, Start)).method(ORVEX_METHOD(Private, Update));
}
