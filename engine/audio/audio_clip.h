#pragma once
#include <memory>
#include <string>

namespace fw {

/// A sound loaded from the game's resources by resource path ("Audios/Effect/arrow" is
/// <assets>/Audios/Effect/arrow.wav, else arrow.ogg, Ogg Vorbis). Immutable once made; shared by whoever
/// plays it. The samples themselves are the audio backend's business: a clip only names the file and knows
/// its length.
class AudioClip {
  public:
    AudioClip(std::string resourcePath, std::string filePath, float length)
        : resourcePath_(std::move(resourcePath)), filePath_(std::move(filePath)), length_(length) {}

    /// Loads the clip at `resourcePath`; null when there is no readable WAV or Ogg Vorbis file there (a
    /// warning is logged the first time a path fails; later calls look again without logging). Main thread
    /// only.
    static std::shared_ptr<AudioClip> Load(const std::string& resourcePath);

    const std::string& resourcePath() const { return resourcePath_; }
    /// The sound's file on disk.
    const std::string& filePath() const { return filePath_; }
    /// Duration in seconds.
    float length() const { return length_; }

  private:
    std::string resourcePath_;
    std::string filePath_;
    float length_;
};

using AudioClipPtr = std::shared_ptr<AudioClip>;

}  // namespace fw
