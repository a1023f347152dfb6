/*
 * Turns scene and template XML into plain descriptions, and descriptions into live objects.
 * Reading checks spelling, kinds and field names and touches no engine objects. Building goes in
 * three steps that must keep their order: Build creates the tree while queueing field values and
 * components to wake, ApplyFields sets the values, and AwakeAll wakes the queue. The entry points
 * at the end each use a fresh Builder for one build and call Abandon on any exception before
 * passing it on. Pending work points into the descriptions, so these must stay alive and unchanged
 * until the build ends.
 */
#include "engine/core/SceneFile.h"

#include <pugixml.hpp>

#include <algorithm>
#include <cstring>
#include <vector>

#include "engine/core/BehaviourLists.h"
#include "engine/core/ComponentRegistry.h"
#include "engine/core/EngineParts.h"
#include "engine/core/ObjectRegistry.h"
#include "engine/core/Platform.h"
#include "engine/core/Resources.h"

namespace eng {
namespace {

// Where each line of a text starts, so that every element's line is found in a few steps
// instead of by counting from the top of the file again.
class LineIndex {
public:
    explicit LineIndex(std::string_view text) {
        for (size_t i = 0; i < text.size(); ++i)
            if (text[i] == '\n') m_starts.push_back(i + 1);
    }
    int LineOf(ptrdiff_t offset) const {
        auto after =
            std::upper_bound(m_starts.begin(), m_starts.end(), static_cast<size_t>(std::max<ptrdiff_t>(offset, 0)));
        return 1 + static_cast<int>(after - m_starts.begin());
    }

private:
    std::vector<size_t> m_starts;  // after each line break
};

[[noreturn]] void FailAt(const std::string& file, int line, const std::string& msg) {
    throw FileFormatError(file + ":" + std::to_string(line) + ": " + msg);
}

// Walks the parsed nodes recursively and copies what it needs into descriptions, so the result
// doesn't depend on the XML document. The file name is held by reference and must outlive the
// reader.
struct Reader {
    LineIndex lines;
    const std::string& file;

    int Line(const pugi::xml_node& n) const { return lines.LineOf(n.offset_debug()); }

    ObjectDesc ReadInstance(const pugi::xml_node& node) const {
        ObjectDesc o;
        o.line = Line(node);
        o.file = file;
        for (auto a : node.attributes())
            if (std::string_view(a.name()) != "template")
                FailAt(file, o.line, "unknown instance attribute '" + std::string(a.name()) + "'");
        // pugixml gives an empty string for an absent attribute, so the check below catches both a
        // missing and an empty template.
        o.templatePath = node.attribute("template").value();
        if (o.templatePath.empty()) FailAt(file, o.line, "instance without a template");
        for (auto child : node.children())
            if (child.type() == pugi::node_element) FailAt(file, o.line, "an instance cannot hold elements");
        return o;
    }

