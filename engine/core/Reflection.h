#pragma once
// Reflection over the game's code module: an explicit, ordered table of its public
// classes, each with its full and simple name, what it derives from, its binding
// attribute if any, and its non-public constructors by signature.
//
// A class that the table constructs befriends eng::Activator so that the table can reach
// its non-public constructors:
//   template <class> friend struct eng::Activator;
#include <any>
#include <functional>
#include <memory>
#include <stdexcept>
#include <string>
#include <string_view>
#include <typeindex>
#include <vector>

namespace eng {

// Root of every class that reflection can create.
class ReflectedObject {
public:
    virtual ~ReflectedObject() = default;
};

// Base of binding attributes; each framework defines its own.
class Attribute {
public:
    virtual ~Attribute() = default;
};

template <class T> struct Activator {
    template <class... A> static std::shared_ptr<T> Create(A&&... args) {
        return std::shared_ptr<T>(new T(std::forward<A>(args)...));
    }
};

class ReflectionError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

struct ConstructorInfo {
    std::vector<std::type_index> parameters;
    bool isPublic = false;
    std::function<std::shared_ptr<ReflectedObject>(const std::vector<std::any>&)> invoke;
};

class TypeInfo {
public:
    std::string fullName;
    std::string simpleName;
    std::type_index type = typeid(void);
    std::vector<std::type_index> bases;  // every ancestor in the module
    std::shared_ptr<const Attribute> attribute;
    std::vector<ConstructorInfo> constructors;

    template <class B> bool DerivesFrom() const {
        for (auto& b : bases)
            if (b == typeid(B)) return true;
        return false;
    }
    template <class A> const A* GetAttribute() const { return dynamic_cast<const A*>(attribute.get()); }
    const ConstructorInfo* FindConstructor(const std::vector<std::type_index>& params, bool nonPublic) const;
};

// Builds one table row.
template <class T> class ClassEntry {
public:
    ClassEntry(std::string fullName, std::string simpleName) {
        m_info.fullName = std::move(fullName);
        m_info.simpleName = std::move(simpleName);
        m_info.type = typeid(T);
    }
    template <class... B> ClassEntry& Derives() {
        (m_info.bases.push_back(typeid(B)), ...);
        return *this;
    }
    template <class A> ClassEntry& Bind(A attribute) {
        m_info.attribute = std::make_shared<A>(std::move(attribute));
        return *this;
    }
    // A non-public constructor with these parameter types.
    template <class... P> ClassEntry& Constructor() {
        ConstructorInfo c;
        c.parameters = {typeid(P)...};
        c.invoke = [](const std::vector<std::any>& args) -> std::shared_ptr<ReflectedObject> {
            return Invoke<P...>(args, std::index_sequence_for<P...>{});
        };
        m_info.constructors.push_back(std::move(c));
        return *this;
    }
    operator TypeInfo() const { return m_info; }

private:
    template <class... P, size_t... I>
    static std::shared_ptr<ReflectedObject> Invoke(const std::vector<std::any>& args, std::index_sequence<I...>) {
        if (args.size() != sizeof...(P)) throw ReflectionError("wrong number of constructor arguments");
        return Activator<T>::Create(std::any_cast<P>(args[I])...);
    }
    TypeInfo m_info;
};

class Module {
public:
    Module(std::string name, std::vector<TypeInfo> types) : m_name(std::move(name)), m_types(std::move(types)) {}
    const std::string& Name() const { return m_name; }
    // Public classes in declaration order.
    const std::vector<TypeInfo>& Types() const { return m_types; }
    const TypeInfo* Find(std::type_index t) const;

private:
    std::string m_name;
    std::vector<TypeInfo> m_types;
};

class Reflection {
public:
    // Registering a module name again replaces the earlier table.
    static void RegisterModule(std::shared_ptr<const Module> module);
    static const Module* FindModule(std::string_view name);
};

}  // namespace eng
