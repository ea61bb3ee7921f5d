// The screen GUI elements as scripts reach them: the managed GUIElement, GUILayer, GUIText and
// GUITexture over their internal calls, with the engine assembly loaded and no device.
#include <gtest/gtest.h>

#include <string>

#include "Managed/OrvexEngine/GUILayer.h"
#include "Managed/OrvexEngine/GUIText.h"
#include "Managed/OrvexEngine/GUITexture.h"
#include "Platform/ScriptRuntime/Exceptions/ScriptException.h"
#include "Runtime/Camera/Camera.h"
#include "Runtime/Camera/RenderManager.h"
#include "Runtime/Core/Objects/ComponentUtility.h"
#include "Runtime/Core/Objects/GameObject.h"
#include "Runtime/Core/Objects/Transform.h"
#include "Runtime/IMGUI/GUILayer.h"
#include "Runtime/IMGUI/GUIText.h"
#include "Runtime/IMGUI/GUITexture.h"
#include "Runtime/Mono/ScriptingExceptions.h"
#include "Runtime/Mono/ScriptingObjectWrapper.h"
#include "Runtime/Mono/ScriptingStrings.h"
#include "Runtime/Shaders/Material.h"
#include "Runtime/Text/Font.h"
#include "Tests/Runtime/Core/Platform/LogCapture.h"
#include "Tests/Runtime/Mono/ScriptEngineTestSupport.h"
#include "Tests/Runtime/Text/TextTestWorld.h"

namespace { namespace ORVEX_FILE_ID {

using namespace OrvexTest;

// Turns a native object into its managed counterpart, typed as T. T may be a base class of the
// object's own: the hit test below reaches a GUITexture through GUIElement.
template <class T> ScriptRef<T> Wrapper(Object* object) { return ScriptRef<T>::FromObject(ObjectToScriptingObject(object)); }

// Runs the call and gives back the class name of the managed exception it raised, or "" if it
// raised none. One comparison thus catches both a missing exception and one of another class. C++
// exceptions of other types pass through.
template <class Call>
std::string Raised(Call call) {
    try {
        call();
    } catch (const ScriptException& e) {
        return e.GetException().Object()->GetClass()->name;
    }
    return "";
}


// Game objects made through Make are listed in m_Objects and destroyed after the test. A test that
// destroys one itself must take it off the list first, or TearDown would destroy it again.
class GUIElementScriptTest : public testing::Test {
protected:
    static void SetUpTestSuite() {
        StartTextWorld();
        ASSERT_TRUE(StartEngineAssembly());
    }
    static void TearDownTestSuite() { StopEngineAssembly(); }
    // The window is 200 wide and 100 high. Tests that name no camera measure against it, so it is
    // set again before every test.
    void SetUp() override { GetRenderManager().SetWindowRect(Rectf(0, 0, 200, 100)); }
    void TearDown() override {
        for (GameObject* object : m_Objects) DestroyGameObject(object);
    }

    // The null pointer ends the list of component names. Objects are recorded in the order they
    // are made, which a test relies on when it erases one by position.
    GameObject& Make(const char* component) {
        GameObject* object = CreateGameObject("Element", "Transform", component, nullptr);
        m_Objects.push_back(object);
        return *object;
    }
    // With a position of (0, 0) and a scale of 0 in x and y, the pixel inset alone gives the
    // rectangle: Rectf(10, 20, 30, 40) covers x from 10 to 40 and y from 20 to 60. The z of the
    // position is the element's depth in a layer.
    GUITexture& Texture(const Rectf& inset, float z = 0.0f) {
        GameObject& object = Make("GUITexture");
        object.GetTransformPtr()->SetLocalPosition(Vector3f(0, 0, z));
        object.GetTransformPtr()->SetLocalScale(Vector3f(0, 0, 1));
        auto& element = *static_cast<GUITexture*>(object.QueryComponentExactClassID(kClassGUITexture));
        element.SetPixelInset(inset);
        return element;
    }