    ObjectDesc ReadObject(const pugi::xml_node& node) const {
        ObjectDesc o;
        o.line = Line(node);
        o.file = file;
        for (auto a : node.attributes()) {
            std::string_view n = a.name();
            if (n == "name") o.name = a.value();
            else if (n == "tag") o.tag = a.value();
            else if (n == "active") {
                // Only these two exact spellings pass; "True" or "1" is an error rather than a
                // silent false.
                std::string_view v = a.value();
                if (v != "true" && v != "false") FailAt(file, o.line, "active must be true or false");
                o.active = v == "true";
            } else if (n == "layer") {
                int l = Layers::NameToLayer(a.value());
                if (l < 0) FailAt(file, o.line, std::string("unknown layer '") + a.value() + "'");
                o.layer = l;
            } else {
                FailAt(file, o.line, "unknown object attribute '" + std::string(n) + "'");
            }
        }
        // Tests that the attribute is present, not that it has text, so name="" is accepted.
        if (!node.attribute("name")) FailAt(file, o.line, "object without a name");
        // Objects and instances go into one list, which keeps their sibling order as in the file.
        // Components go into a list of their own, so their position relative to child objects is
        // lost.
        for (auto child : node.children()) {
            if (child.type() != pugi::node_element) continue;
            std::string_view kindName = child.name();
            if (kindName == "object") {
                o.children.push_back(ReadObject(child));
                continue;
            }
            if (kindName == "instance") {
                o.children.push_back(ReadInstance(child));
                continue;
            }
            const ComponentKind* kind = ComponentRegistry::Find(kindName);
            int line = Line(child);
            if (!kind) FailAt(file, line, "unknown component kind '" + std::string(kindName) + "'");
            ComponentDesc c;
            c.kind = kind;
            c.line = line;
            for (auto a : child.attributes()) {
                // ApplyFields uses the result of FindField without a null check, so an unknown
                // field has to be stopped here.
                if (!kind->FindField(a.name()))
                    FailAt(file, line, "component " + kind->name + " has no field '" + a.name() + "'");
                c.fields.emplace_back(a.name(), a.value());
            }
            if (child.first_child() && child.first_child().type() == pugi::node_element)
                FailAt(file, line, "component " + kind->name + " cannot hold elements");
            o.components.push_back(std::move(c));
        }
        return o;
    }
};

// load_buffer parses its own copy, so the document doesn't depend on the text afterwards. The line
// index is built here only when parsing fails.
pugi::xml_document Parse(std::string_view text, const std::string& file) {
    pugi::xml_document doc;
    auto r = doc.load_buffer(text.data(), text.size(), pugi::parse_default, pugi::encoding_utf8);
    if (!r) FailAt(file, LineIndex(text).LineOf(r.offset), std::string("not well-formed XML: ") + r.description());
    return doc;
}

// Builds objects, then sets fields (references resolve against the built tree), then
// runs Awake in tree order. On a failure everything built is removed again.
class Builder : public FieldContext {
public:
    explicit Builder(Engine& engine)
        : m_objects(ObjectsOf(engine)), m_behaviours(BehavioursOf(engine)), m_resources(ResourcesOf(engine)) {}

    // A scene's root: its references name scene roots first.
    SceneObject& BuildSceneRoot(const ObjectDesc& d) { return Build(d, nullptr, nullptr, false); }
    // A template's root: references inside it resolve against it.
    SceneObject& BuildTemplate(const ObjectDesc& d, SceneObject* parent) { return Build(d, parent, nullptr, true); }

private:
    // `refRoot`: the template copy that references of `d` resolve against (nullptr in a scene).
    SceneObject& Build(const ObjectDesc& d, SceneObject* parent, SceneObject* refRoot, bool templateRoot) {
        // refRoot is not handed on: an instance starts a reference scope of its own at the copy's
        // root.
        if (!d.templatePath.empty()) return BuildInstance(d, parent);
        SceneObject& o = m_objects.Create(d.name, parent);
        if (templateRoot) refRoot = &o;
        // Records what Abandon must remove: each object without a parent, or the first object when
        // a template is built under an existing parent. Descendants are left out, as they go with
        // their top.
        if (!parent || m_tops.empty()) m_tops.push_back(&o);
        o.SetTag(d.tag);
        o.SetLayer(d.layer);
        if (!d.active) o.SetActive(false);
        // A RectTransform replaces the plain transform; doing so before any field is
        // recorded keeps a listed Transform from naming the replaced (destroyed) one.
        for (auto& c : d.components)
            if (c.kind->isRectTransform) o.AddComponent<RectTransform>();
        // Values are only queued here, because a field may name an object further down the file
        // that isn't built yet.
        for (auto& c : d.components) {
            Component* comp = nullptr;
            if (c.kind->isTransform) {
                // The object already owns its transform, so a listed one just supplies field
                // values and isn't queued for Awake.
                comp = &o.GetTransform();
            } else {
                if (!c.kind->create)
                    FailAt(d.file, c.line, "component " + c.kind->name + " cannot be created from a file");
                // Awake is put off until the fields of the whole build are set. The queue holds
                // handles, not pointers, so a component destroyed in the meantime can be noticed.
                comp = &o.AttachComponent(c.kind->create(), false);
                m_awake.push_back(comp->SelfRef());
            }
            m_fields.push_back({comp, &c, &d, refRoot});
        }
        // Children come after their parent's own components, which makes the field and Awake
        // queues run parent first, in file order.
        for (auto& child : d.children) Build(child, &o, refRoot, false);
        return o;
    }

