/*
 * Holds the probes' one process-wide journal and registers the fields and the message that scene
 * files and the host can use. Secret is left undeclared.
 */
#include "Probe.h"

#include "engine/core/ComponentRegistry.h"

std::vector<std::string>& Probe::Journal() {
    static std::vector<std::string> j;
    return j;
}

void Probe::Register() {
    eng::ComponentRegistry::Register<Probe>("Probe")
        .Field("label", &Probe::label)
        .Field("target", &Probe::target)
        .Field("sprite", &Probe::sprite)
        .Message("Receive", &Probe::Receive);
}
