#include "Managed/OrvexEngine/YieldInstructions.h"

#include "Platform/ScriptRuntime/Metadata/Domain.h"
#include "Platform/ScriptRuntime/Metadata/Registration.h"

ORVEX_REGISTER(OrvexEngine::YieldInstruction, kEngineImage, "OrvexEngine", "YieldInstruction") {}
ORVEX_REGISTER(OrvexEngine::WaitForSeconds, kEngineImage, "OrvexEngine", "WaitForSeconds") {}
ORVEX_REGISTER(OrvexEngine::WaitForFixedUpdate, kEngineImage, "OrvexEngine", "WaitForFixedUpdate") {}
ORVEX_REGISTER(OrvexEngine::WaitForEndOfFrame, kEngineImage, "OrvexEngine", "WaitForEndOfFrame") {}
ORVEX_REGISTER(OrvexEngine::Coroutine, kEngineImage, "OrvexEngine", "Coroutine") {}
ORVEX_REGISTER(OrvexEngine::AsyncOperation, kEngineImage, "OrvexEngine", "AsyncOperation") {}
ORVEX_REGISTER(OrvexEngine::AssetBundleCreateRequest, kEngineImage, "OrvexEngine", "AssetBundleCreateRequest") {}
ORVEX_REGISTER(OrvexEngine::AssetBundleRequest, kEngineImage, "OrvexEngine", "AssetBundleRequest") {}
ORVEX_REGISTER(OrvexEngine::ResourceRequest, kEngineImage, "OrvexEngine", "ResourceRequest") {}
