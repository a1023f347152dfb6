// pastelle: the desktop player. See app/Player.h and `pastelle --help`.
#include <cstdio>

#include "app/Player.h"

#ifndef PASTELLE_ASSETS_DIR
// Used when the build defines no folder; being relative, it depends on the working directory.
#define PASTELLE_ASSETS_DIR "assets"
#endif

int main(int argc, char** argv) {
    try {
        pastelle::PlayerOptions options =
            pastelle::ParseOptions(std::vector<std::string>(argv + 1, argv + argc), PASTELLE_ASSETS_DIR);
        if (options.help) {
            std::fputs(pastelle::kUsage, stdout);
            return pastelle::kExitOk;
        }
        return pastelle::RunPlayer(options);
    } catch (const pastelle::UsageError& e) {
        // Wrong options print the usage to stderr with its own exit code, while a requested help
        // goes to stdout as a success.
        std::fprintf(stderr, "pastelle: %s\n%s", e.what(), pastelle::kUsage);
        return pastelle::kExitUsage;
    }
}
