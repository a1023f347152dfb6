#pragma once
// Declares the component kinds that the hub scene and the sticker templates set: the
// level manager with the card's renderers, and the picture items.
namespace Vantrel::Base_Pastelle {
void RegisterHubStickerComponents();
}  // namespace Vantrel::Base_Pastelle
