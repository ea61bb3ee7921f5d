/*
 * Draws four layout buttons in each GUI pass and, when one is clicked, looks up the "show" or
 * "hide" event on the target to play or stop it. The event is fetched per click, so nothing is
 * kept between passes.
 */
#include "Managed/Tween/TweenEventButtons.h"

#include "Managed/OrvexEngine/GUIAutoLayout.h"
#include "Managed/OrvexEngine/GUILayoutParam.h"
#include "Managed/Tween/TweenImage.h"
#include "Managed/Tween/TweenKitEvent.h"
#include "Platform/ScriptRuntime/Metadata/Registration.h"
#include "Platform/ScriptRuntime/Objects/ScriptArrayOf.h"

namespace Tween {

void TweenEventButtons::OnGUI() {
    using OrvexEngine::GUIAutoLayout;
    // An empty option list, shared by the four buttons.
    const GUIAutoLayout::Params none = ScriptArrayOf<GUIAutoLayout::ParamRef>::Create(0);
    if (GUIAutoLayout::Button("Play show"_s, none)) TweenKitEvent::GetEvent(target, "show"_s)->Play();
    if (GUIAutoLayout::Button("Stop show"_s, none)) TweenKitEvent::GetEvent(target, "show"_s)->Stop();
    if (GUIAutoLayout::Button("Play hide"_s, none)) TweenKitEvent::GetEvent(target, "hide"_s)->Play();
    if (GUIAutoLayout::Button("Stop hide"_s, none)) TweenKitEvent::GetEvent(target, "hide"_s)->Stop();
}

}  // namespace Tween

ORVEX_REGISTER(Tween::TweenEventButtons, Tween::kTweenImage, "", "TweenEventButtons") {
    c.field(ORVEX_FIELD(Public, target)).method(ORVEX_METHOD(Private, OnGUI));
}
