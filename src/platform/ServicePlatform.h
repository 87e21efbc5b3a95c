#pragma once

// The one name this build gives its platform to the vendor API and the update feed: the status
// and notification queries' "platform", the usage events' and crash reports' "os", and the key
// of this platform's entry under the feed's "updates".
namespace platform {

inline constexpr char kServicePlatform[] = "linux";

} // namespace platform
