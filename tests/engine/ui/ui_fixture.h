#pragma once
#include <gtest/gtest.h>

#include <memory>

#include "engine/app/engine.h"
#include "engine/app/screen.h"
#include "engine/input/input.h"
#include "engine/input/input_system.h"
#include "engine/ui/canvas.h"
#include "engine/ui/canvas_scaler.h"
#include "engine/ui/event_system.h"
#include "engine/ui/image.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/ui.h"

namespace fw {

/// A headless engine with input, the event system and one scaled canvas over a 720 x 1280 screen
/// (one canvas unit per pixel, so expected rectangles read plainly).
class UiFixture : public ::testing::Test {
  protected:
    UiFixture() {
        Screen::SetSize(720, 1280);
        input = engine.AddSystem(std::make_unique<InputSystem>());
        events = engine.AddSystem(std::make_unique<EventSystem>(*input));
        canvasObject = UI::CreateObject("Canvas");
        canvasObject->AddComponent<CanvasScaler>();
        canvas = canvasObject->AddComponent<Canvas>();
    }
    ~UiFixture() override { Screen::SetSize(1280, 720); }

    /// A widget with an image, placed by its centre in screen pixels (origin top-left).
    Image* AddImage(const char* name, glm::vec2 centre, glm::vec2 size, Transform* parent = nullptr) {
        GameObject* o = UI::CreateObject(name, parent ? parent : canvasObject->transform());
        RectTransform* rt = UI::RectOf(o);
        rt->SetSizeDelta(size);
        rt->SetAnchoredPosition({centre.x - 360.0f, 640.0f - centre.y});
        return o->AddComponent<Image>();
    }

    void Tap(glm::vec2 at) {
        Input::QueuePointer(PointerEventKind::Press, at.x, at.y);
        engine.StepFrames(1);
        Input::QueuePointer(PointerEventKind::Release, at.x, at.y);
        engine.StepFrames(1);
    }

    Engine engine;
    InputSystem* input = nullptr;
    EventSystem* events = nullptr;
    GameObject* canvasObject = nullptr;
    Canvas* canvas = nullptr;
};

}  // namespace fw
