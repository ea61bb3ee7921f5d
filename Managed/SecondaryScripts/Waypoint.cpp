/*
 * Copies the transform's world position into a field at Awake and at each later cachePosition
 * call, which lets WaypointPath still place a waypoint after its destruction.
 */
#include "Managed/SecondaryScripts/Waypoint.h"

#include "Managed/OrvexEngine/Transform.h"
#include "Managed/SecondaryScripts/SecondaryScriptsImage.h"
#include "Platform/ScriptRuntime/Metadata/Registration.h"

namespace SecondaryGame {

void Waypoint::cachePosition() { position = get_transform()->get_position(); }

}  // namespace SecondaryGame

ORVEX_REGISTER(SecondaryGame::Waypoint, SecondaryGame::kSecondaryScriptsImage, "", "Waypoint") {
    c.field(ORVEX_FIELD(Public, position)).method(ORVEX_METHOD(Public, cachePosition)).method(ORVEX_METHOD(Private, Awake));
}
