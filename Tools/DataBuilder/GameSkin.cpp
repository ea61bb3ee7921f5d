/*
 * Turns two constant tables, one of texture colours and one of style looks, into the objects of
 * the builtin skin. AddGameSkin paints and places the textures first, because the styles then look
 * their backgrounds up among them by name. It goes on to make the script and its behaviour, takes
 * the behaviour's script instance and fills the instance's style fields slot by slot. The painting
 * and style functions also stand alone, so a caller with its own texture lookup gets the same
 * look.
 */
#include "Tools/DataBuilder/GameSkin.h"

#include <vector>

#include "Managed/OrvexEngine/GUISkin.h"
#include "Managed/OrvexEngine/GUIStyle.h"
#include "Managed/OrvexEngine/TextClasses.h"
#include "Platform/ScriptRuntime/Metadata/Domain.h"
#include "Platform/ScriptRuntime/Objects/New.h"
#include "Runtime/Core/Platform/DebugLog.h"
#include "Runtime/Core/Platform/StringUtilities.h"
#include "Runtime/GfxDevice/TextureFormat.h"
#include "Runtime/Graphics/Texture2D.h"
#include "Runtime/Mono/GUIStyle.h"
#include "Runtime/Mono/MonoBehaviour.h"
#include "Runtime/Mono/MonoScript.h"
#include "Runtime/Mono/ScriptingObjectWrapper.h"
#include "Runtime/Text/Font.h"
#include "Tools/DataBuilder/BuildObjectTable.h"
#include "Tools/DataBuilder/BuildObjects.h"
#include "Tools/DataBuilder/DataFolderBuilder.h"

