#include "engine/render/render_system.h"

#include <algorithm>
#ifdef __GLIBC__
#include <malloc.h>
#endif
#include <string>
#include <vector>

#include "engine/app/engine.h"
#include "engine/app/log.h"
#include "engine/app/time.h"
#include "engine/render/camera.h"
#include "engine/render/overlay_drawer.h"
#include "engine/render/texture_cache.h"
#include "engine/render/world_drawable.h"

namespace fw {

namespace {

// Overlays in the order they were added. Kept apart from any one system so that canvases can take
// themselves off while the engine is being torn down.
std::vector<OverlayDrawer*>& overlays() {
    static std::vector<OverlayDrawer*> list;
    return list;
}

uint64_t nextSerial = 1;

}  // namespace

OverlayDrawer::~OverlayDrawer() { RenderSystem::RemoveOverlay(this); }

RenderSystem::RenderSystem(std::unique_ptr<Renderer> renderer)
    : renderer_(std::move(renderer)), serial_(nextSerial++) {}

RenderSystem* RenderSystem::Current() {
    Engine* engine = Engine::CurrentOrNull();
    return engine != nullptr ? engine->GetSystem<RenderSystem>() : nullptr;
}

void RenderSystem::Render() {
    Renderer& r = *renderer_;
    if (!r.drawing()) return;
    TextureCache::BeginDrawing();
    Camera* camera = Camera::main();
    r.BeginFrame(camera != nullptr ? camera->backgroundColor() : Color::Black());
    if (camera != nullptr) {
        const glm::mat3 worldToScreen = camera->worldToScreenMatrix();
        for (WorldDrawable* drawable : WorldDrawable::InDrawingOrder()) drawable->Draw(r, worldToScreen);
    }
    std::vector<OverlayDrawer*> ordered = overlays();
    std::stable_sort(ordered.begin(), ordered.end(), [](const OverlayDrawer* a, const OverlayDrawer* b) {
        return a->overlayOrder() < b->overlayOrder();
    });
    for (OverlayDrawer* overlay : ordered) overlay->DrawOverlay(r);
    r.EndFrame();
}

void RenderSystem::EndOfFrame() {
    TextureCache& cache = TextureCache::Shared();
    // Worth a line: each is a stall the warm-up was meant to spare, and what the budget is tuned by.
    if (const TextureCache::Remakes remade = cache.TakeRemadeOnDraw(); remade.count > 0) {
        Log::Info(std::to_string(remade.count) + " released textures made again on the draw, in " +
                  std::to_string(remade.seconds * 1000.0) + " ms");
    }
    if (cache.Trim(Time::unscaledTime(), Time::frameCount()) > 0) {
        releasedSinceTrim_ = true;
    } else if (releasedSinceTrim_) {
        // The driver frees a texture's pixels into the heap, whose pages stay resident: once a run of
        // releases is over, hand them back (one pass, not one a frame while they go).
        releasedSinceTrim_ = false;
#ifdef __GLIBC__
        malloc_trim(0);
#endif
    }
}

bool RenderSystem::TakeScreenshot(const std::string& path) {
    renderer_->RequestScreenshot(path);
    Render();
    return renderer_->screenshotDone();
}

void RenderSystem::AddOverlay(OverlayDrawer* overlay) {
    auto& list = overlays();
    if (overlay != nullptr && std::find(list.begin(), list.end(), overlay) == list.end())
        list.push_back(overlay);
}

void RenderSystem::RemoveOverlay(OverlayDrawer* overlay) {
    auto& list = overlays();
    list.erase(std::remove(list.begin(), list.end(), overlay), list.end());
}

}  // namespace fw
