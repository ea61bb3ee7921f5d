/*
 * Keeps the mode, the active surface and the drag settings in agreement by changing them together
 * in SetMode. Start records where the objects stand and enters free dragging; after that OnGUI
 * passes each mode chosen with the button to SetMode, which first puts the objects back at the
 * recorded positions.
 */
#include "Managed/Game/Demos/DragSurfaceSample.h"

#include "Managed/Game/Demos/SampleModeButton.h"
#include "Managed/Game/Demos/SampleScreenUI.h"
#include "Managed/Game/GameImage.h"
#include "Managed/OrvexEngine/Behaviour.h"
#include "Managed/OrvexEngine/Collider.h"
#include "Managed/OrvexEngine/GameObject.h"
#include "Managed/OrvexEngine/Transform.h"
#include "Managed/Plugins/TBGestureRouter.h"
#include "Platform/ScriptRuntime/Metadata/Registration.h"

namespace { namespace ORVEX_FILE_ID {

// Indexed by the mode's number, so the order must follow DragSurfaceMode, where surface B comes
// before surface A.
constexpr const char* kModeCaptions[3] = {"Drag: free", "Drag: surface B", "Drag: surface A"};

}}  // namespace ::ORVEX_FILE_ID

namespace Game {

using Plugins::DragPlaneKind;

ScriptRef<ScriptString> DragSurfaceSample::GetHelpText() {
    return "Drag the objects with a finger; the button picks the surface they slide over."_s;
}

void DragSurfaceSample::Start() {
    GestureSampleBase::Start();
    // Must come before SetMode, which restores from the array created here.
    SavePositions();
    SetMode(DragSurfaceMode::Free);
}

// Calling it again makes the objects' current places the ones that later mode changes return to.
void DragSurfaceSample::SavePositions() {
    const int32_t count = movableObjects->GetLength();
    savedPositions = ScriptArrayOf<OrvexEngine::Vector3>::Create(count);
    for (int32_t i = 0; i < count; ++i) (*savedPositions)[i] = movableObjects->Get(i)->get_position();
}

// Needs a saved position for each object, so SavePositions must run again if `movableObjects`
// grows.
void DragSurfaceSample::RestorePositions() {
    const int32_t count = movableObjects->GetLength();
    for (int32_t i = 0; i < count; ++i) movableObjects->Get(i)->set_position((*savedPositions)[i]);
}

void DragSurfaceSample::SetMode(DragSurfaceMode value) {
    if (value >= DragSurfaceMode::Free && value <= DragSurfaceMode::SurfaceA) {
        RestorePositions();
        // At most one of these is true: mode 1 shows only surface B, mode 2 only surface A, and
        // mode 0 hides both.
        const bool onA = value == DragSurfaceMode::SurfaceA, onB = value == DragSurfaceMode::SurfaceB;
        surfaceA->get_gameObject()->SetActive(onA);
        surfaceB->get_gameObject()->SetActive(onB);
        // Free dragging leaves the surface reference as it was.
        if (onA || onB) dragSettings->dragSurface = onA ? surfaceA : surfaceB;
        dragSettings->dragPlane = onA || onB ? DragPlaneKind::Surface : DragPlaneKind::XY;
    }
    // Outside the range check, so a value such as 3 is stored while the objects, surfaces and drag
    // settings stay as they were.
    mode = value;
}

void DragSurfaceSample::ToggleBehaviour() { toggledBehaviour->set_enabled(!toggledBehaviour->get_enabled()); }

void DragSurfaceSample::OnGUI() {
    // The mode button is neither drawn nor read while the help is shown.
    if (ui->showHelp) return;
    const int32_t next = SampleModeButton(modeButtonRect, int32_t(mode), ORVEX_FILE_ID::kModeCaptions);
    // SetMode puts the objects back even for the current mode, so without this test every GUI pass
    // would undo the dragging.
    if (next != int32_t(mode)) SetMode(DragSurfaceMode(next));
}

}  // namespace Game

// The numbers repeat those of the C++ enum and must change together with it.
ORVEX_REGISTER(Game::DragSurfaceMode, Game::kGameImage, "", "DragSurfaceMode") {
    c.constant("Free", 0).constant("SurfaceB", 1).constant("SurfaceA", 2);
}
ORVEX_REGISTER(Game::DragSurfaceSample, Game::kGameImage, "", "DragSurfaceSample") {
    c.field(ORVEX_FIELD(Public, dragSettings)).field(ORVEX_FIELD(Public, movableObjects)).field(ORVEX_FIELD(Public, surfaceA))
     .field(ORVEX_FIELD(Public, surfaceB)).field(ORVEX_FIELD(Public, toggledBehaviour)).field(ORVEX_FIELD(Public, savedPositions))
     .field(ORVEX_FIELD(Public, mode)).field(ORVEX_FIELD(Public, modeButtonRect))
     .method(ORVEX_METHOD(Protected, Start)).method(ORVEX_METHOD(Public, GetHelpText))
     .method(ORVEX_METHOD(Public, SavePositions)).method(ORVEX_METHOD(Public, RestorePositions))
     .method(ORVEX_METHOD(Public, SetMode), {"value"}).method(ORVEX_METHOD(Public, ToggleBehaviour))
     .method(ORVEX_METHOD(Private, OnGUI));
}
