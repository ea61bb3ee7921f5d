// What the display's widgets share: the kit's sprites they draw with, their tints, the clips'
// names, and the pieces the kit has no call for (a fill sprite, a clip reference).
#pragma once
#include <cstddef>

#include "Managed/Game/GameNames.h"
#include "Managed/OrvexEngine/Color.h"
#include "Platform/ScriptRuntime/Objects/ScriptRef.h"
#include "Runtime/Core/Math/ColorRGBA32.h"
#include "Runtime/Core/Math/Vector2.h"

class AnimationClip;
class ScriptObject;
class GameObject;
class UIPrefabBuild;
namespace OrvexEngine { class AnimationClip; }
namespace UIToolkit { class UIFilledSprite; }

namespace HudLooks {

// The kit's sprites.
inline constexpr const char* kPanelSprite = Game::Names::kSpritePanelDark;
inline constexpr const char* kSlotFrameSprite = Game::Names::kSpritePanelFrame;
inline constexpr const char* kSlotFillSprite = Game::Names::kSpriteDisc;
inline constexpr const char* kStepIconSprite = Game::Names::kSpriteArrow;
inline constexpr const char* kUnitIconSprite = Game::Names::kSpriteStar;
inline constexpr const char* kBarSprite = Game::Names::kSpriteBar;
inline constexpr const char* kBarFillSprite = Game::Names::kSpriteBarFill;
inline constexpr const char* kPipSprite = Game::Names::kSpritePipLit;
inline constexpr const char* kRingSprite = Game::Names::kSpriteRing;
inline constexpr const char* kMarkerSprite = Game::Names::kSpriteWhite;
inline constexpr const char* kIndicatorSprite = Game::Names::kSpriteWhite;
inline constexpr const char* kGlowSprite = Game::Names::kSpriteDisc;
inline constexpr const char* kArrowSprite = Game::Names::kSpriteArrow;
inline constexpr const char* kBlipSprite = Game::Names::kSpriteDisc;

inline constexpr ColorRGBA32 kShade(40, 50, 70, 200);
inline constexpr ColorRGBA32 kFillTint(150, 240, 140, 190);

// The clips, each a state of the animation on its widget.
inline constexpr char kSlotIntroClip[] = "slotIntro";
inline constexpr char kPipIntroClip[] = "pipIntro";
inline constexpr char kPipLoseClip[] = "pipLose";
inline constexpr char kPipCycleClip[] = "pipCycle";
inline constexpr char kMarkerFirstClip[] = "markerShow";
inline constexpr char kMarkerSecondClip[] = "markerPulse";
inline constexpr char kToastClip[] = "toast";

// A sprite of the kit that draws by its fill amount, round from the top; null, logged, when it
// cannot be made.
ScriptRef<UIToolkit::UIFilledSprite> AddFilledSprite(UIPrefabBuild& build, GameObject& parent, const char* name, const char* sprite,
                                                     const Vector2f& size, int depth, const ColorRGBA32& tint);

// The script side of a clip, for a behaviour's clip field.
ScriptRef<OrvexEngine::AnimationClip> ClipHandle(AnimationClip& clip);

}  // namespace HudLooks
