#pragma once
// Declares the Base framework's component kinds that scene files use.
namespace Vantrel::Base_Pastelle {
void RegisterBaseComponents();
}
