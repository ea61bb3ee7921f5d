// The tween class's screen fade layer: made once, re-textured, re-ordered and removed.
#include <gtest/gtest.h>

#include <optional>
#include <vector>

#include "Managed/OrvexEngine/Color.h"
#include "Managed/OrvexEngine/GUITexture.h"
#include "Managed/OrvexEngine/GameObject.h"
#include "Managed/OrvexEngine/Object.h"
#include "Managed/OrvexEngine/Texture.h"
#include "Managed/OrvexEngine/Texture2D.h"
#include "Managed/OrvexEngine/Transform.h"
#include "Managed/OrvexEngine/Vector3.h"
#include "Managed/Tween/TweenArgNames.h"
#include "Managed/Tween/TweenKit.h"
#include "Managed/Tween/TweenKitEvent.h"
#include "Platform/ScriptRuntime/Objects/New.h"
#include "Platform/ScriptRuntime/Objects/ScriptArrayOf.h"
#include "Platform/ScriptRuntime/Semantics/ScriptSemantics.h"
#include "Runtime/Graphics/ScreenManager.h"
#include "Tests/Managed/Tween/TweenTestSupport.h"
#include "Tests/Runtime/Core/Platform/LogCapture.h"
#include "Tests/Runtime/Mono/BehaviourScene.h"

