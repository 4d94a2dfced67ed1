#pragma once
// Sizes and positions that differ by device class, and the language test the screens share.

namespace foundation {

// A tablet; a phone whose frame is exactly 960 wide; every other device.
enum class DeviceKind { Tablet, Phone960, Phone };

DeviceKind deviceKind();
// The value for the running device's kind.
float byDevice(float tablet, float phone960, float phone);
bool isChinese();

} // namespace foundation
