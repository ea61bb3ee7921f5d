// Gives objects an animation with short clips of the given names, and destroys the clips and the
// animations' own copies of them when it goes.
#pragma once
#include <initializer_list>
#include <vector>

#include "Managed/OrvexEngine/Animation.h"
#include "Managed/OrvexEngine/AnimationClip.h"
#include "Managed/OrvexEngine/AnimationCurve.h"
#include "Managed/OrvexEngine/GameObject.h"
#include "Managed/OrvexEngine/Transform.h"
#include "Managed/OrvexEngine/Object.h"
#include "Platform/ScriptRuntime/Objects/New.h"

namespace OrvexTest {

class ClipOwner {
public:
    ClipOwner() = default;
    ClipOwner(const ClipOwner&) = delete;
    ClipOwner& operator=(const ClipOwner&) = delete;
    ~ClipOwner() {
        for (Made& made : m_Made) {
            if (made.animation) {
                ScriptRef<OrvexEngine::AnimationClip> copy = made.animation->GetClip(made.name);
                if (copy && copy.Get() != made.clip.Get()) OrvexEngine::Object::DestroyImmediate(copy);
            }
            OrvexEngine::Object::DestroyImmediate(made.clip);
        }
    }
    // The object's animation (added when it has none) with a half-second clip of each name; the
    // first becomes its default clip.
    ScriptRef<OrvexEngine::Animation> Animate(const ScriptRef<OrvexEngine::GameObject>& object, std::initializer_list<const char*> names) {
        ScriptRef<OrvexEngine::Animation> animation = object->GetComponent<OrvexEngine::Animation>();
        if (!animation) animation = object->AddComponent<OrvexEngine::Animation>();
        bool first = true;
        for (const char* name : names) {
            ScriptRef<OrvexEngine::AnimationClip> clip = Clip(name);
            animation->AddClip(clip, ScriptString::FromUtf8(name));
            if (first) animation->set_clip(clip);
            first = false;
            m_Made.push_back({animation, clip, ScriptString::FromUtf8(name)});
        }
        return animation;
    }
    ScriptRef<OrvexEngine::AnimationClip> Clip(const char* name) {
        ScriptRef<OrvexEngine::AnimationClip> clip = New<OrvexEngine::AnimationClip>();
        clip->SetCurve(""_s, OrvexEngine::TypeOfClass<OrvexEngine::Transform>(), "localPosition.z"_s,
                       OrvexEngine::AnimationCurve::StraightLine(0, 0, 0.5f, 0.0f));
        clip->set_name(ScriptString::FromUtf8(name));
        return clip;
    }
    // A clip of that name that no animation holds, for fields that only name a state.
    ScriptRef<OrvexEngine::AnimationClip> Loose(const char* name) {
        ScriptRef<OrvexEngine::AnimationClip> clip = Clip(name);
        m_Made.push_back({nullptr, clip, ScriptString::FromUtf8(name)});
        return clip;
    }

private:
    struct Made {
        ScriptRef<OrvexEngine::Animation> animation;
        ScriptRef<OrvexEngine::AnimationClip> clip;
        ScriptRef<ScriptString> name;
    };
    std::vector<Made> m_Made;
};

}  // namespace OrvexTest
