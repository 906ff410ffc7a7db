#include "engine/resources/texture_warmup.h"

#include <algorithm>

#include "engine/app/stopwatch.h"
#include "engine/resources/resources.h"

namespace fw {

void TextureWarmup::AfterUpdate(float /*dt*/, float /*unscaledDt*/) {
    std::vector<std::unique_ptr<PictureRaster>> due = Resources::TakeDuePictures();
    if (due.empty()) return;
    {
        std::atomic<size_t> next{0};
        std::vector<std::unique_ptr<BackgroundTask>> readers;
        for (size_t i = 0; i < std::min(kDueReaders, due.size()); ++i) {
            readers.push_back(std::make_unique<BackgroundTask>([&due, &next] {
                for (size_t taken = next++; taken < due.size(); taken = next++) due[taken]->Read();
            }));
        }
    }  // every reader is done
    for (const std::unique_ptr<PictureRaster>& picture : due) picture->Upload();
}

void TextureWarmup::EndOfFrame() {
    CollectReadBatch();
    if (!batch_ && ready_.size() < kBatch) StartBatch();
    UploadWithinBudget();
}

void TextureWarmup::CollectReadBatch() {
    if (!batch_ || !batch_->read.load(std::memory_order_acquire)) return;
    reader_.reset();
    for (std::unique_ptr<PictureRaster>& picture : batch_->pictures) ready_.push_back(std::move(picture));
    batch_.reset();
}

void TextureWarmup::StartBatch() {
    std::vector<std::unique_ptr<PictureRaster>> next = Resources::TakePendingPictures(kBatch);
    if (next.empty()) return;
    batch_ = std::make_shared<Batch>();
    batch_->pictures = std::move(next);
    reader_ = std::make_unique<BackgroundTask>([batch = batch_] {
        for (const std::unique_ptr<PictureRaster>& picture : batch->pictures) picture->Read();
        batch->read.store(true, std::memory_order_release);
    });
}

void TextureWarmup::UploadWithinBudget() {
    const Stopwatch frame;
    bool first = true;
    while (!ready_.empty()) {
        PictureRaster& next = *ready_.front();
        const double rate = uploadedPixels_ > 0 ? uploadSeconds_ / static_cast<double>(uploadedPixels_) : 0.0;
        // Twice the usual time per pixel, against three quarters of the budget: one upload can take
        // longer than the average, and the budget is a bound, not a target.
        const double expected = 2.0 * rate * static_cast<double>(next.pixels());
        // At least one a frame, so the warm-up always moves on.
        if (!first && frame.seconds() + expected > 0.75 * kBudget) break;
        const Stopwatch upload;
        next.Upload();
        uploadSeconds_ += upload.seconds();
        uploadedPixels_ += next.pixels();
        ready_.pop_front();
        first = false;
    }
}

}  // namespace fw
