// halvik: the game in a window. Mouse and touch play it; Escape is the back key.
//   halvik [--size WxH]
#include <algorithm>
#include <cstdio>
#include <memory>
#include <string>

#include "boot/GameBoot.h"
#include "core/SaveLoad.h"
#include "engine/app/Engine.h"
#include "engine/audio/SdlMixerBackend.h"
#include "engine/render/gl/FramePacer.h"
#include "engine/render/gl/GlRenderer.h"
#include "engine/render/gl/Window.h"

int main(int argc, char** argv) {
    engine::WindowOptions windowOptions;
    for (int i = 1; i < argc; ++i) {
        const std::string arg = argv[i];
        int w = 0, h = 0;
        if (arg == "--size" && i + 1 < argc && std::sscanf(argv[++i], "%dx%d", &w, &h) == 2 && w > 0 &&
            h > 0) {
            windowOptions.width = w;
            windowOptions.height = h;
        } else {
            std::fprintf(stderr, "usage: halvik [--size WxH]\n");
            return 2;
        }
    }

    engine::Window window;
    if (const std::string error = window.Open(windowOptions); !error.empty()) {
        std::fprintf(stderr, "halvik: %s\n", error.c_str());
        return 1;
    }

    engine::EngineOptions options;
    options.headless = false;
    options.screenSize = window.drawableSize();
    options.audioBackend = std::make_unique<engine::SdlMixerBackend>();
    auto engine = std::make_unique<engine::Engine>(std::move(options));
    engine->platform.device.SetLinkMode(engine::Device::LinkMode::Open);

    int status = 0;
    {
        engine::GlRenderer renderer(window);
        if (!renderer.ready()) {
            std::fprintf(stderr, "halvik: the renderer could not start\n");
            return 1;
        }
        engine->SetRenderBackend(&renderer);
        if (!game::Boot(*engine)) {
            status = 1;
        } else {
            // In the window a save's sync to disk would stall frames: saves are written beside them.
            // (Headless runs keep writing inside the call, so a test sees the file at once.)
            game::SaveLoad::SetBackgroundWrites(true);
            engine::FramePacer pacer;
            for (;;) {
                const engine::WindowEvents events = window.PollEvents(engine->input, engine->platform.device);
                if (events.quit || engine->quitRequested()) break;
                const double dt = pacer.Wait(engine->world.time.targetFrameRate);
                // A stall (a dragged window, a debugger) counts as one long frame at most.
                engine->Frame(static_cast<float>(std::min(dt, 0.1)));
                window.Swap();
            }
        }
        engine->SetRenderBackend(nullptr);
        engine.reset();
    }
    return status;
}
