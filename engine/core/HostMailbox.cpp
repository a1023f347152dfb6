/*
 * Queues messages under a lock and later runs them on the components that declare their method.
 * Deliver takes the whole queue in one swap and then works without the lock, so an operation may
 * itself call Post; that message waits for the next Deliver. Targets are looked up by name at
 * delivery, not at posting.
 */
#include "engine/core/HostMailbox.h"

#include "engine/core/ComponentRegistry.h"
#include "engine/core/ErrorSink.h"
#include "engine/core/Log.h"
#include "engine/core/ObjectRegistry.h"
#include "engine/core/SceneObject.h"
#include "engine/core/Trace.h"

namespace eng {

void HostMailbox::Post(std::string objectName, std::string method, std::string argument) {
    std::lock_guard lock(m_mutex);
    m_posted.push_back({std::move(objectName), std::move(method), std::move(argument)});
}

void HostMailbox::Deliver(const ObjectRegistry& objects, ErrorSink& errors) {
    {
        std::lock_guard lock(m_mutex);
        if (m_posted.empty()) return;
        // m_beingDelivered must be empty here, which the clear at the end sees to; leftovers would
        // land in the queue and be delivered again.
        m_beingDelivered.swap(m_posted);
    }
    for (auto& msg : m_beingDelivered) {
        SceneObject* target = objects.Find(msg.object);
        if (Trace::On())
            TraceEvent("message").Str("obj", msg.object).Str("method", msg.method).Str("arg", msg.argument);
        if (!target) {
            Log::Warning("host message to a missing object: " + msg.object + "." + msg.method);
            continue;
        }
        bool reached = false;
        // By index: an operation may add components to its object.
        for (size_t i = 0; i < target->Components().size(); ++i) {
            Component* c = target->Components()[i].get();
            if (c->IsDestroyed()) continue;
            const ComponentKind* kind = ComponentRegistry::Find(typeid(*c));
            const MessageDecl* m = kind ? kind->FindMessage(msg.method) : nullptr;
            if (!m) continue;
            // Set before the call, so an operation that throws still counts as reached. The loop
            // then goes on to other components that declare the same method.
            reached = true;
            errors.Guarded("host message", [&] { m->call(*c, msg.argument); });
        }
        if (!reached) Log::Warning("host message to an undeclared operation: " + msg.object + "." + msg.method);
    }
    m_beingDelivered.clear();
}

}  // namespace eng
