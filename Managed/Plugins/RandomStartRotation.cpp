/*
 * Turns the object once, at start, to angles drawn at random between two bounds, the upper of
 * which ctor presets.
 */
#include "Managed/Plugins/RandomStartRotation.h"

#include "Managed/OrvexEngine/Random.h"
#include "Managed/OrvexEngine/Transform.h"
#include "Managed/Plugins/PluginsImage.h"
#include "Platform/ScriptRuntime/Metadata/Registration.h"

namespace Plugins {

using OrvexEngine::Random;

// minimum is not set here; where it is zero, these defaults vary only the y angle.
void RandomStartRotation::ctor() { maximum = OrvexEngine::Vector3(0.0f, 360.0f, 0.0f); }

void RandomStartRotation::Start() {
    // Each axis is drawn on its own, so equal bounds pin that axis.
    get_transform()->set_eulerAngles(OrvexEngine::Vector3(Random::Range(minimum.x, maximum.x), Random::Range(minimum.y, maximum.y),
                                                          Random::Range(minimum.z, maximum.z)));
}

}  // namespace Plugins

ORVEX_REGISTER(Plugins::RandomStartRotation, Plugins::kPluginsImage, "", "RandomStartRotation") {
    c.field(ORVEX_FIELD(Public, minimum)).field(ORVEX_FIELD(Public, maximum))
     .ctor(ORVEX_METHOD(Public, ctor)).method(ORVEX_METHOD(Private, Start));
}
