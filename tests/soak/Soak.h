#pragma once
// The monkey soak: the whole game as the player wires it (every game library, the real
// scenes and assets, a 540 x 960 portrait screen), tapped at random for many frames:
// random visible buttons and toggles, random screen points, pauses, and a host that
// answers rewarded requests late, with failures, now and then twice. After every frame
// it checks what must always hold:
//
//  - each live framework's panel stack: layers strictly increase bottom to top, and at
//    most one panel (the top one) is interactable;
//  - the time scale is 1 whenever no rewarded request waits for the host's answer;
//  - no error escapes an engine-driven call but the game's own fixed texts;
//  - memory stays flat: each return to a scene starts with no more scene objects and
//    tasks than its first visit, and the heap does not keep growing across returns.
#include <cstdint>
#include <map>
#include <string>
#include <vector>

namespace soak {

struct SoakOptions {
    std::uint32_t seed = 1;
    long long frames = 3000;
    // Stop at the first broken rule (the rest of the run would only repeat it).
    bool stopAtFirstProblem = true;
};

struct SoakReport {
    long long frames = 0;
    double seconds = 0;                     // of game play (unscaled)
    std::map<std::string, int> buttonTaps;  // by object path
    int pointTaps = 0;
    std::map<std::string, int> sceneEntries;
    int rewardRequests = 0, rewardAnswers = 0, secondAnswers = 0, hostCalls = 0, adFlagSwitches = 0;
    std::map<std::string, int> gameErrors;  // the game's own fixed texts that escaped
    std::vector<std::string> problems;      // broken rules, with the frame
    std::vector<long long> heapAtHub;       // bytes in use at each return to the hub
    bool heapTrendChecked = false;          // whether there were enough returns to judge the heap

    std::string Summary() const;
};

SoakReport RunSoak(const SoakOptions& options);

}  // namespace soak