    std::vector<GameObject*> m_Objects;
};

TEST_F(GUIElementScriptTest, ATextureElementsColourInsetAndTextureRoundTrip) {
    GUITexture& native = Texture(Rectf());
    Font* font = MakeDynamicFont("DejaVuSans", 16);
    {
        // The block lets the script references go before the font whose texture they name is
        // destroyed.
        auto element = Wrapper<OrvexEngine::GUITexture>(&native);
        // Read before anything is set, so 0.5 is the colour a new element starts with.
        EXPECT_EQ(element->get_color().r, 0.5f);
        element->set_color(OrvexEngine::Color{0.25f, 0.5f, 0.75f, 1.0f});
        EXPECT_EQ(native.GetColor().b, 0.75f);
        element->set_pixelInset(OrvexEngine::Rect{1, 2, 3, 4});
        EXPECT_EQ(element->get_pixelInset().height, 4.0f);
        EXPECT_FALSE(element->get_texture());
        auto texture = Wrapper<OrvexEngine::Texture>(font->GetTexture());
        element->set_texture(texture);
        // Compares the managed objects themselves: reading the property must give back the very
        // object that was set, not a second wrapper for the same texture.
        EXPECT_EQ(element->get_texture().Object(), texture.Object());
        element->set_texture(nullptr);
        EXPECT_EQ(native.GetTexture(), nullptr);
    }
    DestroyFont(font);
}

TEST_F(GUIElementScriptTest, AnElementHitTestWithoutACameraUsesTheWindow) {
    GUITexture& native = Texture(Rectf(10, 20, 30, 40));
    Camera& camera = *static_cast<Camera*>(Make("Camera").QueryComponentExactClassID(kClassCamera));
    // The camera covers the right half of the window, x from 100 to 200. The hit point at x = 10
    // lies outside it, so a hit shows that the window was used and not this camera.
    camera.SetNormalizedViewportRect(Rectf(0.5f, 0, 0.5f, 1));
    auto element = Wrapper<OrvexEngine::GUIElement>(&native);
    // The point is the element's lowest corner and counts as inside; a z of 99 makes no
    // difference. The next point has x = 10 + 30 = 40, the far edge, which is already outside.
    EXPECT_TRUE(element->HitTest(OrvexEngine::Vector3{10, 20, 99}));
    EXPECT_FALSE(element->HitTest(OrvexEngine::Vector3{40, 20, 0}));
    const OrvexEngine::Rect window = element->GetScreenRect();
    EXPECT_EQ(window.width, 30.0f);
    // The element's rectangle in a camera's viewport half as wide keeps its inset.
    const OrvexEngine::Rect inCamera = element->GetScreenRect(Wrapper<OrvexEngine::Camera>(&camera));
    EXPECT_EQ(inCamera.x, 10.0f);
    EXPECT_EQ(inCamera.width, 30.0f);
    // The native element goes while its managed object is still held. It was made before the
    // camera, so its game object is the first entry of the list.
    DestroyGameObject(&native.GetGameObject());
    m_Objects.erase(m_Objects.begin());
    // A managed object whose native half is gone must raise an exception the script can catch.
    EXPECT_EQ(Raised([&] { element->HitTest(OrvexEngine::Vector3{10, 20, 0}); }), "NullReferenceException");
}

TEST_F(GUIElementScriptTest, ALayerAnswersTheDeepestScriptElementOrNull) {
    GameObject& cameraObject = Make("Camera");
    AddComponent(cameraObject, kClassGUILayer, nullptr, nullptr);
    // Both elements cover the same 50 x 50 pixels, so depth alone decides between them: z = 2 wins
    // over z = 1.
    GUITexture& low = Texture(Rectf(0, 0, 50, 50), 1.0f);
    GUITexture& high = Texture(Rectf(0, 0, 50, 50), 2.0f);
    auto& layer = *static_cast<GUILayer*>(cameraObject.QueryComponentExactClassID(kClassGUILayer));
    layer.Render();
    auto script = Wrapper<OrvexEngine::GUILayer>(&layer);
    EXPECT_EQ(script->HitTest(OrvexEngine::Vector3{5, 5, 0}).Object(), ObjectToScriptingObject(&high));
    // x = 150 is inside the window of 200 but past the elements' edge at 50, and the answer is
    // null.
    EXPECT_FALSE(script->HitTest(OrvexEngine::Vector3{150, 5, 0}));
    low.SetEnabled(false);
    high.SetEnabled(false);
    // The layer is rendered again after the change and before it is asked. The point (5, 5) hit an
    // element a moment ago, so null now comes from both being disabled.
    layer.Render();
    EXPECT_FALSE(script->HitTest(OrvexEngine::Vector3{5, 5, 0}));
}

TEST_F(GUIElementScriptTest, ATextElementsTextFontAndOffsetRoundTrip) {
    GameObject& object = Make("GUIText");
    auto& native = *static_cast<GUIText*>(object.QueryComponentExactClassID(kClassGUIText));
    Font* font = MakeDynamicFont("DejaVuSans", 16);
    // Laid out only with a material; this one is never drawn.
    Object* material = Object::Produce(kClassMaterial, 0, kMemShader, kCreateDefault);
    font->SetMaterial(PPtr<Material>(static_cast<Material*>(material)));
    {
        auto text = Wrapper<OrvexEngine::GUIText>(&native);
        // The text holds two characters of two UTF-8 bytes each, so a conversion that went byte by
        // byte would show in either direction.
        text->set_text(CreateScriptingString("gr\xC3\xBC\xC3\x9F"));
        EXPECT_EQ(native.GetText(), "gr\xC3\xBC\xC3\x9F");
        EXPECT_EQ(ScriptingStringToCpp(text->get_text().Get()), "gr\xC3\xBC\xC3\x9F");
        // Without a font of its own: the builtin default font.
        EXPECT_EQ(text->get_font().Object(), ObjectToScriptingObject(GetBuiltinDefaultFont()));
        text->set_font(Wrapper<OrvexEngine::Font>(font));
        EXPECT_EQ(native.GetFont(), font);
        text->set_anchor(OrvexEngine::TextAnchor::LowerRight);
        text->set_pixelOffset(OrvexEngine::Vector2{3, 4});
        // Measured in an empty rectangle, once with the offset and once without. Their difference
        // leaves the pixel offset alone, whatever size the font gives the text.
        const Rectf offset = native.GetScreenRect(Rectf());
        text->set_pixelOffset(OrvexEngine::Vector2{0, 0});
        const Rectf plain = native.GetScreenRect(Rectf());
        EXPECT_EQ(offset.x - plain.x, 3.0f);
        EXPECT_EQ(offset.y - plain.y, 4.0f);
        // A lower-right anchor ends the text at the point.
        EXPECT_EQ(plain.x + plain.width, 0.0f);
        // y is the lower edge of the rectangle, so a lower anchor puts it at the point itself.
        EXPECT_EQ(plain.y, 0.0f);
        // An empty rectangle would satisfy the two zero checks above as well; the width shows that
        // the text was really laid out.
        EXPECT_GT(plain.width, 10.0f);
    }
    // The font refers to the material, so the font is destroyed first.
    DestroyFont(font);
    Object::DestroySingleObject(material);
}

TEST_F(GUIElementScriptTest, WithoutAUsableDefaultFontATextHasNoRectangleAndSaysSoEachTime) {
    GameObject& object = Make("GUIText");
    auto& native = *static_cast<GUIText*>(object.QueryComponentExactClassID(kClassGUIText));
    native.SetText("Hello");
    // The default font of this world has no material.
    LogCapture log;
    const Rectf rect = native.GetScreenRect(Rectf());
    // The second call is there for its message: two calls must log twice, so the failure is not
    // reported just once and then remembered.
    native.GetScreenRect(Rectf());
    EXPECT_EQ(rect.width, 0.0f);
    EXPECT_EQ(CountLogged(log, "Couldn't load default font material!"), 2);
}

}}  // namespace ::ORVEX_FILE_ID
