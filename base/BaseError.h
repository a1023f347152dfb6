#pragma once
// The error the Base framework raises on misuse; what() is exactly the fixed message.
#include <stdexcept>

namespace Vantrel::Base_Pastelle {

class BaseError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

}  // namespace Vantrel::Base_Pastelle
