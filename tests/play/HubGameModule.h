#pragma once
// The game's code module as the hub sees it: the Base framework's classes and the hub's,
// in declaration order, registered under the name the Base panel registry scans.
namespace hub_play {
void RegisterHubGameModule();
}  // namespace hub_play
