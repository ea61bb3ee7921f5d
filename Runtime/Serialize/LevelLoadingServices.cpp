/*
 * Holds the one table shared by all callers, built on the first call.
 */
#include "Runtime/Serialize/LevelLoadingServices.h"

LevelLoadingServices& GetLevelLoadingServices() {
    static LevelLoadingServices services;
    return services;
}
