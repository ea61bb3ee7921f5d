// The toolkit's example behaviours: a texture download only from a given address, the
// typewriter's pauses, colour choices by name, parent followers, turning objects, dragged items
// that only a touch or the left button moves and that land in containers or on surfaces, drag
// turning that never counts as a click, and objects that yaw across the view or lean as they move.
#include <gtest/gtest.h>

#include <algorithm>
#include <atomic>
#include <cmath>
#include <string>
#include <vector>

#include "Managed/OrvexEngine/BoxCollider.h"
#include "Managed/OrvexEngine/Camera.h"
#include "Managed/OrvexEngine/GameObject.h"
#include "Managed/OrvexEngine/Material.h"
#include "Managed/OrvexEngine/Shader.h"
#include "Managed/OrvexEngine/Quaternion.h"
#include "Managed/OrvexEngine/Screen.h"
#include "Managed/OrvexEngine/Texture.h"
#include "Managed/OrvexEngine/Time.h"
#include "Managed/OrvexEngine/Transform.h"
#include "Managed/UIToolkit/CameraFacingYaw.h"
#include "Managed/UIToolkit/ColorChoiceReceiver.h"
#include "Managed/UIToolkit/ConstantRotation.h"
#include "Managed/UIToolkit/DragLayerRoot.h"
#include "Managed/UIToolkit/DragRotate.h"
#include "Managed/UIToolkit/DragTilt.h"
#include "Managed/UIToolkit/FaceTarget.h"
#include "Managed/UIToolkit/DraggableItem.h"
#include "Managed/UIToolkit/DropContainer.h"
#include "Managed/UIToolkit/DropSurface.h"
#include "Managed/UIToolkit/FollowParentPosition.h"
#include "Managed/UIToolkit/FollowParentRotation.h"
#include "Managed/UIToolkit/MouseParallaxTilt.h"
#include "Managed/UIToolkit/TextureDownloader.h"
#include "Managed/UIToolkit/TypewriterText.h"
#include "Managed/UIToolkit/UICamera.h"
#include "Managed/UIToolkit/UICameraMouseOrTouch.h"
#include "Managed/UIToolkit/UILabel.h"
#include "Managed/UIToolkit/UIPanel.h"
#include "Managed/UIToolkit/UISprite.h"
#include "Managed/UIToolkit/UITexture.h"
#include "Platform/ScriptRuntime/ClassLibrary/CollectionInterfaces.h"
#include "Platform/ScriptRuntime/Objects/New.h"
#include "Runtime/Graphics/ScreenManager.h"
#include "Tests/Managed/UIToolkit/UIToolkitTestSupport.h"
#include "Tests/Runtime/Graphics/ImageFileFixtures.h"
#include "Tests/Runtime/Core/Platform/LogCapture.h"
#include "Tests/Support/TestHttpServer.h"

