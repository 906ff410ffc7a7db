// Every screen of the game, built from its real templates, at the window shapes players bring (4:3, 5:4,
// 16:9, 21:9): what can be pressed lies on screen, is reached by a press at its centre and overlaps
// nothing else that can be pressed; in battle the archer, the tower and the field stay in view. Every
// text shown is large enough to read on a landscape phone and fits its rectangle.
#include <gtest/gtest.h>

#include <cmath>
#include <functional>
#include <memory>
#include <sstream>
#include <string>
#include <vector>

#include "battle/player.h"
#include "battle/tower.h"
#include "core/data_manager.h"
#include "core/game_controller.h"
#include "core/moment.h"
#include "core/preference.h"
#include "engine/app/screen.h"
#include "engine/object/world.h"
#include "engine/render/camera.h"
#include "engine/ui/canvas.h"
#include "engine/ui/event_system.h"
#include "engine/ui/graphic.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/scale_to_fit.h"
#include "engine/ui/selectable.h"
#include "engine/ui/text.h"
#include "engine/ui/ui.h"
#include "engine/ui/ui_tree_walker.h"
#include "menus/dialog_armor.h"
#include "menus/dialog_craft.h"
#include "menus/dialog_game_over.h"
#include "menus/dialog_manager.h"
#include "menus/dialog_more_energy.h"
#include "menus/dialog_offer.h"
#include "menus/dialog_open_chest.h"
#include "menus/dialog_pause.h"
#include "menus/dialog_property_detail.h"
#include "menus/dialog_second_chance.h"
#include "menus/dialog_setting.h"
#include "menus/dialog_shop.h"
#include "menus/dialog_spin.h"
#include "menus/dialog_start_game.h"
#include "menus/dialog_tower.h"
#include "menus/dialog_world_map.h"
#include "menus/popup.h"
#include "menus/screen_manager.h"
#include "tests/scenes/first_battle_fixture.h"

