/*
 * Builds a row of status icons, reveals them one after another while the row widens, and gives an
 * icon to each named unit that becomes busy. Start builds the row and launches the coroutines;
 * Build must run first, since it sets the transform, the start scale and the icon width that the
 * width tween uses. Pull events take and release icons through TimedSlotRow, with iconsByName
 * recording which name holds which icon. Start, Build and the coroutines share iconCount and the
 * icons list.
 */
#include "Managed/Game/UI_Gameplay_UnitStatusRow.h"

#include "Managed/Game/BuildingPullModule.h"
#include "Managed/Game/GameImage.h"
#include "Managed/Game/GameLog.h"
#include "Managed/Game/GameSingleton.h"
#include "Managed/Game/TimedSlotRow.h"
#include "Managed/Game/TweenTable.h"
#include "Managed/Game/UI_Gameplay_UnitStatusIcon.h"
#include "Managed/OrvexEngine/GameObject.h"
#include "Managed/OrvexEngine/Transform.h"
#include "Managed/OrvexEngine/Vector3.h"
#include "Managed/OrvexEngine/YieldInstructions.h"
#include "Managed/Tween/TweenArgNames.h"
#include "Managed/Tween/TweenKit.h"
#include "Managed/UIToolkit/UITools.h"
#include "Managed/UIToolkit/UIWidget.h"
#include "Platform/ScriptRuntime/Metadata/Registration.h"
#include "Platform/ScriptRuntime/Objects/New.h"

#include <string>