namespace { namespace ORVEX_FILE_ID {

// With a frame of one texel on each side, 14 x 14 texels are left for the fill colour.
constexpr int kTextureSize = 16;
// The key under which the behaviour's path ID is looked up; the behaviour's own name is set
// separately to "GameSkin".
constexpr const char* kSkinName = "GameSkin/GameSkin.guiskin";
// Serves both as the script object's name and as the key of its path ID.
constexpr const char* kSkinScriptName = "GUISkin";

// Every skin texture in the builtin table's order, with its inside colour.
struct SkinTexture {
    // The key for the path ID and for the looks below. It is compared character by character, so a
    // spelling changed here must change in kLooks too, or the style finds no texture.
    const char* name;
    ColorRGBA32 fill;
};
// AddGameSkin keeps its made textures in a vector parallel to these rows, so a row's index is also
// its texture's index.
constexpr SkinTexture kTextures[] = {
    {"GameSkin/box.png", {64, 64, 80, 200}},
    {"GameSkin/button active.png", {40, 120, 200, 255}},
    {"GameSkin/button hover.png", {110, 110, 140, 255}},
    {"GameSkin/button on hover.png", {80, 160, 220, 255}},
    {"GameSkin/button on.png", {60, 140, 210, 255}},
    {"GameSkin/button.png", {90, 90, 110, 255}},
    {"GameSkin/horizontal scrollbar thumb.png", {150, 150, 170, 255}},
    {"GameSkin/horizontal scrollbar.png", {50, 50, 60, 255}},
    {"GameSkin/horizontalslider.png", {70, 70, 80, 255}},
    {"GameSkin/slider thumb active.png", {200, 200, 230, 255}},
    {"GameSkin/slider thumb.png", {160, 160, 180, 255}},
    {"GameSkin/slidert humb hover.png", {180, 180, 200, 255}},
    {"GameSkin/toggle active.png", {120, 120, 150, 255}},
    {"GameSkin/toggle hover.png", {100, 100, 130, 255}},
    {"GameSkin/toggle on hover.png", {90, 200, 120, 255}},
    {"GameSkin/toggle on.png", {70, 180, 100, 255}},
    {"GameSkin/toggle on active.png", {110, 220, 140, 255}},
    {"GameSkin/toggle.png", {80, 80, 100, 255}},
    {"GameSkin/vertical scrollbar thumb.png", {150, 150, 170, 255}},
    {"GameSkin/vertical scrollbar.png", {50, 50, 60, 255}},
    {"GameSkin/verticalslider.png", {70, 70, 80, 255}},
    {"GameSkin/window on.png", {60, 60, 90, 240}},
    {"GameSkin/window.png", {50, 50, 70, 240}},
    {"GameSkin/textfield.png", {30, 30, 35, 255}},
    {"GameSkin/textfield on.png", {40, 40, 60, 255}},
    {"GameSkin/textfield hover.png", {35, 35, 45, 255}},
};

// Halves the colour with integer division and keeps the alpha, so the frame is as opaque as the
// inside: {64, 64, 80, 200} gives {32, 32, 40, 200}.
ColorRGBA32 Frame(ColorRGBA32 c) { return ColorRGBA32(uint8_t(c.r / 2), uint8_t(c.g / 2), uint8_t(c.b / 2), c.a); }

// What distinguishes one style of the skin from another.
struct Look {
    // States a row leaves out at the end are null through aggregate initialisation. A null state
    // gets no background from MakeGameSkinStyle, which reads GUIStyle::kStateCount entries.
    const char* states[8];  // texture names of normal, hover, active, focused, on normal, on hover, on active, on focused
    // The first two numbers of an offset are the horizontal sides and the last two the vertical
    // ones: the horizontal slider has the border {3, 3, 0, 0}, the vertical one {0, 0, 3, 3}.
    RectOffset border, margin, padding;
    int alignment;
    bool wordWrap;
    int textClipping;
    // The bars fix one dimension and leave the other at 0: the horizontal slider has a height of
    // 12, the vertical scrollbar a width of 15.
    float fixedWidth, fixedHeight;
};
// Needed where a state without a texture stands before one that has a texture, as the focused
// state of the button does before its "on" states.
const char* const kNone = nullptr;
// The row number is the style slot, so the order must agree with the kGameSkin...Slot constants
// and with the `slots` array in AddGameSkin. A row too many does not compile, but a missing one
// would silently leave an empty last style.
const Look kLooks[kGameSkinStyleCount] = {
    // box
    {{"GameSkin/box.png"}, {6, 6, 6, 6}, {4, 4, 4, 4}, {4, 4, 4, 4}, 1, false, 0, 0, 0},
    // button
    {{"GameSkin/button.png", "GameSkin/button hover.png", "GameSkin/button active.png", kNone, "GameSkin/button on.png",
      "GameSkin/button on hover.png", "GameSkin/button active.png"},
     {6, 6, 6, 6}, {4, 4, 4, 4}, {6, 6, 3, 3}, 4, false, 0, 0, 0},
    // toggle
    {{"GameSkin/toggle.png", "GameSkin/toggle hover.png", "GameSkin/toggle active.png", kNone, "GameSkin/toggle on.png",
      "GameSkin/toggle on hover.png", "GameSkin/toggle on active.png"},
     {4, 4, 4, 4}, {4, 4, 4, 4}, {15, 0, 3, 0}, 3, false, 0, 0, 0},
    // label
    {{}, {0, 0, 0, 0}, {4, 4, 4, 4}, {3, 3, 3, 3}, 0, true, 0, 0, 0},
    // text field, text area
    {{"GameSkin/textfield.png", "GameSkin/textfield hover.png", kNone, "GameSkin/textfield on.png"},
     {3, 3, 3, 3}, {4, 4, 4, 4}, {3, 3, 3, 3}, 0, false, 1, 0, 0},
    {{"GameSkin/textfield.png", "GameSkin/textfield hover.png", kNone, "GameSkin/textfield on.png"},
     {3, 3, 3, 3}, {4, 4, 4, 4}, {3, 3, 3, 3}, 0, true, 1, 0, 0},
    // window
    {{"GameSkin/window.png", kNone, kNone, kNone, "GameSkin/window on.png"}, {8, 8, 18, 8}, {0, 0, 0, 0}, {8, 8, 18, 8}, 1,
     false, 0, 0, 0},
    // horizontal slider and thumb, vertical slider and thumb
    {{"GameSkin/horizontalslider.png"}, {3, 3, 0, 0}, {4, 4, 4, 4}, {0, 0, 0, 0}, 0, false, 0, 0, 12},
    {{"GameSkin/slider thumb.png", "GameSkin/slidert humb hover.png", "GameSkin/slider thumb active.png"}, {4, 4, 4, 4},
     {0, 0, 0, 0}, {0, 0, 0, 0}, 0, false, 0, 12, 12},
    {{"GameSkin/verticalslider.png"}, {0, 0, 3, 3}, {4, 4, 4, 4}, {0, 0, 0, 0}, 0, false, 0, 12, 0},
    {{"GameSkin/slider thumb.png", "GameSkin/slidert humb hover.png", "GameSkin/slider thumb active.png"}, {4, 4, 4, 4},
     {0, 0, 0, 0}, {0, 0, 0, 0}, 0, false, 0, 12, 12},
    // horizontal scrollbar, thumb, left and right buttons
    {{"GameSkin/horizontal scrollbar.png"}, {6, 6, 0, 0}, {4, 4, 1, 4}, {0, 0, 0, 0}, 0, false, 0, 0, 15},
    {{"GameSkin/horizontal scrollbar thumb.png"}, {6, 6, 0, 0}, {0, 0, 0, 0}, {0, 0, 0, 0}, 0, false, 0, 0, 13},
    {{}, {0, 0, 0, 0}, {0, 0, 0, 0}, {0, 0, 0, 0}, 0, false, 0, 0, 0},
    {{}, {0, 0, 0, 0}, {0, 0, 0, 0}, {0, 0, 0, 0}, 0, false, 0, 0, 0},
    // vertical scrollbar, thumb, up and down buttons
    {{"GameSkin/vertical scrollbar.png"}, {0, 0, 6, 6}, {1, 4, 4, 4}, {0, 0, 0, 0}, 0, false, 0, 15, 0},
    {{"GameSkin/vertical scrollbar thumb.png"}, {0, 0, 6, 6}, {0, 0, 0, 0}, {0, 0, 0, 0}, 0, false, 0, 13, 0},
    {{}, {0, 0, 0, 0}, {0, 0, 0, 0}, {0, 0, 0, 0}, 0, false, 0, 0, 0},
    {{}, {0, 0, 0, 0}, {0, 0, 0, 0}, {0, 0, 0, 0}, 0, false, 0, 0, 0},
    // scroll view
    {{}, {0, 0, 0, 0}, {0, 0, 0, 0}, {0, 0, 0, 0}, 0, false, 0, 0, 0},
};

// Null when there is no domain, no engine image or no such class; AddGameSkin reports that
// together with a failed script object.
ScriptClass* SkinClass() {
    Orvex::Script::Image* image = Domain::Get() != nullptr ? Domain::Get()->FindImage(kEngineImage) : nullptr;
    return image != nullptr ? image->FindClass("OrvexEngine", "GUISkin") : nullptr;
}

}}  // namespace ::ORVEX_FILE_ID

