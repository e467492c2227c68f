// halvik-play: plays a script of player steps against the engine, headless by default.
//   halvik-play SCRIPT [--window] [--screen WxH] [--assets DIR] [--log]
#include <cstdio>
#include <iostream>
#include <string>

#include "tests/harness/Harness.h"
#include "tests/harness/PlayScript.h"
#include "tools/play/ControlSteps.h"

namespace {

int Usage() {
    std::cerr << "usage: halvik-play SCRIPT [--window] [--screen WxH] [--assets DIR] [--log]\n";
    return 2;
}

bool ParseSize(const std::string& text, glm::ivec2& out) {
    int w = 0, h = 0;
    char x = 0;
    if (std::sscanf(text.c_str(), "%d%c%d", &w, &x, &h) != 3 || (x != 'x' && x != 'X') || w <= 0 || h <= 0) return false;
    out = {w, h};
    return true;
}

}  // namespace

int main(int argc, char** argv) {
    std::string script;
    harness::HarnessOptions options;
    bool window = false;
    for (int i = 1; i < argc; ++i) {
        const std::string arg = argv[i];
        if (arg == "--window") {
            window = true;
        } else if (arg == "--screen" && i + 1 < argc) {
            if (!ParseSize(argv[++i], options.screenSize)) return Usage();
        } else if (arg == "--assets" && i + 1 < argc) {
            options.assetRoot = argv[++i];
        } else if (arg == "--log") {
            options.echoLog = true;
        } else if (!arg.empty() && arg[0] == '-') {
            return Usage();
        } else {
            script = arg;
        }
    }
    if (script.empty()) return Usage();
    if (window) {
        std::cerr << "halvik-play: --window is not available in this build\n";
        return 2;
    }
    harness::Harness harness(options);
    harness::PlayScript player;
    game::AddControlSteps(player);
    const bool ok = player.RunFile(harness, script, std::cout);
    std::cout << (ok ? "passed" : "failed") << "\n";
    return ok ? 0 : 1;
}
