#pragma once

namespace fletchwold {

/// Registers the looks of the simulated advertising network: "Prefabs/SimulatedAd" (the full-screen
/// advertisement with its countdown and close button) and "Prefabs/SimulatedBanner" (the banner strip).
void RegisterSimulatedAdTemplates();

}  // namespace fletchwold
