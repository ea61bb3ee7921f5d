/*
 * Builds a small scene of screen GUI elements for tests on a device and takes it down again. The
 * constructor puts shaders, a font, its glyph texture and its material under the IDs of the
 * builtin resources, where a lookup by ID finds them. The scene's functions that make objects
 * record instance IDs in m_Objects, and RenderFrame draws one frame from all cameras. The
 * destructor destroys the font and its glyphs, then the recorded objects, newest first. Builtin
 * shaders and materials outlive the scene, so the next one finds them by ID and makes just the
 * font and glyphs anew.
 */
#include "Tests/Runtime/IMGUI/GUIElementTestSupport.h"

#include <fstream>
#include <iterator>
#include <string>

#include "Runtime/Camera/Camera.h"
#include "Runtime/Camera/RenderManager.h"
#include "Runtime/Core/Objects/ComponentUtility.h"
#include "Runtime/Core/Objects/DestroyObjects.h"
#include "Runtime/Core/Objects/GameObject.h"
#include "Runtime/Core/Objects/Transform.h"
#include "Runtime/Core/Settings/BuiltinResourceManager.h"
#include "Runtime/GfxDevice/GfxDevice.h"
#include "Runtime/GfxDevice/GfxDeviceTypes.h"
#include "Runtime/GfxDevice/Quillet/FastPropertyName.h"
#include "Runtime/GfxDevice/TextureFormat.h"
#include "Runtime/Graphics/BuiltinTextures.h"
#include "Runtime/Graphics/Texture2D.h"
#include "Runtime/IMGUI/GUILayer.h"
#include "Runtime/IMGUI/GUIText.h"
#include "Runtime/IMGUI/GUITexture.h"
#include "Runtime/Serialize/PersistentManager.h"
#include "Runtime/Shaders/BuiltinGUIShaderTexts.h"
#include "Runtime/Shaders/Material.h"
#include "Runtime/Shaders/Renderer.h"
#include "Runtime/Shaders/Shader.h"
#include "Runtime/Text/Font.h"
#include "Runtime/Text/TextMeshCache.h"
#include "Tests/Runtime/GfxDevice/GfxDeviceTestEnvironment.h"
#include "Tests/Runtime/Shaders/ShaderAssetTestSupport.h"

namespace { namespace ORVEX_FILE_ID {

constexpr int kHiddenDontSave = 13;

// The instance ID that belongs to a path ID in the builtin resource file. Producing, finding and
// destroying the builtin objects go through it, so a path ID means the same object in all three.
int BuiltinID(int pathID) {
    return GetPersistentManager().IDForPathAndPathID(GetBuiltinResourceManager().GetResourcePath(), pathID);
}

// What the data builder writes into those rows.
template <class T>
T& ProduceBuiltin(int classID, int pathID, MemoryLabel label, bool* made = nullptr) {
    // An object already registered under the ID is returned as it is, without a reset. `made`
    // tells the caller which case it was, so that set-up can be limited to new objects. The cast
    // is unchecked: classID must be the ID of T, and a path ID must stay with one class.
    Object* object = Object::IDToPointer(BuiltinID(pathID));
    if (made != nullptr) *made = object == nullptr;
    if (object == nullptr) {
        object = Object::Produce(classID, BuiltinID(pathID), label, kCreateDefault);
        object->Reset();
        object->SetHideFlags(kHiddenDontSave);
    }
    return *static_cast<T*>(object);
}

Shader& BuiltinShader(int pathID, const char* name) {
    bool made = false;
    Shader& shader = ProduceBuiltin<Shader>(kClassShader, pathID, kMemShader, &made);
    // A shader kept from an earlier scene already has its script, so the text is set just once.
    if (made) shader.SetScript(FindBuiltinGUIShaderText(name));
    return shader;
}

void StartBuiltinGUIResources() {
    BuiltinShader(9000, kGUITextureClipShaderResourceName);
    BuiltinShader(9001, kGUITextureClipTextShaderResourceName);
    BuiltinShader(9002, kGUITextureShaderResourceName);
    Font& font = ProduceBuiltin<Font>(kClassFont, 10102, kMemFont);
    // A font that has its texture has been set up before. A new one has none yet, and since the
    // font is destroyed with each scene, the next scene comes past this line again.
    if (font.GetTexture().Get() != nullptr) return;
    Texture2D& glyphs = ProduceBuiltin<Texture2D>(kClassTexture2D, 10103, kMemTexture);
    // One alpha texel to start from; the font grows it as glyphs are drawn.
    glyphs.InitTexture(1, 1, kTexFormatAlpha8, 0, 1, 0);
    glyphs.FinishLoad(kAwakeFromCode);
    std::ifstream face("/usr/share/fonts/truetype/dejavu/DejaVuSans.ttf", std::ios::binary);
    font.SetConvertCase(kDynamicFont);
    // Reads the whole file byte by byte. Stream buffer iterators skip no white space, which
    // formatted reading would, and the binary mode keeps the bytes unchanged.
    font.SetFontData(std::vector<uint8_t>(std::istreambuf_iterator<char>(face), std::istreambuf_iterator<char>()));
    font.SetFontNamesForLoad({"DejaVu Sans"});
    font.SetFontSize(16);
    font.SetAscent(12.0f);
    font.SetLineSpacing(19.0f);
    font.SetPixelScale(1.0f);
    font.SetTexture(&glyphs);
    Material& material = ProduceBuiltin<Material>(kClassMaterial, 10100, kMemShader);
    // The material may come from an earlier scene; giving it its shader again does no harm. The
    // font is new and needs the material set each time.
    material.SetShader(&BuiltinShader(10101, kFontShaderResourceName));
    font.SetMaterial(PPtr<Material>(&material));
    // Comes last, when the font has its data, sizes, texture and material.
    font.FinishLoad(kAwakeFromCode);
}

}}  // namespace ::ORVEX_FILE_ID

