// Small screen widgets: the tutorial pop-up's clip, the briefing panel's reward slot and the ring
// of orbiting letters.
#include <gtest/gtest.h>

#include "Managed/Game/GameSingleton.h"
#include "Managed/Game/UI_OrbitingText.h"
#include "Managed/Game/UI_RewardSlot.h"
#include "Managed/Game/UI_TutorialPopup.h"
#include "Managed/OrvexEngine/Color.h"
#include "Managed/OrvexEngine/GameObject.h"
#include "Managed/OrvexEngine/Transform.h"
#include "Managed/UIToolkit/TweenRotation.h"
#include "Managed/UIToolkit/UILabel.h"
#include "Platform/ScriptRuntime/Objects/New.h"
#include "Runtime/Mono/MonoBehaviour.h"
#include "Tests/Managed/Game/ClipOwner.h"
#include "Tests/Managed/Game/StepPaths.h"
#include "Tests/Managed/Game/VectorExpect.h"
#include "Tests/Runtime/Mono/BehaviourScene.h"

namespace { namespace ORVEX_FILE_ID {

using namespace Game;
using OrvexEngine::Color;
using OrvexEngine::Vector3;
using OrvexTest::StepPaths;

// GoogleTest builds a fresh fixture for each test, so no widget, scene object or clip owner
// carries over from the test before.
class ScreenWidgetTest : public testing::Test {
protected:
    // Attaches the script class registered for T through the scene and returns its managed
    // instance already typed, so a test can set the widget's fields directly.
    template <class T> ScriptRef<T> Add(GameObject& gameObject) {
        return ScriptRef<T>::FromObject(scene.Add(gameObject, Orvex::Script::ScriptClassOf<T>::Get()).GetInstance());
    }
    void Frames(int count) {
        for (int i = 0; i < count; ++i) scene.RunFrame();
    }
    // A pop-up on an inactive object whose animation holds `clip`, looking for `wanted`.
    ScriptRef<UI_TutorialPopup> Popup(const char* clip, const char* wanted) {
        // Starts inactive so that the pop-up cannot wake before its animation and clip name are
        // assigned below.
        GameObject& object = scene.Make("Popup", false);
        ScriptRef<OrvexEngine::GameObject> handle = StepPaths::Managed(object);
        ScriptRef<OrvexEngine::Animation> animation = clips.Animate(handle, {clip});
        ScriptRef<UI_TutorialPopup> popup = Add<UI_TutorialPopup>(object);
        popup->animation = animation;
        popup->clipName = ScriptString::FromUtf8(wanted);
        handle->SetActive(true);   // wakes with its clip set
        // Off again, so that an active object later in a test can only be the work of Show.
        handle->SetActive(false);
        return popup;
    }

