/*
 * Turns collisions and step calls into sound. A collision stores the material of the collider that
 * was touched, and a later playStep uses it to draw a clip from the list selected by kind. The
 * stored material is the only link between the two, so it has to be set before a step can match
 * its surface.
 */
#include "Managed/SecondaryScripts/FootstepSound.h"

#include "Managed/OrvexEngine/AudioClip.h"
#include "Managed/OrvexEngine/AudioSource.h"
#include "Managed/OrvexEngine/Collider.h"
#include "Managed/OrvexEngine/Collision.h"
#include "Managed/OrvexEngine/PhysicMaterial.h"
#include "Managed/OrvexEngine/Random.h"
#include "Managed/SecondaryScripts/SecondaryScriptsImage.h"
#include "Managed/SecondaryScripts/SurfaceSoundTable.h"
#include "Platform/ScriptRuntime/Metadata/Registration.h"

namespace SecondaryGame {

void FootstepSound::rememberSurface(const ScriptRef<OrvexEngine::Collision>& collision) {
    // Each new collision replaces the material. Nothing here clears it when contact ends, so steps
    // keep using the last surface touched.
    surfaceMaterial = collision->get_collider()->get_sharedMaterial();
}

void FootstepSound::playStep() {
    // A disabled source ends the call before a clip is drawn.
    if (!audioSource->get_enabled()) return;
    SurfaceSoundTable::Clip clip;
    switch (kind) {
        case FootstepKind::First: clip = SurfaceSoundTable::randomFirstClip(surfaceMaterial); break;
        case FootstepKind::Second: clip = SurfaceSoundTable::randomSecondClip(surfaceMaterial); break;
        case FootstepKind::Third: clip = SurfaceSoundTable::randomThirdClip(surfaceMaterial); break;
        default: break;
    }
    // Pitch is a property of the source, so it is set before the clip starts; it varies by 2
    // percent either way. Volume is passed with the shot itself and varies by 20 percent.
    audioSource->set_pitch(OrvexEngine::Random::Range(0.98f, 1.02f));
    audioSource->PlayOneShot(clip, OrvexEngine::Random::Range(0.8f, 1.2f));
}

}  // namespace SecondaryGame

ORVEX_REGISTER(SecondaryGame::FootstepSound, SecondaryGame::kSecondaryScriptsImage, "", "FootstepSound") {
    c.field(ORVEX_FIELD(Public, audioSource)).field(ORVEX_FIELD(Public, surfaceMaterial)).field(ORVEX_FIELD(Public, kind))
     .method(ORVEX_METHOD(Public, rememberSurface), {"collision"}).method(ORVEX_METHOD(Public, playStep))
     .method(ORVEX_METHOD(Private, OnCollisionEnter), {"collision"});
}
