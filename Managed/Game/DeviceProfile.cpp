/*
 * Picks the layout folder for the running device and loads the scene's layout prefab from it.
 * Start asks for the suffix, which comes from the generation table when the device is listed there
 * and otherwise from the screen's ratio, then joins it with the prefab name into a resource path.
 * The ratio list is static, filled on first use and shared by later lookups. The two clip players
 * stand apart from this and only drive the animation they are given.
 */
#include "Managed/Game/DeviceProfile.h"

#include "Managed/Game/GameImage.h"
#include "Managed/Game/GameLog.h"
#include "Managed/Game/GameName.h"
#include "Managed/Game/GameNames.h"
#include "Managed/Game/GameSingleton.h"
#include "Managed/OrvexEngine/Animation.h"
#include "Managed/OrvexEngine/AnimationState.h"
#include "Managed/OrvexEngine/Camera.h"
#include "Managed/OrvexEngine/GameObject.h"
#include "Managed/OrvexEngine/Resources.h"
#include "Managed/OrvexEngine/Screen.h"
#include "Managed/OrvexEngine/iPhone.h"
#include "Platform/ScriptRuntime/ClassLibrary/String.h"
#include "Platform/ScriptRuntime/Metadata/Registration.h"
#include "Platform/ScriptRuntime/Objects/New.h"

#include <cmath>
#include <string>

namespace { namespace ORVEX_FILE_ID {

using Game::Name;
namespace Names = Game::Names;

// The suffix is a function, so the script string is fetched only when its ratio is chosen.
struct KnownRatio {
    float value;
    ScriptString* (*suffix)();
};

// In the order they are added; the list is then ordered largest first.
const KnownRatio kKnownRatios[] = {
    {16.0f / 9.0f, &Name<Names::kLayout16x9>},
    {4.0f / 3.0f, &Name<Names::kLayout4x3>},
    {5.0f / 3.0f, &Name<Names::kLayout5x3>},
    {1024.0f / 600.0f, &Name<Names::kLayoutWide1024x600>},
    {16.0f / 10.0f, &Name<Names::kLayout16x10>},
};
// How far a screen's ratio may lie from a known one and still count as that one.
constexpr float kNearRatio = 0.1f;

// Devices that share a layout, with the line logged on a match. A group of more than nine
// generations needs a larger array.
struct GenerationGroup {
    int32_t generations[9];
    ScriptString* (*suffix)();
    const char* line;
};

// Generation 0 never occurs: it pads the shorter rows.
const GenerationGroup kGenerationGroups[] = {
    {{1, 2, 3, 4, 5, 6, 8, 9, 11}, &Name<Names::kLayoutDefault>, "DeviceProfile: a default-layout device"},
    {{13, 14, 17, 18, 21, 22, 10001, 10003}, &Name<Names::kLayout16x9>, "DeviceProfile: a 16:9 device"},
    {{7, 10, 12, 15, 16, 19, 20, 10002}, &Name<Names::kLayout4x3>, "DeviceProfile: a 4:3 device"},
};

}}  // namespace ::ORVEX_FILE_ID

