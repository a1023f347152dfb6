#pragma once
// The host's messages to the game: posted from any thread, handed over on the main thread
// between frames to the operations that component kinds declare, and to nothing else.
#include <mutex>
#include <string>
#include <vector>

namespace eng {

class ErrorSink;
class ObjectRegistry;

class HostMailbox {
public:
    // Thread safe.
    void Post(std::string objectName, std::string method, std::string argument);
    // Delivers what was posted before this call to the first active object of each name.
    void Deliver(const ObjectRegistry& objects, ErrorSink& errors);

private:
    struct Message {
        std::string object, method, argument;
    };
    std::mutex m_mutex;
    std::vector<Message> m_posted;
    std::vector<Message> m_beingDelivered;
};

}  // namespace eng
