// A new legacy clip from a time range of another: each curve cut to the range, shifted to start
// at 0, optionally closed with a loop frame.
#pragma once

class AnimationClip;

void CopyClipRange(AnimationClip& source, AnimationClip& destination, float a, float b, bool addLoopFrame);
