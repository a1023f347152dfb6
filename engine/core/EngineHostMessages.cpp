// The host's messages: queued from any thread, handed over between frames to the
// operations that component kinds declare, and to nothing else.
#include "engine/core/ComponentRegistry.h"
#include "engine/core/Engine.h"
#include "engine/core/Log.h"
#include "engine/core/Trace.h"

namespace eng {

void Engine::PostHostMessage(std::string objectName, std::string method, std::string argument) {
    std::lock_guard lock(m_messageMutex);
    m_messages.push_back({std::move(objectName), std::move(method), std::move(argument)});
}

void Engine::DeliverHostMessages() {
    {
        std::lock_guard lock(m_messageMutex);
        if (m_messages.empty()) return;
        // The batch is taken by a swap under the lock and delivered without it, so other threads
        // can keep posting meanwhile, and a message posted by a handler waits for the next
        // delivery.
        m_messagesBeingDelivered.swap(m_messages);
    }
    for (auto& msg : m_messagesBeingDelivered) {
        SceneObject* target = Find(msg.object);
        if (Trace::On())
            TraceEvent("message").Str("obj", msg.object).Str("method", msg.method).Str("arg", msg.argument);
        if (!target) {
            Log::Warning("host message to a missing object: " + msg.object + "." + msg.method);
            continue;
        }
        bool reached = false;
        // A handler may add components and so move the vector, hence an index and a fresh size
        // rather than iterators. The loop does not stop at the first match: each live component
        // that declares the method is called.
        for (size_t i = 0; i < target->m_components.size(); ++i) {
            Component* c = target->m_components[i].get();
            if (c->IsDestroyed()) continue;
            const ComponentKind* kind = ComponentRegistry::Find(typeid(*c));
            const MessageDecl* m = kind ? kind->FindMessage(msg.method) : nullptr;
            if (!m) continue;
            reached = true;
            Guarded("host message", [&] { m->call(*c, msg.argument); });
        }
        if (!reached) Log::Warning("host message to an undeclared operation: " + msg.object + "." + msg.method);
    }
    // Emptied here because the next swap would otherwise put these messages back in the queue.
    m_messagesBeingDelivered.clear();
}

}  // namespace eng
