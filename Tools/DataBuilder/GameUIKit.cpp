/*
 * Builds the interface kit in level 0's shared assets. The atlas and the two fonts are created
 * first as script components on prefab objects, then the fonts are rasterised, and their glyphs
 * are packed with the procedural sprites onto one sheet. That sheet becomes the main texture of
 * the one material the atlas uses. The steps depend on each other in this order, because painting
 * the sheet also writes sprite records into the atlas and the fonts.
 */
#include "Tools/DataBuilder/GameUIKit.h"

#include <string>

#include "Managed/Game/GameNames.h"
#include "Managed/OrvexEngine/Material.h"
#include "Managed/OrvexEngine/Rect.h"
#include "Managed/OrvexEngine/Texture.h"
#include "Managed/UIToolkit/BMFontData.h"
#include "Managed/UIToolkit/UIAtlas.h"
#include "Managed/UIToolkit/UIAtlasSprite.h"
#include "Managed/UIToolkit/UIFont.h"
#include "Platform/ScriptRuntime/ClassLibrary/List.h"
#include "Runtime/Core/Objects/ClassIDs.h"
#include "Runtime/Core/Objects/GameObject.h"
#include "Runtime/Core/Platform/DebugLog.h"
#include "Runtime/Graphics/Texture2D.h"
#include "Runtime/Mono/ScriptingObjectWrapper.h"
#include "Runtime/Shaders/Material.h"
#include "Runtime/Shaders/Shader.h"
#include "Tools/DataBuilder/BattlePrefabParts.h"
#include "Tools/DataBuilder/BuildObjectTable.h"
#include "Tools/DataBuilder/BuildObjects.h"
#include "Tools/DataBuilder/DataFolderBuilder.h"
#include "Tools/DataBuilder/GameUISheet.h"
#include "Tools/DataBuilder/SceneBuild.h"
#include "Tools/DataBuilder/UIBitmapFonts.h"

namespace { namespace ORVEX_FILE_ID {

namespace Names = Game::Names;

// Compared with the shader's own name, so the shader must already be in the table under exactly
// this name when the kit is made.
constexpr char kShaderName[] = "Unlit/Transparent Colored";
// The width is fixed; the height is whatever the packing needs and comes back from
// GameUISheet::Pack.
constexpr int kSheetWidth = 512;
// The fonts' faces and sizes in pixels, and their sprites' names.
constexpr char kBodyFace[] = "DejaVuSans.ttf";
constexpr int kBodyPixels = 20;
constexpr char kTitleFace[] = "DejaVuSans-Bold.ttf";
constexpr int kTitlePixels = 36;
constexpr char kBodyFontSprite[] = "fontBody";
constexpr char kTitleFontSprite[] = "fontTitle";

// Looks only among the objects already placed in level 0's shared assets, so the shaders have to
// be added before the kit.
Shader* FindUIShader(const BuildObjectTable& table) {
    for (Object* object : table.ObjectsOf(LevelSharedAssetsFileName(0)))
        if (object->GetClassID() == kClassShader && std::string(object->GetName()) == kShaderName) return static_cast<Shader*>(object);
    ErrorString("The build has no interface shader for the interface kit");
    return nullptr;
}

// Records where a sprite lies on the sheet, in pixels. The inner rectangle is the outer one less
// the border on each side: a sprite 32 wide at x 10 with a border of 6 has its inner part from x
// 16, 20 wide. Without a border both are equal.
void AddAtlasSprite(UIToolkit::UIAtlas& atlas, const GameUISprite& sprite, const GameUISheetRect& at) {
    auto record = New<UIToolkit::UIAtlasSprite>();
    record->name = ScriptString::FromUtf8(sprite.name);
    record->outer = OrvexEngine::Rect(float(at.x), float(at.y), float(at.width), float(at.height));
    const int b = sprite.border;
    record->inner = OrvexEngine::Rect(float(at.x + b), float(at.y + b), float(at.width - 2 * b), float(at.height - 2 * b));
    ScriptRef<UIToolkit::UIAtlas::Sprites> sprites = atlas.get_spriteList();
    // An atlas without a list gets one here; for that reason the list is handed back with
    // set_spriteList after the record is added.
    if (!sprites) sprites = New<UIToolkit::UIAtlas::Sprites>();
    sprites->Add(record);
    atlas.set_spriteList(sprites);
}

// The two fonts' glyphs first, then every sprite of the table, on one sheet; the atlas gets its
// records and the fonts their sprites.
Texture2D* PaintSheet(BuildObjects& objects, const GameUIKit& kit, const UIBitmapFontSheet& body, const UIBitmapFontSheet& title) {
    const std::vector<GameUISprite>& sprites = GameUISprites();
    // Positions in this list carry over to `placed`: 0 is the title font, 1 the body font, and the
    // sprite i of the table is at i + 2.
    std::vector<GameUISheetRect> sizes = {{0, 0, title.width, title.height}, {0, 0, body.width, body.height}};
    for (const GameUISprite& sprite : sprites) sizes.push_back({0, 0, sprite.width, sprite.height});
    int height = 0;
    const std::vector<GameUISheetRect> placed = GameUISheet::Pack(sizes, kSheetWidth, height);
    // An empty result means that the packing failed, for the list itself holds at least the two
    // fonts.
    if (placed.empty()) {
        ErrorString("The interface kit's images do not fit its sheet");
        return nullptr;
    }
    GameUISheet sheet(kSheetWidth, height);
    sheet.PaintGlyphs(title, placed[0]);
    sheet.PaintGlyphs(body, placed[1]);
    AddUIBitmapFontSprite(*kit.titleFont, *kit.atlas, title, kTitleFontSprite, placed[0].x, placed[0].y);
    AddUIBitmapFontSprite(*kit.font, *kit.atlas, body, kBodyFontSprite, placed[1].x, placed[1].y);
    for (size_t i = 0; i < sprites.size(); ++i) {
        // Pixels and record use the same rectangle, so what the atlas describes is what was
        // painted there.
        sheet.Paint(sprites[i], placed[i + 2]);
        AddAtlasSprite(*kit.atlas, sprites[i], placed[i + 2]);
    }
    return sheet.MakeTexture(objects, "GameUISheet");
}

template <class T> ScriptRef<T> Managed(Object& object) { return ScriptRef<T>::FromObject(ObjectToScriptingObject(&object)); }

}}  // namespace ::ORVEX_FILE_ID