namespace OrvexTest {

// The shader assets and builtin textures are started before the GUI resources. The window has the
// size of the back buffer, so a window pixel and a buffer pixel correspond one to one.
GUIElementScene::GUIElementScene() {
    StartShaderAssets();
    InitializeBuiltinTextures();
    ORVEX_FILE_ID::StartBuiltinGUIResources();
    GetRenderManager().SetWindowRect(Rectf(0, 0, kBackBufferSize, kBackBufferSize));
}

GUIElementScene::~GUIElementScene() {
    // Text generators are flushed while the default font still exists, before it is destroyed
    // below.
    FlushTextMeshGenerators();
    // The default font and its glyphs go with each scene; the shaders and materials stay for the
    // shader assets' own clean-up.
    for (int pathID : {10102, 10103})
        if (Object* object = Object::IDToPointer(ORVEX_FILE_ID::BuiltinID(pathID))) Object::DestroySingleObject(object);
    // The list holds instance IDs and not pointers: an object the test has destroyed itself is
    // found as null and passed over. A game object takes its components with it; a texture has no
    // game object and is destroyed directly.
    for (auto it = m_Objects.rbegin(); it != m_Objects.rend(); ++it)
        if (Object* object = Object::IDToPointer(*it)) {
            if (object->IsDerivedFrom(kClassGameObject))
                DestroyObjectHighLevel(object, true);
            else
                Object::DestroySingleObject(object);
        }
}

Camera& GUIElementScene::MakeCamera() {
    // The GUI layer is added together with the camera; LayerOf depends on it being there.
    GameObject& object = *CreateGameObject("Camera", "Transform", "Camera", "GUILayer", nullptr);
    m_Objects.push_back(object.GetInstanceID());
    object.GetTransformPtr()->SetLocalPosition(Vector3f(0, 0, -5));
    Camera& camera = *static_cast<Camera*>(object.QueryComponentExactClassID(kClassCamera));
    camera.SetClearFlags(kClearSolidColor);
    camera.SetBackgroundColor(ColorRGBAf(0, 0, 0, 1));
    camera.SetOrthographic(true);
    return camera;
}

// Expects a camera from MakeCamera or another one with a GUI layer: the result of the lookup is
// dereferenced without a check.
GUILayer& GUIElementScene::LayerOf(Camera& camera) {
    return *static_cast<GUILayer*>(camera.GetGameObject().QueryComponentExactClassID(kClassGUILayer));
}

GUITexture& GUIElementScene::MakeTexture(const Vector3f& position, const Vector3f& scale, const Rectf& inset,
                                         Texture2D* texture, int layer) {
    GameObject& object = *CreateGameObject("Texture", "Transform", "GUITexture", nullptr);
    m_Objects.push_back(object.GetInstanceID());
    object.SetLayer(layer);
    object.GetTransformPtr()->SetLocalPosition(position);
    object.GetTransformPtr()->SetLocalScale(scale);
    GUITexture& element = *static_cast<GUITexture*>(object.QueryComponentExactClassID(kClassGUITexture));
    element.SetPixelInset(inset);
    element.SetTexture(texture);
    return element;
}

// The text has no font of its own and falls back to the default font set up by the constructor.
GUIText& GUIElementScene::MakeText(const Vector3f& position) {
    GameObject& object = *CreateGameObject("Text", "Transform", "GUIText", nullptr);
    m_Objects.push_back(object.GetInstanceID());
    object.GetTransformPtr()->SetLocalPosition(position);
    return *static_cast<GUIText*>(object.QueryComponentExactClassID(kClassGUIText));
}

// Takes the texels row by row, x running fastest: in a texture 4 wide, texel (1, 2) is entry 2 * 4
// + 1 = 9. There must be width * height of them, as MakePixels provides. The format keeps 8 bits
// per channel, so a colour read back may differ from the given one by a rounding step.
Texture2D& GUIElementScene::UploadPixels(int width, int height, const std::vector<ColorRGBAf>& texels, bool mipMaps) {
    auto& texture = *static_cast<Texture2D*>(Object::Produce(kClassTexture2D, 0, kMemTexture, kCreateDefault));
    m_Objects.push_back(texture.GetInstanceID());
    texture.Reset();
    texture.InitTexture(width, height, kTexFormatRGBA32, mipMaps ? kTextureInitMipMap : 0);
    texture.SetPixels(0, 0, width, height, int(texels.size()), texels.data(), 0, 0);
    // With nearest filtering and clamping, a sample has the colour of one texel and is not blended
    // with a neighbour or with the opposite edge.
    texture.SetFilterMode(kTexFilterNearest);
    texture.SetWrapMode(kTexWrapClamp);
    // The pixels were set in the first level; with mipMaps the smaller levels are made from it
    // here.
    texture.Apply(mipMaps, false);
    return texture;
}

void GUIElementScene::RenderFrame() {
    GfxDevice& device = GetGfxDevice();
    device.BeginFrame();
    // Renderers are brought up to date before the cameras draw, so changes a test made since the
    // last frame are seen in this one. Drawing has to stay between BeginFrame and EndFrame.
    Renderer::UpdateAllRenderers();
    GetRenderManager().RenderCameras();
    device.EndFrame();
}

}  // namespace OrvexTest
