/*
 * Stores the component kinds in one process-wide registry: a map by name owns them, and a map by
 * type points at the same objects. Add files a kind under both and returns it, so that builders
 * can append fields in place. Both forms of Find return null for an unknown key.
 */
#include "engine/core/ComponentRegistry.h"

#include <map>

#include "engine/core/Transform.h"

namespace eng {
namespace {
struct Registry {
    std::map<std::string, std::unique_ptr<ComponentKind>, std::less<>> byName;
    std::map<std::type_index, ComponentKind*> byType;
};
Registry& Reg() {
    // Built on first use, so registration works even during static initialisation.
    static Registry r;
    return r;
}
}  // namespace

ComponentKind& ComponentRegistry::Add(ComponentKind k) {
    auto& r = Reg();
    auto& slot = r.byName[k.name];
    // The kind lives on the heap, so its address holds while others are added; registering the
    // name again frees the earlier one.
    slot = std::make_unique<ComponentKind>(std::move(k));
    r.byType[slot->type] = slot.get();
    return *slot;
}

ComponentKind& ComponentRegistry::RegisterTransformKind(std::string name, std::type_index type, bool rect) {
    ComponentKind k;
    k.name = std::move(name);
    k.type = type;
    k.isTransform = true;
    k.isRectTransform = rect;
    return Add(std::move(k));
}

const ComponentKind* ComponentRegistry::Find(std::string_view name) {
    auto& r = Reg();
    auto it = r.byName.find(name);
    return it == r.byName.end() ? nullptr : it->second.get();
}

const ComponentKind* ComponentRegistry::Find(std::type_index type) {
    auto& r = Reg();
    auto it = r.byType.find(type);
    return it == r.byType.end() ? nullptr : it->second;
}

namespace {
template <class T> void TransformFields(ComponentKind& k) {
    KindBuilder<T> b(k);
    // Built for the concrete type, because the field setters cast the component to T.
    b.Field("position", &T::localPosition);
    b.Field("rotation", &T::localRotation);
    b.Field("scale", &T::localScale);
}
}  // namespace

void RegisterCoreComponents() {
    static bool done = false;
    // A repeat would replace both kinds and free objects that callers of Find may still point to.
    if (done) return;
    done = true;
    TransformFields<Transform>(ComponentRegistry::RegisterTransformKind("Transform", typeid(Transform), false));
    auto& rect = ComponentRegistry::RegisterTransformKind("RectTransform", typeid(RectTransform), true);
    TransformFields<RectTransform>(rect);
    KindBuilder<RectTransform> b(rect);
    b.Field("anchorMin", &RectTransform::anchorMin);
    b.Field("anchorMax", &RectTransform::anchorMax);
    b.Field("pivot", &RectTransform::pivot);
    b.Field("offsetMin", &RectTransform::offsetMin);
    b.Field("offsetMax", &RectTransform::offsetMax);
    b.Field("anchoredPosition", &RectTransform::SetAnchoredPosition);
    b.Field("sizeDelta", &RectTransform::SetSizeDelta);
}

}  // namespace eng
