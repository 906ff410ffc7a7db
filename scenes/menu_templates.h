#pragma once

namespace fletchwold {

/// Registers the templates of every dialog the main menu opens, and of the item tile and orbs.
void RegisterMenuTemplates();

}  // namespace fletchwold
