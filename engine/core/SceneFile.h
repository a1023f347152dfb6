#pragma once
// The one XML format of scene files (.scene) and object templates (.prefab):
//
//   <scene>                                   or  <template>  (exactly one <object>)
//     <object name="Card" tag="Untagged" layer="Default" active="true">
//       <Transform position="0 0 0" rotation="0" scale="1 1 1"/>
//       <SpriteRenderer sprite="Pastelle/Sprite/bg1" sortingOrder="0"/>
//       <object name="Slot1"> ... </object>
//     </object>
//   </scene>
//
// Each component element is a declared component kind; its attributes are declared
// fields. Reading checks kinds and fields; building resolves references and resources.
// Errors name the file and the line.
//
// Where an <object> may stand (a scene root or a child), <instance template="Ads/AdEmpty"/>
// places a copy of that object template, as Instantiate would; references inside the copy
// resolve against the copy's root, as they do in the template itself. It takes no other
// attributes and no children; a template that includes itself is an error.
#include <memory>
#include <stdexcept>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "engine/core/Math.h"

namespace eng {

class SceneObject;
class Engine;
struct ComponentKind;

class FileFormatError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

struct ComponentDesc {
    const ComponentKind* kind = nullptr;
    std::vector<std::pair<std::string, std::string>> fields;
    int line = 0;
};

struct ObjectDesc {
    std::string name;
    std::string tag = "Untagged";
    int layer = 0;
    bool active = true;
    std::vector<ComponentDesc> components;
    std::vector<ObjectDesc> children;
    int line = 0;
    std::string file;  // the file it was read from, for messages
    // Set for an <instance> element: the template to place here; the fields above other
    // than line and file are then unused.
    std::string templatePath;
};

struct SceneDesc {
    std::string file;
    std::vector<ObjectDesc> roots;
};

class SceneFile {
public:
    // Throws FileFormatError naming `fileName` and the line.
    static SceneDesc ReadScene(std::string_view text, const std::string& fileName);
    static ObjectDesc ReadTemplate(std::string_view text, const std::string& fileName);

    // Builds the roots of a scene, then runs Awake on every component in tree order.
    // On any error nothing stays built and FileFormatError is thrown.
    static std::vector<SceneObject*> BuildScene(Engine& engine, const SceneDesc& desc);

    // Builds a template instance under `parent` (nullptr: a scene root), keeping the
    // template's local placement, then runs Awake in tree order.
    static SceneObject& Instantiate(Engine& engine, const ObjectDesc& root, SceneObject* parent);
    // The same at a world position and rotation.
    static SceneObject& Instantiate(
        Engine& engine, const ObjectDesc& root, SceneObject* parent, Vec3 worldPos, Quat worldRot);
};

}  // namespace eng
