#pragma once
#include <string>
#include <vector>

#include "core/base_controller.h"
#include "engine/object/game_object.h"
#include "engine/object/ref.h"
#include "menus/popup.h"

namespace fw {
class RectTransform;
}

namespace fletchwold {

class DialogArmor;
class DialogCraft;
class DialogGameOver;
class DialogLoad;
class DialogMoreEnergy;
class DialogOffer;
class DialogOpenChest;
class DialogPause;
class DialogPropertyDetail;
class DialogSecondChance;
class DialogSetting;
class DialogShop;
class DialogSpin;
class DialogStartGame;
class DialogTower;
class DialogWorldMap;
class Toast;

/// The registry through which every dialog is reached. Each dialog is made from its template on the
/// first read of its accessor, placed (inactive) under `ParentDialog` on the dialogs' canvas, and kept
/// for the rest of the run; accessors never open a dialog, callers call its Show. Lives on the hub's
/// canvas object and is reached as GameController::DialogManager. Main thread only.
///
/// Each accessor is defined next to its dialog class, in the dialog's own source file, with one line:
///     fletchwold::DialogPause* DialogManager::DialogPause() { return Dialog(_dialogPause, PausePrefab); }
/// so adding a dialog touches nothing here; its template is registered under the path below.
class DialogManager : public BaseController {
  public:
    /// Every dialog made so far, in creation order.
    std::vector<fw::Ref<Popup>> ListDialogs;
    /// The canvas node under which every dialog is placed.
    fw::Ref<fw::RectTransform> ParentDialog;

    // Templates of the dialogs (resource paths), one per accessor.
    std::string LoadPrefab = "Prefabs/DialogLoad";
    std::string PausePrefab = "Prefabs/DialogPause";
    std::string GameOverPrefab = "Prefabs/DialogGameOver";
    std::string WorldPrefab = "Prefabs/DialogWorldMap";
    std::string StartGamePrefab = "Prefabs/DialogStartGame";
    std::string SecondChance = "Prefabs/DialogSecondChance";
    std::string SpinPrefab = "Prefabs/DialogSpin";
    std::string ArmorPrefab = "Prefabs/DialogArmor";
    std::string ArmorDetailPrefab = "Prefabs/DialogPropertyDetail";
    std::string TowerPrefab = "Prefabs/DialogTower";
    std::string ToastPrefab = "Prefabs/Toast";
    std::string CraftPrefab = "Prefabs/DialogCraft";
    std::string ShopPrefab = "Prefabs/DialogShop";
    std::string OpenChestPrefab = "Prefabs/DialogOpenChest";
    std::string OfferPrefab = "Prefabs/DialogOffer";
    std::string MoreEnergyPrefab = "Prefabs/DialogMoreEnergy";
    std::string SettingPrefab = "Prefabs/DialogSetting";

    // The dialogs, made on first use.
    fletchwold::DialogLoad* DialogLoad();
    fletchwold::DialogPause* DialogPause();
    fletchwold::DialogGameOver* DialogGameOver();
    fletchwold::DialogWorldMap* DialogWorldMap();
    fletchwold::DialogStartGame* DialogStartGame();
    fletchwold::DialogSecondChance* DialogSecondChance();
    fletchwold::DialogSpin* DialogSpin();
    fletchwold::DialogArmor* DialogArmor();
    fletchwold::DialogPropertyDetail* DialogPropertyDetail();
    fletchwold::DialogTower* DialogTower();
    fletchwold::Toast* Toast();
    fletchwold::DialogCraft* DialogCraft();
    fletchwold::DialogShop* DialogShop();
    fletchwold::DialogOpenChest* DialogOpenChest();
    fletchwold::DialogOffer* DialogOffer();
    fletchwold::DialogMoreEnergy* DialogMoreEnergy();
    fletchwold::DialogSetting* DialogSetting();

    /// Makes a dialog from `prefab`: a copy deactivated at once, put under ParentDialog with its local
    /// values kept, and listed. Null (and nothing listed) when the template is unknown or carries no
    /// Popup.
    Popup* CreateDialog(const std::string& prefab);
    /// Hides every dialog whose object is active.
    void HideAllDialog();
    /// Shows `message` in the toast (the rules' ToastSink reaches it).
    void ShowToast(const std::string& message);
    /// What a completed purchase changes on screen (the rules' PurchaseScreens reach these): the offer
    /// dialog closes if it is shown, the main menu's offer button goes for good, gems fly to the
    /// balance bar if one is on screen.
    void HideOffer();
    static void HideOfferButton();
    void FlyPurchaseGems();
    /// The number of dialogs whose object is active (the loading overlay and the toast included).
    int GetNumberActiveDialog() const;
    /// The open dialog drawn over every other open one, the toast aside; null when none is open.
    Popup* TopDialog() const;
    /// The back key (Escape, a phone's back button): presses the top dialog's close or back button as a
    /// tap would; with no dialog open in a running battle, the pause button. Nothing when that button is
    /// not interactable (a spinning wheel's close) or there is none (the loading overlay, the main
    /// menu). Returns whether a button was pressed.
    bool OnBackButton();
    /// Presses the battle's pause button as a tap would, when a battle is running and the button is
    /// interactable. Returns whether it was pressed.
    bool PauseBattle() const;

    // Cached dialogs (two are public, as other screens read them directly).
    fw::Ref<fletchwold::DialogArmor> _dialogArmor;
    fw::Ref<fletchwold::DialogCraft> _dialogCraft;

    std::string TypeName() const override { return "DialogManager"; }
    void Inspect(fw::InspectWriter& out) const override;

  protected:
    /// Reads the back key.
    void Update() override;

  private:
    /// Gem icons a completed purchase flies towards the balance bar.
    static constexpr int kPurchaseGems = 20;

    /// The accessors' rule: the cached dialog if it is alive, else a new one from `prefab`.
    template <class T>
    T* Dialog(fw::Ref<T>& cache, const std::string& prefab) {
        if (!cache) cache = dynamic_cast<T*>(CreateDialog(prefab));
        return cache.Get();
    }

    fw::Ref<fletchwold::DialogLoad> _dialogLoad;
    fw::Ref<fletchwold::DialogPause> _dialogPause;
    fw::Ref<fletchwold::DialogGameOver> _dialogGameOver;
    fw::Ref<fletchwold::DialogWorldMap> _dialogWorldMap;
    fw::Ref<fletchwold::DialogStartGame> _dialogStartGame;
    fw::Ref<fletchwold::DialogSecondChance> _dialogSecondChance;
    fw::Ref<fletchwold::DialogSpin> _dialogSpin;
    fw::Ref<fletchwold::DialogPropertyDetail> _dialogPropertyDetail;
    fw::Ref<fletchwold::DialogTower> _dialogTower;
    fw::Ref<fletchwold::Toast> _toast;
    fw::Ref<fletchwold::DialogShop> _dialogShop;
    fw::Ref<fletchwold::DialogOpenChest> _dialogOpenChest;
    fw::Ref<fletchwold::DialogOffer> _dialogOffer;
    fw::Ref<fletchwold::DialogMoreEnergy> _dialogMoreEnergy;
    fw::Ref<fletchwold::DialogSetting> _dialogSetting;
};

}  // namespace fletchwold
