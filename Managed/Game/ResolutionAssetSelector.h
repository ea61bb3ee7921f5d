// Picks the user-interface atlas and font made for the screen's width (small, medium or large)
// and makes them the replacements of the reference atlas and font every widget points at.
#pragma once
#include <cstdint>

#include "Managed/OrvexEngine/MonoBehaviour.h"
#include "Platform/ScriptRuntime/Objects/ScriptString.h"

namespace UIToolkit { class UIAtlas; class UIFont; class UILabel; }

namespace Game {

class ResolutionAssetSelector final : public OrvexEngine::MonoBehaviour {
    ORVEX_SCRIPT_CLASS(ResolutionAssetSelector);
public:
    using Str = ScriptRef<ScriptString>;
    ScriptRef<UIToolkit::UIAtlas> referenceAtlas;
    Str smallAtlasName;
    Str mediumAtlasName;
    Str largeAtlasName;
    ScriptRef<UIToolkit::UIFont> referenceFont;
    Str smallFontName;
    Str mediumFontName;
    Str largeFontName;
    ScriptRef<UIToolkit::UIAtlas> loadedAtlas;
    ScriptRef<UIToolkit::UIFont> loadedFont;
    ScriptRef<UIToolkit::UILabel> widthLabel;
    ScriptRef<UIToolkit::UILabel> heightLabel;
    bool skipInEditor;
    int32_t smallScreenLimit;
    int32_t largeScreenLimit;

    void ctor();

private:
    void Start();
    void Load(const char* prefix, const Str& atlasName, const Str& fontName);
};

}  // namespace Game