namespace Game {

using namespace ORVEX_FILE_ID;
using OrvexEngine::GameObject;
using OrvexEngine::Object;

DeviceProfile::Str DeviceProfile::ResourceSuffix() {
    LogLine("DeviceProfile: layout suffix asked for");
    return SuffixForDevice();
}

// The generation table goes first, so a listed device keeps its layout whatever its screen size
// reads; the ratio decides only for the rest.
DeviceProfile::Str DeviceProfile::SuffixForDevice() {
    LogLine("DeviceProfile: looking up the device");
    const int32_t generation = OrvexEngine::iPhone::get_generation();
    // Zeros are skipped, so a generation of 0 would go on to the aspect ratio and not match the
    // padding.
    for (const GenerationGroup& group : kGenerationGroups)
        for (int32_t listed : group.generations)
            if (listed != 0 && listed == generation) {
                LogLine(group.line);
                return group.suffix();
            }
    Str suffix = SuffixForAspect();
    LogLine("DeviceProfile: by aspect ratio " + ToUtf8(suffix));
    return suffix;
}

// Can be called repeatedly: a list that already holds something is left as it is.
void DeviceProfile::InitRatios() {
    if (!knownRatios) knownRatios = New<System::List<float>>();
    if (knownRatios->get_Count() > 0) return;
    for (const KnownRatio& ratio : kKnownRatios) knownRatios->Add(ratio.value);
    // The comparison is reversed to put larger ratios first, which the search for the next smaller
    // ratio relies on.
    knownRatios->Sort([](float a, float b) { return a > b ? -1 : (a < b ? 1 : 0); });
}

// Fills the list itself, as it can be called before any Start has run.
DeviceProfile::Str DeviceProfile::SuffixForAspect() {
    InitRatios();
    // Both sides become floats before dividing; whole numbers would turn 1136 by 640 into 1 and
    // not 1.775.
    const float ratio = float(OrvexEngine::Screen::get_width()) / float(OrvexEngine::Screen::get_height());
    int32_t chosen = -1;
    // Takes the first ratio within the tolerance, from the largest down, which need not be the
    // nearest.
    for (int32_t i = 0; i < knownRatios->get_Count() && chosen < 0; ++i)
        if (std::fabs(knownRatios->get_Item(i) - ratio) < kNearRatio) chosen = i;
    // With no near match, takes the largest known ratio not above the screen's. A 2.0 screen gets
    // 16:9 and a 1.45 screen gets 4:3, while 1.2 is below them all and gets the default.
    for (int32_t i = 0; i < knownRatios->get_Count() && chosen < 0; ++i)
        if (knownRatios->get_Item(i) <= ratio) chosen = i;
    // Sorting lost the link to the suffixes, so the value is looked up again. Exact comparison
    // works because the list holds copies of the table's floats.
    if (chosen >= 0)
        for (const KnownRatio& known : kKnownRatios)
            if (known.value == knownRatios->get_Item(chosen)) return known.suffix();
    LogLine(Names::kLayoutDefault);
    return Name<Names::kLayoutDefault>();
}

// Activates the object first, then rewinds the clip, so it starts from the beginning even if it
// was stopped halfway.
void DeviceProfile::PlayClipForward(const ScriptRef<OrvexEngine::Animation>& animation, const Str& clipName) {
    animation->get_gameObject()->SetActive(true);
    ScriptRef<OrvexEngine::AnimationState> state = animation->get_Item(clipName);
    state->set_speed(1.0f);
    state->set_time(0.0f);
    animation->Play(clipName);
}

// Negative speed runs time downwards, so the clip has to start at its end. Unlike the forward
// version, this leaves the object's active state alone.
void DeviceProfile::PlayClipBackward(const ScriptRef<OrvexEngine::Animation>& animation, const Str& clipName) {
    ScriptRef<OrvexEngine::AnimationState> state = animation->get_Item(clipName);
    state->set_speed(-1.0f);
    state->set_time(state->get_length());
    animation->Play(clipName);
}

void DeviceProfile::Start() {
    InitRatios();
    LogLine("DeviceProfile: layout loader started");
    LogLine("DeviceProfile: known ratios " + std::to_string(knownRatios->get_Count()));
    // Set before the early return, so a profile without a prefab name still becomes the current
    // one. The last to start wins.
    Current = this;
    if (System::String::IsNullOrEmpty(prefabName)) return;
    const std::string path = ToUtf8(ResourceSuffix()) + Names::kLayoutPathSeparator + ToUtf8(prefabName);
    ScriptRef<Object> layout = OrvexEngine::Resources::Load(ScriptString::FromUtf8(path));
    if (!IsLive(layout)) {
        // A device without its layout shows nothing rather than failing.
        LogErrorLine("DeviceProfile: no layout prefab at " + path);
        return;
    }
    Object::Instantiate(layout);
    // The camera is needed only for the log line.
    ScriptRef<OrvexEngine::Camera> camera = OrvexEngine::Camera::get_main();
    if (IsLive(camera)) LogLine("DeviceProfile: camera aspect " + std::to_string(camera->get_pixelWidth() / camera->get_pixelHeight()));
}

}  // namespace Game

ORVEX_REGISTER(Game::DeviceProfile, Game::kGameImage, "", "DeviceProfile") {
    c.field(ORVEX_FIELD(Public, prefabName))
     .field(ORVEX_FIELD(Private, knownRatios)).field(ORVEX_FIELD(Public, Current))
     .method(ORVEX_STATIC_METHOD(Public, ResourceSuffix)).method(ORVEX_STATIC_METHOD(Public, SuffixForDevice))
     .method(ORVEX_STATIC_METHOD(Public, SuffixForAspect)).method(ORVEX_STATIC_METHOD(Public, InitRatios))
     .method(ORVEX_STATIC_METHOD(Public, PlayClipForward), {"animation", "clipName"})
     .method(ORVEX_STATIC_METHOD(Public, PlayClipBackward), {"animation", "clipName"})
     .method(ORVEX_METHOD(Private, Start));
}
