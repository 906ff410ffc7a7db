#pragma once
#include <optional>
#include <string>

namespace fletchwold {

/// The kind of device the game runs on, for the few services that differ by platform.
enum class RuntimePlatform { IPhonePlayer, OSXPlayer, Android, LinuxPlayer, WindowsPlayer, WebGLPlayer };

/// The platform of this build (or the one set by OverrideRuntimePlatform).
RuntimePlatform CurrentRuntimePlatform();
/// The platform's name as logs write it ("LinuxPlayer").
std::string ToString(RuntimePlatform platform);
/// Makes CurrentRuntimePlatform answer `platform` (tests of both branches); none restores the build's.
void OverrideRuntimePlatform(std::optional<RuntimePlatform> platform);

}  // namespace fletchwold
