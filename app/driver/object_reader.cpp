/*
 * Turns live engine objects into JSON for the driver's answers by asking them for their
 * components. No state is kept: each call builds a fresh value from what the objects hold at that
 * moment. The world's Tree walks the living roots and hands each to the object's Tree, which
 * recurses through the children. Fields takes its rectangle from ScreenRect, which the state
 * command also uses to place buttons. Children, roots and components that are no longer alive are
 * left out.
 */
#include "app/driver/object_reader.h"

#include <algorithm>
#include <map>

#include "app/driver/inspect_json_writer.h"
#include "app/driver/object_finder.h"
#include "engine/object/world.h"
#include "engine/render/camera.h"
#include "engine/render/sprite_renderer.h"
#include "engine/ui/canvas_group.h"
#include "engine/ui/graphic.h"
#include "engine/ui/image.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/selectable.h"
#include "engine/ui/slider.h"
#include "engine/ui/text.h"
#include "engine/ui/text_mesh.h"

namespace fletchwold {
namespace {

JsonValue Vector(const glm::vec3& v) {
    JsonValue out = JsonValue::Array();
    for (int i = 0; i < 3; ++i) out.Push(JsonValue::Number(v[i]));
    return out;
}

// A component without a sprite gives JSON null, so in Fields a null "sprite" means an empty
// picture, while a missing "sprite" means nothing that could show one.
JsonValue SpriteName(const fw::SpritePtr& sprite) { return sprite ? JsonValue(sprite->name) : JsonValue(); }

// The first component found decides, and nothing is multiplied together: a group at 0.5 on an
// object whose graphic has alpha 0.8 answers 0.5. Fading by parents is not counted.
std::optional<float> Alpha(const fw::GameObject& object) {
    if (const auto* group = object.GetComponent<fw::CanvasGroup>()) return group->alpha();
    if (const auto* graphic = object.GetComponent<fw::Graphic>()) return graphic->color().a;
    if (const auto* renderer = object.GetComponent<fw::SpriteRenderer>()) return renderer->color().a;
    if (const auto* label = object.GetComponent<fw::TextMesh>()) return label->color().a;
    return std::nullopt;
}

}  // namespace

JsonValue ObjectReader::Fields(const fw::GameObject& object) {
    JsonValue out = JsonValue::Object();
    out.Set("name", object.name());
    out.Set("active", object.activeSelf());
    out.Set("visible", object.activeInHierarchy());
    // The search takes in the objects below, so a button can answer with its caption. A TextMesh
    // is looked for only when there is no Text.
    if (const auto* text = object.GetComponentInChildren<fw::Text>(true)) {
        out.Set("text", text->text());
    } else if (const auto* label = object.GetComponentInChildren<fw::TextMesh>(true)) {
        out.Set("text", label->text());
    }
    if (const auto* image = object.GetComponent<fw::Image>()) {
        out.Set("sprite", SpriteName(image->sprite()));
        out.Set("fill", JsonValue::Number(image->fillAmount()));
    } else if (const auto* renderer = object.GetComponent<fw::SpriteRenderer>()) {
        out.Set("sprite", SpriteName(renderer->sprite()));
    }
    if (const auto alpha = Alpha(object)) out.Set("alpha", JsonValue::Number(*alpha));
    if (const auto* slider = object.GetComponent<fw::Slider>())
        out.Set("value", JsonValue::Number(slider->value()));
    if (const auto* selectable = object.GetComponent<fw::Selectable>()) {
        // Both the control's own flag and the canvas group check must hold, the same pair of tests
        // Buttons in the state command applies.
        out.Set("interactable", selectable->interactable() && fw::CanvasGroup::InteractableOf(object));
    }
    if (const auto rect = ScreenRect(object)) {
        JsonValue r = JsonValue::Array();
        for (int i = 0; i < 4; ++i) r.Push(JsonValue::Number((*rect)[i]));
        out.Set("rect", std::move(r));
    }
    out.Set("world", Vector(object.transform()->position()));
    out.Set("scale", Vector(object.transform()->localScale()));
    JsonValue children = JsonValue::Array();
    // Only names are listed here; Tree is the call that descends.
    for (const auto& child : object.children()) {
        if (child->IsAlive()) children.Push(child->name());
    }
    out.Set("children", std::move(children));
    return out;
}

JsonValue ObjectReader::Tree(const fw::GameObject& object) {
    JsonValue node = JsonValue::Object();
    node.Set("name", object.name());
    node.Set("active", object.activeSelf());
    JsonValue children = JsonValue::Array();
    for (const auto& child : object.children()) {
        if (child->IsAlive()) children.Push(Tree(*child));
    }
    node.Set("children", std::move(children));
    return node;
}

JsonValue ObjectReader::Tree(const fw::World& world) {
    JsonValue roots = JsonValue::Array();
    for (const fw::Scene* scene : ObjectFinder::SearchOrder(world)) {
        for (const auto& root : scene->roots()) {
            if (root->IsAlive()) roots.Push(Tree(*root));
        }
    }
    return roots;
}

JsonValue ObjectReader::Inspect(const fw::GameObject& object) {
    JsonValue components = JsonValue::Object();
    std::map<std::string, int> seen;
    for (const auto& component : object.components()) {
        if (!component->IsAlive()) continue;
        std::string key = component->TypeName();
        // Set replaces the value of a key it already has, so without the suffix a second component
        // of the same class would overwrite the first. The first one keeps the plain name.
        if (const int count = ++seen[key]; count > 1) key += "#" + std::to_string(count);
        // A new writer for each component keeps the fields of one from mixing with the next.
        InspectJsonWriter writer;
        component->Inspect(writer);
        components.Set(key, writer.fields());
    }
    return components;
}

std::optional<glm::vec4> ObjectReader::ScreenRect(const fw::GameObject& object) {
    // An interface rectangle answers first and needs no camera; only other objects go through the
    // sprite and the main camera.
    if (const auto* rect = dynamic_cast<const fw::RectTransform*>(object.transform()))
        return rect->screenRect();
    const auto* renderer = object.GetComponent<fw::SpriteRenderer>();
    const fw::Camera* camera = fw::Camera::main();
    if (!renderer || !camera) return std::nullopt;
    const fw::Bounds bounds = renderer->bounds();
    const glm::vec3 a = camera->WorldToScreenPoint(bounds.min());
    const glm::vec3 b = camera->WorldToScreenPoint(bounds.max());
    // World and screen axes may run in opposite directions, so the projected corners can swap.
    // Taking the lower and higher value per axis keeps the size from going negative: corners (100,
    // 300) and (180, 220) give x 100, y 220, width 80, height 80.
    const glm::vec2 low = glm::min(glm::vec2(a), glm::vec2(b));
    const glm::vec2 high = glm::max(glm::vec2(a), glm::vec2(b));
    return glm::vec4(low, high - low);
}

}  // namespace fletchwold
