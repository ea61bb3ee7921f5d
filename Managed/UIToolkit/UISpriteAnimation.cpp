/*
 * Steps a sprite through a sorted list of record names taken from its atlas. Start fills the list
 * through RebuildSpriteList; after that each Update banks the elapsed time and, once a frame's
 * worth has gathered, moves the index on and has ShowFrame hand the name at that index to the
 * sprite. The list, the index and the playing flag are shared by all these steps, so whoever
 * changes the list must reckon with an index that still points into the old one.
 */
#include "Managed/UIToolkit/UISpriteAnimation.h"

#include "Managed/OrvexEngine/Application.h"
#include "Managed/OrvexEngine/Attributes.h"
#include "Managed/OrvexEngine/GameObject.h"
#include "Managed/OrvexEngine/Time.h"
#include "Managed/UIToolkit/UIAtlas.h"
#include "Managed/UIToolkit/UIAtlasSprite.h"
#include "Managed/UIToolkit/UISprite.h"
#include "Managed/UIToolkit/UIToolkitImage.h"
#include "Platform/ScriptRuntime/ClassLibrary/List.h"
#include "Platform/ScriptRuntime/ClassLibrary/String.h"
#include "Platform/ScriptRuntime/Metadata/Registration.h"
#include "Platform/ScriptRuntime/Objects/New.h"

namespace UIToolkit {

using OrvexEngine::Object;
using Names = System::List<ScriptRef<ScriptString>>;

void UISpriteAnimation::ctor() {
    mFPS = 30;
    mPrefix = System::String::get_Empty();
    mLoop = true;
    mActive = true;
    mSpriteNames = New<Names>();
}

int32_t UISpriteAnimation::get_frames() { return mSpriteNames->get_Count(); }

void UISpriteAnimation::set_namePrefix(const ScriptRef<ScriptString>& value) {
    // The comparison is ordinal, so a prefix that differs only in case counts as new and relists
    // the frames.
    if (System::String::CompareOrdinal(mPrefix, value) == 0) return;
    mPrefix = value;
    RebuildSpriteList();
}

void UISpriteAnimation::Start() { RebuildSpriteList(); }

// A sprite destroyed since the frames were listed leaves nothing to show.
void UISpriteAnimation::Update() {
    // These tests come before the time is added, so a stopped animation banks no time to catch up
    // on later. The rate test also keeps zero out of the division below.
    if (!mActive || mSpriteNames->get_Count() < 2 || !OrvexEngine::Application::get_isPlaying() || mFPS <= 0 ||
        !Object::op_Implicit(mSprite))
        return;
    mDelta += OrvexEngine::Time::get_deltaTime();
    // At 30 frames a second a frame lasts about 0.033 s. An update of 0.1 s shows one frame and
    // leaves about 0.067 s for the next ones.
    const float rate = 1.0f / static_cast<float>(mFPS);
    if (!(rate < mDelta)) return;
    // One frame per update at most; the surplus is spent over the following updates.
    mDelta -= rate;
    // The test is >= and not ==, because a rebuild may have shortened the list: index 7 with 4
    // names left becomes 8 and wraps to 0.
    if (++mIndex >= mSpriteNames->get_Count()) {
        mIndex = 0;
        // Without looping the flag drops here and the call below is skipped, so the last frame
        // stays on screen although the index is already 0. Reset sets the flag again.
        mActive = mLoop;
    }
    if (mActive) ShowFrame();
}

void UISpriteAnimation::RebuildSpriteList() {
    if (!Object::op_Implicit(mSprite)) mSprite = get_gameObject()->GetComponent<UISprite>();
    // Emptied before the checks below, so a sprite without an atlas ends with no frames and Update
    // idles instead of showing names from an earlier atlas.
    mSpriteNames->Clear();
    if (!Object::op_Implicit(mSprite) || !Object::op_Implicit(mSprite->get_atlas())) return;
    ScriptRef<UIAtlas::Sprites> records = mSprite->get_atlas()->get_spriteList();
    const int32_t count = records ? records->get_Count() : 0;
    for (int32_t i = 0; i < count; ++i) {
        ScriptRef<UIAtlasSprite> record = records->get_Item(i);
        // A record without a name is no frame.
        if (!record || !record->name) continue;
        // An empty prefix takes in every named record of the atlas.
        if (System::String::IsNullOrEmpty(mPrefix) || System::String::StartsWith(record->name, mPrefix))
            mSpriteNames->Add(record->name);
    }
    // The order is that of text, not of numbers: "run10" comes before "run2", so numbered frames
    // need leading zeros to play in sequence.
    mSpriteNames->Sort();
}

void UISpriteAnimation::Reset() {
    mActive = true;
    mIndex = 0;
    // With no live sprite or no frames, only the state is reset.
    if (Object::op_Implicit(mSprite) && mSpriteNames->get_Count() > 0) ShowFrame();
}

// Needs a live sprite and an index inside the list; both callers check this first. The sprite is
// resized after the name is set, so that the new image decides the size.
void UISpriteAnimation::ShowFrame() {
    mSprite->set_spriteName(mSpriteNames->get_Item(mIndex));
    mSprite->MakePixelPerfect();
}

}  // namespace UIToolkit

ORVEX_REGISTER(UIToolkit::UISpriteAnimation, UIToolkit::kUIToolkitImage, "", "UISpriteAnimation") {
    using OrvexEngine::SerializeField;
    c.field(ORVEX_FIELD(Protected, mPrefix)).fieldAttribute<SerializeField>()
     .field(ORVEX_FIELD(Protected, mSprite)).field(ORVEX_FIELD(Protected, mSpriteNames))
     .field(ORVEX_FIELD(Protected, mFPS)).fieldAttribute<SerializeField>()
     .field(ORVEX_FIELD(Protected, mLoop)).fieldAttribute<SerializeField>()
     .field(ORVEX_FIELD(Protected, mDelta)).field(ORVEX_FIELD(Protected, mIndex)).field(ORVEX_FIELD(Protected, mActive))
     .ctor(ORVEX_METHOD(Protected, ctor))
     .method(ORVEX_METHOD(Public, get_frames))
     .method(ORVEX_METHOD(Public, get_framesPerSecond)).method(ORVEX_METHOD(Public, set_framesPerSecond), {"value"})
     .method(ORVEX_METHOD(Public, get_namePrefix)).method(ORVEX_METHOD(Public, set_namePrefix), {"value"})
     .method(ORVEX_METHOD(Public, get_loop)).method(ORVEX_METHOD(Public, set_loop), {"value"})
     .method(ORVEX_METHOD(Public, get_isPlaying))
     .method(ORVEX_METHOD(Public, RebuildSpriteList)).method(ORVEX_METHOD(Public, Reset))
     .method(ORVEX_METHOD(Private, Start)).method(ORVEX_METHOD(Private, Update));
}
