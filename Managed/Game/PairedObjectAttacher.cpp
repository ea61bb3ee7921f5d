/*
 * Start walks two lists in step and, for each complete pair, notifies the target, moves the holder
 * onto it and calls the holder's CaptureTarget by name. Lists that do not match stop everything,
 * while a pair with a missing side is skipped alone.
 */
#include "Managed/Game/PairedObjectAttacher.h"

#include <string>

#include "Managed/Game/GameImage.h"
#include "Managed/Game/GameLog.h"
#include "Managed/Game/GameName.h"
#include "Managed/Game/GameNames.h"
#include "Managed/Game/GameSingleton.h"
#include "Managed/OrvexEngine/Component.h"
#include "Managed/OrvexEngine/Transform.h"
#include "Platform/ScriptRuntime/Calls/Invoke.h"
#include "Platform/ScriptRuntime/Metadata/Registration.h"

namespace { namespace ORVEX_FILE_ID {

// Long enough to keep the target for the whole scene.
constexpr float kReleaseDelay = 1000.0f;

// The capturing kinds share the operation, not a base class, so it is found on the holder's class.
void CaptureTarget(const ScriptRef<OrvexEngine::Component>& holder, const ScriptRef<OrvexEngine::Component>& target) {
    // Matched by name and argument count only, so a holder's method must also take its parameters
    // in the order used below.
    const ScriptMethod* capture = holder->GetClass()->FindMethodInHierarchy("CaptureTarget", 4);
    if (!capture) {
        Game::LogErrorLine("PairedObjectAttacher: " + ToUtf8(holder->get_name()) + " cannot capture");
        return;
    }
    float delay = kReleaseDelay;
    int32_t first = 0;
    int32_t second = 0;
    // The object goes in directly and the plain values by address, so these locals must outlive
    // the call.
    void* args[] = {target.Object(), &delay, &first, &second};
    Invoke(capture, holder.Object(), args, nullptr);
}

}}  // namespace ::ORVEX_FILE_ID

namespace Game {

void PairedObjectAttacher::Start() {
    // The null tests come first because the counts are read through the lists. With unequal counts
    // no pair is attached, since a missing entry could have shifted all later pairs.
    if (!holders || !targets || holders->get_Count() != targets->get_Count()) {
        LogErrorLine("PairedObjectAttacher: the holders and targets do not pair up");
        return;
    }
    for (int32_t i = 0; i < targets->get_Count(); ++i) {
        ScriptRef<OrvexEngine::Component> holder = holders->get_Item(i);
        ScriptRef<OrvexEngine::Component> target = targets->get_Item(i);
        if (!IsLive(holder) || !IsLive(target)) {
            LogErrorLine("PairedObjectAttacher: pair " + std::to_string(i) + " is missing a side");
            continue;
        }
        // Sent before the holder moves or captures; a target with no handler for the message is
        // accepted.
        target->SendMessage(Name<Names::kCaptureMessage>(), OrvexEngine::SendMessageOptions::DontRequireReceiver);
        ScriptRef<OrvexEngine::Transform> place = target->get_transform();
        // The holder goes to the target, so the target stays where the scene put it. This happens
        // even if the holder then turns out to have no CaptureTarget.
        holder->get_transform()->set_position(place->get_position());
        holder->get_transform()->set_rotation(place->get_rotation());
        ORVEX_FILE_ID::CaptureTarget(holder, target);
    }
}

}  // namespace Game

ORVEX_REGISTER(Game::PairedObjectAttacher, Game::kGameImage, "", "PairedObjectAttacher") {
    c.field(ORVEX_FIELD(Public, holders)).field(ORVEX_FIELD(Public, targets)).method(ORVEX_METHOD(Private, Start));
}
