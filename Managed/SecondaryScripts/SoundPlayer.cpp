/*
 * Start settles which audio source is used and play sends every request to it, so Start has to run
 * before play unless a source was assigned beforehand.
 */
#include "Managed/SecondaryScripts/SoundPlayer.h"

#include "Managed/OrvexEngine/AudioClip.h"
#include "Managed/OrvexEngine/AudioSource.h"
#include "Managed/SecondaryScripts/SecondaryScriptsImage.h"
#include "Platform/ScriptRuntime/Metadata/Registration.h"

namespace SecondaryGame {

void SoundPlayer::Start() {
    if (!source) source = get_audio();
}

void SoundPlayer::play() {
    // With no clip of its own, the source plays whatever clip it already holds.
    if (clip) source->set_clip(clip);
    source->Play();
}

}  // namespace SecondaryGame

ORVEX_REGISTER(SecondaryGame::SoundPlayer, SecondaryGame::kSecondaryScriptsImage, "", "SoundPlayer") {
    c.field(ORVEX_FIELD(Public, source)).field(ORVEX_FIELD(Public, clip))
     .method(ORVEX_METHOD(Public, Main)).method(ORVEX_METHOD(Public, play)).method(ORVEX_METHOD(Public, Start));
}
