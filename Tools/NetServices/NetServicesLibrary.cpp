// The anchor of the outside services' stand-ins.
#include "Runtime/EngineLibrary.h"

int OrvexNetServicesAnchor() { return OrvexEngineAnchor() + 1; }
