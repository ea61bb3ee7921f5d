// What a games-service client tells about a cloud save slot once loading or saving it ended.
#pragma once
#include <cstdint>

#include "Platform/ScriptRuntime/Objects/ScriptArray.h"

namespace GameServices {

class GameServicesSaveListener {
public:
    virtual ~GameServicesSaveListener() {}
    virtual void OnStateLoaded(bool success, int32_t slot, const ScriptRef<ScriptArray>& data) = 0;
    virtual void OnStateSaved(bool success, int32_t slot) = 0;
};

}  // namespace GameServices
