// The long monkey soak: pastelle_soak [--frames N] [--seed S] [--keep-going]
// Prints what it covered and every broken rule; exits 1 when a rule broke.
#include <cstdio>
#include <cstdlib>
#include <iostream>
#include <string>

#include "Soak.h"

int main(int argc, char** argv) {
    soak::SoakOptions options;
    options.frames = 216000;  // an hour of play at 60 frames a second
    for (int i = 1; i < argc; ++i) {
        std::string arg = argv[i];
        if (arg == "--frames" && i + 1 < argc) options.frames = std::atoll(argv[++i]);
        else if (arg == "--seed" && i + 1 < argc)
            options.seed = static_cast<std::uint32_t>(std::strtoul(argv[++i], nullptr, 10));
        else if (arg == "--keep-going") options.stopAtFirstProblem = false;
        else {
            std::cerr << "usage: pastelle_soak [--frames N] [--seed S] [--keep-going]\n";
            return 2;
        }
    }
    std::cout << "soak with seed " << options.seed << "\n";
    soak::SoakReport report = soak::RunSoak(options);
    std::cout << report.Summary();
    return report.problems.empty() ? 0 : 1;
}
