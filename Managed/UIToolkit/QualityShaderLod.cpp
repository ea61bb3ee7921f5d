/*
 * Turns the current quality level into a shader limit and hands it to the engine only when it
 * changes.
 */
#include "Managed/UIToolkit/QualityShaderLod.h"

#include "Managed/OrvexEngine/QualitySettings.h"
#include "Managed/OrvexEngine/Shader.h"
#include "Managed/UIToolkit/UIToolkitImage.h"
#include "Platform/ScriptRuntime/Metadata/Registration.h"

namespace UIToolkit {

void QualityShaderLod::Update() {
    // Level 0 gives 100 and level 3 gives 400; level 5 gives 600, which the constructor already
    // stores, so starting there sets nothing.
    const int32_t lod = OrvexEngine::QualitySettings::GetQualityLevel() * 100 + 100;
    if (lod == mCurrent) return;
    mCurrent = lod;
    OrvexEngine::Shader::set_globalMaximumLOD(lod);
}

}  // namespace UIToolkit

ORVEX_REGISTER(UIToolkit::QualityShaderLod, UIToolkit::kUIToolkitImage, "", "QualityShaderLod") {
    c.field(ORVEX_FIELD(Private, mCurrent)).ctor(ORVEX_METHOD(Private, ctor)).method(ORVEX_METHOD(Private, Update));
}
