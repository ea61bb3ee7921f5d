// A new legacy clip from a time range of another: each curve cut to the range, shifted to start
// at 0, optionally closed with a loop frame.
#pragma once

class AnimationClip;

void CopyClipRange(AnimationClip& source, AnimationClip& destination, float a, float b, bool addLoopFrame);
// Whether the copy of [a, b], shifted to start at 0, and its loop frame one sample after it, lie at
// finite times.
bool ClipRangeTimesAreFinite(float a, float b, float sampleRate, bool addLoopFrame);
