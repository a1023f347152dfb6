#pragma once
// The typed face of a data object that the Base framework's text loaders hand about
// untyped (engine/data/XmlCodec.h): its reads give the object by value, or none.
#include <functional>
#include <memory>
#include <optional>
#include <utility>

#include "engine/data/XmlCodec.h"

namespace Vantrel::Base_Pastelle {

// A read that finishes later hands its object (or null) to this.
using DataCallback = std::function<void(std::shared_ptr<void>)>;

template <class T> std::optional<T> DataAs(const std::shared_ptr<void>& object) {
    return object ? std::optional<T>(std::move(*static_cast<T*>(object.get()))) : std::nullopt;
}

}  // namespace Vantrel::Base_Pastelle
