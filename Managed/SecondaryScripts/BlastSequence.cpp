/*
 * Runs a blast as a set of coroutines on one object. Start passes each group to launchAll, which
 * starts a spawnPiece routine per piece and carries forward the longest lifetime seen so far. That
 * running maximum, joined by the sound's length, sets when the object is destroyed, so it must
 * pass through every group first.
 */
#include "Managed/SecondaryScripts/BlastSequence.h"

#include <algorithm>

#include "Managed/OrvexEngine/AudioClip.h"
#include "Managed/OrvexEngine/AudioSource.h"
#include "Managed/OrvexEngine/GameObject.h"
#include "Managed/OrvexEngine/ParticleEmitter.h"
#include "Managed/OrvexEngine/Transform.h"
#include "Managed/OrvexEngine/YieldInstructions.h"
#include "Managed/SecondaryScripts/BlastPiece.h"
#include "Managed/SecondaryScripts/QualityLevelManager.h"
#include "Managed/SecondaryScripts/SecondaryScriptsImage.h"
#include "Platform/ScriptRuntime/Metadata/Registration.h"
#include "Platform/ScriptRuntime/Objects/New.h"
#include "Platform/ScriptRuntime/SecondaryScripts/LateBinding.h"

namespace SecondaryGame {

void BlastSequence::ctor() {
    // Empty arrays give launchAll something to walk for a group that is left unfilled.
    pieceGroup1 = ScriptArrayOf<ScriptRef<BlastPiece>>::Create(0);
    pieceGroup2 = ScriptArrayOf<ScriptRef<BlastPiece>>::Create(0);
    pieceGroup3 = ScriptArrayOf<ScriptRef<BlastPiece>>::Create(0);
    pieceGroup4 = ScriptArrayOf<ScriptRef<BlastPiece>>::Create(0);
}

Generator BlastSequence::Start() {
    float longest = 0;
    longest = launchAll(pieceGroup1, longest);
    longest = launchAll(pieceGroup2, longest);
    longest = launchAll(pieceGroup3, longest);
    ScriptRef<OrvexEngine::AudioSource> source = get_gameObject()->get_audio();
    if (source && source->get_clip()) longest = std::max(longest, source->get_clip()->get_length());
    // Resumes in the next frame, so the fourth group's delays count from there.
    co_yield nullptr;
    longest = launchAll(pieceGroup4, longest);
    // With a delay of 1, particles living 2 and a clip of 2.5 the longest is 3, and the object
    // goes 3.5 s after this call. Its coroutines end with it.
    OrvexEngine::Object::Destroy(get_gameObject(), longest + 0.5f);
}

float BlastSequence::launchAll(const Pieces& pieces, float longest) {
    for (ScriptRef<ScriptObject> item : SecondaryScripts::ForEach(ScriptRef<ScriptObject>::FromObject(pieces.Object()))) {
        ScriptRef<BlastPiece> piece = SecondaryScripts::LateBinding::CoerceTo<ScriptRef<BlastPiece>>(item);
        Generator routine = spawnPiece(piece);
        // Each piece gets its own coroutine and the loop does not wait for it, so the delays of a
        // group run side by side.
        StartCoroutine_Auto(ScriptRef<System::Collections::IEnumerator>::FromObject(routine.TakeObject().Object()));
        // The lifetime is read from the prefab because the copy does not exist yet. A prefab
        // without an emitter leaves the maximum as it was.
        if (ScriptRef<OrvexEngine::ParticleEmitter> emitter = piece->prefab->get_particleEmitter())
            longest = std::max(longest, piece->delay + emitter->get_maxEnergy());
    }
    return longest;
}

Generator BlastSequence::spawnPiece(ScriptRef<BlastPiece> piece) {
    // Ends the routine before the wait, so a skipped piece creates nothing.
    if (piece->highQualityOnly && QualityLevelManager::currentLevel < QualityLevel::Detail) co_return;
    ScriptRef<OrvexEngine::WaitForSeconds> wait = New<OrvexEngine::WaitForSeconds>(piece->delay);
    co_yield wait;
    ScriptRef<OrvexEngine::Transform> own = get_transform();
    // The transform is read after the wait, so a blast that has moved places the piece where it is
    // now. The height is added along world up, however the blast is tilted.
    OrvexEngine::Object::Instantiate(piece->prefab, own->get_position() + OrvexEngine::Vector3(0, 1, 0) * piece->heightOffset,
                                     own->get_rotation());
}

}  // namespace SecondaryGame

ORVEX_REGISTER(SecondaryGame::BlastSequence, SecondaryGame::kSecondaryScriptsImage, "", "BlastSequence") {
    c.field(ORVEX_FIELD(Public, pieceGroup1)).field(ORVEX_FIELD(Public, pieceGroup2)).field(ORVEX_FIELD(Public, pieceGroup3))
     .field(ORVEX_FIELD(Public, pieceGroup4))
     .ctor(ORVEX_METHOD(Public, ctor)).method(ORVEX_METHOD(Public, Main)).method(ORVEX_METHOD(Public, spawnPiece), {"piece"})
     .method(ORVEX_METHOD(Public, Start));
}