namespace fletchwold {
namespace {

struct ScreenShape {
    int width;
    int height;
};
// 4:3, 5:4, 16:9, 21:9, and the 19.5:9 phone whose shop once had its close button on the energy pill.
constexpr ScreenShape kShapes[] = {{1024, 768}, {1280, 1024}, {1280, 720}, {2520, 1080}, {2340, 1080}};

constexpr int kReferenceShape = 2;

/// A pressable widget as the player sees it: its screen rectangle inside the masks above it.
struct Pressable {
    std::string path;
    const fw::GameObject* object;
    glm::vec4 rect;  // x, y, w, h in pixels, origin top-left
};

std::string PathOf(const fw::GameObject* object) {
    std::string path = object->name();
    for (const fw::GameObject* p = object->parentObject(); p != nullptr; p = p->parentObject())
        path = p->name() + "/" + path;
    return path;
}

bool IsAncestor(const fw::GameObject* maybeAncestor, const fw::GameObject* object) {
    for (const fw::GameObject* p = object->parentObject(); p != nullptr; p = p->parentObject())
        if (p == maybeAncestor) return true;
    return false;
}

const fw::Transform* FindBelow(const fw::Transform& root, const std::string& name) {
    for (int i = 0; i < root.childCount(); ++i) {
        const fw::Transform* child = root.GetChild(i);
        if (child->gameObject()->name() == name) return child;
        if (const fw::Transform* found = FindBelow(*child, name)) return found;
    }
    return nullptr;
}

glm::vec4 Intersect(const glm::vec4& a, const glm::vec4& b) {
    const float x0 = std::max(a.x, b.x), y0 = std::max(a.y, b.y);
    const float x1 = std::min(a.x + a.z, b.x + b.z), y1 = std::min(a.y + a.w, b.y + b.w);
    return {x0, y0, std::max(0.0f, x1 - x0), std::max(0.0f, y1 - y0)};
}

std::string Describe(const glm::vec4& r) {
    std::ostringstream out;
    out << "[" << r.x << ", " << r.y << ", " << r.z << " x " << r.w << "]";
    return out.str();
}

constexpr float kTouch = 1.0f;  // rectangles whose edges meet do not overlap

/// A graphic as drawn: its object and screen rectangle, in drawing order.
struct Drawn {
    const fw::GameObject* object;
    glm::vec4 rect;
};

/// The pressable widgets drawn under `root`, each once, with the graphic a press would hit; `drawn`
/// receives every visible graphic in drawing order.
std::vector<Pressable> PressablesUnder(const fw::GameObject& root, std::vector<Drawn>& drawn) {
    std::vector<Pressable> found;
    fw::UiTreeWalker::Walk(root, [&](const fw::UiGraphicVisit& v) {
        if (v.alpha > 0.0f && v.graphic->color().a > 0.0f) {
            glm::vec4 rect = fw::UI::RectOf(v.graphic->gameObject())->screenRect();
            if (v.clip) rect = Intersect(rect, *v.clip);
            drawn.push_back({v.graphic->gameObject(), rect});
        }
        if (!v.graphic->raycastTarget() || !v.blocksRaycasts || v.alpha <= 0.0f) return;
        const fw::GameObject* object = v.graphic->gameObject();
        const auto* selectable = object->GetComponent<fw::Selectable>();
        if (selectable == nullptr || !selectable->IsInteractable()) return;
        for (const Pressable& p : found)
            if (p.object == object) return;
        glm::vec4 rect = fw::UI::RectOf(object)->screenRect();
        if (v.clip) rect = Intersect(rect, *v.clip);
        if (rect.z < 1.0f || rect.w < 1.0f) return;  // scrolled out of its view
        found.push_back({PathOf(object), object, rect});
    });
    return found;
}

/// The faults of the pressable widgets under `root` on the current screen. With `bare`, the pressables are
/// plain buttons: nothing but their own parts may be drawn over them (the item tiles of the menus carry
/// their icon, level and stars as siblings of their face, so they are checked without).
std::vector<std::string> LayoutFaults(const fw::GameObject& root, bool bare) {
    std::vector<std::string> faults;
    const glm::vec4 screen(0.0f, 0.0f, fw::Screen::width(), fw::Screen::height());
    std::vector<Drawn> drawn;
    const std::vector<Pressable> pressables = PressablesUnder(root, drawn);
    if (pressables.empty()) faults.push_back(root.name() + ": nothing to press");
    for (const Pressable& p : pressables) {
        const glm::vec4 seen = Intersect(p.rect, screen);
        if (seen.z < p.rect.z - 1.0f || seen.w < p.rect.w - 1.0f)
            faults.push_back(p.path + " leaves the screen: " + Describe(p.rect));
        const glm::vec2 centre(p.rect.x + 0.5f * p.rect.z, p.rect.y + 0.5f * p.rect.w);
        const fw::GameObject* hit = fw::EventSystem::current()->Raycast(centre);
        if (hit != p.object && (hit == nullptr || !IsAncestor(p.object, hit)))
            faults.push_back(p.path + " is covered at its centre by " + (hit ? PathOf(hit) : "nothing"));
    }
    if (bare) {
        // A label or a bar laid across a button.
        for (const Pressable& p : pressables) {
            bool after = false;
            for (const Drawn& d : drawn) {
                if (d.object == p.object) {
                    after = true;
                    continue;
                }
                if (!after || IsAncestor(p.object, d.object) || IsAncestor(d.object, p.object)) continue;
                const glm::vec4 both = Intersect(p.rect, d.rect);
                if (both.z > kTouch && both.w > kTouch)
                    faults.push_back(PathOf(d.object) + " is drawn over " + p.path + " by " + Describe(both));
            }
        }
    }
    for (size_t i = 0; i < pressables.size(); ++i) {
        for (size_t j = i + 1; j < pressables.size(); ++j) {
            const Pressable& a = pressables[i];
            const Pressable& b = pressables[j];
            if (IsAncestor(a.object, b.object) || IsAncestor(b.object, a.object)) continue;
            const glm::vec4 both = Intersect(a.rect, b.rect);
            if (both.z > kTouch && both.w > kTouch)
                faults.push_back(a.path + " overlaps " + b.path + " by " + Describe(both));
        }
    }
    return faults;
}

/// The least text size, in canvas units, that a landscape phone (a canvas 1280 units tall on 360 CSS px)
/// still shows at 11 CSS px.
constexpr float kSmallestText = 40.0f;

/// How the sizes of texts are measured: the menus and the battle as drawn, a dialog by its design (its
/// panel may be shrunk to fit a narrow screen as a whole, which scales every text of it alike).
enum class TextScale { Drawn, Designed };

/// The visible texts under `root` smaller than kSmallestText (the size is the font size after best fit
/// times the scale of the objects between the text and the canvas) or laid out larger than their
/// rectangle (cut by a mask, run over a neighbour).
std::vector<std::string> TextFaults(const fw::GameObject& root, TextScale measure) {
    std::vector<std::string> faults;
    fw::UiTreeWalker::Walk(root, [&](const fw::UiGraphicVisit& v) {
        const auto* text = dynamic_cast<const fw::Text*>(v.graphic);
        if (text == nullptr || v.alpha <= 0.0f || text->color().a <= 0.0f) return;
        if (text->text().find_first_not_of(" \n") == std::string::npos) return;
        if (v.clip && (v.clip->z < 1.0f || v.clip->w < 1.0f)) return;  // scrolled out of its view
        float scale = 1.0f;
        for (const fw::Transform* t = text->transform(); t->parent() != nullptr; t = t->parent()) {
            if (measure == TextScale::Designed && t->gameObject()->GetComponent<fw::ScaleToFit>()) continue;
            scale *= std::abs(t->localScale().y);
        }
        const float size = static_cast<float>(text->resolvedFontSize()) * scale;
        const std::string path = PathOf(text->gameObject());
        const std::string name = path + " \"" + text->text().substr(0, 24) + "\"";
        if (size < kSmallestText - 0.01f) faults.push_back(name + " is " + std::to_string(size) + " units");
        const glm::vec2 room = fw::UI::RectOf(text->gameObject())->rect().size();
        const glm::vec2 lines = text->laidOutSize();
        if (lines.x > room.x + 2.0f || lines.y > room.y + 2.0f)
            faults.push_back(name + " needs " + std::to_string(lines.x) + " x " + std::to_string(lines.y) +
                             " in " + std::to_string(room.x) + " x " + std::to_string(room.y));
    });
    return faults;
}

/// Shows a dialog that needs nothing to open.
template <class T>
Popup* Opened(T* dialog) {
    dialog->Show();
    return dialog;
}

class ScreenLayoutTest : public FirstBattleTest {
  protected:
    void SetUp() override {
        DataManager::Instance().ArcherWarning = false;
        EnterFirstBattle(30);
    }
    void TearDown() override {
        fw::Screen::SetSize(1280, 720);
        FirstBattleTest::TearDown();
    }