// A name outside the table gives opaque magenta instead of an error, so a wrong name shows up on
// screen.
ColorRGBA32 GameSkinFillColor(const std::string& textureName) {
    for (const auto& texture : ORVEX_FILE_ID::kTextures)
        if (textureName == texture.name) return texture.fill;
    return ColorRGBA32(255, 0, 255, 255);
}

// Sets size and format itself, so the texture may come in straight from Make. A name without a row
// still produces a texture, in the fallback colour.
void FillGameSkinTexture(const std::string& textureName, Texture2D& texture) {
    using namespace ORVEX_FILE_ID;
    texture.InitTexture(kTextureSize, kTextureSize, kTexFormatRGBA32, 0, 1, 0);
    texture.SetName(textureName.c_str());
    const ColorRGBA32 fill = GameSkinFillColor(textureName), frame = Frame(fill);
    // The pointer walks the image row by row without gaps, four bytes a texel, which makes 16 * 16
    // * 4 = 1024 bytes. A change of the format above must change this step too.
    uint8_t* pixel = texture.GetRawImageData();
    for (int y = 0; y < kTextureSize; ++y)
        for (int x = 0; x < kTextureSize; ++x, pixel += 4) {
            // True for the outermost texel on each side, that is for x or y of 0 or 15.
            const bool edge = x == 0 || y == 0 || x == kTextureSize - 1 || y == kTextureSize - 1;
            const ColorRGBA32 c = edge ? frame : fill;
            pixel[0] = c.r, pixel[1] = c.g, pixel[2] = c.b, pixel[3] = c.a;
        }
    // Clamping keeps filtering at one edge from blending in texels of the opposite edge.
    texture.GetSettings().m_WrapMode = kTexWrapClamp;
    // Has to follow the loop, since it is the pixels written there that the texture takes over.
    texture.UpdateImageDataDontTouchMipmaps();
}

// The slot indexes kLooks without a check, so it must lie from 0 to kGameSkinStyleCount - 1. The
// lookup is called once for each state that names a texture, and its result is stored as it comes,
// null included.
void MakeGameSkinStyle(int slot, GUIStyle& style, const std::function<Texture2D*(const char*)>& texture, Font* font) {
    const ORVEX_FILE_ID::Look& look = ORVEX_FILE_ID::kLooks[slot];
    // Starts from a default style, so nothing the caller's style held before survives in the
    // states that the look leaves without a background.
    style = GUIStyle();
    for (int i = 0; i < GUIStyle::kStateCount; ++i) {
        if (look.states[i] != nullptr) style.m_States[i].m_Background = texture(look.states[i]);
        // The text has the same light grey in each state; the states differ by background alone.
        style.m_States[i].m_TextColor = ColorRGBAf(0.9f, 0.9f, 0.9f, 1.0f);
    }
    style.m_Border = look.border;
    style.m_Margin = look.margin;
    style.m_Padding = look.padding;
    // A null font is stored as it is, which NewGameSkinStyle relies on for styles that take the
    // skin's font.
    style.m_Font = font;
    style.m_Alignment = look.alignment;
    style.m_WordWrap = look.wordWrap;
    style.m_TextClipping = look.textClipping;
    style.m_FixedWidth = look.fixedWidth;
    style.m_FixedHeight = look.fixedHeight;
}

