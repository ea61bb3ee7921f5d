// The engine runs a script's own parameterless initialiser when it adds or loads one, not a base
// class's: every game class below a game base with field initialisers registers its own, which
// runs the base's.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "Managed/Game/GameImage.h"
#include "Platform/ScriptRuntime/Metadata/Domain.h"
#include "Platform/ScriptRuntime/Metadata/ScriptClass.h"

namespace { namespace ORVEX_FILE_ID {

TEST(GameScriptInitialisers, EveryGameClassBelowAnInitialisedBaseRegistersItsOwn) {
    const Orvex::Script::Image* image = Domain::Get()->FindImage(Game::kGameImage);
    ASSERT_TRUE(image);
    std::vector<std::string> missing;
    for (ScriptClass* klass : image->GetClasses()) {
        if (klass->isValueType || klass->IsInterface() || klass->IsAbstract() || klass->FindMethod(".ctor", 0)) continue;
        for (ScriptClass* base = klass->parent; base && base->image == image; base = base->parent)
            if (base->FindMethod(".ctor", 0)) {
                missing.push_back(klass->GetFullName() + " below " + base->GetFullName());
                break;
            }
    }
    EXPECT_EQ(missing, std::vector<std::string>{});
}

}}  // namespace ::ORVEX_FILE_ID
