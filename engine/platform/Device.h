#pragma once
// What the game asks of the device: its language, its class, the frame (window) size and the visible
// size of the design area. The program sets them from its options; tests set them directly.

#include "engine/base/Geometry.h"

namespace engine {

enum class DeviceLanguage { Other, Chinese, Korean };
enum class DeviceClass { Other, Tablet, Phone };

class Device {
  public:
    static Device& instance();

    DeviceLanguage getLanguage() const { return language_; }
    void setLanguage(DeviceLanguage l) { language_ = l; }
    DeviceClass getDeviceClass() const { return class_; }
    void setDeviceClass(DeviceClass c) { class_ = c; }

    // The device's screen in pixels, as the device set-up gives it. A desktop window that is resized
    // keeps it: the device (and so every screen's layout) stays what the program started as.
    Size getFrameSize() const { return frame_; }
    void setFrameSize(Size s) { frame_ = s; }

    // Design resolution, shown whole (show-all): the visible size is the design size.
    Size getDesignSize() const { return design_; }
    void setDesignSize(Size s) { design_ = s; }
    Size getVisibleSize() const { return design_; }
    Vec2 getVisibleOrigin() const { return {0, 0}; }
    // Uniform scale from design points to frame pixels and the letterbox offset.
    float getShowAllScale() const;
    Vec2 getShowAllOffset() const;

  private:
    DeviceLanguage language_ = DeviceLanguage::Other;
    DeviceClass class_ = DeviceClass::Other;
    Size frame_{800, 450};
    Size design_{800, 450};
};

} // namespace engine
