/*
 * Derives a table index from the frame count and, when it differs from the last one applied,
 * switches the camera to that rendering path and logs its name.
 */
#include "Managed/Game/Demos/RenderPathCycle.h"

#include <string>

#include "Managed/Game/GameImage.h"
#include "Managed/OrvexEngine/Camera.h"
#include "Managed/OrvexEngine/Debug.h"
#include "Managed/OrvexEngine/Time.h"
#include "Platform/ScriptRuntime/Metadata/Registration.h"
#include "Platform/ScriptRuntime/Objects/ScriptString.h"


namespace { namespace ORVEX_FILE_ID {

using OrvexEngine::RenderingPath;

struct Shown {
    RenderingPath path;
    const char* name;
};

// PathAt's result indexes this table, so the row order is the order of the cycle, and an added row
// joins it through kPathCount.
const Shown kOrder[] = {{RenderingPath::Forward, "forward"},
                        {RenderingPath::VertexLit, "vertex-lit"},
                        {RenderingPath::DeferredLighting, "light pre-pass"}};
constexpr int32_t kPathCount = int32_t(sizeof(kOrder) / sizeof(kOrder[0]));

}  // namespace ORVEX_FILE_ID
}  // namespace

namespace Game {

// With 60 frames per path, frames 0 to 59 give 0, 60 to 119 give 1, 120 to 179 give 2, and frame
// 180 gives 0 again.
int32_t RenderPathCycle::PathAt(int32_t frame, int32_t framesPerPath) {
    if (framesPerPath <= 0 || frame < 0) return 0;
    return (frame / framesPerPath) % ORVEX_FILE_ID::kPathCount;
}

void RenderPathCycle::ctor() {
    framesPerPath = 60;
    // PathAt never returns -1, so the first Update with a camera applies a path.
    shownPath = -1;
}

void RenderPathCycle::Update() {
    const int32_t path = PathAt(OrvexEngine::Time::get_frameCount(), framesPerPath);
    // Without a camera shownPath stays unchanged, so the path is still applied once a camera is
    // set.
    if (path == shownPath || !view) return;
    shownPath = path;
    view->set_renderingPath(ORVEX_FILE_ID::kOrder[path].path);
    OrvexEngine::Debug::Log(ScriptString::FromUtf8(std::string("The camera draws through the ") + ORVEX_FILE_ID::kOrder[path].name + " path"));
}

}  // namespace Game

ORVEX_REGISTER(Game::RenderPathCycle, Game::kGameImage, "", "RenderPathCycle") {
    c.field(ORVEX_FIELD(Public, view)).field(ORVEX_FIELD(Public, framesPerPath)).field(ORVEX_FIELD(Private, shownPath))
     .ctor(ORVEX_METHOD(Public, ctor)).method(ORVEX_METHOD(Private, Update));
}
