/*
 * Makes an atlas forwarder and a font forwarder for the small, medium and large screen sizes, six
 * prefab roots in all, and files each under its size's resource prefix. AddForwarder builds one
 * root with its script and points that script at the kit's object; AddResolutionSets pairs the
 * roots with their paths and stops at the first failure.
 */
#include "Tools/DataBuilder/SavedScriptFields.h"
#include "Tools/DataBuilder/ScreenResolutionSets.h"

#include <string>

#include "Managed/Game/GameNames.h"
#include "Managed/UIToolkit/UIAtlas.h"
#include "Managed/UIToolkit/UIFont.h"
#include "Platform/ScriptRuntime/Metadata/ScriptClass.h"
#include "Platform/ScriptRuntime/Objects/FieldAccess.h"
#include "Runtime/Core/Objects/GameObject.h"
#include "Runtime/Core/Platform/DebugLog.h"
#include "Runtime/Core/Platform/StringUtilities.h"
#include "Tools/DataBuilder/DataFolderBuilder.h"
#include "Tools/DataBuilder/GameUIKit.h"
#include "Tools/DataBuilder/SceneBuild.h"

namespace { namespace ORVEX_FILE_ID {

namespace Names = Game::Names;

// The kit draws one sheet for every screen size, so each size's set forwards to the kit's atlas
// and font; a set of its own keeps the selector's choice a real replacement.
template <class T> GameObject* AddForwarder(UIPrefabBuild& ui, const char* name, const ScriptRef<T>& target) {
    GameObject* object = ui.Root(name, Names::kHudLayer);
    ScriptRef<T> forwarder = object != nullptr ? ui.Scene().AddScript<T>(*object) : nullptr;
    // The reference is set through the field's name, so the string must match the script's own
    // field. A missing object, a missing script and a field that cannot be set all end in the one
    // error below.
    if (!forwarder || !SetSavedReference(*forwarder, "mReplacement", target.Get())) {
        ErrorString(FormatString("The screen-size set '%s' cannot forward to the interface kit", name));
        return nullptr;
    }
    return object;
}

}}  // namespace ::ORVEX_FILE_ID

bool AddResolutionSets(UIPrefabBuild& ui, const BuildObjectTable& table) {
    using namespace ORVEX_FILE_ID;
    for (const char* prefix : {Names::kSmallScreenResourcePrefix, Names::kMediumScreenResourcePrefix, Names::kLargeScreenResourcePrefix}) {
        const std::string atlasPath = std::string(prefix) + Names::kScreenAtlasName;
        const std::string fontPath = std::string(prefix) + Names::kScreenFontName;
        // The roots carry the same two names for all sizes; the prefix in the resource path is
        // what tells the sets apart.
        GameObject* atlas = AddForwarder(ui, Names::kScreenAtlasName, ui.Kit().atlas);
        GameObject* font = atlas != nullptr ? AddForwarder(ui, Names::kScreenFontName, ui.Kit().font) : nullptr;
        // A null font also stands for a failed atlas, since the font is not tried without one.
        if (font == nullptr || !AddResource(table, atlasPath, *atlas) || !AddResource(table, fontPath, *font)) return false;
    }
    return true;
}
