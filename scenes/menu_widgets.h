#pragma once
#include <glm/glm.hpp>
#include <string>
#include <vector>

#include "engine/object/ref.h"
#include "engine/render/color.h"
#include "engine/ui/text.h"

namespace fw {
class Button;
class GameObject;
class Image;
class RectTransform;
class Slider;
class Transform;
}  // namespace fw

namespace fletchwold {

class ArmorItem;
class BalanceGroup;
class TDialog;
class Tunables;

/// The building blocks of the menu scene and the progression dialogs, in the game's art: labelled
/// buttons, round icon buttons, labels, star rows, the currency bar and the dialog frame. Positions and
/// sizes are canvas units from the parent's centre.
class MenuWidgets {
  public:
    /// The tunables files of the currency bar (Tunables "balance_group") and of the dialog frame and the
    /// panel's place under the bar (Tunables "dialog_frame").
    static constexpr const char* kBalanceTunables = "balance_group";
    static constexpr const char* kFrameTunables = "dialog_frame";

    /// Text colours of the interface.
    static fw::Color Cream() { return fw::Color::FromBytes(0xFF, 0xF1, 0xD0); }
    static fw::Color Gold() { return fw::Color::FromBytes(0xFF, 0xD5, 0x6E); }
    static fw::Color Ink() { return fw::Color::FromBytes(0x2B, 0x22, 0x33); }
    /// The designed colour of a dialog's dimmer.
    /// The tint that darkens the sunken panel into a card for light text.
    static fw::Color CardTint() { return fw::Color::FromBytes(0x5A, 0x4C, 0x78); }
    static fw::Color Dimmer() { return fw::Color::FromBytes(0x14, 0x0E, 0x1C, 0xC8); }

    /// A sliced button of `colour` ("green", "blue", "orange", "red", "purple", "grey", "gold") with a
    /// bold label in a child "Text".
    static fw::Button* LabelButton(const std::string& name, fw::Transform* parent, const glm::vec2& size,
                                   const glm::vec2& position, const std::string& colour,
                                   const std::string& label, int fontSize = 40);
    /// A round button of `colour` with a white glyph ("Sprites/UI/Icons/<glyph>").
    static fw::Button* IconButton(const std::string& name, fw::Transform* parent, float diameter,
                                  const glm::vec2& position, const std::string& colour,
                                  const std::string& glyph);
    static fw::Text* Label(const std::string& name, fw::Transform* parent, const glm::vec2& size,
                           const glm::vec2& position, const std::string& text, int fontSize,
                           const fw::Color& color = Cream(),
                           fw::Text::Alignment alignment = fw::Text::Alignment::MiddleCenter);
    /// A label on a dark pill, so it reads over the sky and over light tiles: the pill `pillName` of
    /// `size` holds the text `name`.
    static fw::Text* PillLabel(const std::string& pillName, const std::string& name, fw::Transform* parent,
                               const glm::vec2& size, const glm::vec2& position, const std::string& text,
                               int fontSize, const fw::Color& color = Cream());
    /// An image that does not take pointers.
    static fw::Image* Picture(const std::string& name, fw::Transform* parent, const glm::vec2& size,
                              const glm::vec2& position, const std::string& sprite, bool sliced = false);
    /// `count` star images named `field[i]` in a row centred at `position`.
    static std::vector<fw::Ref<fw::Image>> Stars(const std::string& field, fw::Transform* parent, int count,
                                                 float size, const glm::vec2& position, bool lit = true);
    /// A sliced panel of `sprite` ("Sprites/UI/Panel/dialog" by default).
    static fw::GameObject* Panel(const std::string& name, fw::Transform* parent, const glm::vec2& size,
                                 const glm::vec2& position,
                                 const std::string& sprite = "Sprites/UI/Panel/dialog");
    /// A dark sunken card for light text (titles, values and the texts' coloured numbers).
    static fw::GameObject* Card(const std::string& name, fw::Transform* parent, const glm::vec2& size,
                                const glm::vec2& position);
    /// The currency bar "BalanceGroup" (gold, gems, energy with its countdown), with its three buttons when
    /// `withButtons`.
    static BalanceGroup* Balance(fw::Transform* parent, const glm::vec2& position, bool withButtons);
    /// The currency bar in the top-right corner of `root` (a full-screen object), where the main menu
    /// keeps its own: a framed dialog's bar covers the menu's exactly.
    static BalanceGroup* CornerBalance(fw::Transform* root, bool withButtons);
    /// The ribbon "Ribbon" across the top of a panel of `panelSize` and the bold "TextTitle" showing `title`
    /// on it, centred at `x`, from the dialog's tunables ribbonSize, ribbonBelowTop, titleSize,
    /// titleBelowTop and titleFont. A "gold" ribbon takes an ink title, a "red" one a cream title.
    static fw::Text* TitleRibbon(fw::Transform* panel, const glm::vec2& panelSize, const Tunables& at,
                                 const std::string& ribbon, const std::string& title, float x = 0.0f);
    /// The red round close button "ButtonClose" in the top-right corner of a panel of `panelSize`, from the
    /// dialog's tunables closeSize and closeInset.
    static fw::Button* CloseButton(fw::Transform* panel, const glm::vec2& panelSize, const Tunables& at);
    /// The four frame pieces of a framed dialog inside its panel, `title` on the top piece.
    static void Frame(TDialog& dialog, const std::string& title);
    /// A read-only bar of `fill` ("green", "red", "blue", "gold") from 0 to 1.
    static fw::Slider* Meter(const std::string& name, fw::Transform* parent, const glm::vec2& size,
                             const glm::vec2& position, const std::string& fill);
    /// A vertical scroll view of `size` whose content grows with a grid of `cell`-sized tiles; returns
    /// the content, under which the tiles go.
    static fw::RectTransform* ScrollGrid(const std::string& name, fw::Transform* parent,
                                         const glm::vec2& size, const glm::vec2& position,
                                         const glm::vec2& cell, float spacing);
    /// An item tile from "Prefabs/ArmorItem" named `name`, placed at `position`.
    static ArmorItem* ItemSlot(const std::string& name, fw::Transform* parent, const glm::vec2& position);
    /// Where a dialog's centred panel of `panelSize` goes: the screen below the band the corner currency bar
    /// keeps at the top ("PanelRoom"), holding a centred object ("PanelFit") of that size that shrinks
    /// uniformly on a screen too narrow or too short for it. The panel goes under the returned object.
    static fw::Transform* PanelPlace(fw::Transform* dialogRoot, const glm::vec2& panelSize);
    /// A full-screen panel "Group" for a dialog.
    static fw::RectTransform* DialogGroup(fw::Transform* root);
};

}  // namespace fletchwold
