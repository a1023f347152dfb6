#pragma once
// What the parts above the core keep for one engine (the UI's draw orders), one value of
// each type, made at its first use and gone with the engine: state that would otherwise be
// a global shared by every engine of a process.
#include <memory>
#include <typeinfo>
#include <vector>

namespace eng {

class PartStates {
public:
    template <class T> T& Get() {
        for (auto& s : m_states)
            if (*s.type == typeid(T)) return *static_cast<T*>(s.value.get());
        auto value = std::make_shared<T>();
        T& ref = *value;
        m_states.push_back({&typeid(T), std::move(value)});
        return ref;
    }

private:
    struct State {
        const std::type_info* type;
        std::shared_ptr<void> value;
    };
    std::vector<State> m_states;
};

}  // namespace eng
