// One locomotion clip and the velocity it was recorded at, in the character's local space.
#pragma once
#include "Managed/OrvexEngine/Vector3.h"
#include "Platform/ScriptRuntime/Objects/ScriptObject.h"
#include "Platform/ScriptRuntime/Objects/ScriptRef.h"

namespace OrvexEngine { class AnimationClip; }

namespace SecondaryGame {

class MotionClip : public ScriptObject {
    ORVEX_SCRIPT_CLASS(MotionClip);
public:
    ScriptRef<OrvexEngine::AnimationClip> clip;
    OrvexEngine::Vector3 velocity;
    float speed;   // derived from the velocity
    float angle;   // derived: its compass heading in degrees

    // Flattens the velocity and derives its speed and heading.
    virtual void prepare();
};

}  // namespace SecondaryGame