ScriptRef<OrvexEngine::GUIStyle> NewGameSkinStyle(int slot, const std::function<Texture2D*(const char*)>& texture, Font* font) {
    ScriptRef<OrvexEngine::GUIStyle> style = New<OrvexEngine::GUIStyle>();
    // The script object holds its native style in m_Ptr; filling that one in place gives the
    // script style its look without copying fields across.
    MakeGameSkinStyle(slot, *static_cast<GUIStyle*>(style->m_Ptr), texture, font);
    return style;
}

// Stops at the first failure and returns false. Objects made or placed up to then are not taken
// back, so the caller should treat the whole build as failed.
bool AddGameSkin(BuildObjects& objects, BuildObjectTable& table, const std::string& resources, Font& font) {
    using namespace ORVEX_FILE_ID;
    std::vector<Texture2D*> textures;
    for (const SkinTexture& row : kTextures) {
        Texture2D* texture = objects.Make<Texture2D>(kClassTexture2D);
        if (texture == nullptr) return false;
        FillGameSkinTexture(row.name, *texture);
        // The path ID comes from the class and the name together, not from the row's position, so
        // the rows can be reordered without moving any texture in the file.
        if (!table.Assign(*texture, resources, BuiltinResourcePathID(kClassTexture2D, row.name))) return false;
        textures.push_back(texture);
    }
    // Compares through std::string because == on two char pointers would compare addresses. The
    // lambda refers to the local vector, so it must not outlive this call.
    auto find = [&](const char* name) -> Texture2D* {
        for (size_t i = 0; i < std::size(kTextures); ++i)
            if (std::string(kTextures[i].name) == name) return textures[i];
        return nullptr;
    };
    ScriptClass* klass = SkinClass();
    MonoScript* script = klass != nullptr ? objects.Make<MonoScript>(kClassMonoScript) : nullptr;
    MonoBehaviour* behaviour = objects.Make<MonoBehaviour>(kClassMonoBehaviour);
    // One check covers a missing class, a failed script and a failed behaviour, since nothing
    // below can work without all three.
    if (script == nullptr || behaviour == nullptr) {
        ErrorString("Could not make the game skin");
        return false;
    }
    script->InitFromClass(klass);
    // The engine assembly is no script assembly of the manager: the class is given directly.
    script->SetClass(klass);
    script->SetName(kSkinScriptName);
    behaviour->SetName("GameSkin");
    // The script must have its class before it is attached, and must be attached before the
    // instance is asked for, since the instance is one of that class.
    behaviour->SetScript(PPtr<MonoScript>(script));
    auto skin = ScriptRef<OrvexEngine::GUISkin>::FromObject(behaviour->GetInstance());
    if (!skin) {
        ErrorString(FormatString("The game skin has no script instance %d %d %p", script->GetScriptType(), behaviour->GetScriptType(), (void*)script->GetClass()));
        return false;
    }
    // The skin's field is of the script type, so it takes the native font's script object; the
    // styles below take the native font itself.
    skin->m_Font = ScriptRef<OrvexEngine::Font>::FromObject(ObjectToScriptingObject(&font));
    // Pointers to the skin's own fields, in the order of kLooks: index 3 is the label here and
    // there. Swapping two entries in one list alone would give both styles the wrong look.
    ScriptRef<OrvexEngine::GUIStyle>* const slots[kGameSkinStyleCount] = {
        &skin->m_box, &skin->m_button, &skin->m_toggle, &skin->m_label, &skin->m_textField, &skin->m_textArea,
        &skin->m_window, &skin->m_horizontalSlider, &skin->m_horizontalSliderThumb, &skin->m_verticalSlider,
        &skin->m_verticalSliderThumb, &skin->m_horizontalScrollbar, &skin->m_horizontalScrollbarThumb,
        &skin->m_horizontalScrollbarLeftButton, &skin->m_horizontalScrollbarRightButton, &skin->m_verticalScrollbar,
        &skin->m_verticalScrollbarThumb, &skin->m_verticalScrollbarUpButton, &skin->m_verticalScrollbarDownButton,
        &skin->m_ScrollView};
    for (int slot = 0; slot < kGameSkinStyleCount; ++slot) *slots[slot] = NewGameSkinStyle(slot, find, &font);
    // Both are placed only after the skin is filled, the script under its class name and the
    // behaviour under the skin's path.
    return table.Assign(*script, resources, BuiltinResourcePathID(kClassMonoScript, kSkinScriptName)) &&
           table.Assign(*behaviour, resources, BuiltinResourcePathID(kClassMonoBehaviour, kSkinName));
}
