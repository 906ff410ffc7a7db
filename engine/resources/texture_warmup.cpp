#include "engine/resources/texture_warmup.h"

#include "engine/resources/resources.h"

namespace fw {

void TextureWarmup::EndOfFrame() { Resources::MakePendingTextures(kBudget); }

}  // namespace fw
