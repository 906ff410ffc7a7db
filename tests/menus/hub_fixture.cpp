/*
 * Builds the small world the menu tests run in: stub dialog templates, two recording scenes and a
 * hub object carrying the dialog and screen managers. SetUp registers templates and scenes by name
 * first, then loads "Main" and assembles the hub, so later lookups by those names find the stubs.
 * The scenes' controllers report their opening and closing to StageLog, whose static list the
 * tests read back. TearDown releases the engine before it resets the globals.
 */
#include "hub_fixture.h"

#include "engine/app/scene_loader.h"
#include "engine/object/installed.h"
#include "engine/tween/tweens.h"
#include "scenes/game_links.h"
#include "tests/support/game_globals.h"

namespace fletchwold {

namespace {
/// The parts every test dialog has: a dimmer with a designed alpha and a panel.
template <class T>
T* BuildDialogParts(const char* name, fw::Transform* parent) {
    // The component is added before its parts exist, so the references are filled in afterwards.
    // The 600 x 400 size of the group is what the framed dialog's expected piece positions are
    // worked out from.
    fw::GameObject* root = fw::UI::CreateObject(name, parent);
    T* dialog = root->AddComponent<T>();
    fw::Image* blur = fw::UI::CreateObject("BackgroundBlur", root->transform())->AddComponent<fw::Image>();
    blur->SetColor({0.1f, 0.1f, 0.2f, HubFixture::kBlurAlpha});
    dialog->BackgroundBlur = blur;
    fw::GameObject* group = fw::UI::CreateObject("Group", root->transform());
    fw::UI::RectOf(group)->SetSizeDelta({600.0f, 400.0f});
    dialog->Group = fw::UI::RectOf(group);
    return dialog;
}

fw::RectTransform* FramePiece(const char* name, fw::Transform* panel, glm::vec2 size) {
    fw::RectTransform* piece = fw::UI::RectOf(fw::UI::CreateObject(name, panel));
    piece->SetSizeDelta(size);
    // The odd offset shows which axis a slide leaves alone: a top piece should keep x = 7 and a
    // side piece y = 9, whatever happens to the other coordinate.
    piece->SetAnchoredPosition({7.0f, 9.0f});
    return piece;
}

void RegisterTestTemplates() {
    fw::Templates::Register("Prefabs/DialogLoad", [](fw::Transform* parent) {
        return BuildDialogParts<DialogLoad>("DialogLoad", parent)->gameObject();
    });
    fw::Templates::Register("Prefabs/Toast", [](fw::Transform* parent) {
        Toast* toast = BuildDialogParts<Toast>("Toast", parent);
        fw::GameObject* message = fw::UI::CreateObject("CanvasGroup", toast->Group->transform());
        toast->CanvasGroup = message->AddComponent<fw::CanvasGroup>();
        toast->Text = fw::UI::CreateObject("Text", message->transform())->AddComponent<fw::Text>();
        return toast->gameObject();
    });
    fw::Templates::Register("Prefabs/TestPopup", [](fw::Transform* parent) {
        RecordingPopup* popup = BuildDialogParts<RecordingPopup>("TestPopup", parent);
        popup->Group->gameObject()->SetActive(false);  // activated when it pops
        return popup->gameObject();
    });
    fw::Templates::Register("Prefabs/TestFramed", [](fw::Transform* parent) {
        RecordingFramedDialog* dialog = BuildDialogParts<RecordingFramedDialog>("TestFramed", parent);
        fw::Transform* panel = dialog->Group.Get();
        dialog->TopT = FramePiece("TopT", panel, {600.0f, 50.0f});
        dialog->BotT = FramePiece("BotT", panel, {600.0f, 40.0f});
        dialog->LeftT = FramePiece("LeftT", panel, {30.0f, 400.0f});
        dialog->RightT = FramePiece("RightT", panel, {20.0f, 400.0f});
        return dialog->gameObject();
    });
    // The root gets no Popup component, unlike the dialogs above, so a lookup of one on this
    // object finds nothing.
    fw::Templates::Register("Prefabs/NoPopup",
                            [](fw::Transform* parent) { return fw::UI::CreateObject("NoPopup", parent); });
}

void RegisterTestScenes() {
    for (const char* scene : {"Main", "Play"}) {
        // The captured pointer refers to a string literal, which lives as long as the program, so
        // the loader may run long after this loop. "Play" yields an object named "PlayController".
        fw::SceneLoader::Register(scene, [scene](fw::Scene&) {
            fw::GameObject::Create(std::string(scene) + "Controller")->AddComponent<RecordingStage>(scene);
        });
    }
}
}  // namespace

// Samples the overlay at the moment of the call, so an entry tells whether the dimmer was being
// tweened just then. Without a dialog manager the entry counts as not fading.
void StageLog::Add(const std::string& what) {
    bool fading = false;
    if (DialogManager* dialogs = GameController::DialogManager.Get()) {
        DialogLoad* overlay = dialogs->DialogLoad();
        fading = overlay->gameObject()->activeSelf() && fw::Tweens::IsTweening(overlay->BackgroundBlur.Get());
    }
    Entries().push_back({what, fw::Time::time(), fading});
}

void HubFixture::SetUp() {
    GameGlobals::Reset();
    fw::KeyValueStore::SetCurrent(&store_);
    // The list is a function-local static and outlives each test, so entries of the previous test
    // would otherwise be read as this one's.
    StageLog::Entries().clear();
    RegisterTestTemplates();
    RegisterTestScenes();
    GameLinks::Install();
    // The fixture stands in as the banner itself, so requests to hide it are counted in
    // bannerHides_.
    fw::Installed<DialogBanner>::Install(this);

    engine_.AddSystem(std::make_unique<fw::TweenSystem>());
    // Loaded directly and not through ScreenManager, so the manager has no current stage until a
    // test calls OpenStage.
    engine_.scenes().LoadNow("Main");
    // The controller is added before the managers it looks up. Both must be created below the hub
    // object, because the lookups search its descendants.
    fw::BuildScope build;
    fw::GameObject* hub = fw::GameObject::Create("GameController");
    hub->AddComponent<GameController>(std::vector<GameController::ServiceLookup>{
        GameController::AmongDescendants(GameController::DialogManager),
        GameController::AmongDescendants(GameController::ScreenManager),
    });
    fw::GameObject* canvas = fw::UI::CreateObject("DialogManager", hub->transform());
    canvas->AddComponent<DialogManager>()->ParentDialog = fw::UI::RectOf(canvas);
    fw::GameObject::Create("ScreenManager", hub->transform())->AddComponent<ScreenManager>();
}

void HubFixture::TearDown() {
    // engine_ refers to the object released here, so a derived TearDown must finish its engine
    // work before it calls this one.
    engineOwner_.reset();
    GameGlobals::Reset();
}

std::vector<std::string> HubFixture::LoadedScenes() const {
    std::vector<std::string> names;
    for (const auto& scene : fw::World::Current().scenes()) {
        // Persistent scenes are skipped, so a test can compare the result with the one game scene
        // it expects.
        if (!scene->persistent()) names.push_back(scene->name());
    }
    return names;
}

}  // namespace fletchwold
