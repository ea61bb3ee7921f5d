/*
 * Holds animators and use counts in two dictionaries with the clip name as key. Register enters an
 * animator and halts it, Acquire hands it out and adds a use, and Release takes uses off. Awake
 * makes the dictionaries, so it must have run before those calls. Acquire does not start the
 * animation.
 */
#include "Managed/Game/AnimationClipCache.h"

#include "Managed/Game/GameImage.h"
#include "Managed/Game/GameLog.h"
#include "Managed/Game/GameSingleton.h"
#include "Managed/Game/SingleClipAnimator.h"
#include "Managed/OrvexEngine/Animation.h"
#include "Managed/OrvexEngine/AnimationClip.h"
#include "Platform/ScriptRuntime/Metadata/Registration.h"

namespace Game {

ScriptRef<AnimationClipCache> AnimationClipCache::Instance() {
    // The static reference can outlast its object, so when the cache is no longer live another is
    // looked for and, if none is found, created.
    if (IsLive(current)) return current;
    ScriptRef<OrvexEngine::Object> found = OrvexEngine::Object::FindObjectOfType(OrvexEngine::TypeOfClass<AnimationClipCache>());
    current = found ? script_cast<AnimationClipCache>(found) : CreateOnNewObject<AnimationClipCache>("AnimationClipCache"_s);
    return current;
}

void AnimationClipCache::Awake() {
    current = this;
    extraList = New<System::ArrayList>();
    animators = New<Animators>();
    useCounts = New<UseCounts>();
}

// Entries are keyed by clip name, so the clip name is what a second animator is refused on.
void AnimationClipCache::Register(const ScriptRef<SingleClipAnimator>& animator) {
    const Str objectName = animator->get_gameObject()->get_name();
    ScriptRef<OrvexEngine::Animation> animation = animator->get_animation();
    ScriptRef<OrvexEngine::AnimationClip> clip = animation ? animation->get_clip() : nullptr;
    if (!clip) {
        LogErrorLine("Clip cache: animator '" + ToUtf8(objectName) + "' has no clip to register under");
        return;
    }
    const Str clipName = clip->get_name();
    // The first animator of a clip keeps the entry. A refused one is not stopped, since Stop comes
    // after this check.
    if (animators->ContainsKey(clipName)) {
        LogErrorLine("Clip cache already holds the clip '" + ToUtf8(clipName) + "'; the animator on '" + ToUtf8(objectName) +
                     "' stays unregistered");
        return;
    }
    animators->Add(clipName, animator);
    animation->Stop();
}

ScriptRef<SingleClipAnimator> AnimationClipCache::Acquire(const Str& clipName) {
    ScriptRef<SingleClipAnimator> animator;
    if (!animators->TryGetValue(clipName, animator)) {
        LogErrorLine("Clip cache has no clip named '" + ToUtf8(clipName) + "'");
        return nullptr;
    }
    // An animator that is no longer live is returned without a count, so callers have to test what
    // they get.
    if (IsLive(animator)) {
        int32_t uses = 0;
        useCounts->TryGetValue(clipName, uses);
        useCounts->set_Item(clipName, uses + 1);
    }
    return animator;
}

void AnimationClipCache::Release(const Str& clipName) {
    int32_t uses = 0;
    if (!useCounts->TryGetValue(clipName, uses)) {
        useCounts->set_Item(clipName, 1);
        return;
    }
    // After two Acquire calls the count is 2: the first Release stores 1 and leaves the animation
    // alone, the second reaches 0, drops the count and stops it.
    if (--uses > 0) {
        useCounts->set_Item(clipName, uses);
        return;
    }
    useCounts->Remove(clipName);
    ScriptRef<SingleClipAnimator> animator;
    // The entry stays in the dictionary when the animator's object is gone, hence the test before
    // stopping.
    if (animators->TryGetValue(clipName, animator) && IsLive(animator)) animator->get_animation()->Stop();
}

}  // namespace Game

ORVEX_REGISTER(Game::AnimationClipCache, Game::kGameImage, "", "AnimationClipCache") {
    c.field(ORVEX_FIELD(Private, current)).field(ORVEX_FIELD(Public, extraList)).field(ORVEX_FIELD(Public, animators))
     .field(ORVEX_FIELD(Public, useCounts))
     .method(ORVEX_STATIC_METHOD(Public, Instance)).method(ORVEX_METHOD(Public, Register), {"animator"})
     .method(ORVEX_METHOD(Public, Acquire), {"clipName"}).method(ORVEX_METHOD(Public, Release), {"clipName"})
     .method(ORVEX_METHOD(Private, Awake));
}
