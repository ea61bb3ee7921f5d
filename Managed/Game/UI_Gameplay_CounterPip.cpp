/*
 * Switches one pip between its animation clips and leaves timing and order to its owner. The row
 * measures the pip, collapses it, and later asks for its intro, lose or cycle clip, at once or
 * after a delay.
 */
#include "Managed/Game/UI_Gameplay_CounterPip.h"

#include "Managed/Game/GameImage.h"
#include "Managed/Game/GameName.h"
#include "Managed/Game/GameNames.h"
#include "Managed/Game/ScreenClips.h"
#include "Managed/OrvexEngine/GameObject.h"
#include "Managed/OrvexEngine/Transform.h"
#include "Platform/ScriptRuntime/Metadata/Registration.h"

namespace Game {

// Zero scale hides the pip while its object stays active. The row reads `Width` before calling
// this, so the measurement holds even where `visual` is the pip's own object.
void UI_Gameplay_CounterPip::Collapse() { get_transform()->set_localScale(OrvexEngine::Vector3(0, 0, 0)); }

// The local x scale of `visual`, not a measured size: a visual scaled to 24 gives 24, whatever
// scale its parents have.
float UI_Gameplay_CounterPip::Width() { return visual->get_transform()->get_localScale().x; }

void UI_Gameplay_CounterPip::PlayIntro() { PlayClipState(this, introClip); }
void UI_Gameplay_CounterPip::PlayLose() { PlayClipState(this, loseClip); }
void UI_Gameplay_CounterPip::PlayCycle() { PlayClipState(this, cycleClip); }

// The pending call is identified by method name, so scheduling and cancelling must share one name
// constant.
void UI_Gameplay_CounterPip::ScheduleCycle(float delay) { Invoke(Name<Names::kPipCycleMethod>(), delay); }
void UI_Gameplay_CounterPip::CancelCycle() { CancelInvoke(Name<Names::kPipCycleMethod>()); }

}  // namespace Game

ORVEX_REGISTER(Game::UI_Gameplay_CounterPip, Game::kGameImage, "", "UI_Gameplay_CounterPip") {
    c.field(ORVEX_FIELD(Public, visual)).field(ORVEX_FIELD(Public, introClip)).field(ORVEX_FIELD(Public, loseClip))
     .field(ORVEX_FIELD(Public, cycleClip))
     .method(ORVEX_METHOD(Public, Collapse)).method(ORVEX_METHOD(Public, Width)).method(ORVEX_METHOD(Public, PlayIntro))
     .method(ORVEX_METHOD(Public, PlayLose)).method(ORVEX_METHOD(Public, PlayCycle))
     .method(ORVEX_METHOD(Public, ScheduleCycle), {"delay"}).method(ORVEX_METHOD(Public, CancelCycle));
}