namespace { namespace ORVEX_FILE_ID {

using OrvexEngine::Color;
using OrvexEngine::GUITexture;
using OrvexEngine::Texture2D;
using OrvexEngine::Vector3;
using Tween::TweenKit;

// Drives TweenKit's static fade layer functions on an 8 by 4 screen and inspects the result
// through TweenKit::fadeCamera and its GUITexture. That reference is static and outlives a test,
// so TearDown removes the layer and runs a frame before the scene goes. Textures have a life of
// their own: tests pass theirs through Track, and TearDown collects the one on the layer before it
// destroys them all. The tests follow a layer from creation through changes of texture and depth
// to removal, and then a screen fade event whose tween lives on it.
ScriptRef<GUITexture> LayerTexture() {
    return script_cast<GUITexture>(TweenKit::fadeCamera->GetComponent("GUITexture"_s));
}

class FadeLayer : public testing::Test {
protected:
    // Members are initialised in declaration order, so m_Scene has to stay declared above scene
    // for emplace to have a constructed optional to fill.
    FadeLayer() : scene(m_Scene.emplace()) {}
    void SetUp() override {
        // The screen manager is global and may be left from an earlier test, so it is made only
        // when absent. The size is set every time, because the pixel counts below depend on it.
        if (TryGetScreenManager() == nullptr) InitScreenManager(nullptr);
        GetScreenManager().SetScreenSize(8, 4);
    }
    // The layer does not own its texture, so the tests destroy every texture they made or the layer holds.
    void TearDown() override {
        // The layer's texture has to be read before the layer goes, since a default texture may be
        // reachable through nothing else.
        if (OrvexEngine::Object::op_Implicit(TweenKit::fadeCamera)) Track(LayerTexture()->get_texture());
        TweenKit::RemoveFadeLayer();
        // Lets the removal finish before the textures are destroyed.
        scene.RunFrame();
        // A texture can be listed twice, once by NewTexture and once from the layer. After the
        // first entry destroys it, op_Implicit is false for the second, which is skipped.
        for (const ScriptRef<OrvexEngine::Texture>& texture : m_Textures)
            if (OrvexEngine::Object::op_Implicit(texture)) OrvexEngine::Object::DestroyImmediate(texture);
        m_Scene.reset();
    }
    // Returns its argument, so it can wrap an expression in place. A null reference is passed
    // through but not listed.
    template <class T> ScriptRef<T> Track(const ScriptRef<T>& texture) {
        if (texture) m_Textures.emplace_back(texture);
        return texture;
    }
    ScriptRef<Texture2D> NewTexture() { return Track(New<Texture2D>(2, 2)); }

private:
    std::optional<OrvexTest::BehaviourScene> m_Scene;
    std::vector<ScriptRef<OrvexEngine::Texture>> m_Textures;

protected:
    OrvexTest::BehaviourScene& scene;
};

TEST_F(FadeLayer, TheSolidTextureHasTheScreensSizeWithEveryPixelInTheColour) {
    const Color tint{0.25f, 0.5f, 0.75f, 1};
    ScriptRef<Texture2D> texture = TweenKit::MakeSolidScreenTexture(tint);
    EXPECT_EQ(texture->get_width(), 8);
    EXPECT_EQ(texture->get_height(), 4);
    ScriptRef<ScriptArrayOf<Color>> pixels = texture->GetPixels();
    // 8 columns times 4 rows make 32 pixels.
    ASSERT_EQ(pixels->GetLength(), 32);
    for (int32_t i = 0; i < 32; ++i) {
        // The tolerance is one step of an 8-bit channel: 0.25 * 255 = 63.75 has no exact byte
        // value, while an alpha of 1 is exactly 255 and can be compared for equality.
        EXPECT_NEAR((*pixels)[i].r, tint.r, 1.0f / 255);
        EXPECT_NEAR((*pixels)[i].g, tint.g, 1.0f / 255);
        EXPECT_NEAR((*pixels)[i].b, tint.b, 1.0f / 255);
        EXPECT_EQ((*pixels)[i].a, 1.0f);
    }
    // This texture was neither tracked nor put on a layer, so TearDown would not find it.
    OrvexEngine::Object::DestroyImmediate(texture);
}

TEST_F(FadeLayer, ASecondCreateReturnsNullAndTheLayerKeepsTheFirstTextureAndDepth) {
    ScriptRef<Texture2D> first = NewTexture(), second = NewTexture();
    ScriptRef<OrvexEngine::GameObject> layer = TweenKit::CreateFadeLayer(first, 40);
    ASSERT_TRUE(layer);
    // A null result means that a layer already exists, with or without arguments. The caller gets
    // no handle to the existing one here and must use fadeCamera.
    EXPECT_FALSE(TweenKit::CreateFadeLayer(second, 7));
    EXPECT_FALSE(TweenKit::CreateFadeLayer());
    EXPECT_EQ(TweenKit::fadeCamera.Object(), layer.Object());
    EXPECT_EQ(LayerTexture()->get_texture().Object(), first.Object());
    const Vector3 position = layer->get_transform()->get_position();
    EXPECT_EQ(position.x, 0.5f);
    EXPECT_EQ(position.y, 0.5f);
    // The depth is kept as the z of the layer's position, so 40 comes back there unchanged.
    EXPECT_EQ(position.z, 40.0f);
    const Color color = LayerTexture()->get_color();
    EXPECT_EQ(color.r, 0.5f);
    // With alpha 0 a new layer is fully transparent until something fades it in.
    EXPECT_EQ(color.a, 0.0f);
}

TEST_F(FadeLayer, TextureAndDepthChangeOnlyALiveLayer) {
    OrvexTest::LogCapture log;
    // With no layer both setters must return quietly and must not create one. The log check at the
    // end of the test covers these two calls as well.
    TweenKit::SetFadeLayerDepth(12);
    TweenKit::SetFadeLayerTexture(NewTexture());
    EXPECT_FALSE(OrvexEngine::Object::op_Implicit(TweenKit::fadeCamera));

    ScriptRef<OrvexEngine::GameObject> layer = TweenKit::CreateFadeLayer();
    EXPECT_EQ(layer->get_transform()->get_position().z, 999999.0f);
    // CreateFadeLayer made this texture itself. It is tracked now because the next
    // SetFadeLayerTexture drops it from the layer, and TearDown looks at the layer's last texture.
    ScriptRef<Texture2D> black = Track(script_cast<Texture2D>(LayerTexture()->get_texture()));
    EXPECT_EQ(black->get_width(), 8);
    EXPECT_EQ(black->GetPixel(3, 2).r, 0.0f);
    EXPECT_EQ(black->GetPixel(3, 2).a, 1.0f);
    TweenKit::SetFadeLayerDepth(12);
    EXPECT_EQ(layer->get_transform()->get_position().z, 12.0f);
    // Changing the depth must replace z alone and leave x and y in place.
    EXPECT_EQ(layer->get_transform()->get_position().x, 0.5f);
    ScriptRef<Texture2D> other = NewTexture();
    TweenKit::SetFadeLayerTexture(other);
    EXPECT_EQ(LayerTexture()->get_texture().Object(), other.Object());
    // Null is accepted and clears the texture, while the layer itself stays.
    TweenKit::SetFadeLayerTexture(nullptr);
    EXPECT_FALSE(LayerTexture()->get_texture());
    EXPECT_TRUE(log.Get().empty());
}

TEST_F(FadeLayer, AfterRemovalANewCreateMakesAFreshLayer) {
    // An explicit null texture still gives a layer, just one with nothing to show.
    ScriptRef<OrvexEngine::GameObject> first = TweenKit::CreateFadeLayer(nullptr);
    ASSERT_TRUE(first);
    TweenKit::RemoveFadeLayer();
    scene.RunFrame();
    EXPECT_FALSE(OrvexEngine::Object::op_Implicit(TweenKit::fadeCamera));
    TweenKit::SetFadeLayerDepth(3);   // absent: nothing happens
    ScriptRef<OrvexEngine::GameObject> second = TweenKit::CreateFadeLayer(nullptr, 5);
    ASSERT_TRUE(second);
    EXPECT_NE(second.Object(), first.Object());
    EXPECT_EQ(second->get_transform()->get_position().z, 5.0f);
}

// A screen fade event's tween runs on the layer, not on the event's object: its stop reaches it there.
TEST_F(FadeLayer, AScreenFadeEventStopsItsFadeOnTheLayer) {
    using Tween::TweenKitEvent;
    TweenKit::CreateFadeLayer(NewTexture());
    GameObject& holder = scene.Make("holder");
    const ScriptRef<TweenKitEvent> event =
        ScriptRef<TweenKitEvent>::FromObject(scene.Add(holder, TweenKitEvent::StaticClass()).GetInstance());
    // Turned off so that the Play call below is the one start of this event.
    event->playAutomatically = false;
    event->type = TweenKitEvent::TweenType::ScreenFadeToward;
    const ScriptRef<TweenKitEvent::Table> values = New<TweenKitEvent::Table>();
    values->Add(Tween::Arg::amount(), TweenTests::Box<float>(1));
    values->Add(Tween::Arg::duration(), TweenTests::Box<float>(2));
    event->set_Values(values);
    event->Play();
    scene.RunFrame();
    // The fade lasts 2 seconds, so after one frame it is still running, and it is counted on the
    // layer.
    ASSERT_EQ(TweenKit::CountOnObject(TweenKit::fadeCamera), 1);
    event->Stop();
    scene.RunFrame();
    EXPECT_EQ(TweenKit::CountOnObject(TweenKit::fadeCamera), 0);
    // Counting over all objects also rules out a tween left behind on the holder.
    EXPECT_EQ(TweenKit::CountAll(), 0);
}

}}  // namespace ::ORVEX_FILE_ID