    // The open templates form a stack of the instances being built. If A places B and B places A,
    // the stack is A, B when A comes up again, and the build fails instead of recursing forever.
    // Two sibling instances of one template are fine, since each is popped when done.
    SceneObject& BuildInstance(const ObjectDesc& d, SceneObject* parent) {
        for (auto& open : m_openTemplates)
            if (open == d.templatePath) FailAt(d.file, d.line, "template '" + d.templatePath + "' includes itself");
        ObjectTemplatePtr tmpl;
        try {
            tmpl = m_resources.Load<ObjectTemplate>(d.templatePath);
        } catch (const std::exception& e) {
            // Reports the place of the instance element and carries the template's own message, so
            // both files can be found.
            FailAt(d.file, d.line, "template '" + d.templatePath + "' is broken: " + e.what());
        }
        if (!tmpl) FailAt(d.file, d.line, "missing template '" + d.templatePath + "'");
        m_heldTemplates.push_back(tmpl);  // its descriptions must outlive Finish
        m_openTemplates.push_back(d.templatePath);
        SceneObject& o = Build(*tmpl->root, parent, nullptr, true);
        m_openTemplates.pop_back();
        return o;
    }

public:
    void Finish() {
        ApplyFields();
        AwakeAll();
    }

    // While a value is applied, m_current and m_field tell the callbacks ResolveObject,
    // LoadResource and Fail which field they serve. Clearing m_current at the end makes a later
    // Fail report its bare message.
    void ApplyFields() {
        for (auto& f : m_fields) {
            m_current = &f;
            for (auto& [name, value] : f.desc->fields) {
                m_field = &name;
                // A setter's own error becomes the file's error, naming the file and line.
                try {
                    // A FileFormatError already carries file and line, so it passes unchanged;
                    // sending it through Fail would add a second prefix.
                    f.desc->kind->FindField(name)->apply(*f.component, value, *this);
                } catch (const FileFormatError&) { throw; } catch (const std::exception& e) {
                    Fail(e.what());
                }
            }
        }
        m_current = nullptr;
    }

    // An Awake may destroy components that are still waiting in the queue; their handles then test
    // empty and they are skipped.
    void AwakeAll() {
        for (auto& c : m_awake)
            if (c) m_behaviours.Awake(*c);
    }

    // Goes newest first and passes over a top whose life token is already dead, so that it isn't
    // destroyed twice.
    void Abandon() {
        for (auto it = m_tops.rbegin(); it != m_tops.rend(); ++it)
            if ((*it)->Life()->alive) m_objects.DestroyImmediate(**it);
        m_tops.clear();
    }

    const std::vector<SceneObject*>& Tops() const { return m_tops; }

    // Inside a template copy the path starts below the copy's root and doesn't name it. In a scene
    // the first part names a root: "Canvas/Panel/Slot" looks for "Panel/Slot" under a root called
    // Canvas. If several roots share that name, the first one that holds the rest of the path
    // wins.
    SceneObject& ResolveObject(std::string_view path) override {
        SceneObject* found = nullptr;
        if (m_current && m_current->refRoot) {
            found = m_current->refRoot->FindDescendant(path);
        } else {
            auto slash = path.find('/');
            auto rootName = path.substr(0, slash);
            for (auto* t : m_tops)
                if (t->Name() == rootName) {
                    found = slash == std::string_view::npos ? t : t->FindDescendant(path.substr(slash + 1));
                    if (found) break;
                }
        }
        if (!found) Fail("no object '" + std::string(path) + "' in this file");
        return *found;
    }

    std::shared_ptr<Resource> LoadResource(ResourceKind kind, std::string_view path) override {
        std::shared_ptr<Resource> r;
        try {
            r = m_resources.Load(kind, path);
        } catch (const std::exception& e) { Fail("resource '" + std::string(path) + "' is broken: " + e.what()); }
        if (!r) Fail("missing resource '" + std::string(path) + "'");
        return r;
    }