    static DialogManager& Dialogs() { return *GameController::DialogManager; }
    void Step(float seconds) { engine_.StepFrames(static_cast<int>(seconds * 60.0f + 0.5f)); }
    void Resize(const ScreenShape& shape) {
        fw::Screen::SetSize(shape.width, shape.height);
        fw::Canvas::RefreshAll();
        engine_.StepFrames(2);
    }

    /// The dialog is opened, settles, is checked at every shape, and is closed again.
    void ExpectDialogFits(const std::string& name, const std::function<Popup*()>& open, float settle = 1.5f) {
        SCOPED_TRACE(name);
        Popup* dialog = open();
        ASSERT_NE(dialog, nullptr);
        Step(settle);
        ASSERT_TRUE(dialog->gameObject()->activeInHierarchy());
        for (const ScreenShape& shape : kShapes) {
            Resize(shape);
            for (const std::string& fault : LayoutFaults(*dialog->gameObject(), false))
                ADD_FAILURE() << shape.width << "x" << shape.height << ": " << fault;
            for (const std::string& fault : TextFaults(*dialog->gameObject(), TextScale::Designed))
                ADD_FAILURE() << shape.width << "x" << shape.height << ": " << fault;
            ExpectCountdownOffThePanel(*dialog, shape);
        }
        Resize(kShapes[kReferenceShape]);
        Dialogs().HideAllDialog();
        Step(1.0f);
    }

    /// The energy countdown under a dialog's currency bar stays off the dialog's panel.
    static void ExpectCountdownOffThePanel(const Popup& dialog, const ScreenShape& shape) {
        const fw::Transform* countdown = FindBelow(*dialog.transform(), "EnergyTimeBack");
        if (countdown == nullptr || !countdown->gameObject()->activeInHierarchy() || !dialog.Group) return;
        const glm::vec4 badge = fw::UI::RectOf(countdown->gameObject())->screenRect();
        const glm::vec4 both = Intersect(badge, dialog.Group->screenRect());
        EXPECT_TRUE(both.z < 1.0f || both.w < 1.0f)
            << shape.width << "x" << shape.height << ": the energy countdown lies on the panel by "
            << Describe(both);
    }

    /// The scene as it is, resized to every shape in turn.
    void ExpectSceneFits(const char* canvasName) {
        for (const ScreenShape& shape : kShapes) {
            Resize(shape);
            fw::GameObject* canvas = fw::World::Current().Find(canvasName, true);
            ASSERT_NE(canvas, nullptr) << canvasName;
            for (const std::string& fault : LayoutFaults(*canvas, true))
                ADD_FAILURE() << canvasName << " at " << shape.width << "x" << shape.height << ": " << fault;
            for (const std::string& fault : TextFaults(*canvas, TextScale::Drawn))
                ADD_FAILURE() << canvasName << " at " << shape.width << "x" << shape.height << ": " << fault;
        }
        Resize(kShapes[kReferenceShape]);
    }