    // Declared before the clips and therefore destroyed after them, as members go in reverse
    // order.
    OrvexTest::BehaviourScene scene;
    OrvexTest::ClipOwner clips;
};

TEST_F(ScreenWidgetTest, APopupPlaysItsClipIntoViewAndBackOutButWithoutTheClipNeverPlays) {
    // The animation holds "open" but the pop-up looks for "other", so waking leaves it not ready.
    // Show and Hide then both return false, and Show must not activate the object.
    ScriptRef<UI_TutorialPopup> missing = Popup("open", "other");
    EXPECT_FALSE(missing->ready);
    EXPECT_FALSE(missing->Show());
    EXPECT_FALSE(missing->get_gameObject()->get_activeSelf());
    EXPECT_FALSE(missing->Hide());

    ScriptRef<UI_TutorialPopup> popup = Popup("open", "open");
    EXPECT_TRUE(popup->ready);
    EXPECT_TRUE(popup->Show());
    EXPECT_TRUE(popup->get_gameObject()->get_activeSelf());
    // Gives the clip time to run out: a shown pop-up has to stay active after its clip ends.
    Frames(60);
    EXPECT_TRUE(popup->get_gameObject()->get_activeSelf());
    EXPECT_TRUE(popup->Hide());
    // Hide has already returned true, but the object is checked only after these frames, since the
    // clip plays back out before the object goes inactive.
    Frames(60);
    EXPECT_FALSE(popup->get_gameObject()->get_activeSelf());
}

TEST_F(ScreenWidgetTest, ARewardSlotShowingAnAmountAfterAnObjectDetachesAndHidesTheObject) {
    GameObject& slotObject = scene.Make("Slot");
    ScriptRef<UI_RewardSlot> slot = Add<UI_RewardSlot>(slotObject);
    slot->emptyObject = StepPaths::Managed(scene.MakeChild("Empty", slotObject));
    slot->amountObject = StepPaths::Managed(scene.MakeChild("Amount", slotObject));
    slot->lockedObject = StepPaths::Managed(scene.MakeChild("Locked", slotObject));
    slot->amountLabel = Add<UIToolkit::UILabel>(scene.MakeChild("Label", slotObject));
    ScriptRef<OrvexEngine::GameObject> model = StepPaths::Managed(scene.Make("Model"));
    ScriptRef<ScriptObject> reward = New<ScriptObject>();
    // The model is hung under emptyObject, so in state 2 that object has to be active while
    // amountObject is off; otherwise the model would be hidden with its parent.
    slot->ShowObject(reward, model);
    EXPECT_EQ(slot->state, 2);
    EXPECT_TRUE(slot->emptyObject->get_activeSelf());
    EXPECT_FALSE(slot->amountObject->get_activeSelf());
    EXPECT_EQ(model->get_transform()->get_parent().Get(), slot->emptyObject->get_transform().Get());
    OrvexTest::ExpectNear(model->get_transform()->get_localPosition(), Vector3(1, 1, -1000));
    // Moving from state 2 to 0 has to let go of the model as well as switch the slot's objects.
    // The model is hidden and left without a parent, not destroyed: the test still reads it
    // through its own handle.
    slot->ShowAmount(250);
    EXPECT_EQ(slot->state, 0);
    EXPECT_FALSE(model->get_activeSelf());
    EXPECT_FALSE(model->get_transform()->get_parent());
    EXPECT_FALSE(slot->heldObject);
    EXPECT_FALSE(slot->reward);
    EXPECT_EQ(slot->amountLabel->get_text()->ToUtf8(), "250");
    EXPECT_TRUE(slot->amountObject->get_activeSelf());
    EXPECT_FALSE(slot->emptyObject->get_activeSelf());
    slot->ShowLocked();
    EXPECT_EQ(slot->state, 3);
    EXPECT_TRUE(slot->lockedObject->get_activeSelf());
    EXPECT_FALSE(slot->amountObject->get_activeSelf());
}

TEST_F(ScreenWidgetTest, OrbitingTextGivesEachLetterALabelInItsWordsColourAndABuildReplacesThem) {
    ScriptRef<UI_OrbitingText> orbit = Add<UI_OrbitingText>(scene.Make("Orbit"));
    orbit->colorA = Color(1, 0, 0, 1);
    orbit->colorB = Color(0, 0, 1, 1);
    // Seven characters give six labels: the space gets none and only separates the two words. The
    // letters come out as capitals.
    orbit->Build("abc def"_s, nullptr, 100.0f);
    ASSERT_EQ(orbit->labels->get_Count(), 6);
    const char* letters = "ABCDEF";
    for (int32_t i = 0; i < 6; ++i) {
        ScriptRef<UIToolkit::UILabel> label = orbit->labels->get_Item(i);
        EXPECT_EQ(label->get_text()->ToUtf8(), std::string(1, letters[i]));
        // Colour goes by word, not by letter: "C" at i = 2 still has colorA's red of 1, while "D"
        // at i = 3 starts the second word and has colorB's red of 0.
        EXPECT_EQ(label->get_color().r, i < 3 ? 1.0f : 0.0f) << i;
        EXPECT_EQ(label->get_transform()->get_parent().Get(), orbit->ringTransform.Get());
    }
    // The last letter stands 13.5 degrees round; the ring turns back half of that.
    EXPECT_NEAR(orbit->ringTransform->get_localEulerAngles().z, 6.75f, 1e-3f);
    ASSERT_TRUE(orbit->spinTween);
    // The duration is held to a range, 6 to 9, so a build may pick a value between them.
    EXPECT_GE(orbit->spinTween->duration, 6.0f);
    EXPECT_LE(orbit->spinTween->duration, 9.0f);
    // Held here because the second Build drops this label from the list, and its end could not be
    // checked otherwise.
    ScriptRef<UIToolkit::UILabel> old = orbit->labels->get_Item(0);
    orbit->Build("ab"_s, nullptr, 50.0f);
    // The old label is checked after two frames, so its destruction need not be complete when
    // Build returns.
    Frames(2);
    EXPECT_EQ(orbit->labels->get_Count(), 2);
    EXPECT_FALSE(Game::IsLive(old));
}

}}  // namespace ::ORVEX_FILE_ID
