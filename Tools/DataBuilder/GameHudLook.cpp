/*
 * Makes the small pieces the display's panels are built from and reports a failure as null, false
 * or an empty list. ScaleClip fills in a recipe, AddClips turns recipes into clips on an object's
 * animation, and the two handle functions turn runtime objects into the references that script
 * fields hold.
 */
#include "Tools/DataBuilder/GameHudLook.h"

#include "Managed/Game/GameNames.h"
#include "Managed/OrvexEngine/Animation.h"
#include "Managed/OrvexEngine/AnimationClip.h"
#include "Managed/UIToolkit/UISlider.h"
#include "Managed/UIToolkit/UISprite.h"
#include "Runtime/Animation/Animation.h"
#include "Runtime/Animation/AnimationClip.h"
#include "Runtime/Animation/AnimationState.h"
#include "Runtime/Core/Objects/GameObject.h"
#include "Tools/DataBuilder/BattlePrefabParts.h"
#include "Tools/DataBuilder/SceneBuild.h"

namespace GameHudLook {

GameObject* PanelRoot(UIPrefabBuild& build, const char* resource) { return build.Root(resource, Game::Names::kHudLayer, false); }

bool AddBacking(UIPrefabBuild& build, GameObject& panel, const Vector2f& size, int depth) {
    return static_cast<bool>(build.Sprite(panel, "Backing", Game::Names::kSpritePanelFrame, Vector2f(0, 0), size, depth));
}

ScriptRef<UIToolkit::UISlider> AddProgressBar(UIPrefabBuild& build, GameObject& parent, const char* name, const Vector2f& position,
                                              const Vector2f& size, int depth) {
    GameObject* bar = build.Node(parent, name, position);
    if (bar == nullptr || !build.Sprite(*bar, "Back", Game::Names::kSpriteBar, Vector2f(0, 0), size, depth)) return nullptr;
    GameObject* fill = build.Node(*bar, "Fill");
    // The fill's sprite sits on the very node the slider scales, one depth above a back of the
    // same size, so a full bar covers its back.
    if (fill == nullptr || !build.SpriteOn(*fill, Game::Names::kSpriteBarFill, size, depth + 1)) return nullptr;
    const ScriptRef<UIToolkit::UISlider> slider = build.Scene().AddScript<UIToolkit::UISlider>(*bar);
    if (slider) slider->foreground = TransformHandle(*fill);
    return slider;
}

UIClipRecipe ScaleClip(const char* name, const char* path, const Vector3f& from, const Vector3f& to, float length,
                       std::vector<UIClipEvent> events) {
    UIClipRecipe recipe;
    // One curve with two keys. The path is looked up from the animated object; an empty path
    // scales that object itself.
    recipe.motion = {name, kWrapOnce, {{path, "m_LocalScale", {{0.0f, from}, {length, to}}}}, {}};
    recipe.length = length;
    recipe.events = std::move(events);
    return recipe;
}

std::vector<AnimationClip*> AddClips(UIPrefabBuild& build, GameObject& object, const std::vector<UIClipRecipe>& recipes) {
    std::vector<AnimationClip*> clips;
    for (const UIClipRecipe& recipe : recipes) {
        AnimationClip* clip = build.Clip(recipe);
        // All or nothing: a caller that finds the list not empty may index it in the order of its
        // recipes.
        if (clip == nullptr) return {};
        clips.push_back(clip);
    }
    if (!build.Animate(object, clips, false)) return {};
    return clips;
}

ScriptRef<OrvexEngine::Animation> AnimationHandle(GameObject& object) {
    // Null while the object has no animation, so ask after Animate.
    Component* animation = object.QueryComponentExactClassID(kClassAnimation);
    return animation != nullptr ? SceneBuild::Handle<OrvexEngine::Animation>(*animation) : nullptr;
}

ScriptRef<OrvexEngine::AnimationClip> ClipHandle(AnimationClip& clip) { return SceneBuild::Handle<OrvexEngine::AnimationClip>(clip); }

}  // namespace GameHudLook
