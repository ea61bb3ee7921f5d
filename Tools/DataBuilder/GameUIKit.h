// The game's interface look, made in code: one atlas of flat procedural sprites (frames for panels
// and buttons, bars, pips, stars, icons, blips) whose sheet also holds the game's bitmap fonts,
// and what the screens' prefabs are put together from: nodes, sprites, labels, buttons
// that send a message to a method by name, panels, colliders and clips with events.
#pragma once
#include <string>
#include <vector>

#include "Platform/ScriptRuntime/Objects/ScriptRef.h"
#include "Runtime/Core/Math/ColorRGBA32.h"
#include "Runtime/Core/Math/Vector2.h"
#include "Tools/DataBuilder/BattleClips.h"

class AnimationClip;
class BoxCollider;
class BuildObjectTable;
class BuildObjects;
class BuildScripts;
class GameObject;
class SceneBuild;

namespace UIToolkit { class UIAtlas; class UIFont; class UIPanel; class UISprite; class UILabel; }

// The smallest line of a text on the screens laid out for 1280x720 interface pixels: a capital of
// either font stays 8 pixels high on the flow's 480x320 screen.
inline constexpr float kScreenSmallText = 36.0f;

// How a sprite of the atlas is drawn: a filled frame with a darker border (sliced by its border),
// a plain block, a disc, a five-pointed star, a ring (as thick as its border, or an eighth of its
// width) or an arrow pointing up.
enum class GameUIShape { Frame, Block, Disc, Star, Ring, Arrow };

struct GameUISprite {
    const char* name;
    int width, height;
    int border;  // pixels of a frame's border, which slicing keeps
    GameUIShape shape;
    ColorRGBA32 color;
};
// Every sprite of the atlas, in sheet order; every name a prefab or a script asks for is here.
const std::vector<GameUISprite>& GameUISprites();
// The sprite of that name; null when the atlas has none.
const GameUISprite* FindGameUISprite(const char* name);
// The border colour of a frame of that colour.
ColorRGBA32 GameUIFrameBorder(const ColorRGBA32& fill);

// The look the prefabs share: the atlas and the two fonts that draw from its sheet.
struct GameUIKit {
    ScriptRef<UIToolkit::UIAtlas> atlas;
    ScriptRef<UIToolkit::UIFont> font;       // body text
    ScriptRef<UIToolkit::UIFont> titleFont;  // headings and big numbers
};

// Makes the sheet, its material, the atlas and the fonts in level 0's shared assets from
// `firstPathID` on (the atlas and fonts as prefab objects of their own), all preloaded with the
// level; false, logged, when one cannot be made.
bool AddGameUIKit(BuildObjects& objects, BuildObjectTable& table, BuildScripts& scripts, int firstPathID, GameUIKit& kit);

// One event of a clip: at `time` the clip calls `method` on the animated object's behaviours.
struct UIClipEvent {
    float time;
    const char* method;
};
// A screen clip: the moves, scales and turns of objects below the animated one (ClipRecipe's), and
// its events; a clip of no keys lasts `length` seconds.
struct UIClipRecipe {
    ClipRecipe motion;
    float length = 0.0f;
    std::vector<UIClipEvent> events;
};

// Puts widgets of the kit into prefabs. Every object takes its parent's layer; positions and
// sizes are in the interface's pixels (a widget's size is its local scale). Clips made here are
// placed in the shared assets from `firstClipPathID` on and preloaded with the level. Every call
// returns null (logged) when it cannot make its widget, and `Finish` then fails.
class UIPrefabBuild {
public:
    UIPrefabBuild(SceneBuild& build, BuildObjects& objects, BuildObjectTable& table, const GameUIKit& kit, int firstClipPathID);

    SceneBuild& Scene() { return m_Build; }
    const GameUIKit& Kit() const { return m_Kit; }

    // A prefab's root on `layer`, inactive when it must wait to be shown.
    GameObject* Root(const char* name, int layer, bool active = true);
    GameObject* Node(GameObject& parent, const char* name, const Vector2f& position = Vector2f(0, 0));
    // A sprite of the atlas; sliced when the sprite has a border.
    ScriptRef<UIToolkit::UISprite> Sprite(GameObject& parent, const char* name, const char* sprite, const Vector2f& position,
                                          const Vector2f& size, int depth, const ColorRGBA32& tint = ColorRGBA32(255, 255, 255, 255));
    // A sprite on the object itself.
    ScriptRef<UIToolkit::UISprite> SpriteOn(GameObject& object, const char* sprite, const Vector2f& size, int depth,
                                            const ColorRGBA32& tint = ColorRGBA32(255, 255, 255, 255));
    // The line height at which a label of the body font (the title font when `title`) draws its
    // glyphs pixel for pixel.
    float LineHeight(bool title = false) const;
    // The width of `text` on one line of the body font (the title font when `title`) `height` pixels high.
    float TextWidth(const char* text, float height, bool title = false) const;
    // A label of the body font (the title font when `title`), `height` pixels a line, centred.
    ScriptRef<UIToolkit::UILabel> Label(GameObject& parent, const char* name, const char* text, const Vector2f& position,
                                        float height, int depth, bool title = false);
    // A button: its frame sprite ("Background") and label ("Label", the body font at `textHeight`
    // a line, by default at the screens' smallest line or as large as the frame holds the text below
    // that), a box collider over it and, when `target` is given, a message to the target's `method`
    // on a click.
    GameObject* Button(GameObject& parent, const char* name, const char* text, const Vector2f& position, const Vector2f& size,
                       GameObject* target, const char* method, int depth, float textHeight = 0.0f);
    // A click message to `method` of `target` from an object that already has a collider.
    bool Message(GameObject& object, GameObject& target, const char* method);
    BoxCollider* Collider(GameObject& object, const Vector2f& size);
    ScriptRef<UIToolkit::UIPanel> Panel(GameObject& object);
    // A legacy animation of the clips on the object; the first is its default clip, played at
    // start only when `playFirst`.
    bool Animate(GameObject& object, const std::vector<AnimationClip*>& clips, bool playFirst);
    AnimationClip* Clip(const UIClipRecipe& recipe);

    // Shrinks a prefab laid out for the flow's screen by `scale` to fit a screen that shows less of
    // its width: each object directly below the root stands at its place times the scale and takes
    // the scale on, and the position and scale keys of the clips that move those objects follow.
    // Called before Finish, with the prefab's clips made by this build.
    void FitAcross(GameObject& root, float scale);

    // Places the clips and checks that every click message and clip event names a method of a
    // behaviour on its object; false, logged, when anything failed. The scene's own Finish stays
    // the caller's.
    bool Finish();

private:
    struct Call {
        GameObject* object;
        std::string method;
    };
    bool Failed(const std::string& message);

    SceneBuild& m_Build;
    BuildObjects& m_Objects;
    BuildObjectTable& m_Table;
    const GameUIKit& m_Kit;
    int m_FirstClipPathID;
    std::vector<AnimationClip*> m_Clips;
    // Every method a message or a clip event calls by name, on the object whose behaviours hear it.
    std::vector<Call> m_Calls;
    std::vector<std::pair<GameObject*, std::vector<AnimationClip*>>> m_Animated;
    // The objects whose scale is their widget's size: whatever hung below one would take it on.
    std::vector<GameObject*> m_Sized;
    bool m_Failed = false;
};
