/*
 * Two callback methods act on the audio source and the renderer of their own object, fetching them
 * anew on each call and keeping no state. Both are registered by name with the runtime.
 */
#include "Managed/Tween/TweenCallbackReceiver.h"

#include "Managed/OrvexEngine/AudioSource.h"
#include "Managed/OrvexEngine/Color.h"
#include "Managed/OrvexEngine/Debug.h"
#include "Managed/OrvexEngine/Material.h"
#include "Managed/OrvexEngine/Renderer.h"
#include "Managed/Tween/TweenImage.h"
#include "Platform/ScriptRuntime/ClassLibrary/Convert.h"
#include "Platform/ScriptRuntime/Metadata/Registration.h"

namespace Tween {

void TweenCallbackReceiver::PlaySoundAtVolume(const ScriptRef<ScriptObject>& volume) {
    OrvexEngine::Debug::Log("TweenCallbackReceiver: playing the sound"_s);
    ScriptRef<OrvexEngine::AudioSource> source = get_audio();
    // The volume arrives as a plain object, so Convert takes a boxed int or a numeric string as
    // well as a float.
    source->set_volume(System::Convert::ToSingle(volume));
    source->Play();
}

void TweenCallbackReceiver::TurnYellow() { get_renderer()->get_material()->set_color(OrvexEngine::Color::get_yellow()); }

}  // namespace Tween

ORVEX_REGISTER(Tween::TweenCallbackReceiver, Tween::kTweenImage, "", "TweenCallbackReceiver") {
    c.method(ORVEX_METHOD(Public, PlaySoundAtVolume), {"volume"}).method(ORVEX_METHOD(Public, TurnYellow));
}
