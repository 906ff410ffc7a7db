/*
 * Builds a two-button box from UI objects and ties each button to one caller-supplied action. Show
 * creates a root canvas, then a full-screen dimmer and a panel under it, and fills the panel with
 * a title, a message and the two buttons through the Place, AddImage and AddLabel helpers. Nothing
 * is kept here between calls: the layout is a constant local to Show, and each button's listener
 * carries a reference to the root and its own action. A press destroys the root first and runs the
 * action after that.
 */
#include "platform/prompt/platform_prompt.h"

#include <glm/glm.hpp>
#include <memory>
#include <utility>

#include "engine/object/game_object.h"
#include "engine/object/world.h"
#include "engine/render/color.h"
#include "engine/resources/resources.h"
#include "engine/ui/button.h"
#include "engine/ui/canvas.h"
#include "engine/ui/canvas_scaler.h"
#include "engine/ui/image.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/text.h"
#include "engine/ui/ui.h"

namespace fletchwold {

namespace {

/// The box's look, in canvas units (the canvas is 1280 units tall in a landscape window).
struct PromptLayout {
    // The positions below are offsets from the panel's centre. With centred pivots the rows stay
    // apart inside the 560-unit height (-280 to 280): title 135 to 225, message -70 to 130,
    // buttons -225 to -115. Check these spans again when changing a size or position.
    int sortOrder = 1000;  // above the game's dialogs
    fw::Color dimmer{0.0f, 0.0f, 0.0f, 0.65f};
    glm::vec2 panelSize{920.0f, 560.0f};
    glm::vec2 titleSize{820.0f, 90.0f};
    glm::vec2 titlePosition{0.0f, 180.0f};
    int titleFontSize = 52;
    glm::vec2 messageSize{820.0f, 200.0f};
    glm::vec2 messagePosition{0.0f, 30.0f};
    int messageFontSize = 40;
    glm::vec2 buttonSize{320.0f, 110.0f};
    float buttonY = -170.0f;
    // Used as -190 for cancel and +190 for confirm. Each button is 320 wide, so with centred
    // pivots confirm covers 30 to 350, leaving a gap of 60 between the two and staying inside the
    // panel's half width of 460.
    float buttonX = 190.0f;
    int buttonFontSize = 42;
    // Dark ink on the light panel; light labels on the coloured buttons.
    fw::Color titleColor = fw::Color::FromBytes(0x7A, 0x3E, 0x12);
    fw::Color messageColor = fw::Color::FromBytes(0x3B, 0x2A, 0x1A);
    fw::Color buttonTextColor = fw::Color::White();
};

fw::GameObject* Place(const std::string& name, fw::Transform* parent, glm::vec2 size, glm::vec2 position) {
    fw::GameObject* object = fw::UI::CreateObject(name, parent);
    fw::RectTransform* rect = fw::UI::RectOf(object);
    // Both anchors sit on the parent's centre, so the size delta is the full size and the position
    // is an offset from that centre, whatever the parent's size.
    rect->SetAnchors({0.5f, 0.5f}, {0.5f, 0.5f});
    rect->SetSizeDelta(size);
    rect->SetAnchoredPosition(position);
    return object;
}

fw::Image* AddImage(fw::GameObject* object, const std::string& sprite) {
    fw::Image* image = object->AddComponent<fw::Image>();
    image->SetSprite(fw::Resources::LoadSprite(sprite));
    // Sliced drawing stretches the middle of the sprite and keeps its borders, so one sprite fits
    // both the wide panel and the buttons.
    image->SetType(fw::Image::Type::Sliced);
    return image;
}

fw::Text* AddLabel(fw::GameObject* object, const std::string& text, int size, const fw::Color& color) {
    fw::Text* label = object->AddComponent<fw::Text>();
    label->SetText(text);
    label->SetFontSize(size);
    label->SetColor(color);
    label->SetAlignment(fw::Text::Alignment::MiddleCenter);
    // A label is as large as the button it sits on; if it took presses, it would cover the image
    // that the button reacts to.
    label->SetRaycastTarget(false);
    return label;
}

void AddButton(const std::string& name, fw::Transform* parent, const std::string& sprite,
               const std::string& label, glm::vec2 position, const PromptLayout& layout, fw::GameObject* root,
               std::function<void()> action) {
    fw::GameObject* object = Place(name, parent, layout.buttonSize, position);
    fw::Image* image = AddImage(object, sprite);
    fw::Button* button = object->AddComponent<fw::Button>();
    button->SetTargetGraphic(image);
    AddLabel(Place("Text", object->transform(), layout.buttonSize, {0.0f, 0.0f}), label,
             layout.buttonFontSize, layout.buttonTextColor)
        ->SetBold(true);
    // The action may open another box or end the game's wait; the box is gone by then.
    fw::Ref<fw::GameObject> box = root;
    // Held through a shared pointer, so copies of the listener refer to one action instead of
    // duplicating what it captured.
    auto shared = std::make_shared<std::function<void()>>(std::move(action));
    button->onClick().AddListener([box, shared] {
        // Once the root is gone, by a press or because the holder of Show's result destroyed it, a
        // late press does nothing.
        if (!box) return;
        fw::Destroy(box.Get());
        // An empty action is allowed: the button then only closes the box.
        if (*shared) (*shared)();
    });
}

}  // namespace

fw::GameObject* PlatformPrompt::Show(const Content& content, std::function<void()> onConfirm,
                                     std::function<void()> onCancel) {
    const PromptLayout layout;
    fw::GameObject* root = fw::UI::CreateObject(content.name);
    root->AddComponent<fw::Canvas>()->SetSortOrder(layout.sortOrder);
    root->AddComponent<fw::CanvasScaler>();
    fw::World::Current().DontDestroyOnLoad(root);

    fw::GameObject* dimmer = fw::UI::CreateObject("Dimmer", root->transform());
    fw::RectTransform* dimmerRect = fw::UI::RectOf(dimmer);
    // Anchors at opposite corners with a zero size delta make the dimmer exactly as large as the
    // canvas, at any window shape.
    dimmerRect->SetAnchors({0.0f, 0.0f}, {1.0f, 1.0f});
    dimmerRect->SetSizeDelta({0.0f, 0.0f});
    // A bare image draws a flat colour and takes every press, so the game below stays untouched.
    dimmer->AddComponent<fw::Image>()->SetColor(layout.dimmer);

    // Created after the dimmer under the same root, so that the panel and its buttons lie over it
    // and still receive presses.
    fw::GameObject* panel = Place("Panel", root->transform(), layout.panelSize, {0.0f, 0.0f});
    AddImage(panel, "Sprites/UI/Panel/dialog");
    AddLabel(Place("TextTitle", panel->transform(), layout.titleSize, layout.titlePosition), content.title,
             layout.titleFontSize, layout.titleColor)
        ->SetBold(true);
    AddLabel(Place("TextMessage", panel->transform(), layout.messageSize, layout.messagePosition),
             content.message, layout.messageFontSize, layout.messageColor);
    AddButton("ButtonCancel", panel->transform(), "Sprites/UI/Button/grey", content.cancelLabel,
              {-layout.buttonX, layout.buttonY}, layout, root, std::move(onCancel));
    AddButton("ButtonConfirm", panel->transform(), "Sprites/UI/Button/green", content.confirmLabel,
              {layout.buttonX, layout.buttonY}, layout, root, std::move(onConfirm));
    return root;
}

}  // namespace fletchwold
