// What the head-up display's panels share: their depths and sizes, and the small pieces several
// panels are made of (a backing, a progress bar, a clip that grows a part in, an animation of clips).
#pragma once
#include <vector>

#include "Platform/ScriptRuntime/Objects/ScriptRef.h"
#include "Runtime/Core/Math/Vector2.h"
#include "Runtime/Core/Math/Vector3.h"
#include "Tools/DataBuilder/GameUIKit.h"

class AnimationClip;
class GameObject;
namespace OrvexEngine { class Animation; class AnimationClip; }
namespace UIToolkit { class UISlider; class UISprite; }

namespace GameHudLook {

// Panels shown over others draw above them: each panel's widgets from its base depth on.
inline constexpr int kLevelCompleteDepth = 10;
inline constexpr int kRetryDepth = 10;
inline constexpr int kPauseDepth = 10;
inline constexpr int kHintDepth = 20;
inline constexpr int kPromptDepth = 30;
inline constexpr int kNoticeDepth = 40;

inline constexpr Vector2f kButtonSize(200, 64);
// An objective row: its key and status over its title, which wraps onto a second line beside its
// value and its progress.
inline constexpr Vector2f kObjectiveRowSize(900, 112);
// The panels show at under half their size on the smallest screen: their texts take lines high
// enough that a capital letter stays 8 pixels high there.
inline constexpr float kBodyText = 32;
inline constexpr float kTitleText = 40;

// The root of a display panel on the display's layer, hidden until the display shows it.
GameObject* PanelRoot(UIPrefabBuild& build, const char* resource);
// The panel's backing sprite, centred on the panel.
bool AddBacking(UIPrefabBuild& build, GameObject& panel, const Vector2f& size, int depth);
// A bar whose fill the slider scales; null when a piece cannot be made.
ScriptRef<UIToolkit::UISlider> AddProgressBar(UIPrefabBuild& build, GameObject& parent, const char* name, const Vector2f& position,
                                              const Vector2f& size, int depth);
// A clip that scales the object at `path` from `from` to `to` over `length` seconds.
UIClipRecipe ScaleClip(const char* name, const char* path, const Vector3f& from, const Vector3f& to, float length,
                       std::vector<UIClipEvent> events = {});
// The clips made and put on an animation of the object, the first its default; empty when one
// cannot be made.
std::vector<AnimationClip*> AddClips(UIPrefabBuild& build, GameObject& object, const std::vector<UIClipRecipe>& recipes);

ScriptRef<OrvexEngine::Animation> AnimationHandle(GameObject& object);
ScriptRef<OrvexEngine::AnimationClip> ClipHandle(AnimationClip& clip);

}  // namespace GameHudLook
