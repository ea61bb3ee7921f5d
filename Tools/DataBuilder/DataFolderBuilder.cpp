#include "Tools/DataBuilder/DataFolderBuilder.h"

#include "Runtime/Core/Objects/GameManager.h"
#include "Runtime/Core/Platform/DebugLog.h"
#include "Runtime/Core/Platform/Directory.h"
#include "Runtime/Core/Platform/StringUtilities.h"
#include "Runtime/Serialize/BuildSettings.h"
#include "Tools/DataBuilder/BuildObjectTable.h"
#include "Tools/DataBuilder/SerializedFileWriter.h"

namespace { namespace ORVEX_FILE_ID {

const char* const kGlobalManagersFile = "mainData";

}}  // namespace ::ORVEX_FILE_ID

bool BuildDataFolder(const std::string& folder) {
    using namespace ORVEX_FILE_ID;
    if (!CreateDirectory(folder)) {
        ErrorString(FormatString("Could not create the data folder '%s'", folder.c_str()));
        return false;
    }
    // Made without awakening: the player finishes them when it loads the file.
    Object* settings = Object::Produce(kClassBuildSettings, 0, kMemBaseObject, kCreateDefault);
    if (settings == nullptr) {
        ErrorString("Could not produce the build settings");
        return false;
    }
    BuildObjectTable table;
    const bool written = table.Assign(*settings, kGlobalManagersFile, kBuildSettingsIndex + 1) &&
                         WriteSerializedFileToFolder(table, kGlobalManagersFile, folder);
    Object::DestroySingleObject(settings);
    return written;
}
