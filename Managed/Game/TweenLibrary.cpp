/*
 * Starts a tween by looking up the library's class and builder by name at run time. StartTween
 * packs the pairs into a table, checks that a builder takes a target and a table, and only then
 * invokes it; either lookup failing ends in a log line.
 */
#include "Managed/Game/TweenLibrary.h"

#include <string>
#include <vector>

#include "Managed/Game/GameImage.h"
#include "Managed/Game/GameLog.h"
#include "Managed/OrvexEngine/GameObject.h"
#include "Platform/ScriptRuntime/Calls/ReflectionInvoke.h"
#include "Platform/ScriptRuntime/ClassLibrary/Hashtable.h"
#include "Platform/ScriptRuntime/Metadata/Domain.h"
#include "Platform/ScriptRuntime/Objects/New.h"
#include "Platform/ScriptRuntime/Objects/ScriptString.h"

namespace { namespace ORVEX_FILE_ID {

const char* const kTweenClass = "TweenKit";

ScriptClass* TweenClass() {
    // Each step of the lookup may yield null, and the caller sees a single null for all of them.
    const Domain* domain = Domain::Get();
    const Orvex::Script::Image* image = domain ? domain->FindImage(Game::kGameImage) : nullptr;
    return image ? image->FindClass("", kTweenClass) : nullptr;
}

}}  // namespace ::ORVEX_FILE_ID

namespace Game {

using namespace ORVEX_FILE_ID;

void StartTween(const char* builder, const ScriptRef<OrvexEngine::GameObject>& target,
                std::initializer_list<std::pair<const char*, ScriptRef<ScriptObject>>> pairs) {
    ScriptClass* tweens = TweenClass();
    if (!tweens) {
        LogErrorLine(std::string("Tween library missing: no ") + builder + " tween started");
        return;
    }
    ScriptRef<System::Hashtable> table = New<System::Hashtable>();
    // Entries are set rather than added, so of two pairs with one key the later wins.
    for (const auto& [key, value] : pairs) table->set_Item(ScriptString::FromUtf8(key), value);
    // The order is the builder's parameter order: the target first, then the table.
    std::vector<ScriptRef<ScriptObject>> args{ScriptRef<ScriptObject>::FromObject(target.Object()), table};
    if (!BindMethod(tweens, builder, false, args)) {
        LogErrorLine(std::string("Tween library has no builder ") + builder);
        return;
    }
    // The null instance makes this a static call.
    InvokeMember(tweens, builder, nullptr, args);
}

}  // namespace Game
