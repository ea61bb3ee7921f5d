/*
 * Builds the two pieces that the display's widgets need beyond the kit's own calls: a radial fill
 * sprite, put together by writing its saved fields directly, and the script-side handle of a
 * native animation clip.
 */
#include "Tools/DataBuilder/HudWidgetLooks.h"

#include <cstdint>
#include <cstring>

#include "Managed/OrvexEngine/Material.h"
#include "Managed/UIToolkit/UIAtlas.h"
#include "Managed/UIToolkit/UIFilledSprite.h"
#include "Platform/ScriptRuntime/Metadata/ScriptClass.h"
#include "Platform/ScriptRuntime/Objects/FieldAccess.h"
#include "Platform/ScriptRuntime/Objects/ScriptString.h"
#include "Runtime/Animation/AnimationClip.h"
#include "Runtime/Core/Objects/GameObject.h"
#include "Runtime/Core/Objects/Transform.h"
#include "Tools/DataBuilder/GameUIKit.h"
#include "Tools/DataBuilder/SavedScriptFields.h"
#include "Tools/DataBuilder/SceneBuild.h"

namespace HudLooks {

ScriptRef<UIToolkit::UIFilledSprite> AddFilledSprite(UIPrefabBuild& build, GameObject& parent, const char* name, const char* sprite,
                                                     const Vector2f& size, int depth, const ColorRGBA32& tint) {
    GameObject* object = build.Node(parent, name);
    ScriptRef<UIToolkit::UIFilledSprite> fill =
        object != nullptr ? build.Scene().AddScript<UIToolkit::UIFilledSprite>(*object) : nullptr;
    // The saved colour takes floats from 0 to 1, so each byte is divided by 255: kFillTint's 150,
    // 240, 140, 190 become about 0.59, 0.94, 0.55, 0.75.
    const OrvexEngine::Color colour(tint.r / 255.0f, tint.g / 255.0f, tint.b / 255.0f, tint.a / 255.0f);
    // A null node leaves the fill null too, so this one test covers both, and the first write that
    // fails ends the chain.
    if (!fill || !SetSavedReference(*fill, "material", build.Kit().atlas->get_material().Get()) || !SetSaved(*fill, "depth", int32_t(depth)) ||
        !SetSaved(*fill, "color", colour) || !SetSavedReference(*fill, "mAtlas", build.Kit().atlas.Get()) ||
        !SetSavedReference(*fill, "mSpriteName", ScriptString::FromUtf8(sprite).Get()) ||
        !SetSaved(*fill, "mFillDirection", UIToolkit::UISprite::FillDirection::Radial360))
        return nullptr;
    // The sprite's size is its node's scale, so anything parented under this node would be
    // stretched by it.
    object->GetTransformPtr()->SetLocalScale(Vector3f(size.x, size.y, 1.0f));
    return fill;
}

ScriptRef<OrvexEngine::AnimationClip> ClipHandle(AnimationClip& clip) { return SceneBuild::Handle<OrvexEngine::AnimationClip>(clip); }

}  // namespace HudLooks