    // Gives "file:line: Kind.field: message". The file is the one the object was read from, so a
    // bad value inside a template names the template; the line is that of the component element.
    [[noreturn]] void Fail(const std::string& message) override {
        if (m_current)
            FailAt(m_current->object->file, m_current->desc->line,
                m_current->desc->kind->name + "." + *m_field + ": " + message);
        throw FileFormatError(message);
    }

private:
    // One component's values waiting for ApplyFields. The descriptions are borrowed, and refRoot
    // is null for objects that belong directly to a scene.
    struct PendingFields {
        Component* component;
        const ComponentDesc* desc;
        const ObjectDesc* object;
        SceneObject* refRoot;
    };
    ObjectRegistry& m_objects;
    BehaviourLists& m_behaviours;
    Resources& m_resources;
    std::vector<SceneObject*> m_tops;
    std::vector<ObjectTemplatePtr> m_heldTemplates;
    std::vector<std::string> m_openTemplates;
    std::vector<PendingFields> m_fields;
    std::vector<Ref<Component>> m_awake;
    const PendingFields* m_current = nullptr;
    const std::string* m_field = nullptr;
};

}  // namespace

SceneDesc SceneFile::ReadScene(std::string_view text, const std::string& fileName) {
    auto doc = Parse(text, fileName);
    auto root = doc.document_element();
    if (std::strcmp(root.name(), "scene") != 0) FailAt(fileName, 1, "the root element must be <scene>");
    Reader r{LineIndex(text), fileName};
    SceneDesc d;
    d.file = fileName;
    for (auto n : root.children()) {
        if (n.type() != pugi::node_element) continue;
        if (std::strcmp(n.name(), "object") == 0) d.roots.push_back(r.ReadObject(n));
        else if (std::strcmp(n.name(), "instance") == 0) d.roots.push_back(r.ReadInstance(n));
        else FailAt(fileName, r.Line(n), std::string("unexpected <") + n.name() + "> in a scene");
    }
    return d;
}

ObjectDesc SceneFile::ReadTemplate(std::string_view text, const std::string& fileName) {
    auto doc = Parse(text, fileName);
    auto root = doc.document_element();
    if (std::strcmp(root.name(), "template") != 0) FailAt(fileName, 1, "the root element must be <template>");
    Reader r{LineIndex(text), fileName};
    pugi::xml_node obj;
    int count = 0;
    for (auto n : root.children()) {
        if (n.type() != pugi::node_element) continue;
        if (std::strcmp(n.name(), "object") != 0)
            FailAt(fileName, r.Line(n), std::string("unexpected <") + n.name() + "> in a template");
        obj = n;
        ++count;
    }
    // With none or several objects there is no single root to build. As an instance is refused
    // above, a template's root is a real object that references can resolve against.
    if (count != 1) FailAt(fileName, 1, "a template holds exactly one <object>");
    return r.ReadObject(obj);
}

std::vector<SceneObject*> SceneFile::BuildScene(Engine& engine, const SceneDesc& desc) {
    Builder b(engine);
    try {
        for (auto& root : desc.roots) b.BuildSceneRoot(root);
        b.Finish();
    } catch (...) {
        b.Abandon();
        throw;
    }
    // Returns a copy of the list, as the builder ends here; the roots stand in file order.
    return b.Tops();
}

SceneObject& SceneFile::Instantiate(Engine& engine, const ObjectDesc& root, SceneObject* parent) {
    Builder b(engine);
    try {
        SceneObject& o = b.BuildTemplate(root, parent);
        b.Finish();
        return o;
    } catch (...) {
        b.Abandon();
        throw;
    }
}

SceneObject& SceneFile::Instantiate(
    Engine& engine, const ObjectDesc& root, SceneObject* parent, Vec3 worldPos, Quat worldRot) {
    Builder b(engine);
    try {
        SceneObject& o = b.BuildTemplate(root, parent);
        // The placement must fall between these steps: earlier, the template's own Transform
        // fields would overwrite it; later, Awake would see the object at the template's place.
        b.ApplyFields();
        o.GetTransform().SetPosition(worldPos);
        o.GetTransform().SetRotation(worldRot);
        b.AwakeAll();
        return o;
    } catch (...) {
        b.Abandon();
        throw;
    }
}

}  // namespace eng
