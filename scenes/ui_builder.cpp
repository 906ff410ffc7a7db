/*
 * Builds interface objects in two steps: a Create function makes an object under its parent and
 * sets its rectangle, then an Add function puts a picture or a label on it. The object is returned
 * so that it can be dressed or become the parent of the next one. No state is kept between calls.
 */
#include "scenes/ui_builder.h"

#include "engine/object/game_object.h"
#include "engine/resources/resources.h"
#include "engine/ui/image.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/ui.h"

namespace fletchwold {

fw::GameObject* CreateStretched(const std::string& name, fw::Transform* parent) {
    fw::GameObject* object = fw::UI::CreateObject(name, parent);
    fw::RectTransform* rect = fw::UI::RectOf(object);
    // With the anchors spanning the parent, the size delta is only a difference from the parent's
    // size: under an 800 by 600 parent, a delta of 0 gives 800 by 600.
    rect->SetAnchors({0.0f, 0.0f}, {1.0f, 1.0f});
    rect->SetSizeDelta({0.0f, 0.0f});
    rect->SetAnchoredPosition({0.0f, 0.0f});
    return object;
}

fw::GameObject* CreateCentred(const std::string& name, fw::Transform* parent, const glm::vec2& size,
                              const glm::vec2& position) {
    fw::GameObject* object = fw::UI::CreateObject(name, parent);
    fw::RectTransform* rect = fw::UI::RectOf(object);
    // Both anchors meet in the parent's middle and span nothing, so here the size delta is the
    // whole size.
    rect->SetAnchors({0.5f, 0.5f}, {0.5f, 0.5f});
    rect->SetSizeDelta(size);
    rect->SetAnchoredPosition(position);
    return object;
}

fw::Image* AddImage(fw::GameObject* object, const std::string& spritePath, bool sliced,
                    const fw::Color& color) {
    fw::Image* image = object->AddComponent<fw::Image>();
    image->SetSprite(fw::Resources::LoadSprite(spritePath));
    image->SetType(sliced ? fw::Image::Type::Sliced : fw::Image::Type::Simple);
    image->SetColor(color);
    return image;
}

fw::Text* AddText(fw::GameObject* object, const std::string& text, int fontSize, const fw::Color& color,
                  fw::Text::Alignment alignment) {
    fw::Text* label = object->AddComponent<fw::Text>();
    label->SetText(text);
    label->SetFontSize(fontSize);
    label->SetColor(color);
    label->SetAlignment(alignment);
    // A label takes no pointer hits, so text laid over a button leaves the press to the button.
    label->SetRaycastTarget(false);
    return label;
}

}  // namespace fletchwold
