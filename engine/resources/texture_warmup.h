#pragma once
#include <atomic>
#include <deque>
#include <memory>
#include <vector>

#include "engine/app/engine_system.h"
#include "engine/resources/picture_raster.h"
#include "engine/tasks/background_task.h"

namespace fw {

/// Makes the textures of sprites that were loaded but not drawn yet, so the pictures a scene holds in
/// reserve are ready before they show, without a long frame: a worker thread rasterizes them a few at a
/// time (a battle's sky alone takes 5 ms), and the end of each frame uploads those read within a budget.
/// A picture drawn before its texture is made is rasterized by that draw as before, and the warm-up's
/// copy is dropped. Pictures released for room whose objects were enabled in the frame (a dialog opened)
/// are read before the frame's draw instead, on several threads at once: the draw would have made them
/// one after another.
class TextureWarmup : public EngineSystem {
  public:
    /// Uploading time allowed per frame, in seconds: a quarter of a 60 Hz frame.
    static constexpr double kBudget = 0.004;
    /// Pictures read per batch; a new batch starts once fewer than this wait for their upload. The
    /// browser gives the game no threads and reads a batch on the page's thread after the frame, so there
    /// a batch is one picture, as the warm-up on the frame took before.
#ifdef __EMSCRIPTEN__
    static constexpr size_t kBatch = 1;
#else
    static constexpr size_t kBatch = 12;
#endif

    /// Threads reading the pictures due in a frame's draw.
    static constexpr size_t kDueReaders = 4;

    /// Makes the pictures due in this frame's draw (Resources::TakeDuePictures).
    void AfterUpdate(float dt, float unscaledDt) override;
    void EndOfFrame() override;

  private:
    struct Batch {
        std::vector<std::unique_ptr<PictureRaster>> pictures;
        std::atomic<bool> read{false};
    };
    void CollectReadBatch();
    void StartBatch();
    void UploadWithinBudget();

    std::shared_ptr<Batch> batch_;
    std::unique_ptr<BackgroundTask> reader_;
    std::deque<std::unique_ptr<PictureRaster>> ready_;
    /// Uploads so far, whose time per pixel is what the next one is expected to cost.
    double uploadSeconds_ = 0.0;
    long uploadedPixels_ = 0;
};

}  // namespace fw
