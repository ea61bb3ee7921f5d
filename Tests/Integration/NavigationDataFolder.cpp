// orvex-navigation-data --out DIR: the navigation level's data folder, for the run that plays it.
#include <cstdio>
#include <cstring>

#include "Managed/ManagedLibrary.h"
#include "Runtime/Core/Platform/File.h"
#include "Tools/DataBuilder/DataBuilderLibrary.h"
#include "Tools/DataBuilder/NavigationScene.h"

int main(int argc, char** argv) {
    if (argc != 3 || std::strcmp(argv[1], "--out") != 0) {
        std::fprintf(stderr, "usage: orvex-navigation-data --out DIR\n");
        return 2;
    }
    if (OrvexDataBuilderAnchor() == 0 || OrvexManagedAnchor() == 0) return 1;
    return RunNavigationDataFolderBuild(CommandLineAbsolutePath(argv[2])) ? 0 : 1;
}
