// What the store's prefabs share: their colours, the depths that keep a panel's widgets in front of
// its backing, and their clips.
#pragma once
#include <string>

#include "Runtime/Core/Math/ColorRGBA32.h"
#include "Runtime/Core/Math/Vector3.h"
#include "Tools/DataBuilder/GameUIKit.h"

class AnimationClip;
class UIPrefabBuild;

namespace StoreLooks {

inline const ColorRGBA32 kHighlight(255, 210, 80, 255);
inline const ColorRGBA32 kLocked(120, 120, 140, 255);
inline const ColorRGBA32 kShade(0, 0, 0, 160);

// A panel's backing, its frames and its texts.
inline constexpr int kBackDepth = 0;
inline constexpr int kFrameDepth = 2;
inline constexpr int kTextDepth = 4;
// The smallest line a store text takes: 8 pixels on the smallest screen the store fits.
inline constexpr float kSmallTextHeight = kScreenSmallText;

// A clip that eases one property of the object at `path` below the animated one ("" is that object
// itself) from one value to another in `time` seconds, and holds it there; null, logged, when it
// cannot be made.
AnimationClip* EaseClip(UIPrefabBuild& ui, const char* name, const std::string& path, const char* property, const Vector3f& from,
                        const Vector3f& to, float time);

}  // namespace StoreLooks
