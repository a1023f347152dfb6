#pragma once
// Declares the Basic framework's component kinds that scene and template files use.
namespace Vantrel::Basic_Tovarin {

void RegisterBasicComponents();

}  // namespace Vantrel::Basic_Tovarin
