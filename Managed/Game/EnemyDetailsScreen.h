// The enemy details screen of the head-up display in its least form: the class-level event raised
// when it is closed. The screens' issue gives it its panel.
#pragma once
#include "Managed/OrvexEngine/MonoBehaviour.h"
#include "Platform/ScriptRuntime/Delegates/Event.h"
#include "Platform/ScriptRuntime/Delegates/TypedDelegate.h"

namespace Game {

class EnemyDetailsScreen final : public OrvexEngine::MonoBehaviour {
    ORVEX_SCRIPT_CLASS(EnemyDetailsScreen);
public:
    ORVEX_STATIC_EVENT(Closed, System::Action<>);

    static void RaiseClosed();
};

}  // namespace Game
