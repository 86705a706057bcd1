/*
 * Builds the small clear-or-keep card, registers it as a template and carries out the clearing.
 * The registrar at the end ties the builder to kTemplate, and the builder binds the two buttons to
 * the handlers of the component it adds. A press must find the input gate open; either button then
 * destroys the popup. Clear goes on to raise the controller's save flag and passes the canvas to a
 * static function, which works on the canvas and the controller's list and needs nothing from the
 * popup being destroyed.
 */
#include "game/canvas/ClearCanavs.h"

#include <algorithm>
#include <filesystem>

#include "engine/core/Log.h"
#include "engine/core/TemplateRegistry.h"
#include "engine/ui/UIPlacement.h"
#include "game/canvas/CanvasController.h"
#include "game/canvas/pinselo/PictureSource.h"
#include "game/core/controller/GameUIController.h"
#include "game/core/save/FileWriter.h"
#include "game/core/ui/ScreenKit.h"
#include "game/core/ui/ScreenPress.h"

using game::ScreenPress;

namespace fs = std::filesystem;

void ClearCanavs::Awake() {
    Instance = this;
}

void ClearCanavs::OnDestroy() {
    // Another popup may have set Instance since, and its entry must survive the end of this one.
    if (Instance.get() == this)
        Instance = nullptr;
}

void ClearCanavs::OnCloseButtonpressed(engine::GameObject* pressed) {
    if (!ScreenPress::GateOpen())
        return;
    ScreenPress::Bounce(pressed);
    ScreenPress::Click();
    // Half a second without input keeps a quick second tap from reaching what lies behind the
    // vanishing card.
    ScreenPress::CloseGate(0.5f);
    DisbleContent();
}

void ClearCanavs::OnClearbutton(engine::GameObject* pressed) {
    if (!ScreenPress::GateOpen())
        return;
    ScreenPress::Bounce(pressed);
    ScreenPress::Click();
    DisbleContent();
    ScreenPress::CloseGate(0.5f);
    GameUIController* controller = GameUIController::Instance.get();
    if (!controller)
        return;
    controller->SaveDataOfImages = true;  // the cleared canvas is saved after its next render
    if (CanvasController* canvas = controller->PinseloCanvas.get())
        DeleteImageFromPath(*canvas);
}

void ClearCanavs::DisbleContent() {
    engine::Destroy(&gameObject());
}

void ClearCanavs::DeleteImageFromPath(CanvasController& canvas) {
    // A copy, so the name used below stays the same whatever ClearCanvs does to the canvas.
    const std::string name = canvas.SelectedImageName;
    canvas.ClearCanvs();
    // The name becomes part of a path to be deleted, so it is checked first. The paint has already
    // been cleared when a name is refused.
    if (!game::pinselo::IsPlainFileName(name)) {
        engine::Log::Error("ClearCanavs", "no picture to clear:", name);
        return;
    }
    const fs::path root = GameUIController::PersistentPath();
    for (const std::string& folder :
         {GameUIController::waterWowCompletedDirectoryname, GameUIController::waterWowDirectoryname}) {
        const fs::path file = root / folder / (name + ".png");
        game::WaitForWrites(file);  // a save on its way would bring it back
        std::error_code ec;
        // A file that doesn't exist is no error for this overload, so a picture saved in only one
        // folder logs nothing.
        fs::remove(file, ec);
        if (ec)
            engine::Log::Error("ClearCanavs", "could not remove", file.string(), ":", ec.message());
    }
    if (GameUIController* controller = GameUIController::Instance.get()) {
        auto& list = controller->waterWowimageDataList;
        auto it = std::find_if(list.begin(), list.end(), [&](const ImageData& d) { return d.ImageName == name; });
        if (it != list.end()) {
            // The record is changed in place and keeps its position, whether or not a file was
            // found.
            it->isReset = true;
            it->isfullcompleted = false;
        }
    }
}

namespace {

using engine::GameObject;
using engine::Placement;

// A small card with its question and two round buttons: clear (trash, berry) and keep (cross).
GameObject& BuildClearImageContent(engine::Transform* parent) {
    GameObject& root = engine::GameObject::CreateUI("ClearImageContent", parent);
    engine::Place(root, Placement::Centre({330, 150}));
    // Added before the buttons because Bind needs the component that receives the presses.
    auto& popup = root.AddComponent<ClearCanavs>();
    GameObject& card = game::screenkit::Panel(root, "Card", Placement::Stretch());
    game::screenkit::LocalisedLabel(card, "Question", "txt_clear_picture", "Start this picture again?", 26,
                                    Placement::Top(14, {300, 60}));
    engine::Button& clear = game::screenkit::IconButton(
        card, "btn-delete", Placement{{0.5f, 0}, {0.5f, 0}, {0.5f, 0}, {-60, 12}, {72, 72}}, "Art/Kit/IconTrash");
    engine::Button& close =
        game::screenkit::IconButton(card, "btn-close", Placement{{0.5f, 0}, {0.5f, 0}, {0.5f, 0}, {60, 12}, {72, 72}},
                                    "Art/Kit/IconCross", game::screenkit::art::kRoundBlue);
    game::screenkit::Bind(clear, popup, &ClearCanavs::OnClearbutton);
    game::screenkit::Bind(close, popup, &ClearCanavs::OnCloseButtonpressed);
    popup.btnDelete = &clear.gameObject();
    popup.btnClose = &close.gameObject();
    return root;
}

// The constructor of this namespace-level constant does the registering, so no function has to be
// called for it.
const engine::TemplateRegistrar registrar(ClearCanavs::kTemplate, &BuildClearImageContent);

}  // namespace
