#pragma once

namespace fletchwold {

/// How the latest fetch of remote values ended.
enum class LastFetchStatus { Success, Failure, Pending };

}  // namespace fletchwold
