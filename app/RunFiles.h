#pragma once
// The files a run names, checked before its first frame: the input script is read and parsed whole, and
// the screenshot and the scene dump can be written. Nothing is created or changed by the checks.

#include "app/InputScript.h"
#include "app/Options.h"

#include <string>
#include <vector>

namespace app {

// Empty when the run may start (the script's events in `script`), else the one line that says why not.
std::string prepareRunFiles(const Options& options, std::vector<InputEvent>& script);

// Empty when `path` can be written (an existing file is opened for writing and left as it is; a new one
// is made and removed again), else the reason.
std::string whyNotWritable(const std::string& path);

} // namespace app
