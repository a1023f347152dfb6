/*
 * Answers lookups in the registered class tables, with null for no match. The pointers lead into a
 * module's own storage, so they last only as long as that module, and replacing a module drops the
 * registry's hold on the old one.
 */
#include "engine/core/Reflection.h"

#include <map>

namespace eng {

const ConstructorInfo* TypeInfo::FindConstructor(const std::vector<std::type_index>& params, bool nonPublic) const {
    // The flag picks one group, not both: with nonPublic set, public constructors are passed over.
    // Parameter types must match exactly and in order.
    for (auto& c : constructors)
        if (c.parameters == params && (nonPublic ? !c.isPublic : c.isPublic)) return &c;
    return nullptr;
}

const TypeInfo* Module::Find(std::type_index t) const {
    for (auto& ti : m_types)
        if (ti.type == t) return &ti;
    return nullptr;
}

namespace {
std::map<std::string, std::shared_ptr<const Module>, std::less<>>& Modules() {
    static std::map<std::string, std::shared_ptr<const Module>, std::less<>> m;
    return m;
}
}  // namespace

void Reflection::RegisterModule(std::shared_ptr<const Module> module) { Modules()[module->Name()] = std::move(module); }
const Module* Reflection::FindModule(std::string_view name) {
    auto it = Modules().find(name);
    return it == Modules().end() ? nullptr : it->second.get();
}

}  // namespace eng
