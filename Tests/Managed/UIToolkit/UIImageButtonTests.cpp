/*
 * Checks that an image button swaps the sprite name of its child as it is hovered, pressed,
 * released, disabled and enabled. The fixture leaves the button inactive with its four image names
 * filled in, and each test activates it once its own setup is done. Messages sent to the button
 * then drive the changes, which are read back from the sprite.
 */
#include <gtest/gtest.h>

#include "Managed/OrvexEngine/BoxCollider.h"
#include "Managed/OrvexEngine/GameObject.h"
#include "Managed/UIToolkit/UIImageButton.h"
#include "Platform/ScriptRuntime/ClassLibrary/CollectionInterfaces.h"
#include "Tests/Managed/UIToolkit/UIAtlasTestSupport.h"

namespace { namespace ORVEX_FILE_ID {

using System::Collections::Generic::BoxItem;
using UIToolkit::UIImageButton;

// A button with a collider over a sprite child of the test atlas; its images are the atlas's.
class UIImageButtonTest : public UIToolkitTests::UIAtlasTest {
protected:
    void SetUp() override {
        UIAtlasTest::SetUp();
        sprite = MakeSprite(MakeTestAtlas(), "Red", 8, 8);
        // MakeSprite puts the sprite under a parent object, and that parent serves as the button.
        button = sprite->get_transform()->get_parent()->get_gameObject();
        button->AddComponent<OrvexEngine::BoxCollider>();
        // Deactivated before the component is added, so that activation finds the names already
        // set.
        button->SetActive(false);
        auto images = button->AddComponent<UIImageButton>();
        images->normalSprite = ScriptString::FromUtf8("Red");
        images->hoverSprite = ScriptString::FromUtf8("Frame");
        images->pressedSprite = ScriptString::FromUtf8("Stripes");
        images->disabledSprite = ScriptString::FromUtf8("Padded");
        imageButton = images;
    }
    std::string Shown() { return sprite->get_spriteName()->ToUtf8(); }

    ScriptRef<UIToolkit::UISprite> sprite;
    ScriptRef<OrvexEngine::GameObject> button;
    ScriptRef<UIImageButton> imageButton;
};

TEST_F(UIImageButtonTest, HoverPressAndReleaseSwapTheChildSprite) {
    button->SetActive(true);
    // The fixture assigns no target; the button has found its child sprite by itself.
    EXPECT_EQ(imageButton->target.Get(), sprite.Get());
    EXPECT_EQ(Shown(), "Red");
    button->SendMessage("OnHover"_s, BoxItem(true));
    EXPECT_EQ(Shown(), "Frame");
    button->SendMessage("OnPress"_s, BoxItem(true));
    EXPECT_EQ(Shown(), "Stripes");
    // No OnHover(false) was sent, yet release shows the normal image: the earlier hover message is
    // not carried over.
    button->SendMessage("OnPress"_s, BoxItem(false));
    EXPECT_EQ(Shown(), "Red");
}

TEST_F(UIImageButtonTest, ADisabledButtonShowsItsDisabledImageAndIgnoresHover) {
    // The button's enabled state follows its collider, so switching that off before activation
    // makes "Padded" the first image shown.
    button->GetComponent<OrvexEngine::BoxCollider>()->set_enabled(false);
    button->SetActive(true);
    EXPECT_FALSE(imageButton->get_isEnabled());
    EXPECT_EQ(Shown(), "Padded");
    button->SendMessage("OnHover"_s, BoxItem(true));
    EXPECT_EQ(Shown(), "Padded");
    // Enabling changes the image at once, without waiting for a message.
    imageButton->set_isEnabled(true);
    EXPECT_EQ(Shown(), "Red");
}

}}  // namespace ::ORVEX_FILE_ID
