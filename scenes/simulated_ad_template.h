#pragma once

namespace fletchwold {

/// The simulated advertisement's and banner's tunables file (Tunables "simulated_ad").
inline constexpr const char* kSimulatedAdTunables = "simulated_ad";

/// Registers the looks of the simulated advertising network: "Prefabs/SimulatedAd" (the full-screen
/// advertisement with its countdown and close button) and "Prefabs/SimulatedBanner" (the banner strip).
void RegisterSimulatedAdTemplates();

}  // namespace fletchwold
