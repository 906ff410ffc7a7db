#pragma once

namespace fletchwold {

/// `value` cut towards zero to an int, as the rules' "cut towards zero" means. Defined for every
/// input, unlike a plain cast: NaN gives 0 and values beyond the int range give its nearest end.
int CutTowardsZero(double value);

}  // namespace fletchwold
