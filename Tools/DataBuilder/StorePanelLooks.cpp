/*
 * Turns a start and an end value into a two-key clip recipe, which the UI build makes into a clip.
 */
#include "Tools/DataBuilder/StorePanelLooks.h"

#include "Runtime/Animation/AnimationState.h"
#include "Tools/DataBuilder/GameUIKit.h"

AnimationClip* StoreLooks::EaseClip(UIPrefabBuild& ui, const char* name, const std::string& path, const char* property,
                                    const Vector3f& from, const Vector3f& to, float time) {
    UIClipRecipe recipe;
    // The clamp-forever wrap is what holds `to` after the key at `time`.
    recipe.motion = {name, kWrapClampForever, {{path, property, {{0, from}, {time, to}}}}, {}};
    return ui.Clip(recipe);
}