namespace Game {

using OrvexEngine::Vector3;
using Named = BuildingPullModule::Named;

namespace { namespace ORVEX_FILE_ID {
constexpr float kRowWidthTweenTime = 1.0f;
constexpr float kIconDepth = 3.0f;
// With the period below, WatchRow looks at the count about 5, 8, 11 seconds after it starts.
constexpr float kFirstWatch = 5.0f;
constexpr float kWatchPeriod = 3.0f;
constexpr auto kRowWidthEase = Tween::TweenKit::EaseType::SineOut;
}}  // namespace ::ORVEX_FILE_ID


void UI_Gameplay_UnitStatusRow::ctor() {
    icons = New<Icons>();
    iconsByName = New<IconsByName>();
    introInterval = 1.0f;
    takenTweenTime = 1.0f;
    iconGap = 10.0f;
    rowMargin = 0.5f;
    // The count Start passes to Build, unless the field is changed before then.
    requestedCount = 3;
}

void UI_Gameplay_UnitStatusRow::Start() {
    LogLine("Unit status row builds " + std::to_string(requestedCount) + " icons");
    Build(requestedCount);
    // A second intro on top of the one the build started, with the same effect.
    StartCoroutine("PlayRowIntro"_s);
    StartCoroutine("WatchRow"_s);
}

// A pull that took its building is over as a released one is: nothing else gives its icon back,
// which stayed empty for the rest of the level.
void UI_Gameplay_UnitStatusRow::OnEnable() {
    const ScriptRef<UI_Gameplay_UnitStatusRow> self(this);
    // The handlers are found by their text names, so these must match the registered methods.
    // OnDisable has to undo the same three pairs, or a disabled row would go on taking icons.
    BuildingPullModule::add_PullStarted(BindDelegate<Named>(self, "OnUnitBusy"));
    BuildingPullModule::add_PullEnded(BindDelegate<Named>(self, "OnUnitFree"));
    BuildingPullModule::add_BuildingTaken(BindDelegate<Named>(self, "OnUnitFree"));
}

void UI_Gameplay_UnitStatusRow::OnDisable() {
    const ScriptRef<UI_Gameplay_UnitStatusRow> self(this);
    BuildingPullModule::remove_PullStarted(BindDelegate<Named>(self, "OnUnitBusy"));
    BuildingPullModule::remove_PullEnded(BindDelegate<Named>(self, "OnUnitFree"));
    BuildingPullModule::remove_BuildingTaken(BindDelegate<Named>(self, "OnUnitFree"));
}

void UI_Gameplay_UnitStatusRow::Build(int32_t n) {
    iconCount = n;
    ScriptRef<UIToolkit::UIWidget> rowWidget = get_gameObject()->GetComponent<UIToolkit::UIWidget>();
    // A live widget on the row's own object supplies the transform that is widened; otherwise the
    // row's own transform serves.
    rowTransform = IsLive(rowWidget) ? rowWidget->get_transform() : get_transform();
    // Kept as the start value of the width tween, so the row grows from its present scale without
    // a jump.
    rowScaleX = rowTransform->get_localScale().x;
    // Leaves before any icon is made, but with iconCount already set. PlayRowIntro therefore also
    // checks the length of the list.
    if (!IsLive(iconPrefab) || !IsLive(iconParent)) {
        LogErrorLine("Unit status row has no icon prefab or parent");
        return;
    }
    for (int32_t i = 0; i < n; ++i) {
        ScriptRef<OrvexEngine::GameObject> child = UIToolkit::UITools::AddChild(iconParent->get_gameObject(), iconPrefab->get_gameObject());
        ScriptRef<UI_Gameplay_UnitStatusIcon> icon = child->GetComponent<UI_Gameplay_UnitStatusIcon>();
        if (!icon) {
            LogErrorLine("Unit status row: the icon prefab has no icon");
            return;
        }
        iconWidth = icon->IconWidth();
        const float step = static_cast<float>(i);
        // Each icon stands further left than the one before. With a width of 40 and a gap of 10,
        // three icons are at x 0, -50 and -100.
        icon->get_transform()->set_localPosition(Vector3(-(step * iconWidth + step * iconGap), 0.0f, ORVEX_FILE_ID::kIconDepth));
        icons->Add(icon);
    }
    // Centres the row: the icons run leftwards from the parent.
    const float span = static_cast<float>(n - 1);
    ScriptRef<OrvexEngine::Transform> parent = iconParent->get_transform();
    // Moves the parent right by half the distance between the first and last icon. For the three
    // icons above that is (80 + 20) / 2 = 50, which puts them at 50, 0 and -50 around the parent's
    // former place. A single icon gives a span of 0 and no move.
    parent->set_localPosition(parent->get_localPosition() + Vector3((span * iconWidth + span * iconGap) / 2.0f, 0.0f, 0.0f));
    StartCoroutine("PlayRowIntro"_s);
}

Enumerator UI_Gameplay_UnitStatusRow::PlayRowIntro() {
    const ScriptRef<ScriptObject> self = ScriptRef<ScriptObject>::FromObject(get_gameObject().Object());
    // The tween starts before the first wait, so the row widens while the first icon is still to
    // come. It hands each value to SetRowWidth by name. With three icons of width 40 and a margin
    // of 0.5 it ends at 40 * 3 + 0.5 * 2 = 121.
    Tween::TweenKit::NumericToward(
        get_gameObject(),
        TweenTable({{Tween::Arg::fromValue(), TweenValue(rowScaleX)},
                    {Tween::Arg::toValue(), TweenValue(iconWidth * static_cast<float>(iconCount) + rowMargin * 2.0f)},
                    {Tween::Arg::duration(), TweenValue(ORVEX_FILE_ID::kRowWidthTweenTime)},
                    {Tween::Arg::curve(), TweenValue(ORVEX_FILE_ID::kRowWidthEase)},
                    {Tween::Arg::onStep(), ScriptRef<ScriptObject>::FromObject("SetRowWidth"_s)}, {Tween::Arg::onStepOwner(), self}}));
    // Stops at whichever is smaller, the count asked for or the icons really made, as Build can
    // give up partway. Both are read again after each wait.
    for (int32_t i = 0; i != iconCount && i < icons->get_Count(); ++i) {
        auto wait = New<OrvexEngine::WaitForSeconds>(introInterval);
        co_yield wait;
        icons->get_Item(i)->PlayIntro();
    }
}

Enumerator UI_Gameplay_UnitStatusRow::WatchRow() {
    LogLine("Unit status row watches its icons");
    auto first = New<OrvexEngine::WaitForSeconds>(ORVEX_FILE_ID::kFirstWatch);
    co_yield first;
    // Changes nothing itself: it keeps waiting while the count is above 0, and ends at the first
    // look that finds it at 0 or below.
    while (iconCount > 0) {
        auto wait = New<OrvexEngine::WaitForSeconds>(ORVEX_FILE_ID::kWatchPeriod);
        co_yield wait;
    }
}

void UI_Gameplay_UnitStatusRow::SetRowWidth(float value) {
    // Read afresh at each step so that only x changes and y and z keep their current values.
    // rowTransform comes from Build, so Build has to run before the first tween step.
    const Vector3 scale = rowTransform->get_localScale();
    rowTransform->set_localScale(Vector3(value, scale.y, scale.z));
}

void UI_Gameplay_UnitStatusRow::OnUnitBusy(const Str& name) {
    // A name that holds an icon already gives it back first, else that icon stays busy for good.
    OnUnitFree(name);
    // Adds no condition of its own to Take, as the row keeps no separate list of busy icons.
    const auto anyFree = [](const ScriptRef<UI_Gameplay_UnitStatusIcon>&) { return true; };
    const int32_t taken = TimedSlotRow::Take(*icons, *iconsByName, name, BuildingPullModule::defaultPullTime, takenTweenTime, takenColour, anyFree);
    // A negative index means that no icon was taken; the unit is then busy without one.
    if (taken >= 0) LogLine("Unit status row takes icon " + std::to_string(taken));
}

void UI_Gameplay_UnitStatusRow::OnUnitFree(const Str& name) {
    ScriptRef<UI_Gameplay_UnitStatusIcon> icon;
    // The result and the icon handed back are not needed here: with no busy list, releasing the
    // name is all there is to do.
    TimedSlotRow::Release(*iconsByName, name, icon);
}

}  // namespace Game

