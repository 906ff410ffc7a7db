#include "scenes/effect_templates.h"

#include <string>
#include <vector>

#include "battle/auto_destroy.h"
#include "battle/fade_object.h"
#include "battle/head_marker.h"
#include "battle/ingame_effect.h"
#include "battle/sprite_sheet_eff.h"
#include "battle/text_effect.h"
#include "engine/object/game_object.h"
#include "engine/object/templates.h"
#include "engine/render/billboard.h"
#include "engine/render/sprite_renderer.h"
#include "engine/resources/resources.h"
#include "engine/ui/text_mesh.h"
#include "scenes/battle_effect_paths.h"

namespace fletchwold {

namespace {

/// Effects draw on the effect layer, above the actors and their health bars, unless they belong to the
/// backdrop: those draw on the default layer between the sky and ground (orders -100, -60) and the tower.
constexpr const char* kEffectLayer = "Effect";
constexpr const char* kBattlefieldLayer = "Default";
constexpr int kBehindActorsOrder = -30;

/// One flip-book effect: the frames "Sprites/Effects/<frames>_<i>" played on a picture that keeps
/// facing the camera, offset from the effect's origin. A picture lasts a whole number of 60 Hz frames:
/// the flip-book's timer starts over at each step, so a time between frames would stretch every step
/// by a frame and a burst's own lifetime would cut its last pictures.
struct FlipBook {
    const char* path;        ///< the template's path; its last part names the root object
    const char* frames;      ///< flip-book name in the catalogue
    int count;               ///< number of frames
    int ticks;               ///< 60 Hz frames per picture
    float scale;             ///< of the picture
    glm::vec3 offset{0.0f};  ///< of the picture from the origin, in the effect's local units
    bool loops = false;      ///< markers loop; bursts play once and go
    bool flipX = false;
    int order = 0;  ///< within the effect layer
    /// An endless pulse of the picture's alpha down to this value (1: none).
    float pulseTo = 1.0f;
    /// Drawn among the battlefield's own pictures, behind the tower and the archers but over the sky.
    bool behindActors = false;
    /// On an archer, the picture keeps offset.y above its head instead (see HeadMarker).
    bool overHead = false;
    /// A burst of a strike, which every battle shows within its first seconds: loaded with the battle.
    bool strikeBurst = false;
};

const FlipBook kFlipBooks[] = {
    // What the actors copy: a projectile's strike, a head shot, an actor's death, the blade.
    {.path = BattleEffectPaths::HIT,
     .frames = "hit",
     .count = 4,
     .ticks = 3,
     .scale = 0.9f,
     .strikeBurst = true},
    {.path = BattleEffectPaths::HEAD_SHOT,
     .frames = "headshot",
     .count = 5,
     .ticks = 4,
     .scale = 1.1f,
     .order = 2,
     .strikeBurst = true},
    {.path = BattleEffectPaths::EXPLOSION,
     .frames = "explosion",
     .count = 6,
     .ticks = 5,
     .scale = 1.8f,
     .offset = {0.0f, 0.2f, 0.0f},
     .order = 1,
     .strikeBurst = true},
    {BattleEffectPaths::SLASH, "slash", 4, 3, 1.0f, {-0.2f, 0.0f, 0.0f}, false, true, 1},
    // What the effect factory copies.
    // The fireworks light the sky round the archer: the victory frames it near the top of the screen.
    {BattleEffectPaths::BLAST,
     "firework",
     6,
     6,
     1.6f,
     {0.6f, -0.2f, 0.0f},
     false,
     false,
     kBehindActorsOrder,
     1.0f,
     true},
    // The stars circle over the head; the cloud hangs round the face and shoulders.
    {.path = BattleEffectPaths::STUN,
     .frames = "stun",
     .count = 4,
     .ticks = 5,
     .scale = 0.9f,
     .offset = {0.0f, 0.55f, 0.0f},
     .loops = true,
     .order = 4,
     .overHead = true,
     .strikeBurst = true},
    {BattleEffectPaths::POISON,
     "poison",
     4,
     7,
     1.2f,
     {0.0f, -0.15f, 0.0f},
     true,
     false,
     4,
     0.65f,
     false,
     true},
    // The bursts come a unit below the actor's origin; the picture rises round the archer or tower.
    {BattleEffectPaths::REGEN_PLAYER, "heal", 5, 10, 1.2f, {0.0f, 1.9f, 0.0f}, false, false, 4},
    {BattleEffectPaths::REGEN_TOWER, "repair", 5, 10, 1.5f, {0.5f, 2.5f, 0.0f}, false, false, 4},
};

struct TextStyle {
    float characterSize;
    fw::Color color;
    float outline;
    int order;
};
/// Popped-up words: gold and large. Damage numbers: a light red, smaller, in front of the words.
const TextStyle kWordStyle{0.5f, fw::Color::FromBytes(0xFF, 0xD5, 0x4A), 0.09f, 20};
const TextStyle kDamageStyle{0.38f, fw::Color::FromBytes(0xFF, 0x5A, 0x4E), 0.1f, 21};
const glm::vec3 kDamageLabelOffset{0.0f, 1.1f, 0.0f};

constexpr float kTick = 1.0f / 60.0f;
/// A hair under the picture's frames, so the summed frame times always reach it on its last frame.
float PictureSeconds(const FlipBook& book) { return static_cast<float>(book.ticks) * kTick - 0.0005f; }

std::vector<fw::SpritePtr> Frames(const FlipBook& book) {
    std::vector<fw::SpritePtr> frames;
    for (int i = 0; i < book.count; ++i)
        frames.push_back(fw::Resources::LoadSprite("Sprites/Effects/" + std::string(book.frames) + "_" +
                                                   std::to_string(i)));
    return frames;
}

fw::GameObject* BuildFlipBook(const FlipBook& book, fw::Transform* parent) {
    const std::string path = book.path;
    fw::GameObject* root = fw::GameObject::Create(path.substr(path.rfind('/') + 1), parent);
    fw::GameObject* picture = fw::GameObject::Create("Picture", root->transform());
    picture->transform()->SetLocalPosition(book.offset);
    picture->transform()->SetLocalScale(glm::vec3(book.scale, book.scale, 1.0f));
    picture->AddComponent<fw::Billboard>();
    if (book.overHead) picture->AddComponent<HeadMarker>()->Height = book.offset.y;
    auto* sprite = picture->AddComponent<fw::SpriteRenderer>();
    sprite->SetSortingLayerName(book.behindActors ? kBattlefieldLayer : kEffectLayer);
    sprite->SetSortingOrder(book.order);
    sprite->SetFlipX(book.flipX);
    auto* sheet = picture->AddComponent<SpriteSheetEff>();
    sheet->Sprites = Frames(book);
    sheet->Speed = PictureSeconds(book);
    sheet->SpriteRenderer = sprite;
    if (!sheet->Sprites.empty()) sprite->SetSprite(sheet->Sprites.front());
    if (book.pulseTo < 1.0f) {
        auto* pulse = picture->AddComponent<FadeObject>();
        pulse->Speed = PictureSeconds(book) * static_cast<float>(book.count);
        pulse->FadeTo = book.pulseTo;
    }
    if (!book.loops) {
        // Gone half a picture before the flip-book would wrap round to its first one.
        root->AddComponent<AutoDestroy>()->DestructionTime =
            static_cast<float>(book.ticks) * kTick * (static_cast<float>(book.count) - 0.5f);
    }
    return root;
}

fw::TextMesh* AddLabel(fw::GameObject* object, const TextStyle& style) {
    auto* label = object->AddComponent<fw::TextMesh>();
    label->SetBold(true);
    label->SetCharacterSize(style.characterSize);
    label->SetColor(style.color);
    label->SetOutline(style.outline);
    label->SetSortingLayerName(kEffectLayer);
    label->SetSortingOrder(style.order);
    return label;
}

fw::GameObject* BuildTextEffect(fw::Transform* parent) {
    fw::GameObject* root = fw::GameObject::Create("TextEffect", parent);
    root->AddComponent<TextEffect>()->TextMesh = AddLabel(root, kWordStyle);
    return root;
}

fw::GameObject* BuildTextBlood(fw::Transform* parent) {
    fw::GameObject* root = fw::GameObject::Create("TextBlood", parent);
    // The number starts from the actor's feet; the label floats at its chest.
    fw::GameObject* label = fw::GameObject::Create("Label", root->transform());
    label->transform()->SetLocalPosition(kDamageLabelOffset);
    AddLabel(label, kDamageStyle);
    return root;
}

}  // namespace

void EffectTemplates::Register() {
    for (const FlipBook& book : kFlipBooks) {
        fw::Templates::Register(book.path,
                                [&book](fw::Transform* parent) { return BuildFlipBook(book, parent); });
    }
    fw::Templates::Register(BattleEffectPaths::TEXT_EFFECT, BuildTextEffect);
    fw::Templates::Register(BattleEffectPaths::TEXT_BLOOD, BuildTextBlood);
}

IngameEffect* EffectTemplates::BuildIngameEffect() {
    auto* effects = fw::GameObject::Create("IngameEffect")->AddComponent<IngameEffect>();
    effects->TextEffect = BattleEffectPaths::TEXT_EFFECT;
    effects->GOBlast = BattleEffectPaths::BLAST;
    effects->StunPrefab = BattleEffectPaths::STUN;
    effects->PoisonPrefab = BattleEffectPaths::POISON;
    effects->TextBlood = BattleEffectPaths::TEXT_BLOOD;
    effects->RegenPlayer = BattleEffectPaths::REGEN_PLAYER;
    effects->RegenTower = BattleEffectPaths::REGEN_TOWER;
    // The strikes' bursts are loaded with the battle, so they are rasterized while its loading screen
    // shows rather than in the frame of the first strike (the cache keeps them); the rarer ones load
    // when first shown.
    for (const FlipBook& book : kFlipBooks)
        if (book.strikeBurst) Frames(book);
    return effects;
}

}  // namespace fletchwold
