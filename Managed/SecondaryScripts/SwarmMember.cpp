/*
 * Registers the per-member record with the script runtime, as fields only. The swarm coordinator
 * fills the parts and home pose once at start, then updates charge and chargeSoundPlayed as the
 * member charges and fires. audio, glowMaterial, chargeParticles and beam may be null.
 */
#include "Managed/SecondaryScripts/SwarmMember.h"

#include "Managed/OrvexEngine/AudioSource.h"
#include "Managed/OrvexEngine/LineRenderer.h"
#include "Managed/OrvexEngine/Material.h"
#include "Managed/OrvexEngine/ParticleEmitter.h"
#include "Managed/OrvexEngine/Transform.h"
#include "Managed/SecondaryScripts/SecondaryScriptsImage.h"
#include "Managed/SecondaryScripts/SteeringMotor.h"
#include "Platform/ScriptRuntime/Metadata/Registration.h"

ORVEX_REGISTER(SecondaryGame::SwarmMember, SecondaryGame::kSecondaryScriptsImage, "", "SwarmMember") {
    c.field(ORVEX_FIELD(Public, transform)).field(ORVEX_FIELD(Public, motor)).field(ORVEX_FIELD(Public, audio))
     .field(ORVEX_FIELD(Public, glowMaterial)).field(ORVEX_FIELD(Public, chargeParticles)).field(ORVEX_FIELD(Public, beam))
     .field(ORVEX_FIELD(Public, charge)).field(ORVEX_FIELD(Public, chargeSoundPlayed)).field(ORVEX_FIELD(Public, homePosition))
     .field(ORVEX_FIELD(Public, homeRotation));
}
