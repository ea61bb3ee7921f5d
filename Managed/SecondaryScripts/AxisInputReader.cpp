/*
 * Turns the two input axes into a vector of length 1 at most, and records at the start how far
 * this object stands from its target.
 */
#include "Managed/SecondaryScripts/AxisInputReader.h"

#include "Managed/OrvexEngine/Application.h"
#include "Managed/OrvexEngine/Debug.h"
#include "Managed/OrvexEngine/Input.h"
#include "Managed/OrvexEngine/Transform.h"
#include "Managed/SecondaryScripts/SecondaryScriptsImage.h"
#include "Platform/ScriptRuntime/Metadata/Registration.h"
#include "Platform/ScriptRuntime/Objects/ScriptString.h"

namespace SecondaryGame {

void AxisInputReader::Start() {
    if (!target) OrvexEngine::Debug::LogError("AxisInputReader has no target"_s);
    // Points from the target to this object: at (0, 5, -10) with the target at (0, 1, 0) it is (0,
    // 4, -10).
    offset = get_transform()->get_position() - target->get_position();
}

void AxisInputReader::Update() {
    // On this platform `input` keeps whatever was last written to it.
    if (OrvexEngine::Application::get_platform() == OrvexEngine::PlatformCode::IPhonePlayer) return;
    input = OrvexEngine::Vector2(OrvexEngine::Input::GetAxis("Horizontal"_s), OrvexEngine::Input::GetAxis("Vertical"_s));
    // A full diagonal (1, 1) becomes about (0.71, 0.71), while (0.5, 0) keeps its strength.
    if (input.get_sqrMagnitude() > 1) input = input.get_normalized();
}

}  // namespace SecondaryGame

ORVEX_REGISTER(SecondaryGame::AxisInputReader, SecondaryGame::kSecondaryScriptsImage, "", "AxisInputReader") {
    c.field(ORVEX_FIELD(Public, target)).field(ORVEX_FIELD(Public, input)).field(ORVEX_FIELD(Public, offset))
     .method(ORVEX_METHOD(Public, Start)).method(ORVEX_METHOD(Public, Update));
}