// OnUnitBusy, OnUnitFree, SetRowWidth, PlayRowIntro and WatchRow are all referred to by text
// above, so a renamed method needs its string changed as well.
ORVEX_REGISTER(Game::UI_Gameplay_UnitStatusRow, Game::kGameImage, "", "UI_Gameplay_UnitStatusRow") {
    c.field(ORVEX_FIELD(Public, iconPrefab)).field(ORVEX_FIELD(Public, iconParent)).field(ORVEX_FIELD(Public, rowTransform))
     .field(ORVEX_FIELD(Public, icons)).field(ORVEX_FIELD(Public, iconsByName)).field(ORVEX_FIELD(Public, rowScaleX))
     .field(ORVEX_FIELD(Public, iconCount)).field(ORVEX_FIELD(Public, introInterval)).field(ORVEX_FIELD(Public, takenTweenTime))
     .field(ORVEX_FIELD(Public, iconGap)).field(ORVEX_FIELD(Public, takenColour)).field(ORVEX_FIELD(Public, rowMargin))
     .field(ORVEX_FIELD(Public, requestedCount)).field(ORVEX_FIELD(Public, iconWidth))
     .ctor(ORVEX_METHOD(Public, ctor))
     .method(ORVEX_METHOD(Private, Start)).method(ORVEX_METHOD(Private, OnEnable)).method(ORVEX_METHOD(Private, OnDisable))
     .method(ORVEX_METHOD(Public, Build), {"n"}).method(ORVEX_METHOD(Public, SetRowWidth), {"value"})
     .method(ORVEX_METHOD(Public, OnUnitBusy), {"name"}).method(ORVEX_METHOD(Public, OnUnitFree), {"name"})
     .method(ORVEX_METHOD(Public, PlayRowIntro)).method(ORVEX_METHOD(Public, WatchRow));
}
