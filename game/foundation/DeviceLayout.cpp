/*
 * Sorts the running device into one of three kinds and picks values by that kind. Nothing is
 * stored: the device is asked again on each call.
 */
#include "game/foundation/DeviceLayout.h"

#include "engine/platform/Device.h"

namespace foundation {

DeviceKind deviceKind() {
    const engine::Device& d = engine::Device::instance();
    if (d.getDeviceClass() == engine::DeviceClass::Tablet)
        return DeviceKind::Tablet;
    // An exact match: a phone 961 wide counts as Phone, and a tablet has already returned above.
    if (d.getDeviceClass() == engine::DeviceClass::Phone && d.getFrameSize().width == 960)
        return DeviceKind::Phone960;
    return DeviceKind::Phone;
}

float byDevice(float tablet, float phone960, float phone) {
    switch (deviceKind()) {
    case DeviceKind::Tablet:
        return tablet;
    case DeviceKind::Phone960:
        return phone960;
    case DeviceKind::Phone:
        break;
    }
    return phone;
}

bool isChinese() {
    return engine::Device::instance().getLanguage() == engine::DeviceLanguage::Chinese;
}

} // namespace foundation
