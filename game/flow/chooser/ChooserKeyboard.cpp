// The chooser's keyboard focus: every card, the plus card and each shown pack button is a stop, in rows of three
// whatever the grid's columns; the close, delete and gallery buttons and the delete bar's buttons follow, each
// with its arrows set explicitly.
#include "engine/core/Transform.h"
#include "engine/ui/ScrollRect.h"
#include "engine/ui/Selectable.h"
#include "game/core/keyboard/ExplicitKeyboardNavigation.h"
#include "game/core/scroll/SelectScrollObject.h"
#include "game/flow/SelectPicturePopup.h"

namespace {

engine::Selectable* SelectableOf(engine::GameObject* object) {
    return object ? object->GetComponent<engine::Selectable>() : nullptr;
}

void Point(engine::Selectable* from, engine::Selectable* up, engine::Selectable* down, engine::Selectable* left,
           engine::Selectable* right) {
    if (!from)
        return;
    from->SetNavigation(
        engine::Navigation::Explicit(up ? up : from, down ? down : from, left ? left : from, right ? right : from));
}

}  // namespace

void SelectPicturePopup::ClearSelectableList() {
    if (auto* navigator = GetComponent<ExplicitKeyboardNavigation>()) {
        navigator->lstOfExplicitSelectables.clear();
        navigator->lstOfDefaultSelectables.clear();
    }
}

void SelectPicturePopup::AddIntoSelectableList(engine::GameObject& object, bool isDefault) {
    auto* navigator = GetComponent<ExplicitKeyboardNavigation>();
    engine::Selectable* selectable = SelectableOf(&object);
    if (!navigator || !selectable)
        return;
    Explicit_Selectable entry;
    entry.selectableObject = selectable;
    const std::string& name = object.name();
    engine::Transform* parent = object.transform().parent();
    entry.HighLightParent = &object;
    if (name == "Image" && parent && parent->gameObject().name() == "txt-selectall")
        entry.HighLightParent = &parent->gameObject();
    else if (object.GetComponent<SelectScrollObject>())
        if (engine::Transform* bg = object.transform().Find("bg"))
            entry.HighLightParent = &bg->gameObject();
    navigator->lstOfExplicitSelectables.push_back(entry);
    if (isDefault)
        navigator->lstOfDefaultSelectables.push_back(entry);
}

void SelectPicturePopup::AddSelectScrollComponent(engine::GameObject& button, int rowCount, int row) {
    auto* follow = button.GetComponent<SelectScrollObject>();
    if (!follow)
        follow = &button.AddComponent<SelectScrollObject>();
    if (ScrollContent) {
        if (engine::Transform* view = ScrollContent->transform().parent())
            follow->itemScrollbar = view->gameObject().GetComponent<engine::ScrollRect>();
        follow->ScrollContent = ScrollContent->rectTransform();
    }
    follow->Row_ID = static_cast<float>(row);
    follow->TotalNoOFRow = static_cast<float>(rowCount);
    AddIntoSelectableList(button, row == 1);
}

void SelectPicturePopup::AddSelectableInListForNavigation() {
    auto* navigator = GetComponent<ExplicitKeyboardNavigation>();
    if (!navigator || !ScrollContent)
        return;
    ClearSelectableList();
    engine::Transform& grid = ScrollContent->transform();
    const int rowCount = std::abs((grid.childCount() - 2) / 3);
    std::vector<engine::Selectable*> stops;
    int row = 0;
    for (int i = 0; i < grid.childCount(); ++i) {
        engine::GameObject& child = grid.GetChild(i)->gameObject();
        if (!child.activeInHierarchy() || child.transform().childCount() == 0)
            continue;
        engine::GameObject& button = child.transform().GetChild(0)->gameObject();
        if (!SelectableOf(&button))
            continue;
        if (stops.size() % 3 == 0)
            ++row;
        AddSelectScrollComponent(button, rowCount, row);
        stops.push_back(SelectableOf(&button));
    }
    engine::Selectable* close = SelectableOf(btnClose.get());
    engine::Selectable* remove = SelectableOf(DeleteButton.get());
    engine::Selectable* gallery = SelectableOf(ArtGalleryButton.get());
    engine::Selectable* selectAll = SelectableOf(btnSelectAll.get());
    engine::Selectable* deleteBar = SelectableOf(btnDeleteContent.get());
    engine::Selectable* closeBar = SelectableOf(btnCloseContent.get());
    const int n = static_cast<int>(stops.size());
    for (int k = 0; k < n; ++k) {
        engine::Selectable* up = k <= 2 ? close : stops[k - 3];
        engine::Selectable* down = k >= n - 3 ? selectAll : stops[k + 3];
        engine::Selectable* left = k == 0 ? close : stops[k - 1];
        engine::Selectable* right = n == 1 ? remove : k == n - 1 ? selectAll : stops[k + 1];
        Point(stops[k], up, down, left, right);
    }
    engine::Selectable* first = n > 0 ? stops[0] : nullptr;
    const bool galleryShown = ArtGalleryButton && ArtGalleryButton->activeSelf();
    Point(close, nullptr, first, galleryShown ? gallery : remove, first);
    Point(remove, nullptr, first, gallery, close);
    Point(gallery, nullptr, first, nullptr, close);
    for (engine::GameObject* fixed : {btnClose.get(), DeleteButton.get(), ArtGalleryButton.get()})
        if (fixed)
            AddIntoSelectableList(*fixed, false);
    if (n > 0) {
        engine::Selectable* last = stops[n - 1];
        Point(selectAll, last, nullptr, nullptr, deleteBar);
        Point(deleteBar, last, nullptr, selectAll, closeBar);
        Point(closeBar, last, nullptr, deleteBar, remove);
        for (engine::GameObject* bar : {btnSelectAll.get(), btnDeleteContent.get(), btnCloseContent.get()})
            if (bar)
                AddIntoSelectableList(*bar, false);
    }
    navigator->LastSelected = navigator->lstOfDefaultSelectables.empty()
                                  ? nullptr
                                  : navigator->lstOfDefaultSelectables.front().selectableObject;
    navigator->SelectFirstSelectable();
    navigator->IsListLoaded = true;
}
