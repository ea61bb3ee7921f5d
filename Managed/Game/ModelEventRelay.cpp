/*
 * Finds the model's renderer and mesh once in Awake and keeps them for later colour resets. The
 * two raise methods pass straight through to their events and need neither. ResetColours works on
 * the kept mesh, so it has an effect only after Awake has found one.
 */
#include "Managed/Game/ModelEventRelay.h"

#include "Managed/Game/GameImage.h"
#include "Managed/Game/GameLog.h"
#include "Managed/Game/GameSingleton.h"
#include "Managed/OrvexEngine/Mesh.h"
#include "Managed/OrvexEngine/SkinnedMeshRenderer.h"
#include "Platform/ScriptRuntime/Metadata/Registration.h"
#include "Platform/ScriptRuntime/Objects/ScriptArrayOf.h"

namespace Game {

void ModelEventRelay::ctor() {
    restColour = OrvexEngine::Color::get_white();
    flashColour = OrvexEngine::Color::get_red();
}

void ModelEventRelay::Awake() {
    skinnedRenderer = GetComponentInChildren<OrvexEngine::SkinnedMeshRenderer>();
    // With no renderer below this object, sharedMesh is left as it was.
    if (IsLive(skinnedRenderer)) sharedMesh = skinnedRenderer->get_sharedMesh();
}

void ModelEventRelay::RaiseFirst() { RaiseEvent(FirstSignal); }
void ModelEventRelay::RaiseSecond() { RaiseEvent(SecondSignal); }

void ModelEventRelay::ResetColours() {
    LogLine("Model colours reset");
    if (!IsLive(sharedMesh)) return;
    const int32_t count = sharedMesh->get_vertexCount();
    // The array needs one colour per vertex: a mesh of 300 vertices gets 300 whites.
    ScriptRef<ScriptArrayOf<OrvexEngine::Color>> colours = ScriptArrayOf<OrvexEngine::Color>::Create(count);
    // White is used directly here, so changing restColour does not alter the reset.
    for (int32_t i = 0; i < count; ++i) (*colours)[i] = OrvexEngine::Color::get_white();
    // The colours are written to the shared mesh itself, not to a copy made here.
    sharedMesh->set_colors(colours);
}

}  // namespace Game

ORVEX_REGISTER(Game::ModelEventRelay, Game::kGameImage, "", "ModelEventRelay") {
    c.field(ORVEX_FIELD(Public, skinnedRenderer)).field(ORVEX_FIELD(Public, sharedMesh))
     .event(ORVEX_EVENT_OF(Public, FirstSignal)).event(ORVEX_EVENT_OF(Public, SecondSignal))
     .field(ORVEX_FIELD(Public, restColour)).field(ORVEX_FIELD(Public, flashColour))
     .ctor(ORVEX_METHOD(Public, ctor)).method(ORVEX_METHOD(Private, Awake))
     .method(ORVEX_METHOD(Public, RaiseFirst)).method(ORVEX_METHOD(Public, RaiseSecond)).method(ORVEX_METHOD(Public, ResetColours));
}
