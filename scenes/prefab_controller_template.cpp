/*
 * Creates the PrefabController and fills it with the sprite lists for item icons and outfit parts.
 * Build also registers the builder of the "EnergyFly" label and stores its template key in the
 * controller. The lists are indexed by number, so one outfit number picks matching entries from
 * every outfit list.
 */
#include "scenes/prefab_controller_template.h"

#include <string>
#include <vector>

#include "battle/prefab_controller.h"
#include "engine/object/game_object.h"
#include "engine/object/templates.h"
#include "engine/resources/resources.h"
#include "engine/ui/image.h"
#include "engine/ui/ui.h"
#include "menus/dialog_manager.h"
#include "scenes/ui_builder.h"

namespace fletchwold {

namespace {
constexpr glm::vec2 kEnergySize{160.0f, 72.0f};
constexpr float kEnergyIcon = 64.0f;
constexpr int kEnergyFont = 44;
constexpr fw::Color kEnergyColour = fw::Color::FromBytes(255, 236, 120);

// Loads count sprites named prefix, number, suffix, counting from 0: OutfitPart("head") gives
// "Sprites/Archer/0/head", then "Sprites/Archer/1/head". Each result is stored unchecked, so an
// index always equals its picture's number. The count must not be negative, as reserve would get a
// huge size.
std::vector<fw::SpritePtr> LoadSet(int count, const std::string& prefix, const std::string& suffix) {
    std::vector<fw::SpritePtr> set;
    set.reserve(static_cast<size_t>(count));
    for (int i = 0; i < count; ++i)
        set.push_back(fw::Resources::LoadSprite(prefix + std::to_string(i) + suffix));
    return set;
}

std::vector<fw::SpritePtr> OutfitPart(const char* part) {
    return LoadSet(PrefabControllerTemplate::kOutfitSets, "Sprites/Archer/", std::string("/") + part);
}

// Splits the 160-wide box without a gap: the 96-wide label, centred at -32, covers -80 to 16, and
// the 64-wide icon, centred at 48, covers 16 to 80. Right alignment keeps the text beside the
// icon.
fw::GameObject* BuildEnergyFly(fw::Transform* parent) {
    fw::GameObject* root = CreateCentred("EnergyFly", parent, kEnergySize);
    fw::GameObject* icon = CreateCentred("ImageEnergy", root->transform(), glm::vec2(kEnergyIcon),
                                         {kEnergySize.x * 0.5f - kEnergyIcon * 0.5f, 0.0f});
    AddImage(icon, "Sprites/UI/Currency/energy", false)->SetRaycastTarget(false);
    fw::GameObject* label =
        CreateCentred("TextEnergy", root->transform(), {kEnergySize.x - kEnergyIcon, kEnergySize.y},
                      {-kEnergyIcon * 0.5f, 0.0f});
    AddText(label, "-3", kEnergyFont, kEnergyColour, fw::Text::Alignment::MiddleRight)
        ->SetRaycastTarget(false);
    return root;
}
}  // namespace

// Assigns whole lists, so filling the same controller again replaces its sprites instead of
// appending duplicates.
void PrefabControllerTemplate::FillSpriteSets(PrefabController& sets) {
    sets.AvarChars = LoadSet(kItemIcons, "Sprites/Icons/Armor/", "");
    sets.AvarBows = LoadSet(kItemIcons, "Sprites/Icons/Bow/", "");
    sets.AvaRings = LoadSet(kItemIcons, "Sprites/Icons/Ring/", "");
    sets.SpHeads = OutfitPart("head");
    sets.SpBodies = OutfitPart("body");
    sets.SpShoulders = OutfitPart("shoulder");
    sets.SpArms = OutfitPart("arm");
    sets.SpLeg1s = OutfitPart("upper_leg");
    sets.SpLeg2s = OutfitPart("lower_leg");
    sets.SpFoots = OutfitPart("foot");
    sets.SpHips = OutfitPart("hip");
    sets.SpFrontBodies = OutfitPart("front_body");
    sets.SpBows = LoadSet(kOutfitSets, "Sprites/Bow/", "");
    sets.SpArrows = LoadSet(kOutfitSets, "Sprites/Arrow/", "");
}

PrefabController* PrefabControllerTemplate::Build(fw::Transform* parent, DialogManager* dialogs) {
    fw::Templates::Register(ENERGY_FLY, BuildEnergyFly);
    fw::GameObject* o = fw::GameObject::Create("PrefabController", parent);
    auto* sets = o->AddComponent<PrefabController>();
    sets->DialogManager = dialogs;
    // Holds the key registered above, not an object, so both lines must use the same one.
    sets->EnergyPrefab = ENERGY_FLY;
    FillSpriteSets(*sets);
    return sets;
}

}  // namespace fletchwold
