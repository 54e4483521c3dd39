#pragma once
// What tests and measurements may set in the shell: an observer of the start-up's steps.
#include <functional>
#include <memory>

#include "rankrules/classconfig.h"
#include "scores/folders.h"

class frmMain;

namespace shell::testing {

// Steps reported as they happen: "splash-painted" (or "splash-shown"), "load-begin", "load-end",
// "splash-closed", "main-shown".
using StartUpObserver = std::function<void(const char* step)>;

// shell::StartUp, with each step reported to `observe`.
std::unique_ptr<frmMain> ObservedStartUp(const scores::Places& places, const StartUpObserver& observe,
                                         const rankrules::ClassConfig& classConfig = {});

} // namespace shell::testing
