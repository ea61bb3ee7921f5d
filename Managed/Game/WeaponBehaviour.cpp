#include "Managed/Game/WeaponBehaviour.h"

#include "Managed/Game/GameImage.h"
#include "Managed/OrvexEngine/GameObject.h"
#include "Managed/OrvexEngine/Transform.h"
#include "Platform/ScriptRuntime/Metadata/Registration.h"

namespace Game {

void WeaponBehaviour::Unequip() {
    Equipped = false;
    get_gameObject()->SetActive(false);
}

void WeaponBehaviour::EquipOn(const ScriptRef<OrvexEngine::Transform>&) { Equip(); }

void WeaponBehaviour::Equip() {
    if (Equipped) return;
    get_gameObject()->SetActive(true);
    Equipped = true;
}

}  // namespace Game

ORVEX_REGISTER(Game::WeaponBehaviour, Game::kGameImage, "", "WeaponBehaviour") {
    c.field(ORVEX_FIELD(Public, Equipped))
     .method(ORVEX_METHOD(Public, Unequip)).method(ORVEX_METHOD(Public, EquipOn), {"mount"}).method(ORVEX_METHOD(Public, Equip));
}
