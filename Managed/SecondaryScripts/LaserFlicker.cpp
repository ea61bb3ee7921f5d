/*
 * Draws one frame of a beam by setting both ends of its line and jumping its texture to a random
 * offset; callers repeat it each frame for the flicker.
 */
#include "Managed/SecondaryScripts/LaserFlicker.h"

#include "Managed/OrvexEngine/LineRenderer.h"
#include "Managed/OrvexEngine/Material.h"
#include "Managed/OrvexEngine/Random.h"
#include "Managed/OrvexEngine/Transform.h"
#include "Managed/OrvexEngine/Vector2.h"

namespace SecondaryGame {

void ShowLaserFrame(const ScriptRef<OrvexEngine::LineRenderer>& beam, OrvexEngine::Vector3 target) {
    beam->SetPosition(0, beam->get_transform()->get_position());
    beam->SetPosition(1, target);
    // The shared material avoids a copy per renderer, so the shift shows on every line that uses
    // it. Only x changes; y is written back as read.
    ScriptRef<OrvexEngine::Material> material = beam->get_sharedMaterial();
    OrvexEngine::Vector2 textureOffset = material->get_mainTextureOffset();
    textureOffset.x = OrvexEngine::Random::get_value();
    material->set_mainTextureOffset(textureOffset);
}

}  // namespace SecondaryGame
