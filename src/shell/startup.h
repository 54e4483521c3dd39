#pragma once
// The start-up procedure: splash up, main window created and loaded, splash closed, main window shown.
#include <memory>

#include "rankrules/classconfig.h"
#include "scores/folders.h"

class frmMain;

namespace shell {

// `places`: where the run keeps its score tables; the program starts with scores::InstalledPlaces().
// `classConfig`: what the lab's administrator set; the program starts with
// scores::InstalledClassConfig(), and the defaults are the game as it is without one.
// Tests may watch its steps (shell/testing.h).
std::unique_ptr<frmMain> StartUp(const scores::Places& places, const rankrules::ClassConfig& classConfig = {});

} // namespace shell
