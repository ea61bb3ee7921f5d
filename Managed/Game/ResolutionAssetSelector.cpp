/*
 * Start picks one of three sets of atlas and font by the screen's width alone; the height is only
 * shown on a label. Load builds the two resource paths and keeps the components found in
 * loadedAtlas and loadedFont. Start then makes them the replacements of the reference atlas and
 * font, so whatever points at the references need not change.
 */
#include "Managed/Game/ResolutionAssetSelector.h"

#include <string>

#include "Managed/Game/GameImage.h"
#include "Managed/Game/GameLog.h"
#include "Managed/Game/GameNames.h"
#include "Managed/Game/GameSingleton.h"
#include "Managed/OrvexEngine/Application.h"
#include "Managed/OrvexEngine/GameObject.h"
#include "Managed/OrvexEngine/Resources.h"
#include "Managed/OrvexEngine/Screen.h"
#include "Managed/UIToolkit/UIAtlas.h"
#include "Managed/UIToolkit/UIFont.h"
#include "Managed/UIToolkit/UILabel.h"
#include "Platform/ScriptRuntime/Metadata/Registration.h"

namespace { namespace ORVEX_FILE_ID {

const char* const kLogLargeChosen = "ResolutionAssetSelector: large-screen atlas and font";
const char* const kLogSmallChosen = "ResolutionAssetSelector: small-screen atlas and font";
const char* const kLogMediumChosen = "ResolutionAssetSelector: medium-screen atlas and font";

// The component a loaded prefab carries, else none with an error line naming the path.
template <class T> ScriptRef<T> LoadComponent(const std::string& path) {
    ScriptRef<OrvexEngine::GameObject> prefab =
        OrvexEngine::Resources::Load<OrvexEngine::GameObject>(ScriptString::FromUtf8(path));
    ScriptRef<T> component = Game::IsLive(prefab) ? prefab->GetComponent<T>() : nullptr;
    // A path without a prefab and a prefab without the component end alike, in null and this line,
    // so callers need only test the component.
    if (!Game::IsLive(component)) Game::LogErrorLine("ResolutionAssetSelector: nothing to load at " + path);
    return component;
}

void SetNumber(const ScriptRef<UIToolkit::UILabel>& label, int32_t value) {
    // The labels are optional: one that is not set is passed over.
    if (Game::IsLive(label)) label->set_text(ScriptString::FromUtf8(std::to_string(value)));
}

}}  // namespace ::ORVEX_FILE_ID

namespace Game {

void ResolutionAssetSelector::ctor() {
    skipInEditor = true;
    smallScreenLimit = 960;
    largeScreenLimit = 2048;
}

void ResolutionAssetSelector::Start() {
    // In the editor, with the default setting, this leaves the labels as well as the atlas and
    // font untouched.
    if (skipInEditor && OrvexEngine::Application::get_isEditor()) return;
    const int32_t width = OrvexEngine::Screen::get_width();
    ORVEX_FILE_ID::SetNumber(heightLabel, OrvexEngine::Screen::get_height());
    ORVEX_FILE_ID::SetNumber(widthLabel, width);
    // With the defaults, 2048 and wider is large, 959 and narrower is small, and 960 to 2047 is
    // medium. The large test comes first, so it wins if the limits are set to overlap.
    if (width >= largeScreenLimit) {
        Load(Names::kLargeScreenResourcePrefix, largeAtlasName, largeFontName);
        LogLine(ORVEX_FILE_ID::kLogLargeChosen);
    } else if (width < smallScreenLimit) {
        Load(Names::kSmallScreenResourcePrefix, smallAtlasName, smallFontName);
        LogLine(ORVEX_FILE_ID::kLogSmallChosen);
    } else {
        Load(Names::kMediumScreenResourcePrefix, mediumAtlasName, mediumFontName);
        LogLine(ORVEX_FILE_ID::kLogMediumChosen);
    }
    // A missing resource leaves its reference as it was.
    if (IsLive(referenceAtlas) && IsLive(loadedAtlas)) referenceAtlas->set_replacement(loadedAtlas);
    // Atlas and font are judged apart, so one that failed to load does not hold back the other.
    if (IsLive(referenceFont) && IsLive(loadedFont)) referenceFont->set_replacement(loadedFont);
}

void ResolutionAssetSelector::Load(const char* prefix, const Str& atlasName, const Str& fontName) {
    // Prefix and name are joined with nothing between them, so any separator must be part of the
    // prefix: "a/" and "b" give "a/b". A failed load stores null over the earlier value, which the
    // live checks in Start then catch.
    loadedAtlas = ORVEX_FILE_ID::LoadComponent<UIToolkit::UIAtlas>(prefix + ToUtf8(atlasName));
    loadedFont = ORVEX_FILE_ID::LoadComponent<UIToolkit::UIFont>(prefix + ToUtf8(fontName));
}

}  // namespace Game

ORVEX_REGISTER(Game::ResolutionAssetSelector, Game::kGameImage, "", "ResolutionAssetSelector") {
    c.field(ORVEX_FIELD(Public, referenceAtlas)).field(ORVEX_FIELD(Public, smallAtlasName))
     .field(ORVEX_FIELD(Public, mediumAtlasName)).field(ORVEX_FIELD(Public, largeAtlasName))
     .field(ORVEX_FIELD(Public, referenceFont)).field(ORVEX_FIELD(Public, smallFontName))
     .field(ORVEX_FIELD(Public, mediumFontName)).field(ORVEX_FIELD(Public, largeFontName))
     .field(ORVEX_FIELD(Public, loadedAtlas)).field(ORVEX_FIELD(Public, loadedFont))
     .field(ORVEX_FIELD(Public, widthLabel)).field(ORVEX_FIELD(Public, heightLabel)).field(ORVEX_FIELD(Public, skipInEditor))
     .field(ORVEX_FIELD(Public, smallScreenLimit)).field(ORVEX_FIELD(Public, largeScreenLimit))
     .ctor(ORVEX_METHOD(Public, ctor)).method(ORVEX_METHOD(Private, Start));
}
