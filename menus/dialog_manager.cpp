#include "menus/dialog_manager.h"

#include "core/toast_sink.h"
#include "engine/object/templates.h"
#include "engine/ui/rect_transform.h"
#include "menus/toast.h"

namespace fletchwold {

void DialogManager::Awake() {
    fw::Ref<DialogManager> self(this);
    ToastSink::SetHandler([self](const std::string& message) {
        if (!self) return;
        if (fletchwold::Toast* toast = self->Toast()) toast->Show(message);
    });
}

void DialogManager::OnDestroy() { ToastSink::SetHandler(nullptr); }

Popup* DialogManager::CreateDialog(const std::string& prefab) {
    fw::GameObject* dialog = fw::Instantiate(prefab);
    if (!dialog) return nullptr;
    dialog->SetActive(false);
    dialog->transform()->SetParent(ParentDialog.Get(), false);
    Popup* popup = dialog->GetComponent<Popup>();
    if (!popup) {
        fw::Destroy(dialog);
        return nullptr;
    }
    ListDialogs.emplace_back(popup);
    return popup;
}

void DialogManager::HideAllDialog() {
    // Copied: a dialog's Hide may open another dialog, which would grow the list under the loop.
    const std::vector<fw::Ref<Popup>> dialogs = ListDialogs;
    for (const fw::Ref<Popup>& dialog : dialogs) {
        if (dialog && dialog->gameObject()->activeSelf()) dialog->Hide();
    }
}

int DialogManager::GetNumberActiveDialog() const {
    int active = 0;
    for (const fw::Ref<Popup>& dialog : ListDialogs) {
        if (dialog && dialog->gameObject()->activeSelf()) ++active;
    }
    return active;
}

void DialogManager::Inspect(fw::InspectWriter& out) const {
    out.Field("ListDialogs", static_cast<int>(ListDialogs.size()));
    out.Field("ActiveDialogs", GetNumberActiveDialog());
}

}  // namespace fletchwold
