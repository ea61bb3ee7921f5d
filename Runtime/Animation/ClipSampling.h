// One sample of a clip onto a game object and its children, outside any Animation component.
#pragma once

class AnimationClip;
class GameObject;

// The clip's curves at `time`, wrapped by the clip's wrap mode; field targets hear of the write.
void SampleAnimationClip(GameObject& gameObject, AnimationClip& clip, float time);
