/*
 * Awake finds the two components, then Start poses the object once and turns the behaviour off. A
 * call to onDamaged turns it on again, and Update samples the clip each frame until the health is
 * exactly zero or exactly full. onDied ends the cycle with a sound and a stopped animation.
 */
#include "Managed/SecondaryScripts/HealthDrivenAnimation.h"

#include "Managed/OrvexEngine/Animation.h"
#include "Managed/OrvexEngine/AnimationClip.h"
#include "Managed/OrvexEngine/AudioSource.h"
#include "Managed/OrvexEngine/Collider.h"
#include "Managed/OrvexEngine/GameObject.h"
#include "Managed/OrvexEngine/Time.h"
#include "Managed/OrvexEngine/Vector3.h"
#include "Managed/SecondaryScripts/Damageable.h"
#include "Managed/SecondaryScripts/SecondaryScriptsImage.h"
#include "Platform/ScriptRuntime/Metadata/Registration.h"

namespace SecondaryGame {

void HealthDrivenAnimation::findParts() {
    damageable = GetComponent<Damageable>();
    anim = GetComponent<OrvexEngine::Animation>();
}

void HealthDrivenAnimation::settle() {
    sample();
    set_enabled(false);
}

void HealthDrivenAnimation::sample() {
    ScriptRef<OrvexEngine::AnimationClip> clip = anim->get_clip();
    // Health 75 of 100 gives 0.25, so a clip of 2 s is sampled at 0.5 s. maxHealth must not be
    // zero.
    const float spent = 1 - damageable->health / damageable->maxHealth;
    anim->get_gameObject()->SampleAnimation(clip, spent * clip->get_length());
}

void HealthDrivenAnimation::OnTriggerStay(const ScriptRef<OrvexEngine::Collider>& other) {
    // Using the elapsed time as the amount keeps the drain independent of the call rate: fifty
    // calls of 0.02 s add up to one point.
    if (other->get_gameObject()->CompareTag("Player"_s))
        damageable->applyDamage(OrvexEngine::Time::get_deltaTime(), OrvexEngine::Vector3::get_zero());
}

// Sampling at once shows the new health without waiting for the next Update.
void HealthDrivenAnimation::onDamaged() {
    set_enabled(true);
    sample();
}

void HealthDrivenAnimation::Update() {
    sample();
    // The test is exact, so health resting at 99.5 of 100 keeps the behaviour enabled.
    if (damageable->health == 0 || damageable->health == damageable->maxHealth) {
        sample();
        set_enabled(false);
    }
}

void HealthDrivenAnimation::onDied() {
    get_audio()->Play();
    anim->Stop();
    set_enabled(false);
}

}  // namespace SecondaryGame

ORVEX_REGISTER(SecondaryGame::HealthDrivenAnimation, SecondaryGame::kSecondaryScriptsImage, "", "HealthDrivenAnimation") {
    c.field(ORVEX_FIELD(Public, damageable)).field(ORVEX_FIELD(Public, anim))
     .method(ORVEX_METHOD(Public, findParts)).method(ORVEX_METHOD(Public, Update)).method(ORVEX_METHOD(Public, sample))
     .method(ORVEX_METHOD(Public, onDied)).method(ORVEX_METHOD(Public, onDamaged))
     .method(ORVEX_METHOD(Public, OnTriggerStay), {"other"}).method(ORVEX_METHOD(Public, settle))
     .method(ORVEX_METHOD(Private, Awake)).method(ORVEX_METHOD(Private, Start));
}
