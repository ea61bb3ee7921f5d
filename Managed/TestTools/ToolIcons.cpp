/*
 * Fills the shared static icon set in one guarded pass and picks the busy indicator's frame from
 * the clock. EnsureLoaded loads the textures from a path table, then wraps some of them in content
 * records. GetSpinnerFrame triggers that load itself before it returns a record, while
 * SpinnerFrameAt is plain arithmetic and needs no icons.
 */
#include "Managed/TestTools/ToolIcons.h"

#include <cmath>

#include "Managed/OrvexEngine/GUIContent.h"
#include "Managed/OrvexEngine/Resources.h"
#include "Managed/OrvexEngine/Texture2D.h"
#include "Managed/OrvexEngine/Time.h"
#include "Managed/TestTools/TestToolsImage.h"
#include "Platform/ScriptRuntime/Metadata/Registration.h"
#include "Platform/ScriptRuntime/Objects/New.h"
#include "Platform/ScriptRuntime/Semantics/ScriptSemantics.h"

namespace { namespace ORVEX_FILE_ID {

using TestTools::ToolIcons;

ScriptStaticInit s_StaticInit;

// The position decides the target: entry 0 goes to texture1 and entry 14 to texture15. Reordering
// the paths therefore changes the picture behind each content record too. The array has a fixed
// size, so a removed entry would leave a null path at the end instead of failing to compile.
constexpr const char* kIconPaths[ToolIcons::kTextureCount] = {
    "Assets/TestTools/Icons/passed.png",  "Assets/TestTools/Icons/failed.png",   "Assets/TestTools/Icons/ignored.png",
    "Assets/TestTools/Icons/inconclusive.png", "Assets/TestTools/Icons/stopped.png", "Assets/TestTools/Icons/error.png",
    "Assets/TestTools/Icons/run-all.png", "Assets/TestTools/Icons/run-one.png",  "Assets/TestTools/Icons/assertion.png",
    "Assets/TestTools/Icons/probe.png",   "Assets/TestTools/Icons/runner.png",   "Assets/TestTools/Icons/busy-1.png",
    "Assets/TestTools/Icons/busy-2.png",  "Assets/TestTools/Icons/busy-3.png",   "Assets/TestTools/Icons/busy-4.png",
};
// At this rate the four frames repeat about every 0.57 seconds (4 / 7).
constexpr double kFramesPerSecond = 7.0;

// The result is null when no asset is found or when the asset is not a Texture2D.
ToolIcons::Texture Load(const char* path) {
    return as_cast<OrvexEngine::Texture2D>(OrvexEngine::Resources::LoadAssetAtPath(ScriptString::FromUtf8(path),
                                                                                   OrvexEngine::TypeOfClass<OrvexEngine::Texture2D>()));
}

// Converts the reference to the base Texture type for the GUIContent constructor. A null texture
// still yields a record, so callers get an object either way.
ToolIcons::Content ContentOf(const ToolIcons::Texture& texture) {
    return New<OrvexEngine::GUIContent>(ScriptRef<OrvexEngine::Texture>(texture));
}

}}  // namespace ::ORVEX_FILE_ID

namespace TestTools {

void ToolIcons::EnsureLoaded() {
    using namespace ORVEX_FILE_ID;
    // The guard is shared by the whole class, so later calls do not load the textures or build the
    // records again.
    s_StaticInit.Run(StaticClass(), [] {
        Texture* const textures[kTextureCount] = {&texture1, &texture2, &texture3, &texture4, &texture5, &texture6, &texture7, &texture8,
                                                  &texture9, &texture10, &texture11, &texture12, &texture13, &texture14, &texture15};
        // The textures must be assigned before the records below are built, because each record is
        // given the reference its texture field holds at that moment.
        for (int i = 0; i < kTextureCount; ++i) *textures[i] = Load(kIconPaths[i]);
        // The numbers of records and textures do not match: content1 shows run-all, content2
        // run-one, content3 failed, content4 error and content5 passed. Textures 3, 4, 5, 9, 10
        // and 11 get no record.
        content1 = ContentOf(texture7);
        content2 = ContentOf(texture8);
        content3 = ContentOf(texture2);
        content4 = ContentOf(texture6);
        content5 = ContentOf(texture1);
        spinnerFrame1 = ContentOf(texture12);
        spinnerFrame2 = ContentOf(texture13);
        spinnerFrame3 = ContentOf(texture14);
        spinnerFrame4 = ContentOf(texture15);
    });
}

int32_t ToolIcons::SpinnerFrameAt(float realTime) {
    // At 1.0 second the product is 7, and 7 % 4 gives frame 3; at 2.0 seconds it is 14, which
    // gives frame 2.
    return ScriptConvertToInt32(double(realTime) * ORVEX_FILE_ID::kFramesPerSecond) % 4;
}

ToolIcons::Content ToolIcons::GetSpinnerFrame() {
    EnsureLoaded();
    // Frame numbers start at 0 and field names at 1, so frame 3 returns spinnerFrame4. Frame 0
    // takes the default branch.
    switch (SpinnerFrameAt(OrvexEngine::Time::get_realtimeSinceStartup())) {
    case 1: return spinnerFrame2;
    case 2: return spinnerFrame3;
    case 3: return spinnerFrame4;
    default: return spinnerFrame1;
    }
}

}  // namespace TestTools

ORVEX_REGISTER(TestTools::ToolIcons, TestTools::kTestToolsImage, TestTools::kTestToolsNamespace, "ToolIcons") {
    c.field(ORVEX_FIELD(Public, texture1)).field(ORVEX_FIELD(Public, texture2)).field(ORVEX_FIELD(Public, texture3))
     .field(ORVEX_FIELD(Public, texture4)).field(ORVEX_FIELD(Public, texture5)).field(ORVEX_FIELD(Public, texture6))
     .field(ORVEX_FIELD(Public, texture7)).field(ORVEX_FIELD(Public, texture8)).field(ORVEX_FIELD(Public, texture9))
     .field(ORVEX_FIELD(Public, texture10)).field(ORVEX_FIELD(Public, texture11)).field(ORVEX_FIELD(Public, texture12))
     .field(ORVEX_FIELD(Public, texture13)).field(ORVEX_FIELD(Public, texture14)).field(ORVEX_FIELD(Public, texture15))
     .field(ORVEX_FIELD(Public, content1)).field(ORVEX_FIELD(Public, content2)).field(ORVEX_FIELD(Public, content3))
     .field(ORVEX_FIELD(Public, content4)).field(ORVEX_FIELD(Public, content5)).field(ORVEX_FIELD(Public, spinnerFrame1))
     .field(ORVEX_FIELD(Public, spinnerFrame2)).field(ORVEX_FIELD(Public, spinnerFrame3)).field(ORVEX_FIELD(Public, spinnerFrame4))
     .method(ORVEX_STATIC_METHOD(Public, EnsureLoaded)).method(ORVEX_STATIC_METHOD(Public, GetSpinnerFrame))
     .method(ORVEX_STATIC_METHOD(Public, SpinnerFrameAt), {"realTime"});
}
