/*
 * Plays the object's audio source on a trigger entry and remembers that it has played. Whatever
 * collider enters counts, as the argument is ignored.
 */
#include "Managed/SecondaryScripts/TriggerSound.h"

#include "Managed/OrvexEngine/AudioSource.h"
#include "Managed/OrvexEngine/Collider.h"
#include "Managed/SecondaryScripts/SecondaryScriptsImage.h"
#include "Platform/ScriptRuntime/Metadata/Registration.h"

namespace SecondaryGame {

void TriggerSound::OnTriggerEnter(const ScriptRef<OrvexEngine::Collider>&) {
    // The memory is kept with playOnce off too, so switching it on later silences a trigger that
    // has already sounded.
    if (played && playOnce) return;
    get_audio()->Play();
    played = true;
}

}  // namespace SecondaryGame

ORVEX_REGISTER(SecondaryGame::TriggerSound, SecondaryGame::kSecondaryScriptsImage, "", "TriggerSound") {
    c.field(ORVEX_FIELD(Public, playOnce)).field(ORVEX_FIELD(Public, played))
     .ctor(ORVEX_METHOD(Public, ctor)).method(ORVEX_METHOD(Public, Main)).method(ORVEX_METHOD(Public, OnTriggerEnter), {"other"});
}
