/*
 * Plays the clip named in clipName on the object's own Animation, with a default name set at
 * construction.
 */
#include "Managed/SecondaryScripts/AnimationStarter.h"

#include "Managed/OrvexEngine/Animation.h"
#include "Managed/SecondaryScripts/SecondaryScriptsImage.h"
#include "Platform/ScriptRuntime/Metadata/Registration.h"
#include "Platform/ScriptRuntime/Objects/ScriptString.h"

namespace SecondaryGame {

ScriptRef<ScriptString> AnimationStarter::DefaultClipName() { return "Open"_s; }

// The name is read on each call, so a changed clipName takes effect at the next play.
void AnimationStarter::play() { get_animation()->Play(clipName); }

}  // namespace SecondaryGame

ORVEX_REGISTER(SecondaryGame::AnimationStarter, SecondaryGame::kSecondaryScriptsImage, "", "AnimationStarter") {
    c.field(ORVEX_FIELD(Public, clipName))
     .ctor(ORVEX_METHOD(Public, ctor)).method(ORVEX_METHOD(Public, Main)).method(ORVEX_METHOD(Public, play));
}