    void EnterMainMenu() {
        GameController::ScreenManager->OpenStage(ScreenManager::GAME_SCENE::MAIN);
        Step(4.0f);
        EXPECT_EQ(engine_.scenes().current(), "Main");
        EXPECT_FALSE(GameController::ScreenManager->switching());
    }
};

TEST_F(ScreenLayoutTest, TheBattleKeepsTheFieldTheArcherAndItsButtonsInViewAtEveryShape) {
    ExpectSceneFits("UIPlay");
    const fw::GameObject* head = fw::World::Current().Find("Head", true);
    const Tower* tower = fw::World::Current().FindObjectOfType<Tower>();
    ASSERT_NE(head, nullptr);
    ASSERT_NE(tower, nullptr);
    for (const ScreenShape& shape : kShapes) {
        Resize(shape);
        SCOPED_TRACE(std::to_string(shape.width) + "x" + std::to_string(shape.height));
        const fw::Camera* camera = fw::Camera::main();
        ASSERT_NE(camera, nullptr);
        // The field the battle is laid out on, from the arrow rain's side to the far enemies.
        const glm::vec3 left = camera->WorldToScreenPoint({-8.8f, -4.9f, 0.0f});
        const glm::vec3 right = camera->WorldToScreenPoint({8.8f, 4.9f, 0.0f});
        EXPECT_GE(left.x, -0.5f);
        EXPECT_LE(right.x, shape.width + 0.5f);
        EXPECT_GE(right.y, -0.5f);
        EXPECT_LE(left.y, shape.height + 0.5f);
        const glm::vec3 face = camera->WorldToScreenPoint(head->transform()->position());
        EXPECT_EQ(fw::EventSystem::current()->Raycast({face.x, face.y}), nullptr)
            << "the interface covers the archer's head";
        const glm::vec3 top = camera->WorldToScreenPoint(tower->transform()->position());
        EXPECT_GT(top.x, 0.0f);
        EXPECT_LT(top.y, static_cast<float>(shape.height));
    }
}

TEST_F(ScreenLayoutTest, EveryBattleDialogFitsEveryShape) {
    ExpectDialogFits("DialogPause", [] { return Opened(Dialogs().DialogPause()); });
    ExpectDialogFits("DialogSecondChance", [] { return Opened(Dialogs().DialogSecondChance()); });
    ExpectDialogFits("DialogSpin", [] { return Opened(Dialogs().DialogSpin()); });
    ExpectDialogFits("DialogGameOver", [] { return Opened(Dialogs().DialogGameOver()); });
}

TEST_F(ScreenLayoutTest, TheMainMenuAndItsDialogsFitEveryShape) {
    // Energy below the most, so the currency bars show their countdown.
    Preference::Instance().DataGame.PlayerInfo.Energy = 3;
    Preference::Instance().DataGame.PlayerInfo.TimeEnergy = Moment::TaggedNow();
    EnterMainMenu();
    ExpectSceneFits("UIMain");  // opened once: resizing the window with the menu up keeps it whole
    auto item = std::make_shared<PropertyInfo>();
    item->CharacterProperty = DataManager::Instance().CreateProperty(PropertyType::BOW, 2);
    item->Rank = 2;
    Preference::Instance().DataGame.PlayerInfo.AddProperty(item);
    ExpectDialogFits("DialogSetting", [] { return Opened(Dialogs().DialogSetting()); });
    ExpectDialogFits("DialogArmor", [] { return Opened(Dialogs().DialogArmor()); });
    ExpectDialogFits("DialogPropertyDetail", [&] {
        Dialogs().DialogPropertyDetail()->Show(item);
        return Dialogs().DialogPropertyDetail();
    });
    ExpectDialogFits("DialogTower", [] { return Opened(Dialogs().DialogTower()); });
    ExpectDialogFits("DialogCraft", [] { return Opened(Dialogs().DialogCraft()); });
    ExpectDialogFits("DialogShop", [] { return Opened(Dialogs().DialogShop()); });
    ExpectDialogFits(
        "DialogOpenChest",
        [] {
            Dialogs().DialogOpenChest()->Show(0);
            return Dialogs().DialogOpenChest();
        },
        6.0f);  // the chest opens and shows its prize before its button
    ExpectDialogFits("DialogOffer", [] { return Opened(Dialogs().DialogOffer()); });
    ExpectDialogFits("DialogMoreEnergy", [] { return Opened(Dialogs().DialogMoreEnergy()); });
    ExpectDialogFits("DialogWorldMap", [] { return Opened(Dialogs().DialogWorldMap()); });
    ExpectDialogFits("DialogStartGame", [] {
        Dialogs().DialogStartGame()->Show(0);
        return Dialogs().DialogStartGame();
    });
}

}  // namespace
}  // namespace fletchwold
