// Plays a clip of a screen widget: the state named like the clip on the widget's own animation.
#pragma once
#include "Platform/ScriptRuntime/Objects/ScriptRef.h"

namespace OrvexEngine { class AnimationClip; class Component; }

namespace Game {

// Nothing when the clip is unset or the object has no animation or no state of that name.
void PlayClipState(OrvexEngine::Component* owner, const ScriptRef<OrvexEngine::AnimationClip>& clip);

}  // namespace Game
