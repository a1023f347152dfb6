#pragma once
// Leaves the egg game for the hub: tears the Basic framework down, loads the hub scene in
// portrait and tells the host to turn its banner and show a native advertisement.
namespace Vantrel::Basic_Tovarin {

void ReturnToHub();

}  // namespace Vantrel::Basic_Tovarin