namespace { namespace ORVEX_FILE_ID {

using OrvexEngine::Color;
using OrvexEngine::GameObject;
using OrvexEngine::Vector2;
using OrvexEngine::Vector3;
using System::Collections::Generic::BoxItem;

ScriptRef<ScriptString> Text(const char* text) { return ScriptString::FromUtf8(text); }

void Drag(const ScriptRef<GameObject>& go, Vector2 delta) {
    go->SendMessage("OnDrag"_s, Orvex::Script::BoxValue(Orvex::Script::ClassOfType<Vector2>(), &delta));
}

class UIExampleBehaviourTest : public UIToolkitTests::UIToolkitTest {};

// Without an address nothing is asked for; with one the picture becomes the widget's texture and
// sets its size, in a copy of the material the widget already had, if any.
TEST_F(UIExampleBehaviourTest, ATextureIsDownloadedOnlyFromAGivenAddress) {
    OrvexTest::PNGFixture picture;
    picture.width = 2;
    picture.height = 3;
    picture.samples.assign(2 * 3 * 4, 0xff);
    const std::vector<uint8_t> png = OrvexTest::WritePNG(picture);
    std::atomic<int> requests{0};
    OrvexTest::TestHttpServer server([&](const OrvexTest::TestHttpRequest&) {
        ++requests;
        return OrvexTest::TestHttpServer::Answer(200, std::string(png.begin(), png.end()));
    });
    for (const int mode : {0, 1, 2}) {   // no address; an address; an address and a material
        SCOPED_TRACE(mode);
        const bool withAddress = mode > 0;
        ScriptRef<UIToolkit::UITexture> widget = MakeObject("picture")->AddComponent<UIToolkit::UITexture>();
        ScriptRef<OrvexEngine::Material> look;
        if (mode == 2) {
            look = New<OrvexEngine::Material>(OrvexEngine::Shader::Find("Unlit/Texture"_s));
            widget->set_material(look);
        }
        ScriptRef<GameObject> go = widget->get_gameObject();
        go->SetActive(false);
        ScriptRef<UIToolkit::TextureDownloader> downloader = go->AddComponent<UIToolkit::TextureDownloader>();
        if (withAddress) downloader->url = Text(server.Url("/picture.png").c_str());
        go->SetActive(true);
        if (!withAddress) {
            RunFrame(30);
            RunFrame();
            EXPECT_EQ(requests.load(), 0);
            EXPECT_FALSE(OrvexEngine::Object::op_Implicit(widget->get_material()));
            continue;
        }
        ASSERT_TRUE(OrvexTest::PollHttpUntil([&] {
            RunFrame();
            return OrvexEngine::Object::op_Implicit(widget->get_material()) && widget->get_material().Get() != look.Get();
        }));
        EXPECT_EQ(requests.load(), mode);
        ScriptRef<OrvexEngine::Texture> texture = widget->get_material()->get_mainTexture();
        ASSERT_TRUE(texture);
        EXPECT_EQ(texture->get_width(), 2);
        EXPECT_EQ(texture->get_height(), 3);
        EXPECT_EQ(widget->get_transform()->get_localScale().y, 3.0f);
        ASSERT_TRUE(widget->get_material()->get_shader());
        EXPECT_EQ(ToUtf8(widget->get_material()->get_shader()->get_name()), mode == 2 ? "Unlit/Texture" : "Unlit/Transparent Colored");
    }
}

// At 7 characters a second a letter comes every 9 frames of 1/60 s and the one after a full stop
// 35 frames later; the behaviour goes once the whole text shows.
TEST_F(UIExampleBehaviourTest, TheTypewriterPausesLongerAfterAFullStop) {
    RunFrame(2);
    ScriptRef<GameObject> panel = MakeObject("Panel");
    panel->AddComponent<UIToolkit::UIPanel>();
    ScriptRef<UIToolkit::UILabel> label = MakeObject("Label", panel)->AddComponent<UIToolkit::UILabel>();
    label->set_font(MakeBitmapFont());
    label->set_lineWidth(1000);
    label->set_text(Text("Hi. Yo"));
    ScriptRef<UIToolkit::TypewriterText> typewriter = label->get_gameObject()->AddComponent<UIToolkit::TypewriterText>();
    typewriter->charsPerSecond = 7;
    std::vector<int> shownAt;
    for (int frame = 0; frame < 120 && OrvexEngine::Object::op_Implicit(typewriter); ++frame) {
        RunFrame();
        const int length = label->get_text()->GetLength();
        if (length > int(shownAt.size())) shownAt.push_back(frame);
    }
    ASSERT_EQ(shownAt.size(), 6u);
    std::vector<int> gaps;
    for (size_t i = 1; i < shownAt.size(); ++i) gaps.push_back(shownAt[i] - shownAt[i - 1]);
    EXPECT_EQ(gaps, (std::vector<int>{9, 9, 35, 9, 9}));
    EXPECT_FALSE(OrvexEngine::Object::op_Implicit(typewriter));
}

// A label without a font shows its text as it stands, so the typewriter types it out unwrapped.
TEST_F(UIExampleBehaviourTest, TheTypewriterTypesOutALabelWithoutAFont) {
    RunFrame(2);
    ScriptRef<GameObject> panel = MakeObject("Panel");
    panel->AddComponent<UIToolkit::UIPanel>();
    ScriptRef<UIToolkit::UILabel> label = MakeObject("Label", panel)->AddComponent<UIToolkit::UILabel>();
    label->set_text(Text("Hi"));
    ScriptRef<UIToolkit::TypewriterText> typewriter = label->get_gameObject()->AddComponent<UIToolkit::TypewriterText>();
    typewriter->charsPerSecond = 1000;
    OrvexTest::LogCapture log;
    for (int frame = 0; frame < 10 && OrvexEngine::Object::op_Implicit(typewriter); ++frame) RunFrame();
    EXPECT_TRUE(log.Get().empty()) << log.Get().front().message;
    EXPECT_EQ(ToUtf8(label->get_text()), "Hi");
    EXPECT_FALSE(OrvexEngine::Object::op_Implicit(typewriter));
}

TEST_F(UIExampleBehaviourTest, AColourChoiceTintsTheWidgetByName) {
    ScriptRef<UIToolkit::UISprite> sprite = MakeObject("swatch")->AddComponent<UIToolkit::UISprite>();
    ScriptRef<UIToolkit::ColorChoiceReceiver> receiver = sprite->get_gameObject()->AddComponent<UIToolkit::ColorChoiceReceiver>();
    struct Case { const char* name; Color color; };
    const Case cases[] = {{"Cyan", Color(0, 1, 1, 1)}, {"Purple", Color(0, 1, 1, 1)}, {"Red", Color(1, 0, 0, 1)}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        receiver->OnSelectionChange(Text(c.name));
        const Color shown = sprite->get_color();
        EXPECT_EQ((std::vector<float>{shown.r, shown.g, shown.b, shown.a}), (std::vector<float>{c.color.r, c.color.g, c.color.b, c.color.a}));
    }
}

// The follower eases toward its place beside the moved parent, a sixth of the way a frame at speed 10.
TEST_F(UIExampleBehaviourTest, AFollowerTrailsItsParent) {
    RunFrame(2);
    ScriptRef<GameObject> parent = MakeObject("parent");
    ScriptRef<GameObject> child = MakeObject("child", parent);
    child->get_transform()->set_localPosition(Vector3(1, 0, 0));
    child->AddComponent<UIToolkit::FollowParentPosition>();
    RunFrame();
    parent->get_transform()->set_position(Vector3(6, 0, 0));
    RunFrame();
    EXPECT_NEAR(child->get_transform()->get_position().x, 1 + 6.0f / 6, 1e-4f);
    for (int frame = 0; frame < 120; ++frame) RunFrame();
    EXPECT_NEAR(child->get_transform()->get_position().x, 7, 1e-3f);
}

// Only a touch or the left button (pointer ids from -1 up) drags: the first drag moves the item
// under the drag layer, the next ones by their delta.
TEST_F(UIExampleBehaviourTest, ADraggedItemMovesOnlyForTheLeftButtonOrATouch) {
    ScriptRef<GameObject> layer = MakeObject("drag layer");
    layer->AddComponent<UIToolkit::DragLayerRoot>();
    ScriptRef<GameObject> shelf = MakeObject("shelf");
    ScriptRef<GameObject> item = MakeObject("item", shelf);
    item->AddComponent<UIToolkit::DraggableItem>();
    const auto drag = [&](int32_t pointer, Vector2 delta) {
        UIToolkit::UICamera::currentPointerId = pointer;
        Drag(item, delta);
    };
    drag(-2, Vector2(5, 5));
    EXPECT_EQ(item->get_transform()->get_parent().Get(), shelf->get_transform().Get());
    drag(-1, Vector2(5, 5));
    EXPECT_EQ(item->get_transform()->get_parent().Get(), layer->get_transform().Get());
    drag(-1, Vector2(3, 4));
    drag(-2, Vector2(10, 10));
    EXPECT_EQ(item->get_transform()->get_localPosition(), Vector3(3, 4, 0));
}

// Dragging to the right turns the target to the left about the vertical axis, scaled by the
// speed, and leaves the object itself alone; the press that dragged is no click any more.
TEST_F(UIExampleBehaviourTest, DraggingTurnsTheTargetAndCancelsTheClick) {
    PointerAt(Vector2(0, 0));
    UIToolkit::UICamera::currentPointer->clickMode = UIToolkit::UICamera::ClickMode::Always;
    ScriptRef<GameObject> handle = MakeObject("handle");
    ScriptRef<GameObject> model = MakeObject("model");
    ScriptRef<UIToolkit::DragRotate> rotate = handle->AddComponent<UIToolkit::DragRotate>();
    rotate->target = model->get_transform();
    rotate->speed = 2;
    Drag(handle, Vector2(30, 7));
    Drag(handle, Vector2(30, 7));
    const Vector3 angles = model->get_transform()->get_localEulerAngles();
    EXPECT_NEAR(angles.y, 360 - 60, 1e-3f);
    EXPECT_NEAR(angles.x, 0, 1e-3f);
    EXPECT_EQ(handle->get_transform()->get_localEulerAngles(), Vector3(0, 0, 0));
    EXPECT_EQ(UIToolkit::UICamera::currentPointer->clickMode, UIToolkit::UICamera::ClickMode::None);
}

// A steady spinner turns by its rate each frame; a rotation follower eases after its parent's
// turn; a watcher ends up looking at its target.
TEST_F(UIExampleBehaviourTest, TurningObjectsReachTheirHeading) {
    RunFrame(2);
    ScriptRef<GameObject> spinner = MakeObject("spinner");
    spinner->AddComponent<UIToolkit::ConstantRotation>()->rotationsPerSecond = Vector3(0, 0.25f, 0);
    ScriptRef<GameObject> parent = MakeObject("parent");
    ScriptRef<GameObject> follower = MakeObject("follower", parent);
    follower->AddComponent<UIToolkit::FollowParentRotation>();
    ScriptRef<GameObject> watcher = MakeObject("watcher");
    watcher->AddComponent<UIToolkit::FaceTarget>()->target = MakeObject("target")->get_transform();
    watcher->get_transform()->set_position(Vector3(-4, 0, 0));
    float elapsed = 0;
    const auto run = [&](int frames) {
        for (int frame = 0; frame < frames; ++frame) {
            RunFrame();
            elapsed += OrvexEngine::Time::get_deltaTime();
        }
    };
    run(1);
    EXPECT_NEAR(spinner->get_transform()->get_eulerAngles().y, 90 * elapsed, 1e-3f);
    parent->get_transform()->set_rotation(OrvexEngine::Quaternion::Euler(0, 90, 0));
    run(120);
    EXPECT_NEAR(follower->get_transform()->get_eulerAngles().y, 90, 0.01f);
    EXPECT_NEAR(watcher->get_transform()->get_eulerAngles().y, 90, 0.01f);
    EXPECT_NEAR(spinner->get_transform()->get_eulerAngles().y, std::fmod(90 * elapsed, 360.0f), 0.05f);
}

// Released over a collider inside a drop container the item moves in there, flat on it;
// released over nothing after a drag it goes back to where it came from, and a tap leaves it.
TEST_F(UIExampleBehaviourTest, AReleasedItemLandsInTheContainerUnderThePointerOrGoesBack) {
    MakeObject("drag layer")->AddComponent<UIToolkit::DragLayerRoot>();
    ScriptRef<GameObject> shelf = MakeObject("shelf");
    ScriptRef<GameObject> item = MakeObject("item", shelf);
    item->AddComponent<UIToolkit::DraggableItem>();
    ScriptRef<GameObject> box = MakeObject("box");
    box->AddComponent<UIToolkit::DropContainer>();
    ScriptRef<GameObject> slot = MakeObject("slot", box);
    ScriptRef<OrvexEngine::BoxCollider> slotCollider = slot->AddComponent<OrvexEngine::BoxCollider>();
    UIToolkit::UICamera::currentPointerId = -1;
    const auto dragAndRelease = [&](ScriptRef<OrvexEngine::Collider> under) {
        item->SendMessage("OnPress"_s, BoxItem(true));
        Drag(item, Vector2(0, 0));
        Drag(item, Vector2(4, 2));
        item->get_transform()->set_position(Vector3(4, 2, -3));
        UIToolkit::UICamera::lastRaycastHit.m_Collider = under;
        item->SendMessage("OnPress"_s, BoxItem(false));
    };
    const auto tap = [&] {
        UIToolkit::UICamera::lastRaycastHit.m_Collider = nullptr;
        item->SendMessage("OnPress"_s, BoxItem(true));
        item->SendMessage("OnPress"_s, BoxItem(false));
    };
    tap();
    EXPECT_EQ(item->get_transform()->get_parent().Get(), shelf->get_transform().Get());
    dragAndRelease(nullptr);
    EXPECT_EQ(item->get_transform()->get_parent().Get(), shelf->get_transform().Get());
    dragAndRelease(slotCollider);
    EXPECT_EQ(item->get_transform()->get_parent().Get(), box->get_transform().Get());
    EXPECT_EQ(item->get_transform()->get_localPosition(), Vector3(4, 2, 0));

    // A tap without a drag over no container leaves the item where it lies: the parent the last
    // drag left is no longer its own.
    tap();
    EXPECT_EQ(item->get_transform()->get_parent().Get(), box->get_transform().Get());
}

// An item dropped on a surface becomes a copy of its prefab standing at the hit point, and the
// dropped object itself goes away.
TEST_F(UIExampleBehaviourTest, AnItemDroppedOnASurfaceIsPlacedAsItsPrefab) {
    ScriptRef<GameObject> tree = MakeObject("tree");
    ScriptRef<GameObject> token = MakeObject("token");
    token->AddComponent<UIToolkit::DraggableItem>()->prefab = tree;
    ScriptRef<GameObject> ground = MakeObject("ground");
    ground->AddComponent<UIToolkit::DropSurface>()->rotatePlacedObject = true;
    ground->get_transform()->set_rotation(OrvexEngine::Quaternion::Euler(0, 0, 30));
    UIToolkit::UICamera::lastRaycastHit.m_Point = Vector3(2, 0, 3);
    UIToolkit::UICamera::lastRaycastHit.m_Normal = Vector3(0, 1, 0);
    ground->SendMessage("OnDrop"_s, token);
    RunFrame();
    EXPECT_FALSE(OrvexEngine::Object::op_Implicit(token));
    ASSERT_EQ(ground->get_transform()->get_childCount(), 1);
    ScriptRef<OrvexEngine::Transform> placed = ground->get_transform()->GetChild(0);
    EXPECT_NE(placed.Get(), tree->get_transform().Get());
    const Vector3 at = placed->get_position();
    EXPECT_NEAR(at.x, 2, 1e-4f);
    EXPECT_NEAR(at.z, 3, 1e-4f);
    const Vector3 up = placed->get_rotation() * Vector3(0, 1, 0);
    EXPECT_NEAR(up.y, 1, 1e-4f);
}

// The yaw follows where the object stands across the camera's view, from minus to plus the yaw
// amount, and straightens when the behaviour is switched off.
TEST_F(UIExampleBehaviourTest, AnObjectTurnsByWhereItStandsAcrossTheView) {
    RunFrame(2);
    ScriptRef<OrvexEngine::Camera> eye = MakeObject("eye")->AddComponent<OrvexEngine::Camera>();
    eye->get_transform()->set_position(Vector3(0, 0, -10));
    eye->set_orthographic(true);
    eye->set_orthographicSize(5);
    const float halfWidth = 5 * eye->get_aspect();
    ScriptRef<GameObject> card = MakeObject("card");
    ScriptRef<UIToolkit::CameraFacingYaw> facing = card->AddComponent<UIToolkit::CameraFacingYaw>();
    facing->eventCamera = eye;
    // The turning runs from the frame after the one that starts it.
    RunFrame();
    struct Case {
        float acrossView;
        float yaw;
    };
    for (const Case& c : {Case{0.75f, 10}, Case{0.5f, 0}, Case{0, 340}, Case{1, 20}}) {
        card->get_transform()->set_position(Vector3((c.acrossView * 2 - 1) * halfWidth, 1, 0));
        RunFrame();
        EXPECT_NEAR(card->get_transform()->get_localEulerAngles().y, c.yaw, 1e-3f) << c.acrossView;
    }
    facing->set_enabled(false);
    EXPECT_EQ(card->get_transform()->get_localEulerAngles(), Vector3(0, 0, 0));
}

// A sideways move leans the object against it by the degrees per unit moved, and the lean then
// springs back to upright.
TEST_F(UIExampleBehaviourTest, AMovedObjectLeansAgainstTheMoveAndRightsItself) {
    RunFrame(2);
    ScriptRef<GameObject> card = MakeObject("card");
    card->AddComponent<UIToolkit::DragTilt>();
    // Started in one frame; its first step the next frame takes where it stands as the last place.
    RunFrame();
    RunFrame();
    EXPECT_EQ(card->get_transform()->get_localEulerAngles(), Vector3(0, 0, 0));
    card->get_transform()->set_position(Vector3(0.5f, 0, 0));
    RunFrame();
    const float lean = card->get_transform()->get_localEulerAngles().z;
    EXPECT_GT(lean, 360 - 15.0f);
    EXPECT_LT(lean, 360 - 1.0f);
    for (int frame = 0; frame < 120; ++frame) RunFrame();
    const float settled = card->get_transform()->get_localEulerAngles().z;
    EXPECT_NEAR(std::min(settled, 360 - settled), 0, 0.01f);
}

// A screen of no size for a while (a turn) gives the pointer no place across it: the tilt holds
// instead of turning to no number, and leans by the pointer again once the screen is back.
TEST_F(UIExampleBehaviourTest, AParallaxTiltHoldsOnAScreenOfNoSize) {
    const int width = OrvexEngine::Screen::get_width(), height = OrvexEngine::Screen::get_height();
    RunFrame(2);
    ScriptRef<GameObject> card = MakeObject("card");
    card->AddComponent<UIToolkit::MouseParallaxTilt>();
    RunFrame(2);
    GetScreenManager().SetScreenSize(0, 0);
    RunFrame(3);
    const OrvexEngine::Quaternion held = card->get_transform()->get_localRotation();
    EXPECT_TRUE(std::isfinite(held.x) && std::isfinite(held.y) && std::isfinite(held.z) && std::isfinite(held.w));
    // The pointer at the bottom-left corner leans the card fully toward it.
    GetScreenManager().SetScreenSize(float(width), float(height));
    for (int frame = 0; frame < 120; ++frame) RunFrame();
    const Vector3 lean = card->get_transform()->get_localEulerAngles();
    EXPECT_NEAR(lean.x, 3, 1e-2f);
    EXPECT_NEAR(lean.y, 360 - 5, 1e-2f);
}

}}  // namespace ::ORVEX_FILE_ID