// The path IDs from firstPathID on are the sheet, the material, then the prefab objects: with
// 80000 these are 80000, 80001 and 80002 onwards. The kit is filled along the way, so after a
// false return it may hold only some of its parts.
bool AddGameUIKit(BuildObjects& objects, BuildObjectTable& table, BuildScripts& scripts, int firstPathID, GameUIKit& kit) {
    using namespace ORVEX_FILE_ID;
    Shader* shader = FindUIShader(table);
    if (shader == nullptr) return false;
    const std::string file = LevelSharedAssetsFileName(0);
    // The sheet and the material, then the atlas's and the fonts' prefab objects.
    SceneBuild prefabs(objects, table, scripts, 0, file, firstPathID + 2);
    GameObject* atlasObject = prefabs.AddGameObject("GameUIAtlas", Vector3f(0, 0, 0), Names::kHudLayer);
    GameObject* fontObject = prefabs.AddGameObject("GameUIFont", Vector3f(0, 0, 0), Names::kHudLayer);
    GameObject* titleObject = prefabs.AddGameObject("GameUITitleFont", Vector3f(0, 0, 0), Names::kHudLayer);
    if (atlasObject == nullptr || fontObject == nullptr || titleObject == nullptr) return false;
    kit.atlas = prefabs.AddScript<UIToolkit::UIAtlas>(*atlasObject);
    kit.font = prefabs.AddScript<UIToolkit::UIFont>(*fontObject);
    kit.titleFont = prefabs.AddScript<UIToolkit::UIFont>(*titleObject);
    if (!kit.atlas || !kit.font || !kit.titleFont) return false;

    UIBitmapFontSheet body, title;
    // Each call fills the glyph data of its own font component and gives the glyph image for the
    // sheet, so the components must exist by now.
    if (!RasteriseUIBitmapFont(kBodyFace, kBodyPixels, *kit.font->get_fontData(), body) ||
        !RasteriseUIBitmapFont(kTitleFace, kTitlePixels, *kit.titleFont->get_fontData(), title))
        return false;
    // Needs the kit's atlas and both fonts, into which it writes their sprites.
    Texture2D* texture = PaintSheet(objects, kit, body, title);
    Material* material = texture != nullptr ? objects.Make<Material>(kClassMaterial) : nullptr;
    if (material == nullptr) return false;
    material->SetName("GameUI");
    material->SetShader(shader);
    ScriptRef<OrvexEngine::Material> managedMaterial = Managed<OrvexEngine::Material>(*material);
    managedMaterial->set_mainTexture(Managed<OrvexEngine::Texture>(*texture));
    // The widgets of UIPrefabBuild take their material from the atlas, so it must be set before
    // the first screen prefab is built.
    kit.atlas->set_material(managedMaterial);
    return table.Assign(*texture, file, firstPathID) && table.Assign(*material, file, firstPathID + 1) &&
           AddToLevelPreload(table, {texture, material, atlasObject, fontObject, titleObject}) && prefabs.Finish();
}

