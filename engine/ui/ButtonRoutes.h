#pragma once
// Click listeners that something added to buttons it does not own, taken off the buttons
// again when it goes away (a panel's routes from its template's buttons, for example), so
// that no button is left calling an object that is gone.
#include <functional>
#include <string>
#include <utility>
#include <vector>

#include "engine/core/Delegate.h"
#include "engine/core/Handle.h"
#include "engine/core/SceneObject.h"
#include "engine/ui/Selectables.h"

namespace eng {

class ButtonRoutes {
public:
    ButtonRoutes() = default;
    ButtonRoutes(const ButtonRoutes&) = delete;
    ButtonRoutes& operator=(const ButtonRoutes&) = delete;
    ~ButtonRoutes() { Clear(); }

    void Add(const Ref<Button>& button, Callback<> listener) {
        if (!button) return;
        button->onClick += listener;
        m_routes.emplace_back(button, std::move(listener));
    }
    // Routes the button's clicks to owner->*handler with the button's object name. The
    // owner, held by shared pointers, is kept alive until the handler returns: a click may
    // drop its last owner (a button that clears the framework whose UI holds the panel).
    template <class T, class Handler> void AddNameRoute(const Ref<Button>& button, T* owner, Handler handler) {
        Add(button, Callback<>([button, owner, handler] {
            if (!button) return;
            auto keepAlive = owner->weak_from_this().lock();
            const std::string name = button->Owner().Name();  // the handler may destroy the button
            std::invoke(handler, owner, name);
        }));
    }
    // Takes every listener off the buttons that still exist.
    void Clear() {
        for (auto& [button, listener] : m_routes)
            if (Button* b = button.TryGet()) b->onClick.Remove(listener);
        m_routes.clear();
    }
    size_t Count() const { return m_routes.size(); }

private:
    std::vector<std::pair<Ref<Button>, Callback<>>> m_routes;
};

}  // namespace eng
