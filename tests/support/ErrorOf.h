#pragma once
// The message of the error of kind E that a call raises, or "no error": lets a test
// compare a framework's fixed error texts in a table of cases.
#include <functional>
#include <stdexcept>
#include <string>

template <class E = std::exception> std::string ErrorOf(const std::function<void()>& call) {
    try {
        call();
    } catch (const E& e) { return e.what(); }
    return "no error";
}
