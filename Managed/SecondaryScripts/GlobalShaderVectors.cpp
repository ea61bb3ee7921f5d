/*
 * Publishes three directions and three colours as global shader vectors, which any shader
 * declaring those names can read without per-material setup. Values are sent again on each
 * publish, so moved transforms and changed colours take effect then.
 */
#include "Managed/SecondaryScripts/GlobalShaderVectors.h"

#include "Managed/OrvexEngine/Shader.h"
#include "Managed/OrvexEngine/Transform.h"
#include "Managed/OrvexEngine/Vector4.h"
#include "Managed/SecondaryScripts/SecondaryScriptsImage.h"
#include "Platform/ScriptRuntime/Metadata/Registration.h"
#include "Platform/ScriptRuntime/Objects/ScriptString.h"

namespace SecondaryGame {

using OrvexEngine::Shader;
using OrvexEngine::Vector4;

void GlobalShaderVectors::ctor() {
    const OrvexEngine::Color white{1, 1, 1, 1};
    // White multiplies to no change, so an unset colour does not tint.
    colourA = colourB = colourC = white;
}

void GlobalShaderVectors::publish() {
    // The table holds pointers to the fields, so each pass of the loop reads the current
    // reference.
    const std::pair<const ScriptRef<OrvexEngine::Transform>*, ScriptString*> directions[] = {
        {&directionA, "_GlobalDirectionA"_s}, {&directionB, "_GlobalDirectionB"_s}, {&directionC, "_GlobalDirectionC"_s}};
    for (const auto& [direction, property] : directions) {
        // Skipping leaves the global at whatever was last set, not at zero.
        if (!OrvexEngine::Object::op_Implicit(*direction)) continue;   // unset or destroyed
        const OrvexEngine::Vector3 forward = (*direction)->get_forward();
        // The zero in w marks a direction: a 4x4 transform then rotates it without adding a
        // translation.
        Shader::SetGlobalVector(property, Vector4{forward.x, forward.y, forward.z, 0});
    }
    // Colours are sent even when a direction was skipped, with alpha in the fourth component.
    Shader::SetGlobalVector("_GlobalColourA"_s, Vector4{colourA.r, colourA.g, colourA.b, colourA.a});
    Shader::SetGlobalVector("_GlobalColourB"_s, Vector4{colourB.r, colourB.g, colourB.b, colourB.a});
    Shader::SetGlobalVector("_GlobalColourC"_s, Vector4{colourC.r, colourC.g, colourC.b, colourC.a});
}

}  // namespace SecondaryGame

ORVEX_REGISTER(SecondaryGame::GlobalShaderVectors, SecondaryGame::kSecondaryScriptsImage, "", "GlobalShaderVectors") {
    c.field(ORVEX_FIELD(Public, directionA)).field(ORVEX_FIELD(Public, directionB)).field(ORVEX_FIELD(Public, directionC))
     .field(ORVEX_FIELD(Public, colourA)).field(ORVEX_FIELD(Public, colourB)).field(ORVEX_FIELD(Public, colourC))
     .ctor(ORVEX_METHOD(Public, ctor)).method(ORVEX_METHOD(Public, Main)).method(ORVEX_METHOD(Public, publish))
     .method(ORVEX_METHOD(Private, Update));
}
